#pragma once

#include <QUrl>
#include <QWidget>
#include <functional>

class QLabel;
class QToolButton;
class QTreeWidget;

// The annex menu: the list of the statement's Quadros, shown maximized inside the main window.
// A click on a row, or Enter or Space on the current one, ticks it (for as long as this menu
// lives) and opens that Quadro's screen modally; the bottom strip links to the audit court's health spreadsheet of the year.
class TFrmMenuAnexos : public QWidget
{
    Q_OBJECT

public:
    explicit TFrmMenuAnexos(QWidget *parent = nullptr);
    ~TFrmMenuAnexos() override;

    // The audit court's published spreadsheet of the health statement for 2020.
    static const QUrl kPlanilhaAudesp;

    // Opens the screen of a Quadro (1, 2, 3 or 5) modally and destroys it when it closes; by
    // default the period selection screen of the window.
    std::function<void(int quadro)> AbreQuadro;
    // Hands a web address to the system's handler; false when it could not be opened.
    std::function<bool(const QUrl &)> AbreEndereco;

    QTreeWidget *lista() const { return ListView1; }
    bool linkVisitado() const { return m_visitado; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void ListView1Click();
    void spHelpClick();
    void abreLink();
    void pintaLink();

    QTreeWidget *ListView1 = nullptr;
    QToolButton *spHelp = nullptr;
    QLabel *RzURLLabel1 = nullptr;
    bool m_visitado = false;
};

// The annex menu that is open, if any.
extern TFrmMenuAnexos *FrmMenuAnexos;
