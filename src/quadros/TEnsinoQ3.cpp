/*
 * Lays out health expenses in two blocks, typical and atypical subfunctions, with five amount
 * columns from the initial appropriation to the amount paid. Each column has its own SQL
 * condition, and passosDaSecao turns those of a block into one pass per column, the passes meeting
 * on the row key ChaveLinha. Descricao builds both blocks from the constant tables for
 * MontaQuadro, while MontaLinhas runs a single block with conditions its caller supplies. Both
 * routes share the same row format and pass builder, so a change there affects both.
 */
#include "TEnsinoQ3.h"

#include "ClassificacaoDiario.h"
#include "MontaLinhas.h"

#include <QStringList>
#include <vector>

namespace {

using enum Leitura;

// COALESCE takes the first value that is not null: the journal's own, then the appropriation's,
// then the one cut from CFPRO_ANT. With a CFPRO_ANT beginning "10.301", characters 1 and 2 give
// function 10, and characters 4 to 6 give subfunction 301.
const char *const kFuncaoSaude = "(COALESCE(P.CDFUNCAO,    D.FUNCAO,    SUBSTRING(E.CFPRO_ANT FROM 1 FOR 2)) = 10)";
// The typical subfunctions, 301 to 306, written with three spacings.
const char *const kTipicas[] = {
    "((COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3)) >= 301)   AND  "
    "(COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3)) <= 306)   )",
    "((COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3)) >= 301)  AND  "
    "(COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3)) <= 306)   )",
    "((COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3)) >= 301)  AND  "
    "(COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3)) <= 306)  )",
};
// Complements the typical range for any known subfunction. If all three sources are null, both
// tests are unknown and the line enters neither block.
const char *const kAtipicas = "((COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3)) < 301) OR "
                              "(COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3)) > 306))";
// Applied together with kAtipicas, it takes 361 to 368 out of the atypical block. So 305 is
// typical, 122 is atypical and 365 appears in neither.
const char *const kFora361a368 = "((COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3)) < 361) "
                                 "OR (COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3)) > 368))";
// A null MODALIDADE makes these comparisons unknown, so an expense line without an appropriation
// row is dropped too.
const char *const kModalidades = "((D.MODALIDADE <> 71) AND (D.MODALIDADE <> 73) AND (D.MODALIDADE <> 74))";
// The category is looked for in the order journal, commitment, appropriation, then the
// commitment's CATEC_ANT. A line with none of them is not counted.
const char *const kCategoria = "(COALESCE(P.CDCATEC, E.CATEC, D.CATEC, E.CATEC_ANT) NOT LIKE '3.3.90.47.12%')";
// Unlike the revenue Quadros, which stop at 32, this refuses only 34: an entry of type 33 counts
// here.
const char *const kTipo = "(P.IE <> 34)";

// Account terms of each column.
const char *const kDotacaoInicial = "(P.BALCO LIKE '522110100')";
// Account 522110100 counts in both appropriation columns, 522120100 only in this one, and
// 522130100 in neither.
const char *const kDotacaoAtualizada = "((P.BALCO LIKE '5221%') AND (P.BALCO NOT LIKE '52213%'))";

// What the expense columns require besides: modality and category, and the entry type again.
void despesa(CondicaoFixa &c)
{
    // Appends to what the caller has built, so it is to be called once the account, date, function
    // and subfunction terms are in place.
    c.termos.insert(c.termos.end(), {{"   AND ", Modalidade, kModalidades},
                                     {"  AND ", Categoria, kCategoria},
                                     {"  AND ", TipoLancamento, kTipo}});
}

// A condition of the typical block; `espacamento` picks the spacing of its subfunction term.
CondicaoFixa tipica(const char *contas, const char *antesData, int espacamento, bool ehDespesa)
{
    // `espacamento` indexes kTipicas unchecked and must be 0, 1 or 2.
    CondicaoFixa c{{{"WHERE ", Conta, contas},
                    {antesData, Data, FIM},
                    {"   AND  ", Funcao, kFuncaoSaude},
                    {ehDespesa ? "  AND " : "   AND ", Subfuncao, kTipicas[espacamento]}},
                   " "};
    // Either branch adds the entry type, so a typical condition cannot lack it.
    if (ehDespesa)
        despesa(c);
    else
        c.termos.push_back({" AND ", TipoLancamento, kTipo});
    return c;
}

// A condition of the atypical block; the first three columns test the entry type after the
// subfunctions as well.
CondicaoFixa atipica(const char *contas, const char *antesData, bool tipoAposSubfuncoes, bool ehDespesa)
{
    // The two subfunction terms are both required: the first removes the typical range, the second
    // removes 361 to 368.
    CondicaoFixa c{{{"WHERE ", Conta, contas},
                    {antesData, Data, FIM},
                    {"   AND ", Funcao, kFuncaoSaude},
                    {"   AND ", Subfuncao, kAtipicas},
                    {"   AND ", Subfuncao, kFora361a368}},
                   " "};
    // With both flags set, as for EMPENHADO, the type is tested twice to the same effect. With
    // both clear it would not be tested at all, so a new column needs at least one of them.
    if (tipoAposSubfuncoes)
        c.termos.push_back({" AND ", TipoLancamento, kTipo});
    if (ehDespesa)
        despesa(c);
    return c;
}

struct SecaoQ3
{
    // Block number written to the QUADRO column of its rows; it is not the number of this Quadro.
    int quadro;
    int seq;
    const char *titulo;
    // Indexed by Coluna, so the order of the conditions must follow that of kColunasValor.
    std::array<CondicaoFixa, TEnsinoQ3::kColunas> condicoes; // of each amount column, INICIAL to PAGO
};

// In the typical block the expense accounts are nested: 622130400 counts as committed, liquidated
// and paid, 622130300 as committed and liquidated, and other 62213 accounts as committed only.
const SecaoQ3 kSecoes[] = {
    {1,
     1,
     "FUNÇÃO: 10 - SAÚDE / SUBFUNÇÕES TÍPICAS DA SAÚDE",
     {{
         tipica(kDotacaoInicial, "   AND ", 0, false),
         tipica(kDotacaoAtualizada, "  AND ", 0, false),
         tipica("((P.BALCO LIKE '62213%') OR (P.BALCO LIKE '853210000%') OR (P.BALCO LIKE '853220000%') OR "
                "(P.BALCO LIKE '853230000%') OR (P.BALCO LIKE '853240000%'))",
                "   AND ", 1, true),
         tipica("((P.BALCO LIKE '622130300') OR (P.BALCO LIKE '622130400') OR (P.BALCO LIKE '853230000%') OR "
                "(P.BALCO LIKE '853240000%'))",
                "   AND ", 2, true),
         tipica("((P.BALCO LIKE '622130400') OR (P.BALCO LIKE '853240000'))", "   AND ", 2, true),
     }}},
    {2,
     3,
     "FUNÇÃO: 10 - SAÚDE / SUBFUNÇÕES ATÍPICAS DA SAÚDE",
     {{
         atipica(kDotacaoInicial, "   AND ", true, false),
         atipica(kDotacaoAtualizada, "   AND ", true, false),
         atipica("((P.BALCO LIKE '62213%') OR (P.BALCO LIKE '853210000') OR (P.BALCO LIKE '853220000') OR "
                 "(P.BALCO LIKE '853230000') OR (P.BALCO LIKE '853240000'))",
                 "   AND ", true, true),
         atipica("((P.BALCO LIKE '6221303%') OR (P.BALCO LIKE '6221304%') OR (P.BALCO LIKE '853230000%') OR "
                 "(P.BALCO LIKE '853240000%'))",
                 "  AND ", false, true),
         atipica("((P.BALCO LIKE '6221304%') OR (P.BALCO LIKE '853240000'))", "   AND ", false, true),
     }}},
};

// The statement's classification items, positions 1 to 11.
const CabecaPassos kCabeca = {
    {{QLatin1String(ClassificacaoDiario::kFuncao), QStringLiteral("FUNCAO"), true, Funcao},
     {QLatin1String(ClassificacaoDiario::kSubfuncao), QStringLiteral("SUBFUNCAO"), true, Subfuncao},
     {QStringLiteral("S.NOME"), QStringLiteral("FUNCAONOME"), true, Nome},
     {QStringLiteral("P.FONGRUPO"), QStringLiteral("FONGRUPO"), false, FonteGrupo},
     {QStringLiteral("F.FONGRUPODESC"), QStringLiteral("FONGRUPODESC"), false, Nome},
     {QStringLiteral("COALESCE(P.VINGRUPO,'000')"), QStringLiteral("VINGRUPO"), true, VinculoGrupo},
     {QStringLiteral("COALESCE(P.VINCODIGO,'000')"), QStringLiteral("VINCODIGO"), true, VinculoCodigo},
     {QStringLiteral("V.VINCODIGONOME"), QStringLiteral("VINCODIGONOME"), false, Nome},
     {QLatin1String(ClassificacaoDiario::kCatec), QStringLiteral("CATEC"), true, Categoria},
     {QStringLiteral("T.NOME"), QStringLiteral("NOME"), false, Nome},
     {QStringLiteral("D.MODALIDADE"), QStringLiteral("MODALIDADE"), true, Modalidade}},
    QLatin1String(ClassificacaoDiario::kJuncoes),
    {FonteGrupo, VinculoGrupo, VinculoCodigo, Dotacao, Empenho, Categoria, Subfuncao},
    QStringLiteral("1,2,3,4,5,6,7,8,9,10,11"),
    QStringLiteral(" ORDER BY 1,2,3,5,6,8"),
    {{QStringLiteral("DESPES"), QStringLiteral("E"), QStringLiteral("PKEMP"), Empenho,
      {QStringLiteral("CFPRO_ANT"), QStringLiteral("CATEC"), QStringLiteral("CATEC_ANT")}}},
};

// One entry per amount column, at the same index as its condition and its Coluna value.
struct ColunaValor
{
    const char *nome; // result column, and the alias of the statement's amount
    // Side taken as positive: with debits of 100 and credits of 30, DebitoMenosCredito gives 70
    // and CreditoMenosDebito gives -70.
    Montante::Saldo saldo;
};

// Appropriations are debit balances, expenses credit balances; a null difference counts 0.
const ColunaValor kColunasValor[TEnsinoQ3::kColunas] = {
    {"INICIAL", Montante::Saldo::DebitoMenosCredito},   {"ATUALIZADO", Montante::Saldo::DebitoMenosCredito},
    {"EMPENHADO", Montante::Saldo::CreditoMenosDebito}, {"LIQUIDADO", Montante::Saldo::CreditoMenosDebito},
    {"PAGO", Montante::Saldo::CreditoMenosDebito},
};

// Columns copied as text from the statement row into a new line, besides QUADRO, SEQ and TITULO.
const char *const kCamposTexto[] = {"FUNCAO",       "SUBFUNCAO",  "FUNCAONOME", "FONGRUPO",
                                    "FONGRUPODESC", "VINGRUPO",   "VINCODIGO",  "VINCODIGONOME",
                                    "CATEC",        "MODALIDADE", "NOME"};

// An unknown block gives null instead of failing, and Condicao relies on that.
const SecaoQ3 *secao(int quadro)
{
    for (const SecaoQ3 &s : kSecoes)
        if (s.quadro == quadro)
            return &s;
    return nullptr;
}

// The passes of a block, one per amount column with a condition; none for a block outside 1 to 4.
std::vector<Passo> passosDaSecao(int quadro, const std::array<CondicaoPasso, TEnsinoQ3::kColunas> &condicoes)
{
    std::vector<Passo> passos;
    // The range is wider than the two blocks of kSecoes because MontaLinhas lets its caller bring
    // conditions for other numbers.
    if (quadro < 1 || quadro > 4)
        return passos;
    for (int c = 0; c < TEnsinoQ3::kColunas; ++c) {
        // A column without a condition gets no pass, so a caller of MontaLinhas may fill only some
        // of the amounts.
        if (condicoes[c].vazia())
            continue;
        const QString coluna = QString::fromLatin1(kColunasValor[c].nome);
        // The pass keeps a pointer to kCabeca, which is a constant of the whole program and so
        // outlives it. The column name serves as both the statement's alias and the destination.
        // INICIAL alone uses Acrescenta, and it is the first pass whenever it has a condition.
        passos.push_back({&kCabeca, {kColunasValor[c].saldo, true, coluna}, condicoes[c], coluna,
                          c == TEnsinoQ3::INICIAL ? ModoPasso::Acrescenta : ModoPasso::Substitui});
    }
    return passos;
}

} // namespace

