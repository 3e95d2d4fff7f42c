/*
 * Inserts one CADCLI row with the fixed texts below and one LOGO row with the picture from
 * LogoPicture, both in the caller's transaction, which is left open for the caller to commit.
 */
#include "ClientRecord.h"

#include "FbStatement.h"
#include "LogoPicture.h"

namespace demo {

const QString ClientRecord::entityName = QStringLiteral("Prefeitura Municipal de São José do Ribeirão");
const QString ClientRecord::address =
    QStringLiteral("Praça Cônego Inácio Gonçalves, 1.250 – Centro – São José do Ribeirão/SP – CEP 14.880-000");
const QString ClientRecord::taxNumber = QStringLiteral("12.345.678/0001-90");

void ClientRecord::write(fb::Transaction &transaction, int ano)
{
    // MEXER receives the year as text, not as a number.
    fb::execute(transaction, QStringLiteral("INSERT INTO CADCLI (CODIGO, CLNT1, ENDERE, CGC, MEXER) VALUES (?, ?, ?, ?, ?)"),
                {1, entityName, address, taxNumber, QString::number(ano)});
    fb::execute(transaction, QStringLiteral("INSERT INTO LOGO (LOGO, MOSTRA) VALUES (?, ?)"),
                {LogoPicture::bmp(), QStringLiteral("S")});
}

} // namespace demo
