#pragma once

#include "FabricaTelaEsperaJanela.h"
#include "MensagensJanela.h"

#include <QMainWindow>
#include <QStringList>

class QLabel;
class QMdiArea;
class QToolButton;

// The main window: an MDI frame with the teal header strip, the side bar with the "Saúde" group,
// the main menu and the status bar (entity, user, version).
class TFrmPrincipalCorvalen : public QMainWindow
{
    Q_OBJECT

public:
    // `argumentos` are the command line after the program name: launch marker, session mode, user.
    explicit TFrmPrincipalCorvalen(const QStringList &argumentos, QWidget *parent = nullptr);

    // The launch check: true only when the first argument is exactly the launch marker.
    static bool LancamentoValido(const QStringList &argumentos);
    static const QString kMarcadorLancamento;

    QMdiArea *areaMdi() const { return m_mdi; }
    QString painelStatus(int painel) const;

    // Caption of the first show: the update date of the installed executable, when present.
    static QString tituloComData(const QString &pastaPrograma, const QString &nomeExecutavel,
                                 const QString &versao);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void SpeedButton1Click();
    void SpeedButton9Click();
    void BtnIndiceSaudeClick();
    void BtnCriticasDiarioClick();
    void ConfiguraoparaoQuadro21Click();
    void ConsultaparaConferencia1Click();

private:
    void FormShow();
    QWidget *criaCabecalho();
    QWidget *criaBarraLateral();
    void criaMenu();
    void criaBarraStatus();
    // Shows `filho` as the only, maximized MDI child (the active one is closed first).
    void abreFilho(QWidget *filho);

    QStringList m_argumentos;
    QMdiArea *m_mdi = nullptr;
    QList<QLabel *> m_paineis;
    bool m_mostrada = false;
    // The services of the MDI children, which outlive any of them.
    FabricaTelaEsperaJanela m_espera;
    MensagensJanela m_mensagens;
};
