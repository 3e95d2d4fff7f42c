#pragma once

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QObject>
#include <QStringList>

#include <functional>

class QWidget;

// Kinds of control the highlighter colours, and what each kind is here.
enum class TEvFocusControl : unsigned {
    fcEdit = 0x01,     // QLineEdit (the date edit too), QAbstractSpinBox
    fcMemo = 0x02,     // QPlainTextEdit, QTextEdit that takes plain text only
    fcComboBox = 0x04, // QComboBox
    fcListBox = 0x08,  // QListView and QListWidget in list mode
    fcRichEdit = 0x10, // QTextEdit that takes rich text
    fcTreeView = 0x20, // QTreeView and QTreeWidget showing a tree (root decorated)
    fcListView = 0x40, // QTreeView and QTreeWidget without root decoration, QListView in icon mode
};
Q_DECLARE_FLAGS(TEvFocusControls, TEvFocusControl)
Q_DECLARE_OPERATORS_FOR_FLAGS(TEvFocusControls)

// Gives the control that holds the keyboard focus, in every window of the program, a background
// colour (Color) and optionally a font (Font), and gives the previous one its own palette and font
// back. It follows QApplication::focusChanged.
//
// One instance on the main window is meant:
//     auto *realce = new TEvFocusColor(mainWindow);   // owned by mainWindow
//     realce->setColor(QColor(192, 220, 192));           // money green
//     realce->setChangeFont(false);
// The latest instance created is the one that acts (it replaces any earlier one); all share one
// process-wide record of the highlighted control, held by QPointer, so a highlighted control that
// is destroyed leaves no reference behind. Destroying the acting instance gives the highlighted
// control its own look back.
//
// A control's tag is its dynamic property "Tag" (an int): control->setProperty("Tag", 5).
class TEvFocusColor : public QObject
{
    Q_OBJECT
public:
    // May veto a highlight: set `Change` to false. Must not throw.
    using TEvFocusChangingEvent = std::function<void(TEvFocusColor &Sender, QWidget *NewControl, bool &Change)>;

    // `owner` owns the instance; its font is the default Font.
    explicit TEvFocusColor(QWidget *owner);
    ~TEvFocusColor() override;

    // Paint the focused control with Color (default true).
    bool ChangeColor() const { return FChangeColor; }
    void setChangeColor(bool valor);
    // Give the focused control Font (default true).
    bool ChangeFont() const { return FChangeFont; }
    void setChangeFont(bool valor);
    // Highlight colour (default: the tool-tip background, as the info-tip colour).
    QColor Color() const { return FColor; }
    void setColor(const QColor &valor);
    // Highlight font (default: the owner's font at creation).
    QFont Font() const { return FFont; }
    void setFont(const QFont &valor);
    // Kinds highlighted (default fcEdit, fcMemo, fcComboBox, fcListBox, fcRichEdit).
    TEvFocusControls Controls() const { return FControls; }
    void setControls(TEvFocusControls valor) { FControls = valor; }
    // A control whose "Tag" equals this non-zero value is never highlighted (default 0).
    int SkipTag() const { return FSkipTag; }
    void setSkipTag(int valor) { FSkipTag = valor; }
    // Class names (QMetaObject::className, exact) highlighted besides the kinds (default none).
    QStringList SpecialControls() const { return FSpecialControls; }
    void setSpecialControls(const QStringList &valor);

    TEvFocusChangingEvent OnChangeControl;

    // Whether a control is of a highlighted kind (or a special class).
    bool TestaTipo(const QWidget *controle) const;
    // The control highlighted now; null when none.
    static QWidget *ControleRealcado();

private:
    void aoMudarFoco(QWidget *antigo, QWidget *novo);
    // Gives the highlighted control its own look back and forgets it.
    static void restaura();
    // Runs the change of focus again for the control that has the focus, so a new setting shows.
    void aplicaDeNovo();

    bool FChangeColor = true;
    bool FChangeFont = true;
    QColor FColor;
    QFont FFont;
    TEvFocusControls FControls;
    int FSkipTag = 0;
    QStringList FSpecialControls;
};
