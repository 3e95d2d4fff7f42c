#include "TEnsinoQ2.h"

#include "MontaLinhasReceita.h"

#include <array>

namespace {

#define Q2_JOINS                                                                                                     \
    "FROM CONDIA_TCE P LEFT JOIN FONGRUPO F ON F.FONGRUPO  = P.FONGRUPO LEFT JOIN VINCODIGO V ON V.VINGRUPO = "      \
    "P.VINGRUPO AND V.VINCODIGO = P.VINCODIGO LEFT JOIN RECTAB R ON R.CODRENUMERO = (P.CODRE||'0000') "

const CabecasReceita kCabecas = {
    "P.FONGRUPO, F.FONGRUPODESC, P.VINGRUPO, P.VINCODIGO, V.VINCODIGONOME, P.CODRE, R.NOMRE",
    "CAST(COALESCE(SUM(P.DEBIT)-SUM(P.CREDI),0) AS NUMERIC(14,2))",
    "CAST(COALESCE(SUM(P.DEBIT)-SUM(P.CREDI),0) AS NUMERIC(14,2))",
    "CAST(COALESCE(SUM(P.CREDI)-SUM(P.DEBIT),0) AS NUMERIC(14,2))",
    Q2_JOINS,
    "GROUP BY P.FONGRUPO, F.FONGRUPODESC, P.VINGRUPO, P.VINCODIGO, V.VINCODIGONOME, P.CODRE, R.NOMRE "
    "ORDER BY P.FONGRUPO, F.FONGRUPODESC, P.VINGRUPO, P.VINCODIGO, V.VINCODIGONOME, P.CODRE, R.NOMRE",
    "ATUALIZADO",
};

#undef Q2_JOINS

// Pieces of the WHERE texts, joined as they stand.
#define LISTA_CODIGOS                                                                                                \
    " AND ((P.CODRE LIKE '1638%') OR (P.CODRE LIKE '171803%') OR (P.CODRE LIKE '171804%') OR (P.CODRE LIKE "        \
    "'17181011%') OR (P.CODRE LIKE '17280311%') "                                                                    \
    " OR (P.CODRE LIKE '17281011%') OR (P.CODRE LIKE '17380111%') OR (P.CODRE LIKE '17381011%') OR (P.CODRE LIKE "   \
    "'17480111%') OR (P.CODRE LIKE '21180121%') "                                                                    \
    " OR (P.CODRE LIKE '21280121%') OR (P.CODRE LIKE '24180331%') OR (P.CODRE LIKE '241804%') OR (P.CODRE LIKE "     \
    "'24181011%') OR (P.CODRE LIKE '24280311%') "                                                                    \
    " OR (P.CODRE LIKE '24281011%') OR (P.CODRE LIKE '24381011%') OR (P.CODRE LIKE '24480111%') OR (P.CODRE LIKE "   \
    "'24680111%') OR (P.CODRE LIKE '24780111%'))"
#define PREVISAO_DEPOIS(conta)                                                                                       \
    ") " conta LISTA_CODIGOS " AND  (P.VINGRUPO LIKE '3%') "                                                        \
    " AND  (P.FONGRUPO IN ('02','05')) AND (P.IE <= 32) "
#define ARRECADACAO_DEPOIS(conta)                                                                                    \
    ") " conta " AND  ((P.VINGRUPO LIKE '3%') AND ((P.VINGRUPO NOT LIKE '310%') AND (P.VINGRUPO NOT LIKE '311%') "   \
               "AND (P.VINGRUPO NOT LIKE '351%') AND (P.VINGRUPO NOT LIKE '361%'))) "                                \
               " AND  (P.CODRE NOT LIKE '1321%') "                                                                   \
               " AND  (NOT P.FONGRUPO IN ('06','07')) AND (P.IE <= 32) "

struct SecaoQ2
{
    int seq;
    const char *titulo;
    std::array<TextoWhere, 4> wheres; // initial forecast, updated forecast, collected, deductions
};

const SecaoQ2 kSecoes[] = {
    {1,
     "RECEITAS VINCULADAS",
     {{
         {"WHERE      (P.DATAE <= ", PREVISAO_DEPOIS(" AND (P.BALCO LIKE '5211%') ")},
         {"WHERE      (P.DATAE <= ", PREVISAO_DEPOIS(" AND (P.BALCO LIKE '521%') ")},
         {"WHERE (P.DATAE <= ", ARRECADACAO_DEPOIS(" AND  (P.BALCO LIKE '621200000')")},
         {"WHERE (P.DATAE <= ",
          ARRECADACAO_DEPOIS(" AND  ((P.BALCO LIKE '621320000') OR (P.BALCO LIKE '621390000')) ")},
     }}},
    {2,
     "APLICAÇÕES FINANCEIRAS",
     {{
         {"WHERE (P.DATAE <= ", ") AND (P.BALCO LIKE '5211%') AND (P.FONGRUPO IN ('02','05')) AND (P.CODRE LIKE "
                                "'1321%') AND (P.VINGRUPO LIKE '3%') AND (P.IE <= 32) "},
         {"WHERE (P.DATAE <= ", ") AND (P.BALCO LIKE '521%') AND (P.FONGRUPO IN ('02','05')) AND (P.CODRE LIKE "
                                "'1321%') AND (P.VINGRUPO LIKE '3%') AND (P.IE <= 32) "},
         {"WHERE (P.DATAE <= ", ") AND (NOT P.FONGRUPO IN ('06','07')) AND (P.BALCO LIKE '621200000') AND "
                                "(P.VINGRUPO LIKE '3%') AND (P.CODRE LIKE '1321%') AND (P.IE <= 32) "},
         {"WHERE (P.DATAE <= ", ") AND (NOT P.FONGRUPO IN ('06','07')) AND ((P.BALCO LIKE '621320000') OR "
                                "(P.BALCO LIKE '621390000')) AND (P.VINGRUPO LIKE '3%') AND (P.CODRE LIKE "
                                "'1321%') AND (P.IE <= 32) "},
     }}},
};

#undef LISTA_CODIGOS
#undef PREVISAO_DEPOIS
#undef ARRECADACAO_DEPOIS

const char *const kClassificacao[] = {"FONGRUPO", "FONGRUPODESC", "VINGRUPO", "VINCODIGO",
                                      "VINCODIGONOME", "CODRE", "NOMRE"};

} // namespace

