/*
 * Picks texts, horizontal rules or the image out of a page's mixed items. itensTexto is the base
 * of the text readers, so they all see texts in drawing order until linhaDe sorts its own
 * selection. The pointers returned lead into the page's item list and hold only while that page
 * lives unchanged.
 */
#include "LeituraDocumento.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

std::vector<const rpt::TextItem *> itensTexto(const rpt::Page &pagina)
{
    std::vector<const rpt::TextItem *> itens;
    for (const rpt::Item &i : pagina.items)
        if (const auto *t = std::get_if<rpt::TextItem>(&i))
            itens.push_back(t);
    return itens;
}

QStringList textos(const rpt::Page &pagina)
{
    QStringList todos;
    for (const rpt::TextItem *t : itensTexto(pagina))
        todos << t->text;
    return todos;
}

QStringList textos(const rpt::Document &documento)
{
    QStringList todos;
    for (const rpt::Page &p : documento.pages)
        todos << textos(p);
    return todos;
}

const rpt::TextItem *item(const rpt::Page &pagina, const QString &texto)
{
    for (const rpt::TextItem *t : itensTexto(pagina))
        if (t->text == texto)
            return t;
    // A non-fatal failure: the test runs on after it, so callers check for null before using the
    // item.
    ADD_FAILURE() << "texto ausente da página: " << texto.toStdString() << "\na página tem: "
                  << textos(pagina).join(QStringLiteral(" | ")).toStdString();
    return nullptr;
}

std::vector<const rpt::TextItem *> itens(const rpt::Page &pagina, const QString &texto)
{
    std::vector<const rpt::TextItem *> achados;
    for (const rpt::TextItem *t : itensTexto(pagina))
        if (t->text == texto)
            achados.push_back(t);
    return achados;
}

QStringList linhaDe(const rpt::Page &pagina, const rpt::TextItem &referencia)
{
    // The reference itself is among the results when it belongs to the page. Tops must agree
    // within 0.01 mm, so a text of another size on the same visual line can fall outside.
    std::vector<const rpt::TextItem *> linha;
    for (const rpt::TextItem *t : itensTexto(pagina))
        if (std::abs(t->rect.top() - referencia.rect.top()) < 0.01)
            linha.push_back(t);
    std::sort(linha.begin(), linha.end(),
              [](const rpt::TextItem *a, const rpt::TextItem *b) { return a->rect.left() < b->rect.left(); });
    QStringList resultado;
    for (const rpt::TextItem *t : linha)
        resultado << t->text;
    return resultado;
}

std::vector<double> regras(const rpt::Page &pagina)
{
    // Slanted and vertical lines are skipped; the tops stay in drawing order, unsorted.
    std::vector<double> topos;
    for (const rpt::Item &i : pagina.items)
        if (const auto *l = std::get_if<rpt::LineItem>(&i); l && l->from.y() == l->to.y())
            topos.push_back(l->from.y());
    return topos;
}

const rpt::ImageItem *imagem(const rpt::Page &pagina)
{
    // Unlike item, a page without an image is no test failure here.
    for (const rpt::Item &i : pagina.items)
        if (const auto *img = std::get_if<rpt::ImageItem>(&i))
            return img;
    return nullptr;
}