// QUADRO has to stay first, because FormatoLinha drops the first name to get the statement's key
// columns. The other names must match the aliases in kCabeca.
const QString TEnsinoQ3::ChaveLinha =
    QStringLiteral("QUADRO;FUNCAO;SUBFUNCAO;FONGRUPO;VINGRUPO;VINCODIGO;CATEC;MODALIDADE");

FormatoLinhas TEnsinoQ3::FormatoLinha()
{
    FormatoLinhas f;
    f.chave = TEnsinoQ3::ChaveLinha;
    // From eight names this leaves seven, FUNCAO to MODALIDADE; the block number comes from the
    // section, not from the statement.
    f.colunasChaveConsulta = f.chave.split(u';').mid(1);
    for (const ColunaValor &c : kColunasValor)
        f.colunasValor << QString::fromLatin1(c.nome);
    for (const char *campo : kCamposTexto)
        f.copias.emplace_back(QString::fromLatin1(campo), QString::fromLatin1(campo));
    return f;
}

// Gives an empty condition for a block not in kSecoes, which passosDaSecao then skips. `coluna` is
// used as an index without a check.
CondicaoPasso TEnsinoQ3::Condicao(int quadro, Coluna coluna, const QString &dataFimSQL)
{
    const SecaoQ3 *s = secao(quadro);
    return s ? s->condicoes[coluna].com(dataFimSQL) : CondicaoPasso();
}

