/*
 * Builds the period selection dialog and drives a report run from it. Showing the dialog loads the
 * fiscal year and creates the report module; choosing a reference period turns the item's leading
 * digit into two dates; printing checks that both dates are filled, warns of late-timed entries
 * and hands dates, scale and services to the module. The module is kept from show to close, and
 * m_executando blocks both closing and a second run while one is in progress.
 */
#include "TFrmQuadro.h"

#include "AbreAjuda.h"
#include "ConfiguracaoQuadro2.h"
#include "CriticasDiario.h"
#include "DisplayFormat.h"
#include "ErroConversao.h"
#include "FaixaTitulo.h"
#include "Mensagens.h"
#include "MostraErro.h"
#include "ModuloRelatorio.h"
#include "ParametroQuadro2.h"
#include "RastreioDaPrevia.h"
#include "TEvDateEdit.h"
#include "Tdm.h"
#include "TelaEspera.h"
#include "VersaoPrograma.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace {

// A function-local static keeps its entries at fixed addresses until the program ends;
// DiferencasDaTela hands out pointers to them and TFrmQuadro keeps a reference, not a copy.
const std::vector<DiferencasTela> &todasAsTelas()
{
    static const std::vector<DiferencasTela> telas = {
        {1, QStringLiteral("QUADRO 1"),
         QStringLiteral("Receitas de Impostos\nBase de Cálculo para Aplicação em Saúde"), false,
         QStringLiteral("::/IDH_Topic2130.htm")},
        {2, QStringLiteral("QUADRO 2"), QStringLiteral("Relatório das Receitas Vinculadas da Saúde"), false,
         QStringLiteral("::/IDH_Topic10.htm")},
        {3, QStringLiteral("QUADRO 3"),
         QStringLiteral("Despesas Orçamentárias com Recursos Próprios e Vinculados\n"
                        "do Exercício e de Exercícios Anteriores"),
         false, QStringLiteral("::/IDH_Topic20.htm")},
        {5, QStringLiteral("QUADRO 5"), QStringLiteral("Aplicação dos Recursos Próprios em Saúde"), true,
         QStringLiteral("::/IDH_Topic40.htm")},
    };
    return telas;
}

const QString kTeal = QStringLiteral("rgb(0,127,127)");
const QString kIntervaloInvalido = QStringLiteral("É Necessário Informar um intervalo Válido!");

// Start and end month of a reference period, by the first character of its item.
struct MesesPeriodo
{
    int inicio;
    int fim;
};

// With 3 or 4 months per period, period n ends at month n times that length and starts one past
// the previous end: quarter 2 gives 4 to 6, four-month period 3 gives 9 to 12. A non-digit yields
// -1 from digitValue and is refused like a number out of range.
MesesPeriodo mesesDoPeriodo(bool trimestre, QChar numero)
{
    const int n = numero.digitValue();
    const int meses = trimestre ? 3 : 4;
    const int ultimo = trimestre ? 4 : 3;
    if (n < 1 || n > ultimo)
        throw std::invalid_argument("período de referência inexistente");
    return {(n - 1) * meses + 1, n * meses};
}

// A date written day/month/year, read as the short date format reads it; a year that is not
// four digits cannot be read.
QDate converteData(const QString &texto)
{
    // The pattern needs a two-digit day and month, hence doisDigitos in the caller: 01/04/2024 is
    // read, while a blank or short year gives an invalid date and the exception.
    const QDate data = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid())
        throw ErroConversao(QLatin1Char('\'') + texto + QStringLiteral("' não é uma data válida"));
    return data;
}

QString doisDigitos(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Sharing one parent box makes the two buttons exclusive of each other only, so the period kind
// and the value scale are chosen independently.
QGroupBox *grupoRadio(const QString &nome, QRadioButton *a, QRadioButton *b)
{
    auto *grupo = new QGroupBox;
    grupo->setObjectName(nome);
    QFont negrito = grupo->font();
    negrito.setBold(true);
    grupo->setFont(negrito);
    auto *colunas = new QHBoxLayout(grupo);
    colunas->addWidget(a);
    colunas->addWidget(b);
    return grupo;
}

} // namespace

const DiferencasTela *DiferencasDaTela(int quadro)
{
    for (const DiferencasTela &d : todasAsTelas())
        if (d.quadro == quadro)
            return &d;
    return nullptr;
}

