/*
 * Builds the dialog that explains one printed figure: its title and printed value, a summary by
 * origin, the journal lines and, for figures in thousands, a note on the scale. The constructor
 * does all the work, moving the result into m_resultado and laying the parts out from top to
 * bottom. The summary and the grid read the same lancamentos, so they describe the same set of
 * lines.
 */
#include "TFrmLancamentosValor.h"

#include "ColunaGrade.h"
#include "FormatoConsulta.h"
#include "GradeLancamentos.h"
#include "RastreioDetalhes.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The text can be selected with the mouse for copying, and wrapping keeps a long title from
// forcing the window wider. The label has no parent until the dialog's layout takes it in.
QLabel *rotulo(const QString &texto, const QString &nome, bool negrito = false)
{
    auto *l = new QLabel(texto);
    l->setObjectName(nome);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setWordWrap(true);
    if (negrito) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// One row per pass: what it counted and how much, which for a wide figure says more than its lines.
QTableWidget *resumoPorOrigem(const mem::MemTable &lancamentos)
{
    const std::vector<ParteOrigem> partes = ResumoPorOrigem(lancamentos);
    auto *resumo = new QTableWidget(int(partes.size()), 3);
    resumo->setObjectName(QStringLiteral("tbOrigens"));
    resumo->setHorizontalHeaderLabels({QStringLiteral("Origem"), QStringLiteral("Lançamentos"), QStringLiteral("Valor")});
    resumo->verticalHeader()->hide();
    resumo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resumo->setSelectionBehavior(QAbstractItemView::SelectRows);
    resumo->setTabKeyNavigation(false);
    const auto numero = [](const QString &texto) {
        auto *item = new QTableWidgetItem(texto);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return item;
    };
    for (int r = 0; r < int(partes.size()); ++r) {
        resumo->setItem(r, 0, new QTableWidgetItem(partes[size_t(r)].origem));
        resumo->setItem(r, 1, numero(FormatoConsulta::quantidade(partes[size_t(r)].linhas)));
        resumo->setItem(r, 2, numero(FormatoConsulta::valor(partes[size_t(r)].soma)));
    }
    resumo->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // These calls measure the cells once, so they must come after the rows are filled.
    resumo->resizeColumnToContents(1);
    resumo->resizeColumnToContents(2);
    // At most five passes in view; more scroll.
    const int visiveis = std::clamp(int(partes.size()), 1, 5);
    // The height is the header, the visible rows and both frame edges. Eight origins reserve five
    // rows and scroll; an empty result still reserves one, so the table does not shrink to its
    // header.
    resumo->setFixedHeight(resumo->horizontalHeader()->height() + visiveis * resumo->verticalHeader()->defaultSectionSize() +
                           2 * resumo->frameWidth());
    return resumo;
}

} // namespace

TFrmLancamentosValor::TFrmLancamentosValor(const ValorRastreado &valor, ResultadoRastreio resultado,
                                           Mensagens &mensagens, FabricaTelaEspera &espera, QWidget *parent)
    : QDialog(parent), m_resultado(std::move(resultado))
{
    setObjectName(QStringLiteral("FrmLancamentosValor"));
    setWindowTitle(QStringLiteral("Lançamentos que compõem o valor"));
    auto *coluna = new QVBoxLayout(this);

    coluna->addWidget(rotulo(valor.titulo, QStringLiteral("lbTitulo"), true));
    // From here on only m_resultado may be read, since resultado was moved from in the initialiser
    // list. Any scale other than 1 is labelled as thousands.
    const QString escala = m_resultado.escala == 1 ? QStringLiteral("R$ 1") : QStringLiteral("R$ 1000");
    coluna->addWidget(rotulo(QStringLiteral("%1: %2 (%3)").arg(valor.coluna, valor.impresso, escala),
                             QStringLiteral("lbValor")));
    if (!m_resultado.nota.isEmpty())
        coluna->addWidget(rotulo(m_resultado.nota, QStringLiteral("lbNota")));

    coluna->addWidget(resumoPorOrigem(m_resultado.lancamentos));

    m_grade = new GradeLancamentos(mensagens, espera);
    m_grade->setObjectName(QStringLiteral("GradeLancamentos"));
    // The pass and the contribution first: they are what the user reads a line for.
    std::vector<ColunaGrade> colunas{
        {QStringLiteral("Origem"), ORIGEM, FormatoColuna::Texto, false},
        {QStringLiteral("Valor"), VALOR, FormatoColuna::Valor, true}};
    for (ColunaGrade &c : ColunasLancamentos(false))
        colunas.push_back(std::move(c));
    // Passed without std::move, unlike the columns, because notaEscala still needs m_resultado
    // complete further down.
    m_grade->mostra(m_resultado.lancamentos, std::move(colunas),
                    QStringLiteral("Lançamentos que compõem o valor - %1 - %2").arg(valor.titulo, valor.coluna));
    coluna->addWidget(m_grade, 1);

    // An empty note adds no label, which avoids a blank gap under the grid.
    const QString nota = notaEscala();
    if (!nota.isEmpty())
        coluna->addWidget(rotulo(nota, QStringLiteral("lbEscala")));

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    auto *fechar = new QPushButton(QStringLiteral("Fechar"));
    fechar->setObjectName(QStringLiteral("btnFechar"));
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    botoes->addWidget(fechar);
    coluna->addLayout(botoes);
    resize(1240, 640);
}

// Gives no text when the figure was printed in reais. For thousands, it separates a difference due
// only to rounding from the general remark on units. As an example of such a difference, two
// values of R$ 1.400 total 2.800, but rounded one by one they print as 1 + 1 = 2.
QString TFrmLancamentosValor::notaEscala() const
{
    if (m_resultado.escala == 1)
        return {};
    if (DifereSoPeloArredondamento(m_resultado))
        return QStringLiteral("O total, em reais, difere do valor impresso em milhares (R$ 1000) apenas pelo "
                              "arredondamento de cada valor da escala.");
    return QStringLiteral("O total está em reais; o valor impresso, em milhares (R$ 1000).");
}
