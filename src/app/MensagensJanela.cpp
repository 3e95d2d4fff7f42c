/*
 * Shows a message and blocks until the user dismisses it: the icon kind is mapped to Qt's, the
 * line breaks are made uniform, and the box runs its own message loop.
 */
#include "MensagensJanela.h"

#include <QMessageBox>

namespace {

QMessageBox::Icon iconeDaCaixa(IconeMensagem icone)
{
    switch (icone) {
    case IconeMensagem::Nenhum:
        return QMessageBox::NoIcon;
    case IconeMensagem::Informacao:
        return QMessageBox::Information;
    case IconeMensagem::Aviso:
        return QMessageBox::Warning;
    case IconeMensagem::Erro:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void MensagensJanela::mostra(const QString &titulo, const QString &texto, IconeMensagem icone)
{
    // The suite's texts break their lines with carriage returns.
    QString linhas = texto;
    // The pair goes first: "a\r\nb" must give one line break, not two.
    linhas.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox caixa(iconeDaCaixa(icone), titulo, linhas, QMessageBox::Ok);
    caixa.exec();
}