QStringList TFrmQuadro::itensTrimestre()
{
    return {QStringLiteral("1 - Janeiro - Fevereiro - Março"), QStringLiteral("2 - Abril - Maio - Junho"),
            QStringLiteral("3 - Julho -  Agosto - Setembro"), QStringLiteral("4 - Outubro - Novembro - Dezembro")};
}

QStringList TFrmQuadro::itensQuadrimestre()
{
    return {QStringLiteral("1 - Janeiro - Fevereiro - Março - Abril"),
            QStringLiteral("2 - Maio - Junho - Julho -  Agosto"),
            QStringLiteral("3 - Setembro - Outubro - Novembro - Dezembro")};
}

// Stepping back one day from the next month's first lets QDate settle month lengths and leap
// years: (2024, 2) gives 29 February. December has to roll into January of the next year, as month
// 13 is not a date.
QDate TFrmQuadro::UltimoDiaMes(int ano, int mes)
{
    return (mes == 12 ? QDate(ano + 1, 1, 1) : QDate(ano, mes + 1, 1)).addDays(-1);
}

// The object names set here are part of the contract with the module: BtnImprimirClick looks
// controls up by them, so renaming one can lose the focus a failed run asks for.
TFrmQuadro::TFrmQuadro(const DiferencasTela &diferencas, Tdm &principal, const ServicosTela &servicos,
                       QWidget *parent)
    : QDialog(parent), m_diferencas(diferencas), m_principal(principal), m_servicos(servicos)
{
    setObjectName(QStringLiteral("FrmQuadro%1").arg(diferencas.quadro));
    setWindowTitle(diferencas.legenda);
    if (diferencas.redimensionavel)
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                       | Qt::WindowCloseButtonHint);
    else
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 6);
    coluna->setSpacing(6);

    PnTitulo = FaixaTitulo(diferencas.titulo, 48, 10);
    coluna->addWidget(PnTitulo);

    auto *corpo = new QVBoxLayout;
    corpo->setContentsMargins(10, 0, 10, 0);
    corpo->setSpacing(6);
    coluna->addLayout(corpo);

    m_trimestre = new QRadioButton(QStringLiteral("Trimestre"));
    m_quadrimestre = new QRadioButton(QStringLiteral("Quadrimestre"));
    // Checked before the signal is connected, because RadioPeriodoChanging uses PanelPeriodo and
    // cbMesRef, which are still null here.
    m_trimestre->setChecked(true);
    corpo->addWidget(grupoRadio(QStringLiteral("RadioPeriodo"), m_trimestre, m_quadrimestre));
    connect(m_trimestre, &QRadioButton::toggled, this, [this](bool trimestre) { RadioPeriodoChanging(trimestre); });

    corpo->addWidget(criaFaixa(QStringLiteral("Trimestre de Referência"), &PanelPeriodo));
    PanelPeriodo->setObjectName(QStringLiteral("PanelPeriodo"));
    cbMesRef = new QComboBox;
    cbMesRef->setObjectName(QStringLiteral("cbMesRef"));
    cbMesRef->addItems(itensTrimestre());
    cbMesRef->setCurrentIndex(-1);
    // The activated signal comes only from the user's choice, so refilling the list in code does
    // not overwrite the dates, and picking the same item again refills them.
    connect(cbMesRef, &QComboBox::activated, this, [this](int indice) { cbMesRefChange(indice); });
    corpo->addWidget(cbMesRef);

    corpo->addWidget(criaFaixa(QStringLiteral("Por Período")));
    auto *datas = new QHBoxLayout;
    evDataIni = new TEvDateEdit;
    evDataIni->setObjectName(QStringLiteral("evDataIni"));
    evDataFim = new TEvDateEdit;
    evDataFim->setObjectName(QStringLiteral("evDataFim"));
    for (TEvDateEdit *data : {evDataIni, evDataFim}) {
        data->setShowButton(true);
        data->setFixedWidth(120);
    }
    datas->addWidget(evDataIni);
    datas->addWidget(new QLabel(QStringLiteral("até")));
    datas->addWidget(evDataFim);
    datas->addStretch(1);
    corpo->addLayout(datas);

    auto *r1 = new QRadioButton(QStringLiteral("R$1"));
    auto *r1000 = new QRadioButton(QStringLiteral("R$1000"));
    r1->setChecked(true);
    grUnid = new QButtonGroup(this);
    // These ids are what checkedId returns and the module receives in grUnidIndex: 0 for R$1, 1
    // for R$1000.
    grUnid->addButton(r1, 0);
    grUnid->addButton(r1000, 1);
    corpo->addWidget(grupoRadio(QStringLiteral("grUnid"), r1, r1000));

    auto *barra = new QHBoxLayout;
    barra->setContentsMargins(10, 4, 10, 0);
    spHelp = new QToolButton;
    spHelp->setObjectName(QStringLiteral("spHelp"));
    spHelp->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    spHelp->hide();
    connect(spHelp, &QToolButton::clicked, this, [this] { spHelpClick(); });
    barra->addWidget(spHelp);
    barra->addStretch(1);
    BtnImprimir = new QPushButton(QStringLiteral("&Imprimir"));
    BtnImprimir->setObjectName(QStringLiteral("BtnImprimir"));
    BtnImprimir->setDefault(true);
    connect(BtnImprimir, &QPushButton::clicked, this,
            [this] { ExecutaProtegido(this, [this] { BtnImprimirClick(); }); });
    btncancel = new QPushButton(QStringLiteral("Sair"));
    btncancel->setObjectName(QStringLiteral("btncancel"));
    // A dialog's push buttons take Enter when focused unless this is off; with it off, Enter still
    // goes to the default print button.
    btncancel->setAutoDefault(false);
    connect(btncancel, &QPushButton::clicked, this, &QDialog::close);
    barra->addWidget(BtnImprimir);
    barra->addWidget(btncancel);
    coluna->addLayout(barra);

    // Both buttons of each group: the checked one is the group's stop, whichever it is.
    const QList<QWidget *> ordem = {m_trimestre, m_quadrimestre, cbMesRef, evDataIni, evDataFim,
                                    r1,          r1000,          BtnImprimir, btncancel};
    for (qsizetype i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
    const QSize tamanho(qMax(440, PnTitulo->sizeHint().width()), sizeHint().height());
    if (diferencas.redimensionavel)
        resize(tamanho);
    else
        setFixedSize(tamanho);
}

