#pragma once

// Statement texts shared by the journal statements that classify an entry by the budget tables:
// the function, subfunction and category it falls under (the entry's own, else the allocation's,
// else the commitment's former one), the amount of an expense group, and the joins that supply
// them (P the journal, D the allocation, E the commitment, T and S the names).
namespace ClassificacaoDiario
{

inline constexpr char kFuncao[] = "COALESCE(P.CDFUNCAO,    D.FUNCAO,    SUBSTRING(E.CFPRO_ANT FROM 1 FOR 2))";
inline constexpr char kSubfuncao[] = "COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3))";
inline constexpr char kCatec[] = "COALESCE(P.CDCATEC, E.CATEC, D.CATEC, E.CATEC_ANT)";
// Expenses are credit balances; a group whose difference is null counts 0.
inline constexpr char kCreditoMenosDebito[] = "CAST(COALESCE(SUM(P.CREDI)-SUM(P.DEBIT),0) AS NUMERIC(14,2))";

// The lookup tables joined after the journal line, and the origin of the statements that read them.
#define CLASSIFICACAO_DIARIO_JUNCOES                                                                                  \
    "LEFT JOIN FONGRUPO F     ON F.FONGRUPO  = P.FONGRUPO LEFT JOIN VINCODIGO V    ON "                             \
    "V.VINGRUPO  = P.VINGRUPO AND V.VINCODIGO = P.VINCODIGO LEFT JOIN DESDIS D       ON D.FICHA     = P.FICHA_DES " \
    "LEFT JOIN DESPES E       ON E.PKEMP     = P.PKEMP LEFT JOIN TABCATEC T     ON T.CATEC     = "                  \
    "COALESCE(P.CDCATEC, E.CATEC, D.CATEC, E.CATEC_ANT) LEFT JOIN TABSUBFUNCAO S ON S.SUBFUNCAO = "                   \
    "COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3)) "
inline constexpr char kJuncoes[] = CLASSIFICACAO_DIARIO_JUNCOES;
inline constexpr char kFromComJuncoes[] = "FROM CONDIA_TCE P " CLASSIFICACAO_DIARIO_JUNCOES;
#undef CLASSIFICACAO_DIARIO_JUNCOES

} // namespace ClassificacaoDiario
