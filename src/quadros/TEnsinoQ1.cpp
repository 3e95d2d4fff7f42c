/*
 * Describes Quadro 1 as constant tables and hands them to the shared builder. The headings,
 * sections and subtotals stand in running order in kEtapas, while the SQL conditions of each
 * section stand in kSecoes, and the two are tied together only by the section's seq. Descricao
 * walks the steps, turns each one into an EtapaQuadro and, for a section, fetches its conditions
 * and binds the end date through PassosReceita. GeraQuadro makes sure the table has columns and
 * then has MontaQuadro carry out that description.
 */
#include "TEnsinoQ1.h"

#include "MontaLinhasReceita.h"

#include <array>
#include <vector>

namespace {

// RECTAB keeps longer codes than the journal, so the join appends four zeros: CODRE 11130311 looks
// up CODRENUMERO 111303110000. Being a LEFT JOIN, it keeps journal lines whose code has no RECTAB
// row; those come back with a null NOMRE instead of vanishing from the sums.
const CabecaPassos kCabeca = {
    {{QStringLiteral("P.CODRE"), QStringLiteral("CODRE"), false, Leitura::Receita},
     {QStringLiteral("R.NOMRE"), QStringLiteral("NOMRE"), false, Leitura::Nome}},
    QStringLiteral("LEFT JOIN RECTAB R ON R.CODRENUMERO = (P.CODRE||'0000') "),
    {Leitura::Receita},
    QStringLiteral("P.CODRE, R.NOMRE"),
    QStringLiteral(" "),
    {},
};

const FormaReceita kForma = {&kCabeca, false, "ATUALIZAD0"};

using enum Leitura;

// Account terms.
const char *const kPrevisaoInicial = "((P.BALCO like '5211%') AND (P.BALCO not like '521120101'))";
// Selects the same accounts as kPrevisaoInicial: 521210301 begins with 5212, so the 5211% prefix
// already leaves it out.
const char *const kPrevisaoInicialSem521210301 =
    "((P.BALCO like '5211%') AND (P.BALCO not like '521120101') AND (P.BALCO not like '521210301'))";
// The wider prefix takes in the initial forecast accounts too, so the updated forecast is the
// initial one plus the other 521 accounts. For example, 521210100 counts here but not in
// kPrevisaoInicial, and 521210301 counts in neither.
const char *const kPrevisaoAtualizada =
    "((P.BALCO like '521%') AND (P.BALCO not like '521120101') AND (P.BALCO not like '521210301'))";
// Keeps 521210301, which kPrevisaoAtualizada drops; the federal transfers of section 32 use this
// one.
const char *const kPrevisaoAtualizadaCom521210301 = "((P.BALCO like '521%') AND (P.BALCO not like '521120101'))";
const char *const kArrecadacao = "(P.BALCO like '621200000')";
// SQL keywords ignore case, so this selects what kArrecadacao does; only the text differs.
const char *const kArrecadacaoMaiusculas = "(P.BALCO LIKE '621200000')";
const char *const kDeducoes = "((P.BALCO like '621320000') OR (P.BALCO like '621390000'))";
const char *const kDeducoesOuMinusculo = "((P.BALCO like '621320000') or (P.BALCO like '621390000'))";
const char *const kDeducoesMaiusculas = "((P.BALCO LIKE '621320000') OR (P.BALCO LIKE '621390000'))";

// Revenue code terms of each section.
const char *const kImpostos = "(P.CODRE like '11130311%' OR P.CODRE like '11130341%'  OR P.CODRE like '11180111%'  "
                              "OR P.CODRE like '11180141%' OR P.CODRE like '11180231%')";
// Same codes as kImpostos, with one more blank before the closing parenthesis.
const char *const kImpostosArrecadados = "(P.CODRE like '11130311%' OR P.CODRE like '11130341%'  OR P.CODRE like "
                                         "'11180111%'  OR P.CODRE like '11180141%' OR P.CODRE like '11180231%' )";
const char *const kDividaAtiva =
    "(P.CODRE like '11130313' OR P.CODRE like '11130319' OR P.CODRE like '11130343' OR P.CODRE like '111300349' OR "
    "P.CODRE like '11180113' OR P.CODRE like '11180119'  OR P.CODRE like '11180143%' OR P.CODRE like '11180149%' OR "
    "P.CODRE like '11180233%' OR P.CODRE like '11180239%')";
const char *const kJurosEMultas =
    "(P.CODRE LIKE '11130312%' OR P.CODRE LIKE '11130314%' OR P.CODRE LIKE '11130315%'  OR P.CODRE LIKE '11130316%' "
    "OR P.CODRE LIKE '11130317%' OR P.CODRE LIKE '11130318%'  OR P.CODRE LIKE '11130342%' OR P.CODRE LIKE "
    "'11130344%' OR P.CODRE LIKE '11130345%'  OR P.CODRE LIKE '11130346%' OR P.CODRE LIKE '11130347%' OR P.CODRE "
    "LIKE '11130348%' OR P.CODRE LIKE '11180112%'  OR P.CODRE LIKE '11180114%' OR P.CODRE LIKE '11180115%' OR "
    "P.CODRE LIKE '11180116%'  OR P.CODRE LIKE '11180117%' OR P.CODRE LIKE '11180118%' OR P.CODRE LIKE '11180142%'  "
    "OR P.CODRE LIKE '11180144%' OR P.CODRE LIKE '11180145%' OR P.CODRE LIKE '11180146%' OR P.CODRE LIKE "
    "'11180147%'  OR P.CODRE LIKE '11180148%' OR P.CODRE LIKE '11180232%' OR P.CODRE LIKE '11180234%'  OR P.CODRE "
    "LIKE '11180235%' OR P.CODRE LIKE '11180236%' OR P.CODRE LIKE '11180237%'  OR P.CODRE LIKE '11180238%')";
const char *const kFederais = "((P.CODRE LIKE '17180121%') OR (P.CODRE LIKE '17180151%') OR (P.CODRE LIKE '171806%'))";
const char *const kEstaduais =
    "((P.CODRE LIKE '17280111%') OR (P.CODRE LIKE '17280121%') OR (P.CODRE LIKE '17280131%'))";
// Without a % LIKE needs the whole code to be equal: 172801110001 matches kEstaduais but not this
// term.
const char *const kEstaduaisExatos =
    "((P.CODRE LIKE '17280111') OR (P.CODRE LIKE '17280121') OR (P.CODRE LIKE '17280131'))";

// A null IE makes the comparison unknown, so such a line is not counted.
const char *const kTipo = "(P.IE <= 32)";

// The WHERE text of most passes: accounts, codes, the end date and the entry type, with the
// blanks each one has.
CondicaoFixa where(const char *contas, const char *antesCodigos, const char *codigos, const char *antesData = " AND ",
                   const char *fim = " ")
{
    // Each term carries the connector written before it, the field it tests and the test itself.
    // FIM holds the place of the end date, because these conditions are built once as constants,
    // before a run's date is known.
    return {{{" WHERE ", Conta, contas}, {antesCodigos, Receita, codigos}, {antesData, Data, FIM}, {" AND ", TipoLancamento, kTipo}},
            fim};
}

// The conditions are positional: initial forecast, updated forecast, collections, deductions.
// Swapping two of them would still compile and would put amounts in the wrong column.
struct SecaoQ1
{
    int seq;
    WheresReceita wheres;
};

// Entries are found by seq, so their order here does not matter. The code lists of the five
// sections do not overlap, and a code added to one must not be matched by another, because the
// detail key holds no SEQ. The updated forecast of section 41 is written out because it has a
// second account term after the date, which where() cannot express.
const SecaoQ1 kSecoes[] = {
    {4,
     {where(kPrevisaoInicial, "  AND ", kImpostos), where(kPrevisaoAtualizada, " AND ", kImpostos),
      where(kArrecadacao, "  AND ", kImpostosArrecadados), where(kDeducoes, "  AND ", kImpostosArrecadados)}},
    {11,
     {where(kPrevisaoInicial, "  AND ", kDividaAtiva), where(kPrevisaoAtualizada, "  AND ", kDividaAtiva),
      where(kArrecadacao, "  AND ", kDividaAtiva), where(kDeducoesOuMinusculo, "  AND ", kDividaAtiva)}},
    {21,
     {where(kPrevisaoInicial, " AND  ", kJurosEMultas, "  AND ", ""),
      where(kPrevisaoAtualizada, "  AND  ", kJurosEMultas, "  AND "),
      where(kArrecadacaoMaiusculas, " AND  ", kJurosEMultas, "  AND "),
      where(kDeducoesMaiusculas, " AND  ", kJurosEMultas, "  AND ")}},
    {32,
     {where(kPrevisaoInicialSem521210301, "  AND ", kFederais, " AND ", ""),
      where(kPrevisaoAtualizadaCom521210301, " AND ", kFederais), where(kArrecadacaoMaiusculas, " AND ", kFederais),
      where(kDeducoesMaiusculas, " AND ", kFederais)}},
    {41,
     {where(kPrevisaoInicial, " AND ", kEstaduais),
      {{{" WHERE ", Conta, kPrevisaoAtualizada},
        {"  AND ", Receita, kEstaduais},
        {" AND ", Data, FIM},
        {" AND ", Conta, "(P.BALCO NOT LIKE '29113%')"},
        {" AND ", TipoLancamento, kTipo}},
       " "},
      where(kArrecadacaoMaiusculas, " AND ", kEstaduaisExatos), where(kDeducoesMaiusculas, " AND ", kEstaduais)}},
};

const SecaoQ1 &secao(int seq)
{
    for (const SecaoQ1 &s : kSecoes)
        if (s.seq == seq)
            return s;
    // Reaching this point is undefined behaviour in a release build, so every Secao step in
    // kEtapas needs an entry in kSecoes with the same seq.
    Q_UNREACHABLE();
}

using Operacao = EtapaQuadro::Tipo;

struct Etapa
{
    Operacao operacao;
    // A subtotal names the row of an earlier heading, which is where its sums go.
    int seq;
    // Null for a section, whose step in Descricao does not read it.
    const char *texto; // title, or the subtotal's expression
};

// Sets detail titles four blanks deeper than the innermost headings, which start with seven.
const QString kPrefixoDetalhe = QStringLiteral("           "); // eleven blanks

// Order matters: a subtotal has to come after the rows it adds. Row 3 is titled first, section 4
// then produces its detail rows, and "4+" fills row 3; only when 3, 10 and 20 are done can
// "3+10+20+" fill row 2, and row 50 closes with 2 and 30. The numbers also set the printed order,
// since the table is indexed by SEQ.
const Etapa kEtapas[] = {
    {Operacao::Cabecalho, 1, "A) RECEITAS TOTAIS DE IMPOSTOS E TRANSFERÊNCIAS"},
    {Operacao::Cabecalho, 2, "    PROPRIOS"},
    {Operacao::Cabecalho, 3, "       IMPOSTOS"},
    {Operacao::Secao, 4, nullptr},
    {Operacao::Subtotal, 3, "4+"},
    {Operacao::Cabecalho, 10, "       DÍVIDA ATIVA DE IMPOSTOS"},
    {Operacao::Secao, 11, nullptr},
    {Operacao::Subtotal, 10, "11+"},
    {Operacao::Cabecalho, 20, "       JUROS E MULTAS DE IMPOSTOS E DE DÍVIDA ATIVA DE IMPOSTOS"},
    {Operacao::Secao, 21, nullptr},
    {Operacao::Subtotal, 20, "21+"},
    {Operacao::Subtotal, 2, "3+10+20+"},
    {Operacao::Cabecalho, 30, "    TRANSFERÊNCIAS"},
    {Operacao::Cabecalho, 31, "       FEDERAIS"},
    {Operacao::Secao, 32, nullptr},
    {Operacao::Subtotal, 31, "32+"},
    {Operacao::Cabecalho, 40, "       ESTADUAIS"},
    {Operacao::Secao, 41, nullptr},
    {Operacao::Subtotal, 40, "41+"},
    {Operacao::Subtotal, 30, "31+40+"},
    {Operacao::Cabecalho, 50, "TOTAL DE RECEITAS"},
    {Operacao::Subtotal, 50, "2+30+"},
};

} // namespace

