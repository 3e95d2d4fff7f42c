/*
 * Supplies the fixed reference data of the demo: revenues with their shares, budget lines,
 * commitments carried over, and the name tables for the codes they use. The lists are
 * function-local statics handed out by const reference, and other code keeps pointers and
 * references into them. They also depend on each other by code: carried commitments name a ficha,
 * budget lines name subfunctions and categories, and revenueTable() derives its rows from
 * revenues(). A code changed in one list therefore has to be followed through the others.
 */
#include "DemoCatalog.h"

#include <map>

namespace demo::catalog {
namespace {

// Lets the tables be written in whole reais while the amounts are kept in cents: reais(12'000'000)
// is 1,200,000,000. The 64-bit type is needed, because 45,000,000 reais already make 4,500,000,000
// cents, beyond a 32-bit int.
constexpr qint64 reais(qint64 value)
{
    return value * 100;
}

Earmark earmark(const char *fongrupo, const char *vingrupo, const char *vincodigo = "000")
{
    return {QString::fromUtf8(fongrupo), QString::fromUtf8(vingrupo), QString::fromUtf8(vincodigo)};
}

// Own revenues reach the general account, education's 25% and health's 15%.
std::vector<RevenueShare> ownRevenueShares()
{
    // The percentages must add up to 100, because the yearly forecast is split by them: 4,000,000
    // reais become 2,400,000, 1,000,000 and 600,000. The order counts too, as CoverageList takes
    // the first share, 01/110, for its deductions and forecast changes on these revenues.
    return {{earmark("01", "110"), 60}, {earmark("01", "220"), 25}, {earmark("01", "310"), 15}};
}

// A single share of 100 percent, so that revenues which are not divided go through the same loops
// over shares as the others.
std::vector<RevenueShare> generalShare()
{
    return {{earmark("01", "110"), 100}};
}

} // namespace

// Built on the first call and kept until the program ends. CoverageList holds references to single
// revenues across many calls, so the list must stay static and unchanged; returning it by value
// would leave those references dangling.
const std::vector<Revenue> &revenues()
{
    // The true/false column decides which revenues also get a FUNDEB forecast; six rows have it
    // set. Shares add up to 100 in every row, including those written out in place, such as 50 +
    // 15 + 15 + 10 + 10. CoverageList finds several rows by code (11180111, 11180231, 17180121,
    // 17280111, 17280121, 171803, 17280311, 132101) and has no fallback if one is missing. 171803
    // also needs two shares, since its first and last are used for different entries.
    static const std::vector<Revenue> list = {
        // Taxes
        {"11130311", "IRRF – Rendimentos do Trabalho", reais(4'000'000), 12, false, ownRevenueShares()},
        {"11130341", "IRRF – Outros Rendimentos", reais(800'000), 6, false, ownRevenueShares()},
        {"11180111", "IPTU – Principal", reais(12'000'000), 40, false, ownRevenueShares()},
        {"11180141", "ITBI – Principal", reais(3'000'000), 15, false, ownRevenueShares()},
        {"11180231", "ISSQN – Principal", reais(15'000'000), 40, false, ownRevenueShares()},
        // Tax debt
        {"11130313", "IRRF – Rendimentos do Trabalho – Dívida Ativa", reais(10'000), 1, false, ownRevenueShares()},
        {"11180113", "IPTU – Dívida Ativa", reais(2'500'000), 15, false, ownRevenueShares()},
        {"11180119", "IPTU – Dívida Ativa – Parcelamentos", reais(400'000), 4, false, ownRevenueShares()},
        {"11180233", "ISSQN – Dívida Ativa", reais(1'200'000), 8, false, ownRevenueShares()},
        // Interest and fines
        {"11180112", "IPTU – Multas e Juros de Mora", reais(300'000), 8, false, ownRevenueShares()},
        {"11180114", "IPTU – Multas e Juros da Dívida Ativa", reais(400'000), 8, false, ownRevenueShares()},
        {"11180142", "ITBI – Multas e Juros de Mora", reais(20'000), 2, false, ownRevenueShares()},
        {"11180232", "ISSQN – Multas e Juros de Mora", reais(150'000), 6, false, ownRevenueShares()},
        // Federal transfers
        {"17180121", "Cota-Parte do FPM – Cota Mensal", reais(40'000'000), 6, true, ownRevenueShares()},
        {"17180131", "Cota-Parte do FPM – 1% Dezembro", reais(1'500'000), 1, false, ownRevenueShares()},
        {"17180151", "Cota-Parte do ITR", reais(200'000), 2, true, ownRevenueShares()},
        {"171806", "Transferência do ICMS – Desoneração – LC 87/96", reais(300'000), 2, true, ownRevenueShares()},
        // State transfers
        {"17280111", "Cota-Parte do ICMS", reais(45'000'000), 8, true, ownRevenueShares()},
        {"17280121", "Cota-Parte do IPVA", reais(10'000'000), 6, true, ownRevenueShares()},
        {"17280131", "Cota-Parte do IPI – Exportação", reais(400'000), 2, true, ownRevenueShares()},
        {"17280141", "Cota-Parte da CIDE – Combustíveis", reais(100'000), 2, false, generalShare()},
        // Other revenues, outside the base of calculation
        {"11210111", "Taxa de Fiscalização de Localização e Funcionamento", reais(500'000), 6, false, generalShare()},
        {"12180311", "Contribuição para o Custeio da Iluminação Pública", reais(3'000'000), 10, false, generalShare()},
        {"19110111", "Multas Previstas em Legislação Específica", reais(50'000), 3, false, generalShare()},
        {"17189911", "Outras Transferências da União", reais(200'000), 2, false, generalShare()},
        // Health and other earmarked revenues
        {"171803", "Transferências de Recursos do SUS – União", reais(25'000'000), 12, false,
         {{earmark("05", "312"), 40}, {earmark("05", "351"), 60}}},
        {"17280311", "Transferências de Recursos do SUS – Estado", reais(5'000'000), 6, false,
         {{earmark("02", "300"), 80}, {earmark("02", "361"), 20}}},
        {"17181011", "Convênios da União – Saúde", reais(1'000'000), 2, false, {{earmark("05", "300"), 100}}},
        {"24180331", "Transferências do SUS – Investimentos", reais(800'000), 2, false,
         {{earmark("05", "312"), 70}, {earmark("05", "312", "005"), 30}}},
        {"16380111", "Serviços de Saúde", reais(200'000), 4, false, {{earmark("01", "300"), 100}}},
        {"132101", "Remuneração de Depósitos Bancários", reais(1'500'000), 12, false,
         {{earmark("01", "110"), 50},
          {earmark("01", "310"), 15},
          {earmark("05", "312"), 15},
          {earmark("02", "300"), 10},
          {earmark("06", "300"), 10}}},
        {"13210111", "Remuneração de Aplicações – Recursos do SUS", reais(300'000), 6, false,
         {{earmark("05", "351"), 100}}},
        {"21180121", "Operações de Crédito Internas – Saúde", reais(2'000'000), 1, false, {{earmark("07", "300"), 100}}},
        {"171804", "Transferências do Fundo Nacional de Assistência Social", reais(900'000), 4, false,
         {{earmark("05", "500"), 100}}},
    };
    // Codes come with six or eight digits and are kept as written. 132101 and 13210111 are
    // separate revenues, and they remain separate once separatedRevenueCode() has padded them.
    return list;
}

// Classifications store the address of a line from this list, so its elements must never move or
// be destroyed while events or commitments are in use. The static const vector ensures this until
// the program ends.
const std::vector<BudgetLine> &budgetLines()
{
    // The first column is the ficha, by which lines are found, so it must be unique. Renumbering
    // has side effects: multiples of three also carry codes on the entry, ficha 17 goes without
    // its budget line, and CoverageList and carriedCommitments() name some lines by number. Within
    // a row, the dotted program code starts with the function and subfunction, and the two-digit
    // column repeats the third part of the category: 3.3.71.70.00 goes with "71".
    static const std::vector<BudgetLine> list = {
        {1, "10", "301", "3.1.90.11.00", "90", "10.301.0010.2001", earmark("01", "310"), reais(18'000'000),
         {"3.1.90.11.00", "3.1.90.11.01"}},
        {2, "10", "301", "3.1.90.13.00", "90", "10.301.0010.2001", earmark("01", "310"), reais(4'000'000),
         {"3.1.90.13.00", "3.1.90.13.02"}},
        {3, "10", "301", "3.3.90.30.00", "90", "10.301.0010.2002", earmark("05", "312"), reais(2'500'000),
         {"3.3.90.30.00", "3.3.90.30.09"}},
        {4, "10", "301", "3.3.90.39.00", "90", "10.301.0010.2002", earmark("01", "310"), reais(6'000'000),
         {"3.3.90.39.00", "3.3.90.39.05", "3.3.90.39.99"}},
        {5, "10", "301", "3.3.90.39.00", "90", "10.301.0010.2003", earmark("03", "310"), reais(800'000),
         {"3.3.90.39.00"}},
        {6, "10", "302", "3.3.90.39.00", "90", "10.302.0011.2004", earmark("05", "351"), reais(12'000'000),
         {"3.3.90.39.00", "3.3.90.39.05"}},
        {7, "10", "302", "3.3.71.70.00", "71", "10.302.0011.2005", earmark("01", "310"), reais(1'500'000),
         {"3.3.71.70.00"}},
        {8, "10", "302", "3.3.73.41.00", "73", "10.302.0011.2005", earmark("02", "300"), reais(600'000),
         {"3.3.73.41.00"}},
        {9, "10", "302", "3.3.74.41.00", "74", "10.302.0011.2005", earmark("01", "310"), reais(400'000),
         {"3.3.74.41.00"}},
        {10, "10", "302", "4.4.90.52.00", "90", "10.302.0011.1001", earmark("02", "300", "001"), reais(1'200'000),
         {"4.4.90.52.00"}},
        {11, "10", "302", "3.3.90.47.00", "90", "10.302.0011.2004", earmark("01", "310"), reais(300'000),
         {"3.3.90.47.12", "3.3.90.47.10"}},
        {12, "10", "302", "3.3.90.39.00", "90", "10.302.0011.2004", earmark("06", "300"), reais(500'000),
         {"3.3.90.39.00"}},
        {13, "10", "302", "3.3.90.39.00", "90", "10.302.0011.2004", earmark("01", "351"), reais(2'000'000),
         {"3.3.90.39.00"}},
        {14, "10", "302", "4.4.90.51.00", "90", "10.302.0011.1002", earmark("07", "300"), reais(2'000'000),
         {"4.4.90.51.00"}},
        {15, "10", "303", "3.3.90.32.00", "90", "10.303.0012.2006", earmark("01", "310"), reais(3'000'000),
         {"3.3.90.32.00"}},
        {16, "10", "303", "3.3.90.30.00", "90", "10.303.0012.2006", earmark("05", "351"), reais(1'000'000),
         {"3.3.90.30.09"}},
        {17, "10", "304", "3.3.90.39.00", "90", "10.304.0013.2007", earmark("05", "312"), reais(700'000),
         {"3.3.90.39.00"}},
        {18, "10", "305", "3.3.90.30.00", "90", "10.305.0013.2008", earmark("05", "312"), reais(900'000),
         {"3.3.90.30.00"}},
        {19, "10", "306", "3.3.90.32.00", "90", "10.306.0014.2009", earmark("01", "311"), reais(500'000),
         {"3.3.90.32.00"}},
        {20, "10", "122", "3.1.90.11.00", "90", "10.122.0001.2010", earmark("01", "310"), reais(5'000'000),
         {"3.1.90.11.00"}},
        {21, "10", "122", "3.1.91.13.00", "91", "10.122.0001.2010", earmark("01", "310"), reais(1'200'000),
         {"3.1.91.13.10", "3.1.91.13.99"}},
        {22, "10", "122", "3.3.91.39.00", "91", "10.122.0001.2011", earmark("01", "310"), reais(300'000),
         {"3.3.91.39.00"}},
        {23, "10", "122", "3.1.90.01.00", "90", "10.122.0001.2010", earmark("01", "310"), reais(2'000'000),
         {"3.1.90.01.07"}},
        {24, "10", "122", "3.1.90.03.00", "90", "10.122.0001.2010", earmark("01", "310"), reais(900'000),
         {"3.1.90.03.01"}},
        {25, "10", "122", "3.1.90.91.00", "90", "10.122.0001.2012", earmark("01", "310"), reais(200'000),
         {"3.1.90.91.15", "3.1.90.91.09", "3.1.90.91.47", "3.1.90.91.99"}},
        {26, "10", "122", "3.1.90.94.00", "90", "10.122.0001.2012", earmark("01", "310"), reais(150'000),
         {"3.1.90.94.03"}},
        {27, "10", "122", "3.1.91.92.00", "91", "10.122.0001.2012", earmark("01", "310"), reais(100'000),
         {"3.1.91.92.06", "3.1.91.92.99"}},
        {28, "10", "122", "3.1.91.91.00", "91", "10.122.0001.2012", earmark("01", "310"), reais(100'000),
         {"3.1.91.91.10"}},
        {29, "10", "331", "3.3.90.46.00", "90", "10.331.0001.2013", earmark("01", "310"), reais(800'000),
         {"3.3.90.46.00"}},
        {30, "10", "128", "3.3.90.39.00", "90", "10.128.0001.2014", {"01", "", ""}, reais(150'000),
         {"3.3.90.39.00"}},
        {31, "10", "126", "3.3.90.39.00", "90", "10.126.0001.2015", earmark("01", "000"), reais(300'000),
         {"3.3.90.39.00"}},
        {32, "10", "365", "3.3.90.30.00", "90", "10.365.0015.2016", earmark("01", "310"), reais(100'000),
         {"3.3.90.30.00"}},
        {33, "12", "361", "3.1.90.11.00", "90", "12.361.0020.2020", earmark("01", "220"), reais(25'000'000),
         {"3.1.90.11.00"}},
        {34, "12", "365", "3.3.90.39.00", "90", "12.365.0021.2021", earmark("01", "220"), reais(4'000'000),
         {"3.3.90.39.00"}},
        {35, "04", "122", "3.3.90.39.00", "90", "04.122.0002.2030", earmark("01", "110"), reais(8'000'000),
         {"3.3.90.39.00"}},
        {36, "08", "244", "3.3.50.43.00", "50", "08.244.0030.2040", earmark("01", "110"), reais(1'000'000),
         {"3.3.50.43.00"}},
    };
    return list;
}

// Each row becomes one inscription on the first working day plus three later entries: a
// liquidation, a move into liquidation and a payment.
const std::vector<CarriedCommitment> &carriedCommitments()
{
    // The third column is the optional ficha. Where it is set, it must match a line of
    // budgetLines(), because the lookup in CommitmentBook::carryOver() expects to find one;
    // std::nullopt gives a commitment with no budget line behind it. The earmark is taken from
    // this row, not from the budget line.
    static const std::vector<CarriedCommitment> list = {
        {"10.302.0011.2004", "3.3.90.39.00", 6, earmark("05", "351"), reais(420'000), reais(180'000)},
        {"10.301.0010.2002", "3.3.90.30.00", std::nullopt, earmark("01", "310"), reais(95'000), reais(60'000)},
        {"10.303.0012.2006", "3.3.90.32.00", 15, earmark("01", "310"), reais(150'000), reais(75'000)},
        {"12.361.0020.2020", "3.3.90.39.00", 34, earmark("01", "220"), reais(210'000), reais(130'000)},
    };
    return list;
}

const std::vector<CodeName> &sourceGroups()
{
    // Names for the first part of an earmark. Groups 04 and 08 are named although no revenue,
    // budget line or carried commitment in this catalog uses them.
    static const std::vector<CodeName> list = {
        {"01", "TESOURO"},
        {"02", "TRANSFERÊNCIAS E CONVÊNIOS ESTADUAIS-VINCULADOS"},
        {"03", "RECURSOS PRÓPRIOS DE FUNDOS ESPECIAIS DE DESPESA-VINCULADOS"},
        {"04", "RECURSOS PRÓPRIOS DA ADMINISTRAÇÃO INDIRETA"},
        {"05", "TRANSFERÊNCIAS E CONVÊNIOS FEDERAIS-VINCULADOS"},
        {"06", "OUTRAS FONTES DE RECURSOS"},
        {"07", "OPERAÇÕES DE CRÉDITO"},
        {"08", "EMENDAS PARLAMENTARES INDIVIDUAIS"},
    };
    return list;
}

// 312/005 is left without a name on purpose: lines may carry earmarks the table does not know.
const std::vector<EarmarkName> &earmarks()
{
    // The key is vingrupo plus vincodigo, without the source group, so the one row 310/000 names
    // both 01/310 and 03/310. The second column matters: 300/000 and 300/001 have names of their
    // own.
    static const std::vector<EarmarkName> list = {
        {"000", "000", "Sem vinculação"},
        {"110", "000", "Geral"},
        {"220", "000", "Ensino – Recursos Próprios"},
        {"300", "000", "Saúde – Geral"},
        {"300", "001", "Saúde – Convênios para Equipamentos"},
        {"310", "000", "Saúde – Recursos Próprios"},
        {"311", "000", "Saúde – Recursos Próprios acima do Mínimo"},
        {"312", "000", "Saúde – Atenção Primária"},
        {"351", "000", "Saúde – Média e Alta Complexidade"},
        {"361", "000", "Saúde – Assistência Farmacêutica"},
        {"500", "000", "Assistência Social – Geral"},
    };
    return list;
}

// Covers each subfunction used in budgetLines(). A budget line with a new subfunction needs a row
// here as well, or its code has no name in this table.
const std::vector<CodeName> &subfunctions()
{
    static const std::vector<CodeName> list = {
        {"122", "Administração Geral"},
        {"126", "Tecnologia da Informação"},
        {"128", "Formação de Recursos Humanos"},
        {"244", "Assistência Comunitária"},
        {"301", "Atenção Básica"},
        {"302", "Assistência Hospitalar e Ambulatorial"},
        {"303", "Suporte Profilático e Terapêutico"},
        {"304", "Vigilância Sanitária"},
        {"305", "Vigilância Epidemiológica"},
        {"306", "Alimentação e Nutrição"},
        {"331", "Proteção e Benefícios ao Trabalhador"},
        {"361", "Ensino Fundamental"},
        {"365", "Educação Infantil"},
    };
    return list;
}

// 3.3.90.39.99 is left without a name on purpose.
const std::vector<CodeName> &categories()
{
    // Holds the budget lines' own categories as well as the more detailed ones used by their
    // commitments, so 3.1.90.01.00 and 3.1.90.01.07 both appear. Rows are in ascending order of
    // code, which makes a gap easier to spot when one is added.
    static const std::vector<CodeName> list = {
        {"3.1.90.01.00", "Aposentadorias, Reserva Remunerada e Reformas"},
        {"3.1.90.01.07", "Proventos – Pessoal Civil"},
        {"3.1.90.03.00", "Pensões"},
        {"3.1.90.03.01", "Pensões – Pessoal Civil"},
        {"3.1.90.11.00", "Vencimentos e Vantagens Fixas – Pessoal Civil"},
        {"3.1.90.11.01", "Vencimentos e Salários"},
        {"3.1.90.13.00", "Obrigações Patronais"},
        {"3.1.90.13.02", "FGTS"},
        {"3.1.90.91.00", "Sentenças Judiciais"},
        {"3.1.90.91.09", "Sentenças Judiciais – Pessoal Ativo"},
        {"3.1.90.91.15", "Sentenças Judiciais – Precatórios de Pessoal"},
        {"3.1.90.91.47", "Sentenças Judiciais – Pensionistas"},
        {"3.1.90.91.99", "Outras Sentenças Judiciais"},
        {"3.1.90.94.00", "Indenizações e Restituições Trabalhistas"},
        {"3.1.90.94.03", "Férias Indenizadas de Inativos"},
        {"3.1.91.13.00", "Obrigações Patronais – Intra-Orçamentárias"},
        {"3.1.91.13.10", "Contribuição Patronal ao RPPS"},
        {"3.1.91.13.99", "Outras Obrigações Patronais – Intra"},
        {"3.1.91.91.00", "Sentenças Judiciais – Intra-Orçamentárias"},
        {"3.1.91.91.10", "Sentenças Judiciais – Inativos – Intra"},
        {"3.1.91.92.00", "Despesas de Exercícios Anteriores – Intra"},
        {"3.1.91.92.06", "Aposentadorias de Exercícios Anteriores – Intra"},
        {"3.1.91.92.99", "Outras Despesas de Exercícios Anteriores – Intra"},
        {"3.3.50.43.00", "Subvenções Sociais"},
        {"3.3.71.70.00", "Rateio pela Participação em Consórcio Público"},
        {"3.3.73.41.00", "Contribuições – Consórcios – LC 141/2012"},
        {"3.3.74.41.00", "Contribuições – Consórcios – LC 141/2012, § 3º"},
        {"3.3.90.30.00", "Material de Consumo"},
        {"3.3.90.30.09", "Material Farmacológico"},
        {"3.3.90.32.00", "Material, Bem ou Serviço para Distribuição Gratuita"},
        {"3.3.90.39.00", "Outros Serviços de Terceiros – Pessoa Jurídica"},
        {"3.3.90.39.05", "Serviços Técnicos Profissionais"},
        {"3.3.90.46.00", "Auxílio-Alimentação"},
        {"3.3.90.47.00", "Obrigações Tributárias e Contributivas"},
        {"3.3.90.47.10", "Taxas"},
        {"3.3.90.47.12", "Contribuição para o PIS/PASEP"},
        {"3.3.91.39.00", "Outros Serviços de Terceiros – PJ – Intra"},
        {"4.4.90.51.00", "Obras e Instalações"},
        {"4.4.90.52.00", "Equipamentos e Material Permanente"},
    };
    return list;
}

// Expects digits only, because the slices are cut by position and a dot in the input would shift
// them. "11180111" becomes "1118.01.11.00", and the shorter "171806" becomes "1718.06.00.00".
QString separatedRevenueCode(const QString &digits)
{
    // Pads with zeros on the right, since the leading digits are the ones that place a code in the
    // plan. The last argument also cuts anything beyond ten characters, so the slices below fit
    // exactly.
    const QString padded = digits.leftJustified(10, QLatin1Char('0'), true);
    return QStringLiteral("%1.%2.%3.%4").arg(padded.mid(0, 4), padded.mid(4, 2), padded.mid(6, 2), padded.mid(8, 2));
}

// Builds a new vector on each call, unlike the lists above: six headings followed by one row for
// each of the 34 revenues, 40 in all. A revenue added to revenues() gets its row here without
// further changes.
std::vector<RevenueTableRow> revenueTable()
{
    // Headings of the revenue plan, with no journal line of their own.
    std::vector<RevenueTableRow> rows = {
        {"1000.00.00.00", "Receitas Correntes", {}},
        {"1100.00.00.00", "Impostos, Taxas e Contribuições de Melhoria", {}},
        {"1700.00.00.00", "Transferências Correntes", {}},
        {"1718.00.00.00", "Transferências da União e de suas Entidades", {}},
        {"1728.00.00.00", "Transferências dos Estados e de suas Entidades", {}},
        {"2000.00.00.00", "Receitas de Capital", {}},
    };
    // CODRENUMERO as an older version of the suite left it: mostly empty, one in a shorter form
    // and one pointing at another code, so only the rebuild makes the names line up.
    const std::map<QString, QString> leftOver = {{"1718.06.00.00", "17180600"}, {"1321.01.00.00", "1718030000"}};
    // Rows follow the order of revenues(), so the table as a whole is not sorted by code.
    for (const Revenue &revenue : revenues()) {
        const QString codre = separatedRevenueCode(revenue.code);
        // Looked up by the dotted form, so the keys of leftOver must be spelled as
        // separatedRevenueCode() writes them; a key that matches no revenue is passed over
        // silently. Both present keys match, through 171806 and 132101.
        const auto stale = leftOver.find(codre);
        // Revenues without a leftover get a null QString. The two exceptions receive "17180600",
        // with eight digits instead of ten, and "1718030000", which is the padded code of revenue
        // 171803 placed on the row of 132101.
        rows.push_back({codre, revenue.name, stale == leftOver.end() ? QString() : stale->second});
    }
    return rows;
}

} // namespace demo::catalog