FormatoLinhas TEnsinoQ2::FormatoLinha()
{
    FormatoLinhas f;
    f.chave = QStringLiteral("QUADRO;FONGRUPO;VINGRUPO;VINCODIGO;CODRE");
    f.colunasChaveConsulta = {QStringLiteral("FONGRUPO"), QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO"),
                              QStringLiteral("CODRE")};
    f.colunasValor = {QStringLiteral("PREV_INICIAL"), QStringLiteral("PREV_ATUAL"), QStringLiteral("ACUMULADO")};
    for (const char *coluna : kClassificacao)
        f.copias.emplace_back(QString::fromLatin1(coluna), QString::fromLatin1(coluna));
    return f;
}

std::vector<PassoDaSecao> TEnsinoQ2::Passos(const ParametrosExecucao &p)
{
    std::vector<PassoDaSecao> passos;
    for (const SecaoQ2 &s : kSecoes)
        for (Passo &passo : PassosReceita(kCabecas, s.wheres, p))
            passos.push_back({{1, s.seq, QString::fromUtf8(s.titulo)}, std::move(passo)});
    return passos;
}

void TEnsinoQ2::DefineColunas(mem::MemTable &CDS)
{
    if (!CDS.hasDefinitions())
        CDS.define({{QStringLiteral("QUADRO"), mem::ColumnType::Integer},
                    {QStringLiteral("SEQ"), mem::ColumnType::Integer},
                    {QStringLiteral("TITULO"), mem::ColumnType::Text, 255},
                    {QStringLiteral("FONGRUPO"), mem::ColumnType::Text, 3},
                    {QStringLiteral("FONGRUPODESC"), mem::ColumnType::Text, 70},
                    {QStringLiteral("VINGRUPO"), mem::ColumnType::Text, 3},
                    {QStringLiteral("VINCODIGO"), mem::ColumnType::Text, 3},
                    {QStringLiteral("VINCODIGONOME"), mem::ColumnType::Text, 70},
                    {QStringLiteral("CODRE"), mem::ColumnType::Text, 13},
                    {QStringLiteral("NOMRE"), mem::ColumnType::Text, 60},
                    {QStringLiteral("PREV_INICIAL"), mem::ColumnType::Float},
                    {QStringLiteral("PREV_ATUAL"), mem::ColumnType::Float},
                    {QStringLiteral("ACUMULADO"), mem::ColumnType::Float}});
}

void TEnsinoQ2::GeraQuadro(mem::MemTable &CDS, const QString &tipo, ConsultaClasse &cdsClasse)
{
    Q_UNUSED(tipo);
    DefineColunas(CDS);
    const FormatoLinhas formato = FormatoLinha();
    for (const SecaoQ2 &s : kSecoes)
        MontaLinhasReceita(CDS, cdsClasse, formato, {1, s.seq, QString::fromUtf8(s.titulo)}, kCabecas, s.wheres,
                           parametros);
    CDS.setIndex(QStringLiteral("QUADRO;SEQ;FONGRUPO;VINGRUPO;VINCODIGO;CODRE"));
}
