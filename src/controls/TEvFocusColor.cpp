/*
 * Moves a highlight from control to control as the keyboard focus moves. A focusChanged signal
 * reaches aoMudarFoco, which first undoes the old highlight through restaura, then tests the new
 * control by kind, tag and handler, saves its palette and font in realce and only then changes
 * them. The setters that call aplicaDeNovo run the same path for the control that already has the
 * focus. realce and instanciaAtiva are shared by all instances, and one instance at a time is
 * connected to the signal.
 */
#include "TEvFocusColor.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTreeView>

namespace {

// The highlighted control and its own look, shared by all instances.
struct Realce
{
    // Null when nothing is highlighted; the other members are then leftovers and mean nothing.
    QPointer<QWidget> controle;
    QPalette paleta;
    bool paletaPropria = false;
    QFont fonte;
    bool fontePropria = false;
};

Realce realce;
QPointer<TEvFocusColor> instanciaAtiva;

TEvFocusControl tipoDe(const QWidget *controle, bool *conhecido)
{
    *conhecido = true;
    if (const auto *texto = qobject_cast<const QTextEdit *>(controle))
        return texto->acceptRichText() ? TEvFocusControl::fcRichEdit : TEvFocusControl::fcMemo;
    if (qobject_cast<const QPlainTextEdit *>(controle))
        return TEvFocusControl::fcMemo;
    if (qobject_cast<const QLineEdit *>(controle) || qobject_cast<const QAbstractSpinBox *>(controle))
        return TEvFocusControl::fcEdit;
    if (qobject_cast<const QComboBox *>(controle))
        return TEvFocusControl::fcComboBox;
    if (const auto *lista = qobject_cast<const QListView *>(controle))
        return lista->viewMode() == QListView::IconMode ? TEvFocusControl::fcListView : TEvFocusControl::fcListBox;
    if (const auto *arvore = qobject_cast<const QTreeView *>(controle))
        return arvore->rootIsDecorated() ? TEvFocusControl::fcTreeView : TEvFocusControl::fcListView;
    *conhecido = false;
    // The empty value matches no enumerator, so the caller must look at conhecido before using it.
    return {};
}

} // namespace

TEvFocusColor::TEvFocusColor(QWidget *owner)
    : QObject(owner)
    , FColor(QApplication::palette().color(QPalette::ToolTipBase))
    , FFont(owner ? owner->font() : QApplication::font())
    , FControls(TEvFocusControl::fcEdit | TEvFocusControl::fcMemo | TEvFocusControl::fcComboBox
                | TEvFocusControl::fcListBox | TEvFocusControl::fcRichEdit)
{
    if (instanciaAtiva)
        disconnect(qApp, &QApplication::focusChanged, instanciaAtiva, nullptr);
    // The record is shared, so this also undoes a highlight set by the earlier instance. The new
    // one highlights nothing until the focus moves or a setter calls aplicaDeNovo.
    restaura();
    instanciaAtiva = this;
    connect(qApp, &QApplication::focusChanged, this, &TEvFocusColor::aoMudarFoco);
}

TEvFocusColor::~TEvFocusColor()
{
    if (instanciaAtiva == this)
        restaura();
}

void TEvFocusColor::setChangeColor(bool valor)
{
    // exchange stores the new value in either case and returns the old one; the highlight is
    // redone only when the two differ.
    if (std::exchange(FChangeColor, valor) != valor)
        aplicaDeNovo();
}

void TEvFocusColor::setChangeFont(bool valor)
{
    if (std::exchange(FChangeFont, valor) != valor)
        aplicaDeNovo();
}

void TEvFocusColor::setColor(const QColor &valor)
{
    if (std::exchange(FColor, valor) != valor)
        aplicaDeNovo();
}

void TEvFocusColor::setFont(const QFont &valor)
{
    if (std::exchange(FFont, valor) != valor)
        aplicaDeNovo();
}

void TEvFocusColor::setSpecialControls(const QStringList &valor)
{
    if (std::exchange(FSpecialControls, valor) != valor)
        aplicaDeNovo();
}

bool TEvFocusColor::TestaTipo(const QWidget *controle) const
{
    if (!controle)
        return false;
    bool conhecido = false;
    const TEvFocusControl tipo = tipoDe(controle, &conhecido);
    // For a known kind Controls alone decides. The class names are consulted only for the rest, so
    // naming a QLineEdit subclass there changes nothing.
    if (conhecido)
        return FControls.testFlag(tipo);
    return FSpecialControls.contains(QLatin1String(controle->metaObject()->className()));
}

QWidget *TEvFocusColor::ControleRealcado()
{
    return realce.controle;
}

void TEvFocusColor::restaura()
{
    QWidget *controle = realce.controle;
    realce.controle = nullptr;
    if (!controle)
        return;
    // Without a palette or font of its own it inherits again from its parent.
    controle->setPalette(realce.paletaPropria ? realce.paleta : QPalette());
    controle->setFont(realce.fontePropria ? realce.fonte : QFont());
    controle->update();
}

void TEvFocusColor::aplicaDeNovo()
{
    if (instanciaAtiva == this)
        aoMudarFoco(nullptr, QApplication::focusWidget());
}

void TEvFocusColor::aoMudarFoco(QWidget *, QWidget *novo)
{
    restaura();
    if (!TestaTipo(novo) || (!FChangeColor && !FChangeFont))
        return;
    // A control without the property reads as 0, so a FSkipTag of 0 has to mean no skipping. A tag
    // match settles the matter first, and the handler is then not asked.
    bool permitido = !(FSkipTag != 0 && novo->property("Tag").toInt() == FSkipTag);
    if (permitido && OnChangeControl)
        OnChangeControl(*this, novo, permitido);
    if (!permitido)
        return;

    // The old look is saved before the first change: setPalette and setFont set these attributes
    // themselves, so read later they would mark the highlight as the control's own look and
    // restaura would keep it.
    realce.controle = novo;
    realce.paleta = novo->palette();
    realce.paletaPropria = novo->testAttribute(Qt::WA_SetPalette);
    realce.fonte = novo->font();
    realce.fontePropria = novo->testAttribute(Qt::WA_SetFont);
    if (FChangeColor) {
        QPalette paleta = novo->palette();
        paleta.setColor(QPalette::Base, FColor);
        // A drop-down list paints its face with the button colour.
        if (const auto *combo = qobject_cast<const QComboBox *>(novo); combo && !combo->isEditable())
            paleta.setColor(QPalette::Button, FColor);
        novo->setPalette(paleta);
    }
    if (FChangeFont)
        novo->setFont(FFont);
    novo->update();
}
