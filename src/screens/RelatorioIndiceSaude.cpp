/*
 * Lays out a report with the chart on top, a table of the quarters below it and a closing sentence
 * on the shortfall, then renders it to a document. The page frame comes first, and its header
 * texts are then filled in by name. The chart and the table's headings share the title band, while
 * the detail band prints once per row of the table. Horizontal positions come from running through
 * kColunas, so headings, values and the rule beneath the headings follow the same widths.
 */
#include "RelatorioIndiceSaude.h"

#include "EstiloQuadros.h"
#include "FonteCliente.h"
#include "FonteTabela.h"
#include "GraficoIndiceSaude.h"
#include "MolduraPagina.h"
#include "ReportRenderer.h"
#include "Tdm.h"
#include "TextoFaltaMinimo.h"

#include <QDate>

namespace {

constexpr double kEsquerda = 5.3;
constexpr double kLargura = 273.3;
// With kLargura this gives a ratio of about 2.88, the same as the 1150 by 400 chart picture;
// change them together to keep its proportions.
constexpr double kAlturaGrafico = 95.0;
constexpr double kTopoTabela = kAlturaGrafico + 4.0;
const QString kFormatoPercentual = QStringLiteral("0.00 %");

struct Coluna
{
    const char *campo; // null: the quarter's name
    const char *titulo;
    double largura;
    bool percentual;
};

// The widths add up to 256, which fits within the 273.3 of kLargura. A wider or added column has
// to stay inside that.
const Coluna kColunas[] = {{nullptr, "Trimestre", 38.0, false},
                           {"BASE", "Receita de impostos", 31.0, false},
                           {"MINIMO", "Mínimo", 29.0, false},
                           {"EMPENHADO", "Empenhado", 29.0, false},
                           {"EMPENHADO_PER", "%", 14.0, true},
                           {"LIQUIDADO", "Liquidado", 29.0, false},
                           {"LIQUIDADO_PER", "%", 14.0, true},
                           {"PAGO", "Pago", 29.0, false},
                           {"PAGO_PER", "%", 14.0, true},
                           {"FALTA_PAGO", "Falta pagar", 29.0, false}};

MolduraQuadro moldura()
{
    const rpt::Font titulo{QStringLiteral("Roman 20cpi"), 11.0, true};
    return {QString(),
            {kEsquerda, kLargura, {{QStringLiteral("Índice da Saúde - Aplicação Mínima em Saúde"), 23.5, titulo}},
             {22.5, 28.5}, 29.1},
            QStringLiteral("Índice da Saúde")};
}

void montaTabela(rpt::Report &relatorio, Dinheiro percentualMinimo)
{
    // Left edge of the current column, moved on by each width: the first starts at 5.3, the second
    // at 43.3, the third at 74.3.
    double esquerda = kEsquerda;
    relatorio.detail.height = 4.2;
    for (const Coluna &c : kColunas) {
        const rpt::Align alinhamento = c.campo ? rpt::Align::Right : rpt::Align::Left;
        QString titulo = QString::fromUtf8(c.titulo);
        // The required percentage is known only at run time, so it is added to the heading here.
        if (c.campo && QLatin1String(c.campo) == QLatin1String("MINIMO"))
            titulo += QStringLiteral(" (%1)").arg(TextoPercentualMinimo(percentualMinimo));
        relatorio.title.add(
            rpt::text({esquerda, kTopoTabela, c.largura - 1.0, 4.0}, titulo, roman(8.0, true, alinhamento)));
        // One unit narrower than the column, like the heading, so that neighbouring right-aligned
        // values do not touch.
        const QRectF caixa(esquerda, 0.3, c.largura - 1.0, 3.6);
        if (c.campo)
            relatorio.detail.add(rpt::field(caixa, QString::fromLatin1(c.campo), estiloValor(),
                                            c.percentual ? kFormatoPercentual : kFormatoValor));
        else
            relatorio.detail.add(rpt::text(caixa, QString(), roman())).named(QStringLiteral("TRIMESTRE"));
        esquerda += c.largura;
    }
    // By now esquerda is past the last column, so the difference is the full width of the table.
    relatorio.title.add(rpt::hline(kEsquerda, kTopoTabela + 4.6, esquerda - kEsquerda));
    relatorio.title.height = kTopoTabela + 5.2;
    // The quarter's name is not stored in the table. The empty text added above is found by its
    // element name and filled from FIM before each row prints.
    relatorio.detail.beforePrint = [](rpt::BandContext &linha) {
        const QString fim = linha.value(QStringLiteral("FIM")).toString();
        linha.element(QStringLiteral("TRIMESTRE"))
            .setText(QStringLiteral("%1 - %2").arg(NomeTrimestre(fim),
                                                   QDate::fromString(fim, Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy"))));
    };
}

} // namespace

rpt::Document DocumentoIndiceSaude(const mem::MemTable &indice, Dinheiro percentualMinimo,
                                   const RegistroCliente &cliente, const QByteArray &logo)
{
    // The report keeps a pointer to linhas, so the sources are locals that live until the
    // rendering at the end is done.
    const rpt::ListDataSource fonteCliente = FonteCliente(cliente, logo);
    const FonteTabela linhas(indice);
    rpt::Report relatorio;
    relatorio.documentTitle = QStringLiteral("Índice da Saúde");
    relatorio.data = &linhas;
    MontaMoldura(relatorio, moldura(), fonteCliente);
    relatorio.pageHeader.element(QStringLiteral("ppUnidade")).setText(QStringLiteral("R$ 1"));
    // Without rows there is no last quarter to read, and the period text stays as the frame left
    // it.
    if (indice.rowCount() > 0) {
        // The period ends with the last row, so the table must come in date order.
        const QDate ate = QDate::fromString(indice.value(indice.rowCount() - 1, QStringLiteral("FIM")).toString(), Qt::ISODate);
        relatorio.pageHeader.element(QStringLiteral("ppPeriodo"))
            .setText(QStringLiteral("Até ") + ate.toString(QStringLiteral("dd/MM/yyyy")));
    }
    // The chart is drawn at a fixed size, so the page does not depend on the panel's size.
    relatorio.title.add(rpt::picture({kEsquerda, 0.0, kLargura, kAlturaGrafico},
                                     ImagemGraficoIndice(indice, percentualMinimo, QSize(1150, 400), 2.5)));
    // Sets the height of the title band, which has to cover both the chart and the headings.
    montaTabela(relatorio, percentualMinimo);
    relatorio.summary.height = 10.0;
    relatorio.summary.add(rpt::text({kEsquerda, 3.0, kLargura, 4.5}, TextoFaltaMinimo(indice, percentualMinimo),
                                    roman(9.0, true)));
    return rpt::render(relatorio);
}
