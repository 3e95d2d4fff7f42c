/*
 * Builds the dialog from top to bottom in the constructor: the figure's labels, optional notes,
 * the grid of journal lines and the closing button. The result is moved into m_resultado first,
 * and both the grid and notaEscala read it from there. A note with no text gets no label.
 */
#include "TFrmLancamentosValor.h"

#include "ColunaGrade.h"
#include "GradeLancamentos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Returned without a parent; adding it to the dialog's layout gives it one, which then deletes it.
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

} // namespace

TFrmLancamentosValor::TFrmLancamentosValor(const ValorRastreado &valor, ResultadoRastreio resultado,
                                           Mensagens &mensagens, QWidget *parent)
    : QDialog(parent), m_resultado(std::move(resultado))
{
    setObjectName(QStringLiteral("FrmLancamentosValor"));
    setWindowTitle(QStringLiteral("Lançamentos que compõem o valor"));
    auto *coluna = new QVBoxLayout(this);

    coluna->addWidget(rotulo(valor.titulo, QStringLiteral("lbTitulo"), true));
    // The resultado parameter has been moved from by now, so m_resultado is read.
    const QString escala = m_resultado.escala == 1 ? QStringLiteral("R$ 1") : QStringLiteral("R$ 1000");
    // One arg call replaces the three marks together, so a %1 inside a heading is not expanded.
    coluna->addWidget(rotulo(QStringLiteral("%1: %2 (%3)").arg(valor.coluna, valor.impresso, escala),
                             QStringLiteral("lbValor")));
    if (!m_resultado.nota.isEmpty())
        coluna->addWidget(rotulo(m_resultado.nota, QStringLiteral("lbNota")));

    m_grade = new GradeLancamentos(mensagens);
    m_grade->setObjectName(QStringLiteral("GradeLancamentos"));
    // The two columns specific to this screen go after the shared ones, so Valor stays last.
    std::vector<ColunaGrade> colunas = ColunasLancamentos(false);
    colunas.push_back({QStringLiteral("Origem"), FormatoColuna::Texto, false});
    colunas.push_back({QStringLiteral("Valor"), FormatoColuna::Valor, true});
    m_grade->mostra(m_resultado.lancamentos, std::move(colunas),
                    QStringLiteral("Lançamentos que compõem o valor - %1 - %2").arg(valor.titulo, valor.coluna));
    // Stretch 1 lets the grid take the extra height when the dialog grows.
    coluna->addWidget(m_grade, 1);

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

QString TFrmLancamentosValor::notaEscala() const
{
    if (m_resultado.escala == 1)
        return {};
    // Asked only for figures in thousands; in reais the total has no scale to explain.
    if (DifereSoPeloArredondamento(m_resultado))
        return QStringLiteral("O total, em reais, difere do valor impresso em milhares (R$ 1000) apenas pelo "
                              "arredondamento de cada valor da escala.");
    return QStringLiteral("O total está em reais; o valor impresso, em milhares (R$ 1000).");
}
