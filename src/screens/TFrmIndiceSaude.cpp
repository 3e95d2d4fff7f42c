/*
 * Computes the minimum health spending by quarter for the client's fiscal year and shows it as a
 * chart with a sentence on the shortfall. calcula sets m_percentual and m_indice, and mostraIndice
 * derives the chart, the sentence, its colour and the state of the output buttons from those two.
 * Printing, PDF and PNG build their document from the same pair, so they output the figures on
 * screen. An empty m_indice stands for no result, whether before the first run, after a failure or
 * when the journal is too short.
 */
#include "TFrmIndiceSaude.h"

#include "ErroConversao.h"
#include "GraficoIndiceSaude.h"
#include "IndiceSaude.h"
#include "Mensagens.h"
#include "MinimoSaude.h"
#include "MostraErro.h"
#include "PdfWriter.h"
#include "PngWriter.h"
#include "RelatorioIndiceSaude.h"
#include "ReportPrinting.h"
#include "SavePath.h"
#include "Tdm.h"
#include "TextoFaltaMinimo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtCharts/QChartView>

namespace {

const QString kSemTrimestre = QStringLiteral(
    "Os lançamentos do Diário AUDESP ainda não chegam ao fim do primeiro trimestre do exercício: o índice só "
    "poderá ser calculado após efetuar os lançamentos de rotina desse período!");

// The fiscal year of the client record, as the Quadro screens read it.
int exercicio(Tdm &principal)
{
    // Surrounding spaces are accepted, so " 2024 " gives 2024. An empty field, "20x4" and "24" all
    // throw, the last because it is below 1900; calcula then clears the figures and the message
    // quotes the text.
    const QString texto = principal.cdsCliente().MEXER.trimmed();
    bool ok = false;
    const int ano = texto.toInt(&ok);
    if (!ok || ano < 1900 || ano > 9999)
        throw ErroConversao(QLatin1Char('\'') + texto + QStringLiteral("' não é um exercício válido"));
    return ano;
}

} // namespace

TFrmIndiceSaude::TFrmIndiceSaude(Tdm &principal, FabricaTelaEspera &espera, Mensagens &mensagens, QWidget *parent)
    : PainelModulo(QStringLiteral("FrmIndiceSaude"), QStringLiteral("Índice da Saúde"),
                   QStringLiteral("Índice da Saúde - Aplicação Mínima em Saúde"), parent),
      m_principal(principal), m_espera(espera), m_mensagens(mensagens)
{
    escolheArquivo = [this](const QString &titulo, const QString &extensao, const QString &filtro) {
        return rpt::askSavePath(this, titulo, QStringLiteral("indice-saude"), extensao, filtro);
    };

    m_vista = new QChartView;
    m_vista->setObjectName(QStringLiteral("GraficoIndice"));
    m_vista->setRenderHint(QPainter::Antialiasing);
    m_vista->setMinimumSize(560, 300);
    coluna()->addWidget(m_vista, 1);

    LblFalta = new QLabel;
    LblFalta->setObjectName(QStringLiteral("LblFalta"));
    LblFalta->setWordWrap(true);
    LblFalta->setAlignment(Qt::AlignCenter);
    LblFalta->setContentsMargins(10, 0, 10, 0);
    coluna()->addWidget(LblFalta);

    auto *barra = new QHBoxLayout;
    barra->setContentsMargins(10, 0, 10, 0);
    BtnAtualizar = botao(QStringLiteral("BtnAtualizar"), QStringLiteral("&Atualizar"));
    BtnImprimir = botao(QStringLiteral("BtnImprimir"), QStringLiteral("&Imprimir..."));
    BtnPdf = botao(QStringLiteral("BtnPdf"), QStringLiteral("Salvar como &PDF..."));
    BtnPng = botao(QStringLiteral("BtnPng"), QStringLiteral("Salvar como P&NG..."));
    QPushButton *fechar = botaoFechar();
    connect(BtnAtualizar, &QPushButton::clicked, this, &TFrmIndiceSaude::calcula);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFrmIndiceSaude::imprime);
    connect(BtnPdf, &QPushButton::clicked, this, &TFrmIndiceSaude::BtnPdfClick);
    connect(BtnPng, &QPushButton::clicked, this, &TFrmIndiceSaude::BtnPngClick);
    barra->addWidget(BtnAtualizar);
    barra->addStretch(1);
    for (QPushButton *b : {BtnImprimir, BtnPdf, BtnPng, fechar})
        barra->addWidget(b);
    coluna()->addLayout(barra);
    // Draws the empty table once, so the panel starts with a chart in place and the output buttons
    // disabled, the same state as after a failed run.
    mostraIndice();
}

TFrmIndiceSaude::~TFrmIndiceSaude() = default;

QChart *TFrmIndiceSaude::grafico() const
{
    return m_vista->chart();
}

void TFrmIndiceSaude::aoAbrir()
{
    calcula();
}

