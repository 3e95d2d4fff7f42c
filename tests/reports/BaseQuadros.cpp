/*
 * Prepares the program folder for report tests and fills in sample expenses. The constructor
 * writes the settings file and the client record into the temporary database's folder, then makes
 * that folder the program folder. The destructor resets the setting while db still exists, since
 * members go after the destructor's body. insereDespesasExemplo is called separately, by tests
 * that need budget figures.
 */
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

void insereDespesasExemplo(TempDatabase &db)
{
    db.run("INSERT INTO DESDIS VALUES (1, '10', '301', NULL, '90')");
    std::vector<Lancamento> linhas;
    const auto despesa = [&](const char *balco, const char *debit, const char *credi) {
        Lancamento l{balco, "", QDate(2020, 3, 2), 1, debit, credi, "01", "310", "001", "10", "301", "3.3.90.30.00"};
        l.fichaDes = 1;
        linhas.push_back(l);
    };
    // The updated appropriation is 1234567.89 - 500.00 = 1234067.89.
    despesa("522110100", "0.00", "500.00");
    despesa("522120101", "1234567.89", "0.00");
    // Each later stage also counts in the earlier ones: committed is all three accounts (300.00),
    // liquidated the last two (200.00), paid the last alone (100.00).
    for (const char *conta : {"622130100", "622130300", "622130400"}) // committed, liquidated, paid
        despesa(conta, "0.00", "100.00");
    insereLancamentos(db, linhas);
}