// The body calls the free function of the same name; without the leading :: the name would resolve
// to this member. The columns of `CDS` are not defined here, so the caller sees to that first.
void TEnsinoQ3::MontaLinhas(ContextoExecucao &contexto, int quadro, int seq, mem::MemTable &CDS,
                            const QString &titulo, const std::array<CondicaoPasso, kColunas> &condicoes)
{
    ::MontaLinhas(CDS, contexto, FormatoLinha(), {quadro, seq, titulo}, passosDaSecao(quadro, condicoes));
}

DescricaoQuadro TEnsinoQ3::Descricao(const QString &dataFimSQL)
{
    // The match key also serves as the index. It needs no SEQ, since each block has its own QUADRO
    // value.
    DescricaoQuadro d{FormatoLinha(), {}, ChaveLinha};
    for (const SecaoQ3 &s : kSecoes) {
        std::array<CondicaoPasso, kColunas> condicoes;
        // Binds the end date to the five conditions of the block before its passes are built.
        for (int c = 0; c < kColunas; ++c)
            condicoes[c] = Condicao(s.quadro, Coluna(c), dataFimSQL);
        d.etapas.push_back({EtapaQuadro::Tipo::Secao, {s.quadro, s.seq, QString::fromUtf8(s.titulo)},
                            passosDaSecao(s.quadro, condicoes), {}});
    }
    return d;
}

