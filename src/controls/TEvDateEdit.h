#pragma once

#include <QDate>
#include <QLineEdit>
#include <QPixmap>
#include <QString>

#include <functional>

class TEvBtnDateEdit;

// The date field of the screens: day, month and year typed freely into a mask, a partial date
// completed on leaving (an invalid one completed or, with AssumeDefault false, refused while the
// focus stays), a distinct empty date, and a month calendar (TFrmDateEdCal) from a button at the
// right edge or the key "c".
//
// While it has the focus it is an ordinary masked edit ("99/99/9999"); without the focus it paints
// the date itself in the display format (nothing when empty, grey when disabled). Enter and Escape
// are handed to the window's default and cancel buttons. Today comes from Relogio.h.
class TEvDateEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TEvDateEdit(QWidget *parent = nullptr);
    ~TEvDateEdit() override;

    // Null QDate when the field is empty.
    QDate DateValue() const;
    // A null QDate (or one outside the years 1 to 9999) empties the field. Raises OnChange when
    // the text changes.
    void setDateValue(const QDate &data);
    // "dd/mm/yyyy" ("dd/mm/yy" without Century); "00/00/0000" ("00/00/00") when empty.
    QString DateText() const;
    // Parsed as typed input ("5.3.24", "05/03/2024"), without completion: a text that is not a
    // whole valid date empties the field.
    void setDateText(const QString &texto);
    bool DateEmpty() const;

    // Four-digit year (default true).
    bool Century() const { return FCentury; }
    void setCentury(bool valor);
    // Blank shown in the empty positions of the mask (default '_').
    QChar BaseChar() const { return FBaseChar; }
    void setBaseChar(QChar valor);
    // An invalid date is completed on leaving instead of being refused (default true).
    bool AssumeDefault() const { return FAssumeDefault; }
    void setAssumeDefault(bool valor) { FAssumeDefault = valor; }
    // Two-digit-year pivot 0..99 (default 0, off); values outside are clamped.
    int OverCentury() const { return FOverCentury; }
    void setOverCentury(int valor);
    // The calendar closes when it loses activation (default true).
    bool AutoHideCalendar() const { return FAutoHideCalendar; }
    void setAutoHideCalendar(bool valor) { FAutoHideCalendar = valor; }
    // Shows the calendar button (default false).
    bool ShowButton() const { return FShowButton; }
    void setShowButton(bool valor);
    // Enables the button and the key "c" (default true).
    bool EnabledBtn() const { return FEnabledBtn; }
    void setEnabledBtn(bool valor);
    // Tooltip of the button (default empty).
    QString HintBtn() const { return FHintBtn; }
    void setHintBtn(const QString &valor);
    // Left, right or centre (default left); also used for the unfocused painting.
    Qt::Alignment Alignment() const { return FAlignment; }
    void setAlignment(Qt::Alignment valor);
    // Picture of the button: width / height images side by side (normal, disabled, ...) when that
    // divides exactly and is at most 4, else one. Default: the built-in calendar picture.
    QPixmap Glyph() const { return FGlyph; }
    void setGlyph(const QPixmap &valor);

    // Replaces the calendar when set. The handlers run inside the field's event handling: they
    // must not throw (the screen's handler is the boundary that catches).
    std::function<void()> OnBtnClick;
    // Called when an invalid date is refused on leaving (AssumeDefault false); unset: a beep.
    // The text is then selected and the focus stays in the field.
    std::function<void(TEvDateEdit &)> OnDateError;

    // Opens the shared calendar window for this field, modally, at the field.
    void ShowCalendar();

    // The calendar button (hidden unless ShowButton).
    TEvBtnDateEdit *Botao() const { return FBotao; }

signals:
    // The text changed (not while the mask is being set on entry).
    void OnChange();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void aoMudarTexto();
    void botaoClicado();
    // Shows the value silently: through the mask while focused, as plain text otherwise.
    void mostraData();
    void posicionaBotao();
    int larguraMoldura() const;
    QString mascara() const;
    bool podeFicarComFoco() const;

    QDate FData;
    bool FFocado = false;
    bool FPondoMascara = false;
    bool FDefinindoValor = false;
    bool FSelecionarNoClique = false;
    bool FCentury = true;
    QChar FBaseChar = QLatin1Char('_');
    bool FAssumeDefault = true;
    int FOverCentury = 0;
    bool FAutoHideCalendar = true;
    bool FShowButton = false;
    bool FEnabledBtn = true;
    QString FHintBtn;
    Qt::Alignment FAlignment = Qt::AlignLeft;
    QPixmap FGlyph;
    TEvBtnDateEdit *FBotao = nullptr;
};
