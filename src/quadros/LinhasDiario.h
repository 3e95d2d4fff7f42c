#pragma once

#include "ColumnDef.h"
#include "FbStatement.h"
#include "MemTable.h"
#include "TextosUnicos.h"

#include <QString>
#include <QStringList>
#include <vector>

// The journal lines themselves (CONDIA_TCE, alias P), as the screens and the command list them
// behind a figure or a diagnostic: one definition of their columns, their captions and how they
// are read into an in-memory table.
//
// Table columns, in this order: BALCO, CODRE (texts), DATAE (the timestamp as the text
// "yyyy-MM-ddTHH:mm:ss", which sorts as the date does), IE (integer), DEBIT, CREDI (exact
// amounts), FONGRUPO, VINGRUPO, VINCODIGO, CDFUNCAO, CDSUBFUNCAO, CDCATEC (texts), FICHA_DES,
// PKEMP (integers). Callers may define further columns after them. Texts are kept as stored,
// whatever size a database declares for its columns: a listed line is the journal's own.
namespace LinhasDiario
{

enum Coluna {
    BALCO, CODRE, DATAE, IE, DEBIT, CREDI, FONGRUPO, VINGRUPO, VINCODIGO,
    CDFUNCAO, CDSUBFUNCAO, CDCATEC, FICHA_DES, PKEMP, kColunas
};

// The table columns above.
const std::vector<mem::ColumnDef> &Colunas();
// The caption a screen shows over column `coluna` ("Conta", "Débito", ...).
QString Titulo(Coluna coluna);

// Gives `tabela` the journal columns followed by `extras`, when it has no columns yet.
void DefineColunas(mem::MemTable &tabela, const std::vector<mem::ColumnDef> &extras = {});

// What to read: SELECT <the journal columns>[, extras] FROM origem [WHERE condicao] ORDER BY ordem.
// The texts go into the statement as they are: whoever builds them quotes what they carry.
struct Selecao
{
    QString origem = QStringLiteral("CONDIA_TCE P"); // with the joins the condition needs
    QString condicao;                                // empty: every line
    QStringList extras;   // select expressions read into the table's columns after PKEMP
    QString ordem = QStringLiteral("P.DATAE, P.BALCO, P.CODRE, P.DEBIT, P.CREDI");
};

// The statement text of `selecao`.
QString Instrucao(const Selecao &selecao);

// Copies lines read by a statement into a table whose columns DefineColunas gave: `colunas`
// values of each read row, from its column `primeira` on, in the table's column order. Each
// distinct text is held once, so a whole journal fits.
class CopiaLinhas
{
public:
    CopiaLinhas(mem::MemTable &tabela, int colunas, size_t primeira = 0);
    // Appends the row's line and returns its row in the table.
    int copia(const fb::Row &linha);

private:
    mem::MemTable &m_tabela;
    int m_colunas;
    size_t m_primeira;
    std::vector<mem::TextosUnicos> m_textos;
    QVariant m_momentoAnterior, m_dataAnterior;
};

// Appends the lines of `selecao` to `tabela` (whose columns DefineColunas gave, with one column
// per extra) in the statement's order, inside `transacao`; returns how many. Each distinct text
// is held once, so a whole journal fits. Throws fb::Error; rows appended before a failure stay.
int Acrescenta(fb::Transaction &transacao, const Selecao &selecao, mem::MemTable &tabela);

// Empties `tabela` and fills it with the lines of `selecao`, read in a read-only read-committed
// transaction of its own. On failure the table is left empty and the fb::Error goes on.
void Carrega(fb::Attachment &conexao, const Selecao &selecao, mem::MemTable &tabela);

// A timestamp as DATAE is stored ("yyyy-MM-ddTHH:mm:ss"); null stays null.
QVariant TextoDataHora(const QVariant &momento);

} // namespace LinhasDiario
