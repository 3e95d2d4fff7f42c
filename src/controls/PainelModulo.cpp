/*
 * Sets up the shared panel frame and starts the panel's own work once. The constructor installs
 * the column layout, which takes ownership of the band; derived panels append below it. The first
 * show only queues aoAbrir, so it runs after the derived constructor has finished and control is
 * back in the event loop.
 */
#include "PainelModulo.h"

#include "FaixaTitulo.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

PainelModulo::PainelModulo(const QString &nomeObjeto, const QString &tituloJanela, const QString &titulo,
                           QWidget *parent)
    : QWidget(parent), m_coluna(new QVBoxLayout(this))
{
    setObjectName(nomeObjeto);
    setWindowTitle(tituloJanela);
    m_coluna->setContentsMargins(0, 0, 0, 6);
    m_coluna->setSpacing(6);
    m_coluna->addWidget(FaixaTitulo(titulo, 36, 11));
}

PainelModulo::~PainelModulo() = default;

QPushButton *PainelModulo::botao(const QString &nome, const QString &texto)
{
    auto *b = new QPushButton(texto);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}

QPushButton *PainelModulo::botaoFechar()
{
    QPushButton *fechar = botao(QStringLiteral("BtnFechar"), QStringLiteral("&Fechar"));
    // Inside the main window the frame is the MDI child's; alone, the panel itself.
    connect(fechar, &QPushButton::clicked, this, [this] {
        if (auto *moldura = qobject_cast<QMdiSubWindow *>(parentWidget()))
            moldura->close();
        else
            close();
    });
    return fechar;
}

void PainelModulo::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_aberto)
        return;
    // Show events come again whenever the panel is hidden and shown; the flag keeps the work from
    // starting twice.
    m_aberto = true;
    // Qt drops the queued call if the panel is destroyed first.
    QMetaObject::invokeMethod(this, &PainelModulo::aoAbrir, Qt::QueuedConnection);
}
