/*
 * Composes the text of each kind of audit event and writes it as one row. The logging methods
 * check FIgnoraLog, build their text and end in grava, which binds the values that differ from row
 * to row and runs sqlLog; those bound in the constructor stay. Log also runs qrPK beforehand, to
 * learn the key columns of the table. A connection must be set through setConexaoProjeto before
 * the first write, else the statements throw fb::Error.
 */
#include "TdmNewLog.h"

#include "IdentificacaoMaquina.h"
#include "IdentificacaoPrograma.h"
#include "MontaTextoLog.h"

namespace {

// The trailing space is part of the text: it parts the tag from the message in Log_SQL and from
// the bracket in the record headers. A logout row has no text after the tag and uses the form
// without it.
const QString kPlataforma = QStringLiteral("(Web) ");
const QString kPlataformaLogout = QStringLiteral("(Web)");
const QString kFimLinha = QStringLiteral("\r\n");

// The last line gets its line break too, so the stored text ends with one.
QString juntaLinhas(const QStringList &linhas)
{
    QString texto;
    for (const QString &linha : linhas)
        texto += linha + kFimLinha;
    return texto;
}

QStringList linhasDaMaquina(const QString &computador, const QString &ip,
                            const QString &usuarioSistema)
{
    return {QStringLiteral("Computador utilizado: ") + computador + QStringLiteral(" (") + ip +
                u')',
            QStringLiteral("Usuário do Windows: ") + usuarioSistema};
}

QString cabecalhoDoRegistro(TipoAtualizacao tipo)
{
    switch (tipo) {
    case TipoAtualizacao::Inclusao:
        return QStringLiteral("---[ Registro Incluído ") + kPlataforma + QStringLiteral("]---");
    case TipoAtualizacao::Alteracao:
        return QStringLiteral("---[ Campo(s) Alterado(s) ") + kPlataforma + QStringLiteral("]---");
    case TipoAtualizacao::Exclusao:
        return QStringLiteral("---[ Registro Excluído ") + kPlataforma + QStringLiteral("]---");
    }
    return {};
}

TAcao acaoDoRegistro(TipoAtualizacao tipo)
{
    switch (tipo) {
    case TipoAtualizacao::Inclusao:
        return TAcao::acIncluiu;
    case TipoAtualizacao::Alteracao:
        return TAcao::acAlterou;
    case TipoAtualizacao::Exclusao:
        return TAcao::acExcluiu;
    }
    return TAcao::acAlterou;
}

} // namespace

// The inner join keeps the index segments of the table's primary key alone. The left joins just
// describe the column's type, so a key column without that data still comes back.
const QString TdmNewLog::kSqlChavePrimaria = QStringLiteral(
    "SELECT C.RDB$RELATION_NAME AS TABELA, I.RDB$FIELD_NAME AS CAMPO, "
    "I.RDB$FIELD_POSITION AS POSICAO, F.RDB$FIELD_TYPE AS TIPO, T.RDB$TYPE_NAME AS TIPO_NOME, "
    "F.RDB$FIELD_LENGTH AS TAMANHO "
    "FROM RDB$INDEX_SEGMENTS I "
    "INNER JOIN RDB$RELATION_CONSTRAINTS C ON (I.RDB$INDEX_NAME=C.RDB$INDEX_NAME "
    "AND C.RDB$RELATION_NAME= :TABELA AND C.RDB$CONSTRAINT_TYPE='PRIMARY KEY') "
    "LEFT JOIN RDB$RELATION_FIELDS R ON (R.RDB$RELATION_NAME=C.RDB$RELATION_NAME "
    "AND R.RDB$FIELD_NAME=I.RDB$FIELD_NAME) "
    "LEFT JOIN RDB$FIELDS F ON (F.RDB$FIELD_NAME=R.RDB$FIELD_SOURCE) "
    "LEFT JOIN RDB$TYPES T ON (T.RDB$TYPE=F.RDB$FIELD_TYPE AND T.RDB$FIELD_NAME='RDB$FIELD_TYPE')");

// The program's folder, name and version are bound like the other values, so a folder with an
// apostrophe cannot break the statement.
const QString TdmNewLog::kSqlLog = QStringLiteral(
    "INSERT INTO LOG_DB (USUARIO, ACAO, TABELA, LOG, SQL, CAMINHOARQ, NOMEARQ, VERSAOARQ) "
    "VALUES (TRIM(SUBSTRING(TRIM(:USUARIO) FROM 1 FOR 30)), :ACAO, :TABELA, :LOG, :SQL, "
    ":CAMINHOARQ, :NOMEARQ, :VERSAOARQ)");

TdmNewLog::TdmNewLog() : qrPK(kSqlChavePrimaria), sqlLog(kSqlLog)
{
    // These values last as long as the object: they would be cleared by setSQL, which is not
    // called on sqlLog after its construction.
    sqlLog.setParametro(QStringLiteral("CAMINHOARQ"), PastaPrograma());
    sqlLog.setParametro(QStringLiteral("NOMEARQ"), NomePrograma());
    sqlLog.setParametro(QStringLiteral("VERSAOARQ"), VersaoArquivo().trimmed());
}

void TdmNewLog::setConexaoProjeto(fb::Attachment *conexao)
{
    // Both statements must share one connection, because ConexaoProjeto answers with that of
    // sqlLog alone.
    qrPK.setConexao(conexao);
    sqlLog.setConexao(conexao);
}

