#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

// A pass of a Quadro as data: the grouped statement that feeds one amount column, kept in the
// pieces it is made of, so that the statement issued as it stands, the unified statement and the
// drill-down of a cell all come from one description and nothing is read back from SQL text.
//
//   SELECT <itens>, <montante> AS "<apelido>" FROM CONDIA_TCE P <juncoes><condicao>GROUP BY <agrupamento><ordenacao>
//
// The journal is always CONDIA_TCE aliased P; every amount is the difference of the sums of its
// debits and credits.

// What a term of a WHERE text, an item or a join reads from the journal line. Terms that read
// nothing but the line (`SoDiario`) can be decided before the lookup tables are joined.
enum class Leitura {
    Conta,          // P.BALCO
    Receita,        // P.CODRE
    Data,           // P.DATAE
    TipoLancamento, // P.IE
    FonteGrupo,     // P.FONGRUPO
    VinculoGrupo,   // P.VINGRUPO
    VinculoCodigo,  // P.VINCODIGO
    Dotacao,        // P.FICHA_DES
    Empenho,        // P.PKEMP
    Funcao,         // P.CDFUNCAO, else the allocation's or the commitment's
    Subfuncao,      // P.CDSUBFUNCAO, else the allocation's or the commitment's
    Categoria,      // P.CDCATEC, else the commitment's or the allocation's
    Modalidade,     // the allocation's D.MODALIDADE only
    Nome,           // a name from a lookup table, nothing of the line itself
};

// The journal column a reading takes from the line ("P.BALCO"); empty for Modalidade and Nome.
QString ColunaDiario(Leitura leitura);
// Whether the reading needs no joined table.
bool SoDiario(Leitura leitura);
// Whether values of the line's column that differ only in trailing blanks must be told apart:
// some statement reads it through LIKE, SUBSTRING or ||, rather than only with '=', IN or as a
// number, which ignore them.
bool BrancosFinaisContam(Leitura leitura);

// A grouped item of the statement: its expression, the name of its result column and whether
// that name is written as an alias ("... AS \"FUNCAO\"") or is the column's own.
struct ItemConsulta
{
    QString expressao; // "P.CODRE", "COALESCE(P.VINGRUPO,'000')"
    QString coluna;    // result column: "CODRE", "VINGRUPO"
    bool comApelido = false;
    Leitura leitura = Leitura::Nome;

    QString texto() const;
};

// A lookup table of `CabecaPassos::juncoes` joined by a key that nearly tells the journal lines
// apart (the commitment of an expense line): many keys, few distinct values of what is read from
// its rows.
struct JuncaoPorChave
{
    QString tabela;      // "DESPES"
    QString apelido;     // "E"
    QString chave;       // its key column, equal to the line's: "PKEMP"
    Leitura leitura;     // what the line joins it by: Empenho
    QStringList colunas; // every column of its rows the statements read besides the key

    // "DESPES.PKEMP": what must be unique in the table for a key to stand for its row.
    QString chaveDaTabela() const { return tabela + u'.' + chave; }
    // A statement whose one value is above 0 when an active unique index is on the key alone;
    // without one a key may join several rows.
    QString instrucaoChaveUnica() const;
};

// What the passes of one Quadro share: the grouped items, the joins after the journal, the tail.
struct CabecaPassos
{
    std::vector<ItemConsulta> itens;
    QString juncoes;                // "LEFT JOIN RECTAB R ON R.CODRENUMERO = (P.CODRE||'0000') "
    std::vector<Leitura> leituras;  // what the joins read from the line
    QString agrupamento;            // the GROUP BY list: "P.CODRE, R.NOMRE"
    QString ordenacao;              // what follows it: " ", " ORDER BY 1,2,3,5,6,8"
    std::vector<JuncaoPorChave> porChave; // joins of `juncoes` by a near-unique key

    QString cauda() const { return QStringLiteral("GROUP BY ") + agrupamento + ordenacao; }

    // The item whose result column is `coluna`; nullptr when none.
    const ItemConsulta *item(const QString &coluna) const;
};

// The amount of a group of lines, as the statement writes it.
struct Montante
{
    enum class Saldo { DebitoMenosCredito, CreditoMenosDebito };
    Saldo saldo = Saldo::DebitoMenosCredito;
    bool nuloComoZero = false; // COALESCE(...,0): the group's amount is 0 when its sums are null
    QString apelido;           // the amount's result column, "PREVISAO"

    // The signed share of one line: +1 for its debit and -1 for its credit when debits minus credits.
    int sinalDebito() const { return saldo == Saldo::DebitoMenosCredito ? 1 : -1; }
    // "CAST(SUM(P.DEBIT)-SUM(P.CREDI) AS NUMERIC(14,2))", each sum written by `soma` from the summed
    // journal column ("P.DEBIT", "P.CREDI").
    QString texto() const;
    template <typename Soma> QString texto(Soma soma) const
    {
        const bool debito = saldo == Saldo::DebitoMenosCredito;
        QString diferenca = soma(debito ? kDebito : kCredito) + u'-' + soma(debito ? kCredito : kDebito);
        if (nuloComoZero)
            diferenca = QStringLiteral("COALESCE(") + diferenca + QStringLiteral(",0)");
        return QStringLiteral("CAST(") + diferenca + QStringLiteral(" AS NUMERIC(14,2))");
    }

    static constexpr char kDebito[] = "P.DEBIT";
    static constexpr char kCredito[] = "P.CREDI";
};

// One term of a WHERE text, with what stands before it (the keyword WHERE or an AND, and their
// blanks, exactly as the statement has them).
struct TermoWhere
{
    QString antes;
    Leitura leitura = Leitura::Conta;
    QString texto; // "(P.BALCO like '621200000')", the end date already in place
    bool dataFinal = false; // the end-date term (TermoDataFim), which a reading of several ends moves
};

// A WHERE text as the AND of its terms. Two terms with the same text are the same condition.
struct CondicaoPasso
{
    std::vector<TermoWhere> termos;
    QString fim; // what follows the last term

    bool vazia() const { return termos.empty(); }
    QString texto() const; // verbatim: each term after its `antes`, then `fim`
};

// The WHERE texts as written in the generators' tables: the end-date term is "(P.DATAE <= "
// followed by the run's DataFimSQL and ")", marked by a null text.
struct TermoFixo
{
    const char *antes;
    Leitura leitura;
    const char *texto; // nullptr: the end-date term
};
inline constexpr const char *FIM = nullptr;

// The end-date term for a run ending at `dataFimSQL`: "(P.DATAE <= '31.03.2020')".
QString TermoDataFim(const QString &dataFimSQL);

struct CondicaoFixa
{
    std::vector<TermoFixo> termos;
    const char *fim = "";

    bool vazia() const { return termos.empty(); }
    CondicaoPasso com(const QString &dataFimSQL) const;
};

enum class ModoPasso {
    Acrescenta, // first pass: always a new row
    Substitui,  // later passes: the column takes the amount
    Subtrai,    // deductions: the column loses the amount
};

struct Passo
{
    const CabecaPassos *cabeca = nullptr; // shared by the passes of a Quadro; static
    Montante montante;
    CondicaoPasso condicao;
    QString colunaDestino; // amount column of the result table
    ModoPasso modo = ModoPasso::Substitui;

    // The statement exactly as it is issued on its own.
    QString texto() const;
};

// The name the accountant knows a pass by ("Arrecadação", "Dedução", "Empenho"...), from the
// result column it feeds and how; the column's name for any other.
QString NomeDoPasso(const Passo &passo);