FormatoLinhas TEnsinoQ1::FormatoDetalhe()
{
    FormatoLinhas f;
    // SEQ is left out of the match key, so one code met in two sections would match a single row.
    f.chave = QStringLiteral("QUADRO;RECEITA");
    // Supplies the key parts after QUADRO, in the key's order; here RECEITA is matched against the
    // statement's CODRE.
    f.colunasChaveConsulta = {QStringLiteral("CODRE")};
    f.colunasValor = {QStringLiteral("PREV_INICIAL"), QStringLiteral("PREV_ATUAL"), QStringLiteral("ACUMULADO")};
    f.copias = {{QStringLiteral("RECEITA"), QStringLiteral("CODRE")}};
    f.colunasTitulo = {QStringLiteral("CODRE"), QStringLiteral("NOMRE")};
    // `textos` follows the order of colunasTitulo, so reordering that list would swap code and
    // name. Code 11130311 gives eleven blanks, then "11130311 - " and its NOMRE.
    f.titulo = [](const Secao &secao, const QStringList &textos) {
        return secao.titulo + textos[0] + QStringLiteral(" - ") + textos[1];
    };
    f.colunaCodigoReceita = QStringLiteral("CODRE");
    f.colunaNomeReceita = QStringLiteral("NOMRE");
    return f;
}

