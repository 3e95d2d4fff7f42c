#pragma once

#include "CriticasDiario.h"
#include "MemTable.h"
#include "PainelModulo.h"


class FabricaTelaEspera;
class GradeLancamentos;
class Mensagens;
class QPushButton;
class QSplitter;
class QTableWidget;
class TEvDateEdit;
class Tdm;

// "Críticas do Diário": the journal diagnostics (CriticasDiario) for an end date, one row per
// check with a green tick or its count of lines in red and their debits and credits; choosing a
// check lists its lines in the journal-lines grid, with its export. Only reads. An MDI child of
// the main window.
//
// It computes after its first show (end date: 31/12 of TELV.INI's year) and on "Atualizar", each
// a long operation of the wait-screen factory (on a worker behind the wait screen in the window),
// as is the listing of a check. Every fault is caught here and shown through the exception
// screen; the panel stays open, without the figures of a computation that failed.
class TFrmCriticasDiario : public PainelModulo
{
    Q_OBJECT

public:
    // `principal` (the connection) and the services outlive the panel.
    TFrmCriticasDiario(Tdm &principal, FabricaTelaEspera &espera, Mensagens &mensagens, QWidget *parent = nullptr);
    ~TFrmCriticasDiario() override;

    TEvDateEdit *evDataFim = nullptr;
    QPushButton *BtnAtualizar = nullptr;
    QTableWidget *TabelaCriticas = nullptr;
    GradeLancamentos *Grade = nullptr;

    const mem::MemTable &criticas() const { return m_criticas; }

public slots:
    void calcula();
    // Lists the lines of the check in row `linha` of the table of checks.
    void listaCritica(int linha);

protected:
    void aoAbrir() override;

private:
    void mostraCriticas();

    Tdm &m_principal;
    FabricaTelaEspera &m_espera;
    Mensagens &m_mensagens;
    QSplitter *m_divisao = nullptr;
    mem::MemTable m_criticas;
    CriticasDiario::Parametros m_parametros; // those of the table shown
};