// Defined here, where TdmRelatorioQuadro is a complete type, because the header only
// forward-declares it and unique_ptr must be able to delete it.
TFrmQuadro::~TFrmQuadro() = default;

QWidget *TFrmQuadro::criaFaixa(const QString &texto, QLabel **rotulo)
{
    auto *faixa = new QLabel(texto);
    faixa->setStyleSheet(QStringLiteral("background: %1; color: white; font-weight: bold; padding: 3px;").arg(kTeal));
    if (rotulo)
        *rotulo = faixa;
    return faixa;
}

void TFrmQuadro::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (const QScreen *tela = screen())
        move(tela->availableGeometry().center() - rect().center());
    ExecutaProtegido(this, [this] { FormShow(); });
}

// Runs on each show event, so it refreshes the year and the parameter while preparaModulo keeps a
// module that already exists.
void TFrmQuadro::FormShow()
{
    AnoExercicio = m_principal.cdsCliente().MEXER;
    ParametroQuadro2 = ConfiguracaoQuadro2::valorParaQuadros();
    preparaModulo();
}

void TFrmQuadro::preparaModulo()
{
    if (m_modulo)
        return;
    // Held locally until the version has been added, so an exception leaves m_modulo null and the
    // next call starts over instead of using a half-prepared module.
    std::unique_ptr<TdmRelatorioQuadro> modulo = CriaModuloRelatorio(m_diferencas.quadro, m_principal);
    modulo->acrescentaVersao(VersaoPlanilha);
    m_modulo = std::move(modulo);
}

// Accepting, rejecting and closing the window all end up here, so one guard covers them; returning
// without calling the base leaves the dialog visible.
void TFrmQuadro::done(int resultado)
{
    // The run uses the report data module until it returns.
    if (m_executando)
        return;
    FormClose();
    QDialog::done(resultado);
}

void TFrmQuadro::FormClose()
{
    m_modulo.reset();
}

// Receives false when Quadrimestre is chosen, since only m_trimestre's signal is connected and the
// two exclude each other. Dates already entered stay as they are.
void TFrmQuadro::RadioPeriodoChanging(bool trimestre)
{
    cbMesRef->clear();
    cbMesRef->addItems(trimestre ? itensTrimestre() : itensQuadrimestre());
    cbMesRef->setCurrentIndex(-1);
    PanelPeriodo->setText(trimestre ? QStringLiteral("Trimestre de Referência")
                                    : QStringLiteral("Quadrimestre de Referência"));
}