void TEnsinoQ1::DefineColunas(mem::MemTable &CDS)
{
    // A table used for an earlier run keeps its columns, so a new column is not added to one that
    // already has definitions.
    if (!CDS.hasDefinitions())
        CDS.define({{QStringLiteral("QUADRO"), mem::ColumnType::Integer},
                    {QStringLiteral("SEQ"), mem::ColumnType::Integer},
                    {QStringLiteral("RECEITA"), mem::ColumnType::Text, 20}, // all of CODRE
                    {QStringLiteral("TITULO"), mem::ColumnType::Text, 255},
                    {QStringLiteral("PREV_INICIAL"), mem::ColumnType::Money},
                    {QStringLiteral("PREV_ATUAL"), mem::ColumnType::Money},
                    {QStringLiteral("ACUMULADO"), mem::ColumnType::Money}});
}

DescricaoQuadro TEnsinoQ1::Descricao(const QString &dataFimSQL)
{
    // The index has SEQ between QUADRO and RECEITA, which the match key lacks: it puts each detail
    // row under its heading.
    DescricaoQuadro d{FormatoDetalhe(), {}, QStringLiteral("QUADRO;SEQ;RECEITA")};
    for (const Etapa &etapa : kEtapas) {
        switch (etapa.operacao) {
        case Operacao::Cabecalho:
            // The leading 1 is the QUADRO value shared by all rows. The titles hold accented
            // letters, hence the UTF-8 conversion.
            d.etapas.push_back({EtapaQuadro::Tipo::Cabecalho, {1, etapa.seq, QString::fromUtf8(etapa.texto)}, {}, {}});
            break;
        case Operacao::Secao:
            d.etapas.push_back({EtapaQuadro::Tipo::Secao, {1, etapa.seq, kPrefixoDetalhe},
                                PassosReceita(kForma, secao(etapa.seq).wheres, dataFimSQL), {}});
            break;
        case Operacao::Subtotal:
            // The title stays empty because the heading with the same seq has already given one.
            d.etapas.push_back({EtapaQuadro::Tipo::Subtotal, {1, etapa.seq, {}}, {}, QString::fromUtf8(etapa.texto)});
            break;
        }
    }
    return d;
}

void TEnsinoQ1::GeraQuadro(mem::MemTable &CDS, ContextoExecucao &contexto)
{
    // Comes first because the builder needs the columns to exist.
    DefineColunas(CDS);
    MontaQuadro(CDS, Descricao(contexto.dataFimSQL()), contexto);
}
