/*
 * Turns the pieces of a pass into SQL text and answers questions about what each reading takes
 * from the journal line. Fixed WHERE terms become a CondicaoPasso once the run's end date is
 * known, and Passo::texto then joins items, amount, joins, condition and tail into one statement.
 * The pieces are concatenated verbatim, so each must carry its own blanks. Two constant tables,
 * one keyed by reading and one by result column and mode, drive the lookups.
 */
#include "DescricaoPasso.h"

namespace {

struct ColunaLida
{
    Leitura leitura;
    const char *coluna;
    // False for Funcao, Subfuncao and Categoria although they name a P column, because their value
    // can also come from a joined table.
    bool soDiario;
    // Read through LIKE, SUBSTRING or ||, which tell "x" from "x "; the others are only compared
    // with '=', IN or as numbers, which do not.
    bool brancosContam;
};

// Every Leitura needs a row here, since lida() has no fallback and a missing one is undefined
// behaviour.
const ColunaLida kColunas[] = {
    {Leitura::Conta, "P.BALCO", true, true},
    {Leitura::Receita, "P.CODRE", true, true},
    {Leitura::Data, "P.DATAE", true, false},
    {Leitura::TipoLancamento, "P.IE", true, false},
    {Leitura::FonteGrupo, "P.FONGRUPO", true, false},
    {Leitura::VinculoGrupo, "P.VINGRUPO", true, true},
    {Leitura::VinculoCodigo, "P.VINCODIGO", true, false},
    {Leitura::Dotacao, "P.FICHA_DES", true, false},
    {Leitura::Empenho, "P.PKEMP", true, false},
    {Leitura::Funcao, "P.CDFUNCAO", false, false},
    {Leitura::Subfuncao, "P.CDSUBFUNCAO", false, false},
    {Leitura::Categoria, "P.CDCATEC", false, true},
    {Leitura::Modalidade, "", false, false},
    {Leitura::Nome, "", false, false},
};

const ColunaLida &lida(Leitura leitura)
{
    for (const ColunaLida &c : kColunas)
        if (c.leitura == leitura)
            return c;
    Q_UNREACHABLE();
}

} // namespace

QString ColunaDiario(Leitura leitura)
{
    return QString::fromLatin1(lida(leitura).coluna);
}

bool SoDiario(Leitura leitura)
{
    return lida(leitura).soDiario;
}

bool BrancosFinaisContam(Leitura leitura)
{
    return lida(leitura).brancosContam;
}

QString JuncaoPorChave::instrucaoChaveUnica() const
{
    // SEGMENT_COUNT = 1 leaves out composite indexes, which do not make the key unique by itself;
    // a null inactive flag counts as active.
    return QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES I JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = "
                          "I.RDB$INDEX_NAME WHERE I.RDB$RELATION_NAME = '%1' AND I.RDB$UNIQUE_FLAG = 1 AND "
                          "I.RDB$SEGMENT_COUNT = 1 AND COALESCE(I.RDB$INDEX_INACTIVE, 0) = 0 AND S.RDB$FIELD_NAME = '%2'")
        .arg(tabela, chave);
}

QString ItemConsulta::texto() const
{
    return comApelido ? expressao + QStringLiteral(" AS \"") + coluna + u'"' : expressao;
}

// The pointer refers into `itens`, so it is valid only while that vector is unchanged.
const ItemConsulta *CabecaPassos::item(const QString &coluna) const
{
    for (const ItemConsulta &i : itens)
        if (i.coluna == coluna)
            return &i;
    return nullptr;
}

QString Montante::texto() const
{
    return texto([](const char *coluna) { return QStringLiteral("SUM(%1)").arg(QLatin1String(coluna)); });
}

QString CondicaoPasso::texto() const
{
    QString r;
    for (const TermoWhere &t : termos)
        r += t.antes + t.texto;
    return r + fim;
}

QString TermoDataFim(const QString &dataFimSQL)
{
    return QStringLiteral("(P.DATAE <= ") + dataFimSQL + QLatin1Char(')');
}

CondicaoPasso CondicaoFixa::com(const QString &dataFimSQL) const
{
    CondicaoPasso c;
    // A null text selects the end-date term and also sets dataFinal. `dataFimSQL` goes in
    // unquoted, so it must already be a SQL expression such as '31.03.2020' with its quotes.
    for (const TermoFixo &t : termos)
        c.termos.push_back({QString::fromUtf8(t.antes), t.leitura,
                            t.texto ? QString::fromUtf8(t.texto) : TermoDataFim(dataFimSQL), !t.texto});
    c.fim = QString::fromUtf8(fim);
    return c;
}

QString Passo::texto() const
{
    QStringList itens;
    for (const ItemConsulta &i : cabeca->itens)
        itens << i.texto();
    // The amount is always the last column, after at least one item. cauda() starts directly with
    // GROUP BY, so the text before it must end in a blank.
    return QStringLiteral("SELECT ") + itens.join(QStringLiteral(", ")) + QStringLiteral(", ") + montante.texto() +
           QStringLiteral(" AS \"") + montante.apelido + QStringLiteral("\" FROM CONDIA_TCE P ") + cabeca->juncoes +
           condicao.texto() + cabeca->cauda();
}

namespace {

// The name the accountant knows a pass by, from the result column it feeds and how.
struct NomePasso
{
    const char *coluna;
    ModoPasso modo;
    const char *nome;
};

// The mode is part of the key because ACUMULADO appears twice: Substitui gives "Arrecadação",
// Subtrai gives "Dedução", and Acrescenta would match neither and return the column name.
const NomePasso kNomes[] = {
    {"PREV_INICIAL", ModoPasso::Acrescenta, "Previsão inicial"},
    {"PREV_ATUAL", ModoPasso::Substitui, "Previsão atualizada"},
    {"ACUMULADO", ModoPasso::Substitui, "Arrecadação"},
    {"ACUMULADO", ModoPasso::Subtrai, "Dedução"},
    {"INICIAL", ModoPasso::Acrescenta, "Dotação inicial"},
    {"ATUALIZADO", ModoPasso::Substitui, "Dotação atualizada"},
    {"EMPENHADO", ModoPasso::Substitui, "Empenho"},
    {"LIQUIDADO", ModoPasso::Substitui, "Liquidação"},
    {"PAGO", ModoPasso::Substitui, "Pagamento"},
};

} // namespace

QString NomeDoPasso(const Passo &passo)
{
    for (const NomePasso &n : kNomes)
        if (passo.colunaDestino == QLatin1String(n.coluna) && passo.modo == n.modo)
            return QString::fromUtf8(n.nome);
    return passo.colunaDestino;
}
