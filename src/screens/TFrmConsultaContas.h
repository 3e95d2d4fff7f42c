#pragma once

#include "FiltrosConsulta.h"
#include "MemTable.h"

#include <QDialog>
#include <functional>

class FabricaTelaEspera;
class Mensagens;
class ModeloGrade;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableView;
class TEvDateEdit;

namespace fb {
class Attachment;
}

// "Consulta Contas do Plano de Contas": the journal entries behind the Quadros' figures, grouped
// by account, date and budget classification under ten optional filters, with their total. Only
// reads. The result lives in cdsConsulta until the next search or the screen's end.
//
// Every operation started here catches its failures and shows their text; a refused function or
// subfunction is named in a message, gets the focus, and nothing runs.
class TFrmConsultaContas : public QDialog
{
    Q_OBJECT

public:
    TFrmConsultaContas(fb::Attachment &conexao, FabricaTelaEspera &espera, Mensagens &mensagens,
                       QWidget *parent = nullptr);
    ~TFrmConsultaContas() override;

    // The filters in tab order.
    QLineEdit *edConta;
    QLineEdit *edCatec;
    TEvDateEdit *evDtINI;
    TEvDateEdit *EvDtFIM;
    QLineEdit *edFuncao;
    QLineEdit *edSub1;
    QLineEdit *edSub2;
    QLineEdit *edFon;
    QLineEdit *edVinGrupo;
    QLineEdit *edVinGodigo;
    QPushButton *BitBtn1;    // "Pesquisa"
    QPushButton *BtnExporta; // "Exportar"
    QTableView *DBGrid1;
    QLabel *TOTAL;
    QStatusBar *StatusBar1;

    // Asks where to save the export; an empty answer cancels. A save dialog unless replaced.
    std::function<QString()> escolheArquivoExportacao;

public slots:
    void BitBtn1Click();
    void BtnExportaClick();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    // Esc, Ctrl+W and Ctrl+F4 close the screen, as any window of the desktop: it has no close
    // button of its own, and the keyboard must reach its way out.
    void keyPressEvent(QKeyEvent *tecla) override;

private:
    // The filters as typed.
    FiltrosConsulta filtros() const;
    void criaFiltros();
    void criaGrade();
    // Enter, Down and Up move between the fields.
    bool edContaKeyDown(QKeyEvent *tecla);
    void edSub1Exit();
    QWidget *campoNumerico(CampoNumerico campo) const;
    void mostraResultado(bool carregado);
    void mostraErro(const std::exception &erro);

    fb::Attachment &m_conexao;
    FabricaTelaEspera &m_espera;
    Mensagens &m_mensagens;
    ModeloGrade *m_modelo; // holds cdsConsulta

    QList<QWidget *> m_campos;
};

// Opens the screen modally on the main connection and frees it when it closes.
void AbreConsultaContas(QWidget *pai, FabricaTelaEspera &espera, Mensagens &mensagens);
