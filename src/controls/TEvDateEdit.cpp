/*
 * Keeps one date, FData, and shows it in two ways: as masked, editable text while the field is
 * being edited, otherwise painted straight from FData. mostraData rebuilds mask and text from the
 * date; aoMudarTexto goes the other way and reads typed text into it. Two flags tell aoMudarTexto
 * when the change came from the code itself. Leaving the field normalises the text, then completes
 * it or reports an error and takes the focus back. FFocado means "being edited" and stays true
 * while another window is briefly active, so it can differ from hasFocus().
 */
#include "TEvDateEdit.h"

#include "GlyphCalendario.h"
#include "Relogio.h"
#include "TEvBtnDateEdit.h"
#include "TFrmDateEdCal.h"
#include "TextoData.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

// QDate also accepts years before 1 and after 9999, which do not fit the four digits of the mask.
bool representavel(const QDate &data)
{
    return data.isValid() && data.year() >= 1 && data.year() <= 9999;
}

// Room between the frame and the text, as the ordinary edit leaves it.
constexpr int kMargemTexto = 2;

} // namespace

TEvDateEdit::TEvDateEdit(QWidget *parent)
    : QLineEdit(parent)
    , FGlyph(GlyphCalendarioPadrao())
    , FBotao(new TEvBtnDateEdit(this))
{
    FBotao->setGlyph(FGlyph);
    FBotao->hide();
    connect(FBotao, &QAbstractButton::clicked, this, &TEvDateEdit::botaoClicado);
    connect(this, &QLineEdit::textChanged, this, &TEvDateEdit::aoMudarTexto);
    posicionaBotao();
}

TEvDateEdit::~TEvDateEdit() = default;

QDate TEvDateEdit::DateValue() const
{
    return FData;
}

void TEvDateEdit::setDateValue(const QDate &data)
{
    {
        // With the flag set, aoMudarTexto still emits OnChange but does not read the text back,
        // which with a two-digit year could land in another century. FData is assigned first so
        // that listeners already see the new date. Setting the text already shown emits nothing.
        QScopedValueRollback<bool> definindo(FDefinindoValor, true);
        FData = representavel(data) ? data : QDate();
        setText(FData.isValid() ? FormataData(FData, FCentury) : QString());
    }
    if (FFocado)
        selectAll();
    update();
}

QString TEvDateEdit::DateText() const
{
    if (FData.isValid())
        return FormataData(FData, FCentury);
    return FCentury ? QStringLiteral("00/00/0000") : QStringLiteral("00/00/00");
}

void TEvDateEdit::setDateText(const QString &texto)
{
    // As typed: a point is the separator.
    const QString digitado = QString(texto).replace(QLatin1Char('.'), SeparadorData);
    // Today is fetched once and handed to both steps, so they agree even if midnight passes
    // between them.
    const QDate hoje = Hoje();
    setDateValue(ValorDataNormalizada(NormalizeDateText(digitado, FOverCentury, hoje), hoje));
}

bool TEvDateEdit::DateEmpty() const
{
    return !FData.isValid();
}

void TEvDateEdit::setCentury(bool valor)
{
    FCentury = valor;
    // Redrawn from FData, so going to two-digit years and back does not lose the century.
    mostraData();
}

void TEvDateEdit::setBaseChar(QChar valor)
{
    FBaseChar = valor;
    mostraData();
}

void TEvDateEdit::setOverCentury(int valor)
{
    // Applies from the next reading of a text; the date already held is not reinterpreted.
    FOverCentury = std::clamp(valor, 0, 99);
}

void TEvDateEdit::setShowButton(bool valor)
{
    FShowButton = valor;
    FBotao->setVisible(valor);
    // The room reserved for the button in the text margins depends on FShowButton.
    posicionaBotao();
}

void TEvDateEdit::setEnabledBtn(bool valor)
{
    // Also decides whether the "c" key works, see keyPressEvent.
    FEnabledBtn = valor;
    FBotao->setEnabled(valor);
}

void TEvDateEdit::setHintBtn(const QString &valor)
{
    FHintBtn = valor;
    FBotao->setToolTip(valor);
}

void TEvDateEdit::setAlignment(Qt::Alignment valor)
{
    // Only the horizontal part is kept; paintEvent adds the vertical centring itself.
    FAlignment = valor & Qt::AlignHorizontal_Mask;
    QLineEdit::setAlignment(FAlignment);
    update();
}

void TEvDateEdit::setGlyph(const QPixmap &valor)
{
    FGlyph = valor;
    FBotao->setGlyph(valor);
}

void TEvDateEdit::ShowCalendar()
{
    // The calendar is for this field: going into it first lets the field that had the focus leave
    // (or refuse, and then no calendar opens).
    if (!hasFocus()) {
        setFocus(Qt::OtherFocusReason);
        // In an inactive window hasFocus() is false even after a successful setFocus, so a refusal
        // is concluded only when the window is active.
        if (window()->isActiveWindow() && !hasFocus())
            return;
    }
    const int moldura = larguraMoldura();
    TFrmDateEdCal::Mostra(*this, mapToGlobal(QPoint(moldura, moldura)));
}

QString TEvDateEdit::mascara() const
{
    // In a Qt input mask the character after the semicolon is the one shown for blank positions.
    return QLatin1String(FCentury ? "99/99/9999;" : "99/99/99;") + FBaseChar;
}

void TEvDateEdit::mostraData()
{
    // Changing the mask alters the text by itself. Without this flag aoMudarTexto would read that
    // interim text into FData, and the setText below would then show the wrong date; it also keeps
    // OnChange silent, as the date has not changed.
    QScopedValueRollback<bool> pondo(FPondoMascara, true);
    setInputMask(FFocado ? mascara() : QString());
    setText(FData.isValid() ? FormataData(FData, FCentury) : QString());
    if (FFocado)
        selectAll();
    update();
}

