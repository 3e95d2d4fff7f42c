#pragma once

#include <QDialog>

class QRadioButton;

// The Quadro 2 parameter screen: where the forecast of Quadro 2 comes from. Shows the stored
// choice and stores the selected one on every exit through "Sair"; the screen has no other way
// out. A file that cannot be written is reported through the exception screen and the screen
// stays open.
class TfrmParamentros : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmParamentros(QWidget *parent = nullptr);

    QRadioButton *porOrcamento() const { return m_orcamento; }
    QRadioButton *porCronograma() const { return m_cronograma; }

protected:
    void showEvent(QShowEvent *event) override;
    // No border icons and no cancel: Escape does not leave the screen.
    void reject() override {}

private:
    void FormShow();
    void Button1Click();

    QRadioButton *m_orcamento = nullptr;
    QRadioButton *m_cronograma = nullptr;
};
