#pragma once

#include "ComandoSQL.h"
#include "RegistroAlteracao.h"
#include "TAcao.h"

#include <QString>
#include <QStringList>

// The suite's audit log writer: one row of LOG_DB per logged event (a record included, changed or
// deleted, a login, a failed login, a logout, a free text). The texts follow the suite's fixed
// wording because people read them in the table.
//
// The connection is not owned and may be changed at any time. Every writing operation runs its
// statements in their own committed transaction; database errors reach the caller unchanged,
// except in Log_Logout, which must never disturb the program's exit.
class TdmNewLog
{
public:
    static const QString kSqlChavePrimaria; // qrPK, parameter TABELA
    static const QString kSqlLog;           // sqlLog

    TdmNewLog();
    TdmNewLog(const TdmNewLog &) = delete;
    TdmNewLog &operator=(const TdmNewLog &) = delete;

    fb::Attachment *ConexaoProjeto() const { return sqlLog.conexao(); }
    void setConexaoProjeto(fb::Attachment *conexao);

    // While set, every writing operation returns at once.
    bool IgnoraLog() const { return FIgnoraLog; }
    void setIgnoraLog(bool ignora) { FIgnoraLog = ignora; }

    // A record of a change set of table _Tabela; the first line identifies it by the table's
    // primary key, or says that the table has none.
    void Log(const QString &_Usuario, const QString &_Tabela, const RegistroAlteracao &_DataSet,
             TipoAtualizacao _UpdateKind);
    void Log_Login(const QString &_Usuario);
    void Log_Login_Erro(const QString &_Usuario);
    void Log_Login_Completo(const QString &_Usuario, const QString &_Computador,
                            const QString &_UserWindows, const QString &_Ip);
    void Log_Logout(const QString &_Usuario);
    void Log_SQL(const QString &_Usuario, const QString &_Log, TAcao _Acao);
    void Log_Msg(const QString &_Usuario, const QString &_Log);
    void Log_Implanta(const QString &_Usuario, const QString &_Log);

private:
    // The primary-key columns of the table, in the order the database lists them.
    QStringList chavePrimaria(const QString &tabela);
    void grava(const QString &usuario, const QString &acao, const QVariant &tabela,
               const QString &log);

    ComandoSQL qrPK;
    ComandoSQL sqlLog;
    bool FIgnoraLog = false;
};
