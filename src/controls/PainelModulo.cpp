#include "PainelModulo.h"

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

    auto *faixa = new QLabel(titulo);
    faixa->setObjectName(QStringLiteral("PnTitulo"));
    faixa->setAlignment(Qt::AlignCenter);
    faixa->setMinimumHeight(36);
    faixa->setStyleSheet(QStringLiteral("#PnTitulo { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                        "stop:0 rgb(0,80,80), stop:1 rgb(0,150,150)); color: rgb(204,255,204); "
                                        "font-weight: bold; font-size: 11pt; padding: 6px 12px; }"));
    m_coluna->addWidget(faixa);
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
    m_aberto = true;
    QMetaObject::invokeMethod(this, &PainelModulo::aoAbrir, Qt::QueuedConnection);
}
