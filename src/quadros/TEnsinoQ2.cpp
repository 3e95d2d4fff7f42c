/*
 * Lists earmarked revenues in two sections, financial investment income being kept apart from the
 * rest by revenue code 1321. Small helper functions assemble the SQL condition of each pass around
 * a fixed frame of end date first and entry type last, and kSecoes groups four of them per
 * section. Descricao turns each section into one step, with no headings or subtotals, and
 * GeraQuadro has MontaQuadro run the result on a table whose columns are already defined.
 */
#include "TEnsinoQ2.h"

#include "MontaLinhasReceita.h"

#include <array>

namespace {

// The three lookups are LEFT JOINs, so a journal line with an unknown source, earmark or revenue
// code still counts, with a null description. An earmark name needs both VINGRUPO and VINCODIGO,
// as the same VINCODIGO may occur under several groups. For RECTAB the revenue code gets four
// zeros appended before it is compared.
const CabecaPassos kCabeca = {
    {{QStringLiteral("P.FONGRUPO"), QStringLiteral("FONGRUPO"), false, Leitura::FonteGrupo},
     {QStringLiteral("F.FONGRUPODESC"), QStringLiteral("FONGRUPODESC"), false, Leitura::Nome},
     {QStringLiteral("P.VINGRUPO"), QStringLiteral("VINGRUPO"), false, Leitura::VinculoGrupo},
     {QStringLiteral("P.VINCODIGO"), QStringLiteral("VINCODIGO"), false, Leitura::VinculoCodigo},
     {QStringLiteral("V.VINCODIGONOME"), QStringLiteral("VINCODIGONOME"), false, Leitura::Nome},
     {QStringLiteral("P.CODRE"), QStringLiteral("CODRE"), false, Leitura::Receita},
     {QStringLiteral("R.NOMRE"), QStringLiteral("NOMRE"), false, Leitura::Nome}},
    QStringLiteral("LEFT JOIN FONGRUPO F ON F.FONGRUPO  = P.FONGRUPO LEFT JOIN VINCODIGO V ON V.VINGRUPO = "
                   "P.VINGRUPO AND V.VINCODIGO = P.VINCODIGO LEFT JOIN RECTAB R ON R.CODRENUMERO = (P.CODRE||'0000') "),
    {Leitura::FonteGrupo, Leitura::VinculoGrupo, Leitura::VinculoCodigo, Leitura::Receita},
    QStringLiteral("P.FONGRUPO, F.FONGRUPODESC, P.VINGRUPO, P.VINCODIGO, V.VINCODIGONOME, P.CODRE, R.NOMRE"),
    QStringLiteral(" ORDER BY P.FONGRUPO, F.FONGRUPODESC, P.VINGRUPO, P.VINCODIGO, V.VINCODIGONOME, P.CODRE, R.NOMRE"),
    {},
};

const FormaReceita kForma = {&kCabeca, true, "ATUALIZADO"};

using enum Leitura;

// Restricts the forecasts of section 1 only; its collections take any code outside 1321. No
// pattern here covers a 1321 code, which keeps these forecasts apart from those of section 2.
const char *const kCodigosVinculados =
    "((P.CODRE LIKE '1638%') OR (P.CODRE LIKE '171803%') OR (P.CODRE LIKE '171804%') OR (P.CODRE LIKE "
    "'17181011%') OR (P.CODRE LIKE '17280311%')  OR (P.CODRE LIKE '17281011%') OR (P.CODRE LIKE '17380111%') OR "
    "(P.CODRE LIKE '17381011%') OR (P.CODRE LIKE '17480111%') OR (P.CODRE LIKE '21180121%')  OR (P.CODRE LIKE "
    "'21280121%') OR (P.CODRE LIKE '24180331%') OR (P.CODRE LIKE '241804%') OR (P.CODRE LIKE '24181011%') OR "
    "(P.CODRE LIKE '24280311%')  OR (P.CODRE LIKE '24281011%') OR (P.CODRE LIKE '24381011%') OR (P.CODRE LIKE "
    "'24480111%') OR (P.CODRE LIKE '24680111%') OR (P.CODRE LIKE '24780111%'))";
// Narrower than kVinculos: group 312 passes both, while 310, 311, 351 and 361 pass only kVinculos.
// Collections and deductions of section 1 use it.
const char *const kVinculosArrecadados =
    "((P.VINGRUPO LIKE '3%') AND ((P.VINGRUPO NOT LIKE '310%') AND (P.VINGRUPO NOT LIKE '311%') AND (P.VINGRUPO NOT "
    "LIKE '351%') AND (P.VINGRUPO NOT LIKE '361%')))";
const char *const kArrecadacao = "(P.BALCO LIKE '621200000')";
const char *const kDeducoes = "((P.BALCO LIKE '621320000') OR (P.BALCO LIKE '621390000'))";
// Forecasts name the sources they accept, whereas kFontesArrecadadas names those it refuses.
// Source 01 therefore counts in collections but not in forecasts, and a row may have collections
// without any forecast.
const char *const kFontesPrevistas = "(P.FONGRUPO IN ('02','05'))";
// A null FONGRUPO makes the test unknown, so the line is left out as well.
const char *const kFontesArrecadadas = "(NOT P.FONGRUPO IN ('06','07'))";
const char *const kVinculos = "(P.VINGRUPO LIKE '3%')";
const char *const kAplicacoes = "(P.CODRE LIKE '1321%')";
const char *const kTipo = "(P.IE <= 32)";

// Every Quadro 2 text starts with the end date and ends with the entry type; `meio` is what
// stands between them.
CondicaoFixa entreDataETipo(const char *abertura, std::initializer_list<TermoFixo> meio)
{
    // `abertura` brings the WHERE with its own blanks, and FIM is replaced by the run's end date
    // later.
    CondicaoFixa c{{{abertura, Data, FIM}}, " "};
    c.termos.insert(c.termos.end(), meio);
    // Appended here so that no caller can leave the entry type out.
    c.termos.push_back({" AND ", TipoLancamento, kTipo});
    return c;
}

// Both forecasts of section 1 differ only in their accounts, so this one shape serves them.
CondicaoFixa previsaoVinculada(const char *contas)
{
    return entreDataETipo("WHERE      ", {{"  AND ", Conta, contas},
                                          {"  AND ", Receita, kCodigosVinculados},
                                          {" AND  ", VinculoGrupo, kVinculos},
                                          {"  AND  ", FonteGrupo, kFontesPrevistas}});
}

// `antesVinculos` changes nothing but the blanks around one AND.
CondicaoFixa arrecadacaoVinculada(const char *contas, const char *antesVinculos)
{
    return entreDataETipo("WHERE ", {{"  AND  ", Conta, contas},
                                     {antesVinculos, VinculoGrupo, kVinculosArrecadados},
                                     {"  AND  ", Receita, "(P.CODRE NOT LIKE '1321%')"},
                                     {"  AND  ", FonteGrupo, kFontesArrecadadas}});
}

// Section 2 joins its terms with single blanks, forecasts and collections in different orders.
CondicaoFixa previsaoAplicacoes(const char *contas)
{
    return entreDataETipo("WHERE ", {{" AND ", Conta, contas},
                                     {" AND ", FonteGrupo, kFontesPrevistas},
                                     {" AND ", Receita, kAplicacoes},
                                     {" AND ", VinculoGrupo, kVinculos}});
}

// The terms stand in another order than in previsaoAplicacoes; as all are joined by AND, the order
// does not affect which lines are selected.
CondicaoFixa arrecadacaoAplicacoes(const char *contas)
{
    return entreDataETipo("WHERE ", {{" AND ", FonteGrupo, kFontesArrecadadas},
                                     {" AND ", Conta, contas},
                                     {" AND ", VinculoGrupo, kVinculos},
                                     {" AND ", Receita, kAplicacoes}});
}

// The four conditions are positional, as in initial forecast, updated forecast, collections and
// deductions.
struct SecaoQ2
{
    int seq;
    const char *titulo;
    WheresReceita wheres;
};

// The accounts of 5211% are part of 521%, so an initial forecast line counts in both forecasts. No
// 521 account is excluded here, unlike in Quadro 1: 521120101 is counted. Sections must stay
// disjoint by revenue code, since the match key does not include SEQ.
const SecaoQ2 kSecoes[] = {
    {1,
     "RECEITAS VINCULADAS",
     {previsaoVinculada("(P.BALCO LIKE '5211%')"), previsaoVinculada("(P.BALCO LIKE '521%')"),
      arrecadacaoVinculada(kArrecadacao, " AND  "), arrecadacaoVinculada(kDeducoes, "  AND  ")}},
    {2,
     "APLICAÇÕES FINANCEIRAS",
     {previsaoAplicacoes("(P.BALCO LIKE '5211%')"), previsaoAplicacoes("(P.BALCO LIKE '521%')"),
      arrecadacaoAplicacoes(kArrecadacao), arrecadacaoAplicacoes(kDeducoes)}},
};

// Each name is both the alias in the statement and the column of the result table, so it has to
// agree with kCabeca and with DefineColunas.
const char *const kClassificacao[] = {"FONGRUPO", "FONGRUPODESC", "VINGRUPO", "VINCODIGO",
                                      "VINCODIGONOME", "CODRE", "NOMRE"};

FormatoLinhas formatoQ2()
{
    FormatoLinhas f;
    // A row is one combination of source, earmark group, earmark and revenue code; the passes meet
    // on it to fill its amounts.
    f.chave = QStringLiteral("QUADRO;FONGRUPO;VINGRUPO;VINCODIGO;CODRE");
    // Same order as the key without QUADRO, which the statement does not return.
    f.colunasChaveConsulta = {QStringLiteral("FONGRUPO"), QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO"),
                              QStringLiteral("CODRE")};
    f.colunasValor = {QStringLiteral("PREV_INICIAL"), QStringLiteral("PREV_ATUAL"), QStringLiteral("ACUMULADO")};
    // Copies the descriptions along with the codes, so the report needs no lookups of its own.
    for (const char *coluna : kClassificacao)
        f.copias.emplace_back(QString::fromLatin1(coluna), QString::fromLatin1(coluna));
    f.colunaCodigoReceita = QStringLiteral("CODRE");
    f.colunaNomeReceita = QStringLiteral("NOMRE");
    return f;
}

} // namespace