void TEvDateEdit::aoMudarTexto()
{
    if (FPondoMascara)
        return;
    if (!FDefinindoValor) {
        const QDate hoje = Hoje();
        // Runs at each edit, so DateValue follows the typing before the field is left.
        FData = ValorDataNormalizada(NormalizeDateText(text(), FOverCentury, hoje), hoje);
    }
    emit OnChange();
}

// A handler in OnBtnClick replaces the calendar altogether, for the button and for the "c" key
// alike.
void TEvDateEdit::botaoClicado()
{
    if (OnBtnClick)
        OnBtnClick();
    else
        ShowCalendar();
}

// Whether the field could hold the focus if it took it back; focusOutEvent must not insist on a
// field that is hidden or disabled.
bool TEvDateEdit::podeFicarComFoco() const
{
    return isVisible() && isEnabled() && window()->isVisible();
}

void TEvDateEdit::focusInEvent(QFocusEvent *event)
{
    // The held value, not a re-reading of the shown text: a two-digit year would change century.
    if (!FFocado) {
        // Set before mostraData, which picks the mask by it. On a return from another window it is
        // still true, and the half-typed text is left alone.
        FFocado = true;
        mostraData();
    }
    QLineEdit::focusInEvent(event);
    selectAll();
    // Qt sends the focus event before the mouse press, and the press then clears the selection;
    // mousePressEvent uses this mark to select everything again.
    FSelecionarNoClique = event->reason() == Qt::MouseFocusReason;
}

void TEvDateEdit::focusOutEvent(QFocusEvent *event)
{
    // Another window taking the activation (the calendar, a message) is not leaving the field.
    const Qt::FocusReason motivo = event->reason();
    if (!FFocado || motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    const QDate hoje = Hoje();
    const QString normal = NormalizeDateText(text(), FOverCentury, hoje);
    const bool branco = DataEmBranco(normal);
    const bool valido = DataValida(LeDataNormalizada(normal, hoje));
    // A text that is neither blank nor a valid date keeps the user here, unless FAssumeDefault
    // lets it be completed or the field cannot hold the focus.
    if (!valido && !branco && !FAssumeDefault && podeFicarComFoco()) {
        // The base class finishes losing the focus before it is requested again. FFocado stays
        // true on this path, so the focusInEvent that follows does not replace the wrong text with
        // FData.
        QLineEdit::focusOutEvent(event);
        if (OnDateError)
            OnDateError(*this);
        else
            QApplication::beep();
        selectAll();
        setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!branco)
        setText(CompleteDateText(normal, FCentury, hoje));
    // Cleared before mostraData so that the mask is removed; an empty date then leaves an empty
    // text instead of bare separators.
    FFocado = false;
    mostraData();
    QLineEdit::focusOutEvent(event);
}

void TEvDateEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // Left to the window, whose default or cancel button reacts.
        event->ignore();
        return;
    default:
        break;
    }
    // Ctrl+C has to remain the copy shortcut. Shift is not excluded, so a capital "C" opens the
    // calendar too.
    const bool semAtalho = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (semAtalho && event->text().compare(QLatin1String("c"), Qt::CaseInsensitive) == 0 && FEnabledBtn) {
        event->accept();
        botaoClicado();
        return;
    }
    if (semAtalho && event->text() == QLatin1String(".")) {
        // The point of a numeric keypad is passed on as the separator, which the mask understands
        // as a move to the next part. The base class handles this copy, so its accepted state is
        // carried back to the real event.
        QKeyEvent separador(event->type(), Qt::Key_Slash, event->modifiers(), QString(SeparadorData),
                            event->isAutoRepeat(), event->count());
        QLineEdit::keyPressEvent(&separador);
        event->setAccepted(separador.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEvDateEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    if (FSelecionarNoClique) {
        FSelecionarNoClique = false;
        selectAll();
    }
}

// Outside editing the base class paints only the panel's style options, not the text: the date is
// drawn here from FData, and an empty date leaves the field blank.
void TEvDateEdit::paintEvent(QPaintEvent *event)
{
    if (FFocado) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame opcao;
    initStyleOption(&opcao);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opcao, &p, this);
    if (!FData.isValid())
        return;
    // The text margins hold the room for the button, so right-aligned text does not run under it.
    const QRect area = style()
                           ->subElementRect(QStyle::SE_LineEditContents, &opcao, this)
                           .marginsRemoved(textMargins())
                           .adjusted(kMargemTexto, 0, -kMargemTexto, 0);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    p.drawText(area, int(FAlignment | Qt::AlignVCenter), FormataData(FData, FCentury));
}

void TEvDateEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    posicionaBotao();
}

void TEvDateEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    // A new style or font may change the frame width from which the button is placed.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        posicionaBotao();
}

void TEvDateEdit::posicionaBotao()
{
    // Square, as tall as the area inside the frame, at the right edge; the text ends two pixels
    // before it.
    const int moldura = larguraMoldura();
    // With a 100 x 21 field and a frame of 2, the side is 17, the button starts at x = 81 and the
    // right margin is 19, so the text area ends at 79. The lower limit of 0 covers a field shorter
    // than its two frame lines.
    const int lado = std::max(0, height() - 2 * moldura);
    FBotao->setGeometry(width() - moldura - lado, moldura, lado, lado);
    setTextMargins(0, 0, FShowButton ? lado + 2 : 0, 0);
}

int TEvDateEdit::larguraMoldura() const
{
    QStyleOptionFrame opcao;
    initStyleOption(&opcao);
    return style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, this);
}