void TdmNewLog::Log(const QString &_Usuario, const QString &_Tabela,
                    const RegistroAlteracao &_DataSet, TipoAtualizacao _UpdateKind)
{
    if (FIgnoraLog)
        return;
    // Firebird keeps unquoted names in upper case and qrPK compares them exactly, so a name in
    // lower case would find no key.
    const QString tabela = _Tabela.toUpper();
    const QStringList chave = chavePrimaria(tabela);
    QStringList linhas;
    // An empty list means that the query found no primary key for this name. The row is still
    // written, with this text in place of the key line.
    linhas << (chave.isEmpty() ? QStringLiteral("Tabela não existe... Erro no processo de LOG")
                               : MontaChave(chave, _DataSet, _UpdateKind));
    // For record 7 renamed from ANA to EVA the text is Old PK: ID=7, an empty line, the header, an
    // empty line and NOME -> Old=ANA -> New=EVA.
    linhas << QString() << cabecalhoDoRegistro(_UpdateKind) << QString();
    linhas << MontaCampos(_DataSet, _UpdateKind);
    grava(_Usuario, TextoAcao(acaoDoRegistro(_UpdateKind)), tabela, juntaLinhas(linhas));
}

void TdmNewLog::Log_Login(const QString &_Usuario)
{
    if (FIgnoraLog)
        return;
    QStringList linhas = linhasDaMaquina(NomeComputador(), EnderecoIP(), UsuarioWindows());
    linhas << kPlataforma;
    grava(_Usuario, TextoAcao(TAcao::acEntrou), QVariant(), juntaLinhas(linhas));
}

void TdmNewLog::Log_Login_Erro(const QString &_Usuario)
{
    if (FIgnoraLog)
        return;
    QStringList linhas = linhasDaMaquina(NomeComputador(), EnderecoIP(), UsuarioWindows());
    // The text keeps the attempted name in full, while grava cuts the user column to 30
    // characters.
    linhas << QStringLiteral("Tentativa de acesso com usuário '") + _Usuario +
                  QStringLiteral("' não cadastrado ou senha inválida.");
    linhas << kPlataforma;
    // A failed login has no action of its own in TAcao.
    grava(_Usuario, QStringLiteral("ACESSO"), QVariant(), juntaLinhas(linhas));
}

void TdmNewLog::Log_Login_Completo(const QString &_Usuario, const QString &_Computador,
                                   const QString &_UserWindows, const QString &_Ip)
{
    if (FIgnoraLog)
        return;
    // This method receives the Windows user before the address, linhasDaMaquina takes the address
    // first. All are QString, so the compiler would not notice a swap.
    QStringList linhas = linhasDaMaquina(_Computador, _Ip, _UserWindows);
    linhas << kPlataforma;
    grava(_Usuario, TextoAcao(TAcao::acEntrou), QVariant(), juntaLinhas(linhas));
}

void TdmNewLog::Log_Logout(const QString &_Usuario)
{
    if (FIgnoraLog)
        return;
    try {
        grava(_Usuario, TextoAcao(TAcao::acSaiu), QVariant(), kPlataformaLogout);
    } catch (...) {
        // The logout happens on the way out of the program: a database that is gone by then
        // must not stop it, so this row alone is given up silently.
    }
}

void TdmNewLog::Log_SQL(const QString &_Usuario, const QString &_Log, TAcao _Acao)
{
    if (FIgnoraLog)
        return;
    grava(_Usuario, TextoAcao(_Acao), QVariant(), kPlataforma + _Log);
}

void TdmNewLog::Log_Msg(const QString &_Usuario, const QString &_Log)
{
    if (!FIgnoraLog)
        Log_SQL(_Usuario, _Log, TAcao::acMsg);
}

void TdmNewLog::Log_Implanta(const QString &_Usuario, const QString &_Log)
{
    if (!FIgnoraLog)
        Log_SQL(_Usuario, _Log, TAcao::acImplanta);
}

QStringList TdmNewLog::chavePrimaria(const QString &tabela)
{
    qrPK.setParametro(QStringLiteral("TABELA"), tabela);
    // linhas refers to the rows held inside qrPK, which fecha() empties, so the names are copied
    // out before it is called.
    const fb::ResultSet &linhas = qrPK.abre();
    const int campo = linhas.columnIndex(QStringLiteral("CAMPO"));
    QStringList colunas;
    for (const fb::Row &linha : linhas.rows) {
        QString nome = linha[campo].toString();
        // System tables hold names in fixed-length columns, padded with blanks. A padded name
        // would match no field of the record, and MontaChave would throw.
        while (nome.endsWith(u' '))
            nome.chop(1);
        colunas << nome;
    }
    qrPK.fecha();
    return colunas;
}

void TdmNewLog::grava(const QString &usuario, const QString &acao, const QVariant &tabela,
                      const QString &log)
{
    // The first trim keeps leading blanks from using up the 30 characters; the second removes a
    // blank that the cut may leave at the end.
    sqlLog.setParametro(QStringLiteral("USUARIO"), usuario.trimmed().left(30).trimmed());
    sqlLog.setParametro(QStringLiteral("ACAO"), acao);
    sqlLog.setParametro(QStringLiteral("TABELA"), tabela);
    sqlLog.setParametroMemo(QStringLiteral("LOG"), log);
    // Values stay bound between runs, so each call sets all five parameters that are not fixed;
    // this one is stored as null.
    sqlLog.setParametro(QStringLiteral("SQL"), QVariant());
    // Runs in a transaction of its own, so the row remains even if the caller later rolls back the
    // change it describes.
    sqlLog.executa();
}