void TEnsinoQ2::DefineColunas(mem::MemTable &CDS)
{
    // Definitions left by an earlier run are kept as they are.
    if (!CDS.hasDefinitions())
        CDS.define({{QStringLiteral("QUADRO"), mem::ColumnType::Integer},
                    {QStringLiteral("SEQ"), mem::ColumnType::Integer},
                    {QStringLiteral("TITULO"), mem::ColumnType::Text, 255},
                    {QStringLiteral("FONGRUPO"), mem::ColumnType::Text, 3},
                    {QStringLiteral("FONGRUPODESC"), mem::ColumnType::Text, 70},
                    {QStringLiteral("VINGRUPO"), mem::ColumnType::Text, 3},
                    {QStringLiteral("VINCODIGO"), mem::ColumnType::Text, 3},
                    {QStringLiteral("VINCODIGONOME"), mem::ColumnType::Text, 70},
                    {QStringLiteral("CODRE"), mem::ColumnType::Text, 20}, // all of the journal's CODRE
                    {QStringLiteral("NOMRE"), mem::ColumnType::Text, 60},
                    {QStringLiteral("PREV_INICIAL"), mem::ColumnType::Money},
                    {QStringLiteral("PREV_ATUAL"), mem::ColumnType::Money},
                    {QStringLiteral("ACUMULADO"), mem::ColumnType::Money}});
}

DescricaoQuadro TEnsinoQ2::Descricao(const QString &dataFimSQL)
{
    // SEQ comes right after QUADRO in the index, so all of section 1 precedes section 2 whatever
    // the source groups are.
    DescricaoQuadro d{formatoQ2(), {}, QStringLiteral("QUADRO;SEQ;FONGRUPO;VINGRUPO;VINCODIGO;CODRE")};
    // The order of kSecoes is the order in which the sections are run.
    for (const SecaoQ2 &s : kSecoes)
        d.etapas.push_back({EtapaQuadro::Tipo::Secao, {1, s.seq, QString::fromUtf8(s.titulo)},
                            PassosReceita(kForma, s.wheres, dataFimSQL), {}});
    return d;
}

void TEnsinoQ2::GeraQuadro(mem::MemTable &CDS, const QString &tipo, ContextoExecucao &contexto)
{
    // Accepted and ignored; both settings lead to the same description.
    Q_UNUSED(tipo);
    DefineColunas(CDS);
    MontaQuadro(CDS, Descricao(contexto.dataFimSQL()), contexto);
}
