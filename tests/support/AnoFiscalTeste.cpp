/*
 * Makes a temporary folder the program folder while the object lives; the destructor sets an empty
 * one, not whatever was set before.
 */
#include "AnoFiscalTeste.h"

#include "ProgramFolder.h"

AnoFiscalTeste::AnoFiscalTeste() : db(TempDatabase::Conteudo::TabelasDaSuite, QStringLiteral("ARQ2020/TELV2020.FDB"))
{
    ini().writeString(QStringLiteral("TELV"), QStringLiteral("ano"), QStringLiteral("2020"));
    ini().writeString(QStringLiteral("TELV"), QStringLiteral("Caminho_Base_Dados"), pasta());
    SetProgramFolder(pasta());
}

AnoFiscalTeste::~AnoFiscalTeste()
{
    SetProgramFolder(QString());
}
