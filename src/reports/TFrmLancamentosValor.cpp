#include "TFrmLancamentosValor.h"

#include "DisplayFormat.h"
#include "ExportaConsulta.h"
#include "ModeloLancamentos.h"
#include "MostraErro.h"
#include "PlanilhaLancamentos.h"
#include "SavePath.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QString moeda(double valor)
{
    return rpt::formatValue(valor, QStringLiteral("R$ #,##0.00"));
}

QLabel *rotulo(const QString &texto, const QString &nome, bool negrito = false, bool quebra = true)
{
    auto *l = new QLabel(texto);
    l->setObjectName(nome);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setWordWrap(quebra);
    if (negrito) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

} // namespace

TFrmLancamentosValor::TFrmLancamentosValor(const ValorRastreado &valor, ResultadoRastreio resultado, QWidget *parent)
    : QDialog(parent), m_valor(valor), m_resultado(std::move(resultado))
{
    setObjectName(QStringLiteral("FrmLancamentosValor"));
    setWindowTitle(QStringLiteral("Lançamentos que compõem o valor"));
    auto *coluna = new QVBoxLayout(this);

    coluna->addWidget(rotulo(valor.titulo, QStringLiteral("lbTitulo"), true));
    const QString escala = m_resultado.escala == 1 ? QStringLiteral("R$ 1") : QStringLiteral("R$ 1000");
    coluna->addWidget(rotulo(QStringLiteral("%1: %2 (%3)").arg(valor.coluna, valor.impresso, escala),
                             QStringLiteral("lbValor")));
    if (!m_resultado.nota.isEmpty())
        coluna->addWidget(rotulo(m_resultado.nota, QStringLiteral("lbNota")));

    m_modelo = new ModeloLancamentos(m_resultado.lancamentos, this);
    m_grade = new QTableView;
    m_grade->setObjectName(QStringLiteral("grdLancamentos"));
    m_grade->setModel(m_modelo);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->verticalHeader()->hide();
    m_grade->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grade->verticalHeader()->setDefaultSectionSize(m_grade->fontMetrics().height() + 4);
    m_grade->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    coluna->addWidget(m_grade, 1);

    const int n = m_resultado.lancamentos.rowCount();
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(rotulo(n == 1 ? QStringLiteral("1 lançamento") : QStringLiteral("%1 lançamentos").arg(n),
                             QStringLiteral("lbContagem"), false, false));
    rodape->addStretch(1);
    rodape->addWidget(rotulo(QStringLiteral("Total: %1").arg(moeda(m_resultado.total)), QStringLiteral("lbTotal"), true, false));
    coluna->addLayout(rodape);
    const QString nota = notaEscala();
    if (!nota.isEmpty())
        coluna->addWidget(rotulo(nota, QStringLiteral("lbEscala")));

    auto *botoes = new QHBoxLayout;
    auto *csv = new QPushButton(QStringLiteral("Exportar CSV…"));
    csv->setObjectName(QStringLiteral("btnCsv"));
    connect(csv, &QPushButton::clicked, this, [this] {
        exporta(QStringLiteral("Exportar lançamentos"), QStringLiteral(".csv"), QStringLiteral("Arquivos CSV (*.csv)"),
                &TFrmLancamentosValor::exportaCsv);
    });
    auto *planilha = new QPushButton(QStringLiteral("Exportar planilha…"));
    planilha->setObjectName(QStringLiteral("btnPlanilha"));
    connect(planilha, &QPushButton::clicked, this, [this] {
        exporta(QStringLiteral("Exportar planilha"), QStringLiteral(".xlsx"), QStringLiteral("Planilhas (*.xlsx)"),
                &TFrmLancamentosValor::exportaPlanilha);
    });
    botoes->addWidget(csv);
    botoes->addWidget(planilha);
    botoes->addStretch(1);
    auto *fechar = new QPushButton(QStringLiteral("Fechar"));
    fechar->setObjectName(QStringLiteral("btnFechar"));
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    botoes->addWidget(fechar);
    coluna->addLayout(botoes);
    resize(1240, 640);
    escolheArquivo = [this](const QString &titulo, const QString &extensao, const QString &filtro) {
        return rpt::askSavePath(this, titulo, QStringLiteral("lancamentos"), extensao, filtro);
    };
}

void TFrmLancamentosValor::exporta(const QString &titulo, const QString &extensao, const QString &filtro,
                                   bool (TFrmLancamentosValor::*grava)(const QString &))
{
    const QString caminho = escolheArquivo(titulo, extensao, filtro);
    if (!caminho.isEmpty())
        (this->*grava)(caminho);
}

bool TFrmLancamentosValor::exportaCsv(const QString &caminho)
{
    bool gravado = false;
    ExecutaProtegido(this, [&] {
        ExportaConsultaCsv(m_resultado.lancamentos, m_resultado.total, caminho);
        gravado = true;
    });
    return gravado;
}

bool TFrmLancamentosValor::exportaPlanilha(const QString &caminho)
{
    bool gravado = false;
    ExecutaProtegido(this, [&] {
        QStringList cabecalho{windowTitle(), m_valor.titulo, QStringLiteral("%1: %2").arg(m_valor.coluna, m_valor.impresso)};
        if (!m_resultado.nota.isEmpty())
            cabecalho << m_resultado.nota;
        GravaPlanilhaLancamentos(caminho, cabecalho, m_resultado.lancamentos, m_resultado.total);
        gravado = true;
    });
    return gravado;
}

QString TFrmLancamentosValor::notaEscala() const
{
    if (m_resultado.escala == 1)
        return {};
    if (DifereSoPeloArredondamento(m_resultado))
        return QStringLiteral("O total, em reais, difere do valor impresso em milhares (R$ 1000) apenas pelo "
                              "arredondamento de cada valor da escala.");
    return QStringLiteral("O total está em reais; o valor impresso, em milhares (R$ 1000).");
}
