/*
 * Turns the table of quarters into a bar chart with a dashed line at the required minimum, and can
 * also draw that chart into a picture without a window. CriaGraficoIndice goes through the rows
 * first for the category labels and then once per entry of kBarras for the bars, keeping track of
 * the highest value. That value goes through escalaPercentual to set the vertical axis, so the
 * axis is made after the bars. ImagemGraficoIndice puts the same chart in a temporary scene and
 * renders it. NomeTrimestre gives the quarter names.
 */
#include "GraficoIndiceSaude.h"

#include "TextoFaltaMinimo.h"

#include <QDate>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

struct Barra
{
    const char *campo;
    const char *nome;
    QColor cor;
};

// The order here is the order of the bars within a quarter and of their legend entries.
const Barra kBarras[] = {{"EMPENHADO_PER", "Empenhado", QColor(0, 123, 123)},
                         {"LIQUIDADO_PER", "Liquidado", QColor(84, 160, 200)},
                         {"PAGO_PER", "Pago", QColor(232, 160, 40)}};

// Top of the percentage axis: room above the highest bar and the minimum, in round steps.
struct EscalaPercentual
{
    double topo;
    int marcas;
};

EscalaPercentual escalaPercentual(double maior)
{
    // The step grows with the value to keep the marks few. For 30 the step is 5, 30 * 1.15 = 34.5
    // rounds up to a top of 35, and 35 / 5 + 1 gives 8 marks, the one at zero included.
    const double passo = maior <= 40.0 ? 5.0 : maior <= 100.0 ? 10.0 : 20.0;
    const double topo = std::ceil(maior * 1.15 / passo) * passo;
    return {topo, int(std::lround(topo / passo)) + 1};
}

} // namespace

QString NomeTrimestre(const QString &fim)
{
    // Integer division groups the months in threes: March gives 5 / 3 = 1, December 14 / 3 = 4. A
    // text that is not an ISO date has month 0 and comes out as quarter 0.
    const QDate data = QDate::fromString(fim, Qt::ISODate);
    return QStringLiteral("%1º trimestre").arg((data.month() + 2) / 3);
}

QChart *CriaGraficoIndice(const mem::MemTable &indice, Dinheiro percentualMinimo)
{
    auto *grafico = new QChart;
    grafico->setAnimationOptions(QChart::NoAnimation);
    grafico->setLocalizeNumbers(true);
    grafico->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    grafico->setTitle(QStringLiteral("Despesa líquida da saúde em % da receita de impostos, por trimestre"));
    QFont fonteTitulo = grafico->titleFont();
    fonteTitulo.setBold(true);
    fonteTitulo.setPointSizeF(fonteTitulo.pointSizeF() * 1.2);
    grafico->setTitleFont(fonteTitulo);

    auto *barras = new QBarSeries;
    // Starts from the minimum, so that its line stays inside the axis even when the bars are all
    // lower.
    double maior = percentualMinimo.paraDouble();
    QStringList trimestres;
    // Labels and bars are matched by position alone, so this loop and the one over the values must
    // visit the rows in the same order.
    for (int r = 0; r < indice.rowCount(); ++r) {
        const QString fim = indice.value(r, QStringLiteral("FIM")).toString();
        trimestres << QStringLiteral("%1 (até %2)")
                          .arg(NomeTrimestre(fim), QDate::fromString(fim, Qt::ISODate).toString(QStringLiteral("dd/MM")));
    }
    for (const Barra &b : kBarras) {
        auto *conjunto = new QBarSet(QString::fromUtf8(b.nome));
        conjunto->setColor(b.cor);
        conjunto->setBorderColor(b.cor.darker(130));
        conjunto->setLabelColor(Qt::black);
        for (int r = 0; r < indice.rowCount(); ++r) {
            // A bar is a drawing: its height may be a double.
            const double valor = Dinheiro::deValor(indice.value(r, QString::fromLatin1(b.campo))).paraDouble();
            conjunto->append(valor);
            maior = std::max(maior, valor);
        }
        barras->append(conjunto);
    }
    barras->setLabelsVisible(true);
    barras->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    barras->setLabelsFormat(QStringLiteral("@value%"));
    // Precision counts significant digits, not decimals: 15.2734 is labelled 15.27.
    barras->setLabelsPrecision(4);
    grafico->addSeries(barras);

    auto *minimo = new QLineSeries;
    minimo->setName(QStringLiteral("Mínimo (%1)").arg(TextoPercentualMinimo(percentualMinimo)));
    QPen traco(QColor(200, 30, 30));
    traco.setWidthF(2.5);
    traco.setStyle(Qt::DashLine);
    minimo->setPen(traco);
    // Across the whole width: from the left edge of the first quarter to the right of the last.
    const double n = std::max<qsizetype>(1, trimestres.size());
    // Category i is centred on x = i and is one unit wide, so four quarters span -0.5 to 3.5.
    minimo->append(-0.5, percentualMinimo.paraDouble());
    minimo->append(n - 0.5, percentualMinimo.paraDouble());
    grafico->addSeries(minimo);

    auto *eixoTrimestres = new QBarCategoryAxis;
    eixoTrimestres->append(trimestres);
    grafico->addAxis(eixoTrimestres, Qt::AlignBottom);
    barras->attachAxis(eixoTrimestres);

    // The line needs numeric x positions, which the category axis does not offer. This hidden axis
    // covers the same span, which keeps the two aligned.
    auto *eixoLinha = new QValueAxis;
    eixoLinha->setRange(-0.5, n - 0.5);
    eixoLinha->setVisible(false);
    grafico->addAxis(eixoLinha, Qt::AlignBottom);
    minimo->attachAxis(eixoLinha);

    const EscalaPercentual escala = escalaPercentual(maior);
    auto *eixoPercentual = new QValueAxis;
    eixoPercentual->setRange(0.0, escala.topo);
    eixoPercentual->setTickCount(escala.marcas);
    eixoPercentual->setLabelFormat(QStringLiteral("%.0f%"));
    eixoPercentual->setTitleText(QStringLiteral("% da receita de impostos"));
    grafico->addAxis(eixoPercentual, Qt::AlignLeft);
    barras->attachAxis(eixoPercentual);
    minimo->attachAxis(eixoPercentual);

    grafico->legend()->setAlignment(Qt::AlignBottom);
    return grafico;
}

QImage ImagemGraficoIndice(const mem::MemTable &indice, Dinheiro percentualMinimo, const QSize &tamanho, qreal escala)
{
    QGraphicsScene cena;
    QChart *grafico = CriaGraficoIndice(indice, percentualMinimo);
    cena.addItem(grafico); // the scene owns it from here
    grafico->setGeometry(QRectF(QPointF(0, 0), tamanho));
    // No event loop runs here to lay the chart out, so the layout is forced before rendering.
    grafico->layout()->activate();

    // Sized in device pixels: 1150 by 400 at a scale of 2.5 gives 2875 by 1000. With the pixel
    // ratio set, the painter still works in logical units.
    QImage imagem(tamanho * escala, QImage::Format_RGB32);
    imagem.setDevicePixelRatio(escala);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    cena.render(&pintor, QRectF(QPointF(0, 0), tamanho), QRectF(QPointF(0, 0), tamanho));
    // Painting must be finished before the image is handed over.
    pintor.end();
    return imagem;
}