void TFrmQuadro::cbMesRefChange(int indice)
{
    if (indice < 0)
        return;
    ExecutaProtegido(this, [this, indice] {
        // The digit that opens the item text is the period number, so the lists must keep it
        // first; the radio state tells which list is loaded. Item 2 under Trimestre with year 2024
        // gives 01/04/2024 to 30/06/2024.
        const MesesPeriodo meses = mesesDoPeriodo(m_trimestre->isChecked(), cbMesRef->itemText(indice).at(0));
        // Both dates are read before either changes: a bad fiscal year leaves them as they were.
        const QDate inicio = converteData(QStringLiteral("01/") + doisDigitos(meses.inicio) + QLatin1Char('/')
                                          + AnoExercicio);
        const QDate fim = UltimoDiaMes(inicio.year(), meses.fim);
        evDataIni->setDateValue(inicio);
        evDataFim->setDateValue(fim);
    });
}

void TFrmQuadro::BtnImprimirClick()
{
    if (evDataIni->DateEmpty() || evDataFim->DateEmpty()) {
        m_servicos.mensagens.mostra(QStringLiteral("Atenção"), kIntervaloInvalido, IconeMensagem::Aviso);
        evDataIni->setFocus();
        return;
    }
    if (m_executando)
        return;
    // Set before the wait box and the run, and restored on every exit including an exception;
    // otherwise the screen could not be closed again.
    const QScopedValueRollback executando(m_executando, true);
    avisaHorarioNoUltimoDia(evDataFim->DateValue());
    // Does nothing when the module exists; creates it if that failed when the screen was shown.
    preparaModulo();
    m_modulo->grUnidIndex = grUnid->checkedId();
    m_modulo->rastreio = RastreioDaPrevia(m_principal, m_servicos.mensagens, m_servicos.espera);
    if (m_modulo->imprime(evDataIni->DateText(), evDataFim->DateText(), evDataIni->DateValue(),
                          evDataFim->DateValue(), m_servicos.espera, m_servicos.saida))
        return;
    m_servicos.mensagens.mostra(QStringLiteral("Atenção"), m_modulo->MsgErro(), IconeMensagem::Aviso);
    // The module gives the control's object name; focus moves after the message call, and a name
    // that matches no child is ignored.
    if (!m_modulo->ComponenteFocus().isEmpty())
        if (auto *controle = findChild<QWidget *>(m_modulo->ComponenteFocus()))
            controle->setFocus();
}

void TFrmQuadro::avisaHorarioNoUltimoDia(const QDate &fim)
{
    CriticasDiario::Contagem tarde;
    // The count is filled by reference and read right after, so executa must finish the work
    // before it returns. Holding the box in a named variable keeps it until the count ends.
    m_servicos.espera.executa([&](FabricaTelaEspera &espera) {
        const auto tela = espera.abre();
        proc::proximoPasso(espera.andamento(), QStringLiteral("Lançamentos da data final com horário"));
        tarde = CriticasDiario::Conta(m_principal.Conexao(), QStringLiteral("horario_no_ultimo_dia"), {fim, fim.year()});
    });
    if (tarde.linhas == 0)
        return;
    const QString moeda = QStringLiteral("R$ #,##0.00");
    const QString texto =
        tarde.linhas == 1
            ? QStringLiteral("Há %1 lançamento de %2 com horário após 00:00:00, que este quadro deixa de fora: "
                             "débito de %3 e crédito de %4.")
            : QStringLiteral("Há %1 lançamentos de %2 com horário após 00:00:00, que este quadro deixa de fora: "
                             "débitos de %3 e créditos de %4.");
    // The count is replaced first; the three-value arg then fills %2 to %4 in one pass, so text
    // inside a value cannot be taken for a placeholder.
    m_servicos.mensagens.mostra(QStringLiteral("Críticas do Diário"),
                                texto.arg(tarde.linhas)
                                    .arg(fim.toString(QStringLiteral("dd/MM/yyyy")),
                                         rpt::formatValue(QVariant::fromValue(tarde.debito), moeda),
                                         rpt::formatValue(QVariant::fromValue(tarde.credito), moeda)),
                                IconeMensagem::Aviso);
}

void TFrmQuadro::spHelpClick()
{
    AbreAjuda(m_diferencas.topicoAjuda, m_servicos.mensagens);
}
