#include "BaseQuadros.h"

#include "IniFile.h"
#include "ProgramFolder.h"

BaseQuadros::BaseQuadros() : db(TempDatabase::Conteudo::TabelasDaSuite, QStringLiteral("ARQ2020/TELV2020.FDB"))
{
    const IniFile ini(pasta(), QStringLiteral("TELV.INI"));
    ini.writeString("TELV", "ano", "2020");
    ini.writeString("TELV", "Caminho_Base_Dados", pasta());
    db.run("INSERT INTO CADCLI (CODIGO, CLNT1, ENDERE, CGC, MEXER) "
           "VALUES (1, 'Prefeitura de Teste', 'Rua A, 1', '12.345.678/0001-90', '2020')");
    SetProgramFolder(pasta());
}

BaseQuadros::~BaseQuadros()
{
    SetProgramFolder(QString());
}