void TEnsinoQ3::DefineColunas(mem::MemTable &CDS)
{
    // Runs only on a table without definitions; FUNCAO to MODALIDADE must keep the names used in
    // ChaveLinha and kCamposTexto.
    if (!CDS.hasDefinitions())
        CDS.define({{QStringLiteral("QUADRO"), mem::ColumnType::Integer},
                    {QStringLiteral("SEQ"), mem::ColumnType::Integer},
                    {QStringLiteral("FUNCAO"), mem::ColumnType::Text, 3},
                    {QStringLiteral("SUBFUNCAO"), mem::ColumnType::Text, 3},
                    {QStringLiteral("FUNCAONOME"), mem::ColumnType::Text, 70},
                    {QStringLiteral("TITULO"), mem::ColumnType::Text, 255},
                    {QStringLiteral("FONGRUPO"), mem::ColumnType::Text, 3},
                    {QStringLiteral("FONGRUPODESC"), mem::ColumnType::Text, 70},
                    {QStringLiteral("VINGRUPO"), mem::ColumnType::Text, 3},
                    {QStringLiteral("VINCODIGO"), mem::ColumnType::Text, 3},
                    {QStringLiteral("VINCODIGONOME"), mem::ColumnType::Text, 70},
                    {QStringLiteral("CATEC"), mem::ColumnType::Text, 13},
                    {QStringLiteral("MODALIDADE"), mem::ColumnType::Text, 3},
                    {QStringLiteral("NOME"), mem::ColumnType::Text, 60},
                    {QStringLiteral("INICIAL"), mem::ColumnType::Money},
                    {QStringLiteral("ATUALIZADO"), mem::ColumnType::Money},
                    {QStringLiteral("EMPENHADO"), mem::ColumnType::Money},
                    {QStringLiteral("LIQUIDADO"), mem::ColumnType::Money},
                    {QStringLiteral("PAGO"), mem::ColumnType::Money}});
}

void TEnsinoQ3::GeraQuadro(mem::MemTable &CDS, ContextoExecucao &contexto)
{
    // Has to precede MontaQuadro, which writes to these columns.
    DefineColunas(CDS);
    MontaQuadro(CDS, Descricao(contexto.dataFimSQL()), contexto);
}
