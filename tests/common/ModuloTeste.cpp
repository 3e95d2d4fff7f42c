/*
 * Builds and tears down the small world the module tests run in: a temporary database with two
 * seeded tables, a TELV.INI pointing at it, and the global main data module. The order matters,
 * because the ini file and the program folder must be in place before Tdm is created.
 */
#include "ModuloTeste.h"

#include "FbStatement.h"
#include "ProgramFolder.h"
#include "Tdm.h"

#include <QFile>

ComDm::ComDm()
    : db(TempDatabase::Conteudo::TabelasDaSuite, QStringLiteral("ARQ2020/TELV2020.FDB"))
{
    db.run(QStringLiteral(
        "CREATE TABLE CLIENTE_TESTE (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40));"
        "CREATE TABLE ITEM_TESTE (PEDIDO INTEGER NOT NULL, ITEM INTEGER NOT NULL, "
        "QTDE NUMERIC(14,2) CHECK (QTDE > 0), PRIMARY KEY (PEDIDO, ITEM));"
        "INSERT INTO CLIENTE_TESTE VALUES (1, 'ANA');"
        "INSERT INTO ITEM_TESTE VALUES (1, 1, 2.5)"));
    const QString pasta = db.folder() + u'/';
    QFile ini(pasta + QStringLiteral("TELV.INI"));
    if (!ini.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write TELV.INI");
    ini.write(QStringLiteral("[TELV]\r\nano=2020\r\nCaminho_Base_Dados=%1\r\n").arg(pasta).toUtf8());
    ini.close();
    SetProgramFolder(pasta);
    dm = new Tdm;
}

ComDm::~ComDm()
{
    // This body runs before the db member is destroyed, so the main module goes first. Resetting
    // dm to null lets later tests rely on having no main module.
    delete dm;
    dm = nullptr;
    SetProgramFolder(QString());
}

std::vector<QVariantList> ComDm::consulta(const QString &sql)
{
    fb::Transaction tr(db.attachment());
    const fb::ResultSet rs = fb::query(tr, sql);
    tr.commit();
    std::vector<QVariantList> linhas;
    for (const fb::Row &r : rs.rows)
        linhas.push_back(QVariantList(r.begin(), r.end()));
    return linhas;
}