void TFrmIndiceSaude::calcula()
{
    ExecutaProtegido(this, [this] {
        try {
            const MinimoSaude minimo = MinimoSaude::configurado();
            if (!minimo.aviso.isEmpty())
                m_mensagens.mostra(QStringLiteral("Atenção"), minimo.aviso, IconeMensagem::Aviso);
            // Set before the steps that can still fail, so after an error the empty chart is drawn
            // with the percentage just read.
            m_percentual = minimo.percentual;
            const int ano = exercicio(m_principal);
            // The operation writes to this copy, and m_indice is replaced only once the whole year
            // has been computed.
            mem::MemTable indice = m_indice;
            m_espera.executa([&](FabricaTelaEspera &espera) {
                // One wait screen for the whole year, not one flashing up for each quarter's run.
                const std::unique_ptr<TelaEspera> tela = espera.abre();
                SemTelaEspera porTrimestre;
                CalculaIndiceSaude(m_principal, QDate(ano, 12, 31), m_percentual, indice, porTrimestre);
            });
            m_indice = std::move(indice);
        } catch (...) {
            m_indice.clear(); // no figures of a run that did not finish
            mostraIndice();
            // Passed on so that ExecutaProtegido shows the error. It also skips the warning below,
            // which is meant for a run that succeeded.
            throw;
        }
        mostraIndice();
        // Reached only after a run without errors, so no rows here means that the journal does not
        // yet cover a quarter.
        if (m_indice.rowCount() == 0)
            m_mensagens.mostra(QStringLiteral("Atenção"), kSemTrimestre, IconeMensagem::Aviso);
    });
}

void TFrmIndiceSaude::mostraIndice()
{
    // The view releases the former chart without deleting it.
    const std::unique_ptr<QChart> anterior(m_vista->chart());
    // The view takes ownership of the new chart, and anterior deletes the former one when the
    // method ends, after the view has let go of it. A pointer obtained earlier from grafico() is
    // therefore dangling after this call.
    m_vista->setChart(CriaGraficoIndice(m_indice, m_percentual));
    const bool temLinhas = m_indice.rowCount() > 0;
    // Only the last row decides the colour: with four rows, row 3 is read, and a shortfall of one
    // cent is enough for red. temLinhas must be tested first, since an empty table would give row
    // -1.
    const bool falta = temLinhas && Dinheiro::deValor(m_indice.value(m_indice.rowCount() - 1, QStringLiteral("FALTA_PAGO"))) > Dinheiro();
    // An amount stays whole on its line when the text wraps.
    LblFalta->setText(TextoFaltaMinimo(m_indice, m_percentual).replace(QStringLiteral("R$ "), QStringLiteral("R$\u00A0")));
    LblFalta->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 11pt; color: %1;")
                                .arg(falta ? QStringLiteral("rgb(180,20,20)") : QStringLiteral("rgb(0,110,60)")));
    // BtnAtualizar is left out of the list, so the user can try again after a failure or an empty
    // result.
    for (QPushButton *b : {BtnImprimir, BtnPdf, BtnPng})
        b->setEnabled(temLinhas);
}

rpt::Document TFrmIndiceSaude::documento()
{
    return DocumentoIndiceSaude(m_indice, m_percentual, m_principal.cdsCliente(), m_principal.cdsLogo());
}

void TFrmIndiceSaude::imprime()
{
    ExecutaProtegido(this, [this] {
        // Built before the operation starts, so the printing step works on a finished document and
        // does not read the panel's members.
        const rpt::Document impresso = documento();
        QPrinter impressora(QPrinter::HighResolution);
        // The dialog stores the user's choices in impressora, the same object that printDocument
        // then uses. Cancelling ends here without a message.
        QPrintDialog dialogo(&impressora, this);
        dialogo.setWindowTitle(QStringLiteral("Imprimir"));
        if (dialogo.exec() == QDialog::Accepted)
            m_espera.executa([&](FabricaTelaEspera &espera) {
                const std::unique_ptr<TelaEspera> tela = espera.abre();
                rpt::printDocument(impresso, impressora);
            });
    });
}

// Shared path of both file formats; only the writer differs. grava is a plain function pointer, so
// the lambdas passed by BtnPdfClick and BtnPngClick must not capture anything.
void TFrmIndiceSaude::salva(const QString &titulo, const QString &extensao, const QString &filtro,
                           void (*grava)(const rpt::Document &, const QString &))
{
    ExecutaProtegido(this, [&] {
        // The path is asked for first, so a cancelled dialog returns before a document is built or
        // a wait screen opens.
        const QString caminho = escolheArquivo(titulo, extensao, filtro);
        if (caminho.isEmpty())
            return;
        const rpt::Document impresso = documento();
        m_espera.executa([&](FabricaTelaEspera &espera) {
            const std::unique_ptr<TelaEspera> tela = espera.abre();
            grava(impresso, caminho);
        });
        // An exception from the writing step skips this confirmation and goes to ExecutaProtegido
        // instead.
        m_mensagens.mostra(QStringLiteral("Índice da Saúde"), QStringLiteral("Arquivo gravado em %1.").arg(caminho),
                           IconeMensagem::Informacao);
    });
}

void TFrmIndiceSaude::BtnPdfClick()
{
    salva(QStringLiteral("Salvar como PDF"), QStringLiteral(".pdf"), QStringLiteral("Arquivos PDF (*.pdf)"),
          [](const rpt::Document &d, const QString &caminho) { rpt::writePdf(d, caminho); });
}

void TFrmIndiceSaude::BtnPngClick()
{
    salva(QStringLiteral("Salvar como PNG"), QStringLiteral(".png"), QStringLiteral("Imagens PNG (*.png)"),
          [](const rpt::Document &d, const QString &caminho) { rpt::writePng(d, 0, caminho); });
}
