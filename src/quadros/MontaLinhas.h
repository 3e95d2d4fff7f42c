#pragma once

#include "ContextoExecucao.h"
#include "DescricaoPasso.h"
#include "FbStatement.h"
#include "MemTable.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

// The section step that every generator shares: run one aggregate statement per amount column and
// turn its rows into result rows by locate-or-append on the Quadro's match key.

struct Secao
{
    int quadro = 0;
    int seq = 0;
    QString titulo;
};

// What differs from Quadro to Quadro in the rows a statement produces.
struct FormatoLinhas
{
    QString chave;                    // match key of the result table, e.g. "QUADRO;RECEITA"
    // Statement columns giving the key values after QUADRO, in the key's order: the row whose key
    // column k holds v is fed by the groups whose item colunasChaveConsulta[k] gives v as text
    // (a null item as empty text).
    QStringList colunasChaveConsulta;
    QStringList colunasValor;         // amount columns of the table, 0 on a new row
    // Classification columns of a new row: table column <- statement column, copied as text with
    // an absent value as empty text.
    std::vector<std::pair<QString, QString>> copias;
    // TITULO of a new row, made from the section and the texts of `colunasTitulo`; the section's
    // own title when unset.
    QStringList colunasTitulo;
    std::function<QString(const Secao &, const QStringList &textos)> titulo;
    // Revenue Quadros: the statement columns of the revenue code and of its name. A new row's name
    // is then the code's NomesReceita name, and a group whose key the pass has already given
    // counts no more: the join gives a code one group per name it finds, each with all of the
    // code's lines.
    QString colunaCodigoReceita;
    QString colunaNomeReceita;

    bool nomeiaReceitas() const { return !colunaNomeReceita.isEmpty(); }
};

// The amount of a statement row (null read as 0) as stored: divided by the scale, then rounded to
// two decimals by Arredonda.
Dinheiro valorConvertido(const QVariant &valor, int escala);

// What a pass leaves in the cell of a row whose key its statement gives `grupos` groups, in the
// statement's order: the groups that count, with their sign, and whether they replace what the
// earlier passes left there or add to it. The first pass makes a row of each group (the row is its
// key's `ordinal`-th); a later pass leaves its last group, each having replaced the one before; a
// deduction subtracts every group. The revenue Quadros take only a key's first group in a pass
// (`umGrupoPorChave`). AplicaPasso follows this rule and the trace replays it.
struct EfeitoNaCelula
{
    bool substitui = false;
    std::vector<size_t> grupos;
    int sinal = 1;
};
EfeitoNaCelula EfeitoDoPasso(ModoPasso modo, bool umGrupoPorChave, size_t grupos, size_t ordinal);

// Turns the rows of one pass's statement into result rows. `nomes` names the revenue codes of a
// format that asks for it (without them, the statement's names are kept).
void AplicaPasso(mem::MemTable &CDS, const fb::ResultSet &rs, const FormatoLinhas &formato, const Secao &secao,
                 const Passo &passo, int escala, const NomesReceita *nomes = nullptr);

// The passes of a section in order, through the run's choice of statements (ContextoExecucao::executa).
void MontaLinhas(mem::MemTable &CDS, ContextoExecucao &contexto, const FormatoLinhas &formato, const Secao &secao,
                 const std::vector<Passo> &passos);
