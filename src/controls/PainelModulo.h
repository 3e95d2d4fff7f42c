#pragma once

#include <QWidget>

class QPushButton;
class QVBoxLayout;

// The frame the module's panels share (an MDI child of the main window): the title band on top,
// then a column the panel fills, and the panel's work started once, after its first show, so
// that the window showing it repaints first.
class PainelModulo : public QWidget
{
    Q_OBJECT

public:
    ~PainelModulo() override;

protected:
    // `tituloJanela` names the window, `titulo` fills the band.
    PainelModulo(const QString &nomeObjeto, const QString &tituloJanela, const QString &titulo, QWidget *parent);

    // Where the panel puts its contents, below the band.
    QVBoxLayout *coluna() const { return m_coluna; }
    // A push button named `nome` that Enter in another control does not press.
    static QPushButton *botao(const QString &nome, const QString &texto);
    // "&Fechar": closes the MDI child that holds the panel, or the panel alone.
    QPushButton *botaoFechar();

    // Runs once, from the event loop after the first show.
    virtual void aoAbrir() = 0;
    void showEvent(QShowEvent *event) override;

private:
    QVBoxLayout *m_coluna;
    bool m_aberto = false;
};
