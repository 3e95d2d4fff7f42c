#pragma once

#include <QDate>
#include <QDialog>
#include <QString>
#include <memory>

class FabricaTelaEspera;
class Mensagens;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class TEvDateEdit;
class Tdm;
class TdmRelatorioQuadro;

namespace rpt {
class ReportSink;
}

// What the four Quadro screens do not share.
struct DiferencasTela
{
    int quadro;
    QString legenda;      // window caption, "QUADRO 1"
    QString titulo;       // title panel; a line break where the title has two lines
    bool redimensionavel; // Quadro 5's window has the usual frame and title-bar buttons
    QString topicoAjuda;  // inside the module's help file
};

// The screens' differences for Quadros 1, 2, 3 and 5; null for another number.
const DiferencasTela *DiferencasDaTela(int quadro);

// Where a screen sends what it produces and what it must say: the window gives the wait box,
// message boxes and the print preview; tests give recorders.
struct ServicosTela
{
    FabricaTelaEspera &espera;
    Mensagens &mensagens;
    rpt::ReportSink &saida;
};

// The period selection screen of one Quadro ("FrmQuadro1", ...): the kind of period, the
// reference quarter or four-month period that fills the two dates, the value scale, and
// "&Imprimir", which runs the Quadro's report data module. The screen owns that module from its
// first show until it closes, so the Quadro's result lives as long as the screen. While a run is
// in progress the screen neither closes nor starts another run. Every fault of an operation is
// caught here and shown through the exception screen; the screen stays open.
class TFrmQuadro : public QDialog
{
    Q_OBJECT

public:
    // `principal` (connection and client record) and the services outlive the screen.
    TFrmQuadro(const DiferencasTela &diferencas, Tdm &principal, const ServicosTela &servicos,
               QWidget *parent = nullptr);
    ~TFrmQuadro() override;

    // The Quadro screen items of a reference-period kind, in their order.
    static QStringList itensTrimestre();
    static QStringList itensQuadrimestre();
    // The last day of the month of `mes` in `ano`: the day before the first of the next month.
    static QDate UltimoDiaMes(int ano, int mes);

    QString AnoExercicio;
    TdmRelatorioQuadro *modulo() const { return m_modulo.get(); }

protected:
    void showEvent(QShowEvent *event) override;
    void done(int resultado) override;

private:
    void FormShow();
    void FormClose();
    void RadioPeriodoChanging(bool trimestre);
    void cbMesRefChange(int indice);
    void BtnImprimirClick();
    void spHelpClick();
    // Before a run: the lines of the end date timed after midnight, which the run leaves out, are
    // told in one warning; the run goes on.
    void avisaHorarioNoUltimoDia(const QDate &fim);

    void preparaModulo();
    QWidget *criaFaixa(const QString &texto, QLabel **rotulo = nullptr);

    const DiferencasTela &m_diferencas;
    Tdm &m_principal;
    ServicosTela m_servicos;
    std::unique_ptr<TdmRelatorioQuadro> m_modulo;
    bool m_executando = false;

    QLabel *PnTitulo = nullptr;
    QRadioButton *m_trimestre = nullptr;
    QRadioButton *m_quadrimestre = nullptr;
    QLabel *PanelPeriodo = nullptr;
    QComboBox *cbMesRef = nullptr;
    TEvDateEdit *evDataIni = nullptr;
    TEvDateEdit *evDataFim = nullptr;
    QButtonGroup *grUnid = nullptr;
    QToolButton *spHelp = nullptr;
    QPushButton *BtnImprimir = nullptr;
    QPushButton *btncancel = nullptr;
};
