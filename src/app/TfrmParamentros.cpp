/*
 * Offers two sources for the forecast values and stores the choice as a single letter. Each show
 * event centres the dialog and has FormShow load the stored letter into the radio buttons.
 * Button1Click writes "O" or "C" and accepts the dialog once the write has returned without an
 * exception.
 */
#include "TfrmParamentros.h"

#include "ConfiguracaoQuadro2.h"
#include "MostraErro.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

TfrmParamentros::TfrmParamentros(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmParamentros"));
    setWindowTitle(QStringLiteral("Parâmetros"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setFixedSize(365, 185);

    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 8);
    auto *cabecalho = new QLabel(QStringLiteral("Parâmetro para o Quadro 2"));
    cabecalho->setFixedHeight(37);
    cabecalho->setAlignment(Qt::AlignCenter);
    cabecalho->setFont(QFont(QStringLiteral("Tahoma"), 10, QFont::Bold));
    cabecalho->setStyleSheet(QStringLiteral("background: rgb(0,127,127); color: white;"));
    coluna->addWidget(cabecalho);

    auto *RadioGroup1 = new QGroupBox(QStringLiteral(" Valores da Previsão "));
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto *itens = new QVBoxLayout(RadioGroup1);
    // Both buttons end up as children of the group box through its layout, which makes them
    // exclusive: checking one clears the other.
    m_orcamento = new QRadioButton(QStringLiteral("por Orçamento"));
    m_cronograma = new QRadioButton(QStringLiteral("por Cronograma de Arrecadação"));
    itens->addWidget(m_orcamento);
    itens->addWidget(m_cronograma);
    auto *margem = new QHBoxLayout;
    margem->setContentsMargins(12, 0, 12, 0);
    margem->addWidget(RadioGroup1);
    coluna->addLayout(margem, 1);

    auto *Button1 = new QPushButton(QStringLiteral("Sair"));
    Button1->setObjectName(QStringLiteral("Button1"));
    // As the default button, it also answers Enter, so Enter stores the choice and leaves.
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    auto *barra = new QHBoxLayout;
    barra->setContentsMargins(0, 0, 12, 0);
    barra->addStretch(1);
    barra->addWidget(Button1);
    coluna->addLayout(barra);
}

void TfrmParamentros::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (const QScreen *tela = screen())
        move(tela->availableGeometry().center() - rect().center());
    // Runs on each show, so a selection that was not stored is replaced by the stored one.
    FormShow();
}

void TfrmParamentros::FormShow()
{
    // Stays empty when reading throws; after the error is shown, the budget is selected as if
    // nothing were stored.
    QString gravado;
    try {
        gravado = ConfiguracaoQuadro2::valorGravado();
    } catch (const std::exception &e) {
        MostraErro(e, this);
    }
    // Only an upper-case "O" (or nothing) means the budget.
    (gravado.isEmpty() || gravado == QLatin1String("O") ? m_orcamento : m_cronograma)->setChecked(true);
}

void TfrmParamentros::Button1Click()
{
    try {
        // "C" needs no test of its own in FormShow, where any non-empty value other than "O"
        // selects the schedule.
        ConfiguracaoQuadro2::grava(m_orcamento->isChecked() ? QStringLiteral("O") : QStringLiteral("C"));
    } catch (const std::exception &e) {
        MostraErro(e, this);
        // Leaving before accept keeps the dialog open with the selection intact, so the user can
        // try again.
        return;
    }
    accept();
}
