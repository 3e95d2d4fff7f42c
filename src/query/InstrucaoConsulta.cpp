/*
 * Builds the SELECT statement of the conference query from the filters as typed. MontaFiltro
 * checks the numeric fields and adds an AND clause for each filter in use, and MontaInstrucao sets
 * the result between the fixed condition and the grouping. That fixed condition supplies the
 * WHERE, so the clauses can all begin with AND and the statement is complete even with no filter.
 */
#include "InstrucaoConsulta.h"

#include "ClassificacaoDiario.h"

#include <algorithm>

namespace InstrucaoConsulta
{
namespace {

// Indexed by the value of CampoNumerico, so the order must follow that enum.
const char *const kNomeCampo[] = {"Função", "SubFunção", "SubFunção (até)"};

// The typed text as the body of a quoted literal.
QString literal(const QString &texto)
{
    // An apostrophe would end the SQL literal early, so it is doubled: D'AGUA becomes D''AGUA.
    QString corpo = texto;
    return corpo.replace(QLatin1Char('\''), QStringLiteral("''"));
}

// The typed text as an unquoted number.
QString numero(const QString &texto, CampoNumerico campo)
{
    // Nine digits keep the comparison within an integer; the codes have two or three.
    const bool inteiro = !texto.isEmpty() && texto.size() <= 9 &&
                         std::all_of(texto.begin(), texto.end(),
                                     [](QChar c) { return c >= u'0' && c <= u'9'; });
    // "10" passes, while " 10", "-1" and a text of ten digits throw with the field they came from.
    if (!inteiro)
        throw FiltroInvalido(campo, QStringLiteral("O campo %1 aceita somente números inteiros (até 9 algarismos).")
                                        .arg(QString::fromUtf8(kNomeCampo[int(campo)])));
    return texto;
}

// With dots as separators Firebird reads the day first.
QString dataSql(const QDate &data)
{
    return data.toString(QStringLiteral("dd.MM.yyyy"));
}

// For "123" and P.BALCO this gives AND (P.BALCO LIKE '123%'). The typed text is joined on after
// arg() has run, so a "%1" inside it is not taken for a placeholder.
QString prefixo(const char *coluna, const QString &texto)
{
    return QStringLiteral(" AND (%1 LIKE '").arg(QLatin1String(coluna)) + literal(texto) + QStringLiteral("%') ");
}

// The column order is shared with CdsConsulta::Coluna and with the column numbers in kAgrupamento
// and kOrdem; moving a column means changing all of them.
const QString kSelecao = QStringLiteral("SELECT P.BALCO,   P.DATAE,   %1 AS \"FUNCAO\",   %2 AS \"SUBFUNCAO\",   "
                                        "P.FONGRUPO,   COALESCE(P.VINGRUPO,'000') AS \"VINGRUPO\",   "
                                        "COALESCE(P.VINCODIGO,'000') AS \"VINCODIGO\",   %3 AS \"CATEC\",   T.NOME,   "
                                        "%4 AS \"EMPENHADO\"   ")
                             .arg(QLatin1String(ClassificacaoDiario::kFuncao),
                                  QLatin1String(ClassificacaoDiario::kSubfuncao),
                                  QLatin1String(ClassificacaoDiario::kCatec),
                                  QLatin1String(ClassificacaoDiario::kCreditoMenosDebito));
const QString kCondicaoBase = QStringLiteral("WHERE (NOT P.BALCO IS NULL) ");
const QString kAgrupamento = QStringLiteral("        GROUP BY 1,2,3,4,5,6,7,8,9");
// Account and date come first because CdsConsulta::Carrega reuses the formatted date of the
// previous row.
const QString kOrdem = QStringLiteral("        ORDER BY 1,2,3,5,6,8");

} // namespace

QString MontaFiltro(const FiltrosConsulta &f)
{
    // The numbers are checked in the order of their fields, before any clause is built.
    const QString funcao = f.funcao.isEmpty() ? QString() : numero(f.funcao, CampoNumerico::Funcao);
    // Checked even when the other end of the range is empty: "abc" here is refused, while "301"
    // alone is accepted and adds no clause.
    const QString sub1 = f.sub1.isEmpty() ? QString() : numero(f.sub1, CampoNumerico::Sub1);
    const QString sub2 = f.sub2.isEmpty() ? QString() : numero(f.sub2, CampoNumerico::Sub2);

    const QString funcaoExpr = QLatin1String(ClassificacaoDiario::kFuncao);
    const QString subfuncaoExpr = QLatin1String(ClassificacaoDiario::kSubfuncao);
    QString filtro;
    if (!f.conta.isEmpty())
        filtro += prefixo("P.BALCO", f.conta);
    if (f.dataInicio.isValid() && f.dataFim.isValid())
        filtro += QStringLiteral(" AND (P.DATAE >= '") + dataSql(f.dataInicio) + QStringLiteral("' AND P.DATAE <= '") +
                  dataSql(f.dataFim) + QStringLiteral("')");
    if (!sub1.isEmpty() && !sub2.isEmpty())
        filtro += QStringLiteral(" AND (((") + subfuncaoExpr + QStringLiteral(" >= ") + sub1 + QStringLiteral(") ") +
                  QStringLiteral("  AND  (") + subfuncaoExpr + QStringLiteral(" <= ") + sub2 +
                  QStringLiteral("))) ");
    if (!f.catec.isEmpty())
        filtro += prefixo("E.CATEC", f.catec);
    if (!f.fongrupo.isEmpty())
        filtro += prefixo("P.FONGRUPO", f.fongrupo);
    // The function is compared as a number, not as a prefix: 1 does not match 10.
    if (!funcao.isEmpty())
        filtro += QStringLiteral(" AND (") + funcaoExpr + QStringLiteral(" =  ") + funcao + QStringLiteral(") ");
    if (!f.vingrupo.isEmpty())
        filtro += prefixo("P.VINGRUPO", f.vingrupo);
    if (!f.vincodigo.isEmpty())
        filtro += prefixo("P.VINCODIGO", f.vincodigo);
    return filtro;
}

QString MontaInstrucao(const FiltrosConsulta &filtros)
{
    const QString filtro = MontaFiltro(filtros);
    // The pieces are joined without separators, so each must bring its own blanks at the seams, as
    // the leading ones of kAgrupamento and kOrdem do.
    return kSelecao + QLatin1String(ClassificacaoDiario::kFromComJuncoes) + kCondicaoBase + filtro + kAgrupamento +
           kOrdem;
}

} // namespace InstrucaoConsulta
