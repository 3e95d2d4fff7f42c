/*
 * Builds an unparented label and styles it; the caller must put it in a layout or give it a
 * parent.
 */
#include "FaixaTitulo.h"

#include <QLabel>

QLabel *FaixaTitulo(const QString &texto, int altura, int pontos)
{
    auto *faixa = new QLabel(texto);
    // The style sheet below selects by this name, so the two must change together.
    faixa->setObjectName(QStringLiteral("PnTitulo"));
    faixa->setAlignment(Qt::AlignCenter);
    faixa->setMinimumHeight(altura);
    faixa->setStyleSheet(QStringLiteral("#PnTitulo { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                        "stop:0 rgb(0,80,80), stop:1 rgb(0,150,150)); color: rgb(204,255,204); "
                                        "font-weight: bold; font-size: %1pt; padding: 6px 12px; }")
                             .arg(pontos));
    return faixa;
}
