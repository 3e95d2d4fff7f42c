#pragma once

#include "ReportDocument.h"

#include <QStringList>
#include <ostream>
#include <vector>

// Reading laid-out report pages back in the tests. Item positions are in mm from the paper's
// corner; layout positions are from the margin, hence kMargem.
constexpr double kMargem = 6.35;

std::vector<const rpt::TextItem *> itensTexto(const rpt::Page &pagina);
QStringList textos(const rpt::Page &pagina);
QStringList textos(const rpt::Document &documento);
// The first item that reads exactly `texto`; fails the test and returns null when absent.
const rpt::TextItem *item(const rpt::Page &pagina, const QString &texto);
// Every item that reads exactly `texto`, in drawing order.
std::vector<const rpt::TextItem *> itens(const rpt::Page &pagina, const QString &texto);
// Texts whose top is that of `referencia`, left to right.
QStringList linhaDe(const rpt::Page &pagina, const rpt::TextItem &referencia);
// Tops of the horizontal rules of the page.
std::vector<double> regras(const rpt::Page &pagina);
const rpt::ImageItem *imagem(const rpt::Page &pagina);

inline void PrintTo(const QString &texto, std::ostream *os)
{
    *os << '"' << texto.toStdString() << '"';
}
