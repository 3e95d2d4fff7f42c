#pragma once

#include "Andamento.h"
#include "LinhasDiario.h"
#include "MemTable.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace fb {
class Attachment;
}

// The journal diagnostics: the kinds of CONDIA_TCE line that the Quadros leave out or print
// without a name. Each check is a condition on the journal line P, evaluated by Firebird over the
// whole journal; only reads (the revenue names are matched against RECTAB's codes rebuilt on the
// fly with the rebuild's formula, RECTAB is never written).
namespace CriticasDiario
{

// What the checks depend on besides the database.
struct Parametros
{
    QDate fim;   // the period's end date (horario_no_ultimo_dia)
    int ano = 0; // the fiscal year of the database (fora_do_exercicio): TELV.INI's ano
};

// The checks' names in their order: horario_no_ultimo_dia, sem_data, fora_do_exercicio, sem_tipo,
// sem_valor, espacos_no_fim, receita_sem_nome, receita_com_varios_nomes, fonte_sem_nome,
// vinculo_sem_nome.
const QStringList &Nomes();
bool Existe(const QString &nome);
// The Portuguese description of check `nome` (which must exist).
QString Descricao(const QString &nome, const Parametros &parametros);

// The condition on P (alias of CONDIA_TCE) that picks the lines of check `nome`.
QString Condicao(const QString &nome, const Parametros &parametros);

enum Coluna { CRITICA, DESCRICAO, LINHAS, DEBITO, CREDITO, kColunas };

// Fills `tabela` (CRITICA, DESCRICAO texts, LINHAS integer, DEBITO and CREDITO amounts: the sums
// of DEBIT and CREDI, null sums as 0) with one row per check in the order of Nomes(), in one
// read-only transaction. Throws fb::Error; the table is then left empty. `andamento`, when given,
// is told of each pass over the journal and asked whether to go on (proc::OperacaoCancelada).
void Calcula(fb::Attachment &conexao, const Parametros &parametros, mem::MemTable &tabela,
             proc::Andamento *andamento = nullptr);

// One check alone: its lines and the sums of their DEBIT and CREDI (null sums as 0), in one
// read-only transaction. Throws std::invalid_argument for an unknown check, fb::Error otherwise.
struct Contagem
{
    qint64 linhas = 0;
    Dinheiro debito;
    Dinheiro credito;
};
Contagem Conta(fb::Attachment &conexao, const QString &nome, const Parametros &parametros);

// The lines of check `nome` with LinhasDiario's columns, in one read-only transaction; for the
// checks that look names up, the groups of lines the check holds for are found first, as the
// table finds them, and then only their lines are read (none when there is no such group). Throws
// std::invalid_argument for an unknown check and fb::Error on a database failure; `andamento` as
// for Calcula.
void Lista(fb::Attachment &conexao, const QString &nome, const Parametros &parametros, mem::MemTable &linhas,
           proc::Andamento *andamento = nullptr);

} // namespace CriticasDiario
