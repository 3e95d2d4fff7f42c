#include "MensagensJanela.h"

#include <QMessageBox>

namespace {

QMessageBox::Icon iconeDaCaixa(IconeMensagem icone)
{
    switch (icone) {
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
    QMessageBox caixa(iconeDaCaixa(icone), titulo, texto, QMessageBox::Ok);
    caixa.exec();
}
