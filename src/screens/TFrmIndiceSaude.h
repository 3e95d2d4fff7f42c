#pragma once

#include "MemTable.h"
#include "PainelModulo.h"
#include "ReportDocument.h"

#include <functional>

class FabricaTelaEspera;
class Mensagens;
class QChart;
class QChartView;
class QLabel;
class QPushButton;
class Tdm;

// "Índice da Saúde": the constitutional minimum quarter by quarter of the fiscal year (the table
// of CalculaIndiceSaude up to the journal's last quarter) as a chart, with what the last quarter
// still lacks; printed, or saved as PDF or PNG. An MDI child of the main window.
//
// It computes on its first show and on "Atualizar", under one wait screen. A refused
// MINIMO_SAUDE is a warning and 15% is used; a journal that has not reached the first quarter
// is a warning. Every fault of an operation (database, writing a file) is caught here and shown
// through the exception screen; the panel stays open, and a file that could not be written is
// left as it was.
class TFrmIndiceSaude : public PainelModulo
{
    Q_OBJECT

public:
    // `principal` (connection and client record) and the services outlive the panel.
    TFrmIndiceSaude(Tdm &principal, FabricaTelaEspera &espera, Mensagens &mensagens, QWidget *parent = nullptr);
    ~TFrmIndiceSaude() override;

    const mem::MemTable &indice() const { return m_indice; }
    Dinheiro percentualMinimo() const { return m_percentual; }
    QChart *grafico() const;
    QLabel *LblFalta = nullptr;
    QPushButton *BtnAtualizar = nullptr;
    QPushButton *BtnImprimir = nullptr;
    QPushButton *BtnPdf = nullptr;
    QPushButton *BtnPng = nullptr;

    // Asks where to save: caption, extension (".pdf"), filter; an empty answer cancels. The save
    // dialog unless replaced.
    std::function<QString(const QString &, const QString &, const QString &)> escolheArquivo;

public slots:
    void calcula();
    void imprime();
    void BtnPdfClick();
    void BtnPngClick();

protected:
    void aoAbrir() override;

private:
    // Asks where, then writes the printout there with `grava`.
    void salva(const QString &titulo, const QString &extensao, const QString &filtro,
               void (*grava)(const rpt::Document &, const QString &));
    rpt::Document documento();
    void mostraIndice();

    Tdm &m_principal;
    FabricaTelaEspera &m_espera;
    Mensagens &m_mensagens;
    mem::MemTable m_indice;
    Dinheiro m_percentual = Dinheiro::deCentavos(1500);
    QChartView *m_vista = nullptr;
};
