/*
 * Merges grouped journal statements into one SQL text and later splits its result back into one
 * result set per statement. InstrucaoUnificada checks that the shapes match, Ramos separates
 * shared conditions from each statement's own, and unificaAgrupandoODiario writes an inner query
 * that groups the journal and an outer one that sums those groups per branch. SeparaInstrucoes
 * depends on the column order produced there: the items, then an amount and a line count per
 * statement. Both calls therefore need the same statements in the same order.
 */
#include "InstrucaoAgrupada.h"

#include "CondicaoSql.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <stdexcept>

namespace {

// SeparaInstrucoes finds its columns by position, so these aliases need only be distinct within
// the statement.
QString apelidoValor(size_t i)
{
    return QStringLiteral("UNIF_VALOR_%1").arg(i + 1);
}

QString apelidoLinhas(size_t i)
{
    return QStringLiteral("UNIF_LINHAS_%1").arg(i + 1);
}

// The WHERE text without its keyword.
QString semWhere(const QString &condicao)
{
    static const QRegularExpression where(QStringLiteral("^\\s*WHERE\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = where.match(condicao);
    if (!m.hasMatch())
        throw std::invalid_argument("condição sem WHERE: " + condicao.toStdString());
    return condicao.mid(m.capturedEnd());
}

// The amount with every SUM(x) replaced by what `troca` makes of x.
QString trocaSomas(const QString &montante, const std::function<QString(const QString &)> &troca)
{
    static const QRegularExpression soma(QStringLiteral("\\bSUM\\s*\\("), QRegularExpression::CaseInsensitiveOption);
    QString resultado;
    qsizetype desde = 0;
    for (auto it = soma.globalMatch(montante); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        qsizetype fim = m.capturedEnd();
        // The pattern has already consumed the opening parenthesis, so the level starts at 1. In
        // SUM(COALESCE(P.DEBIT, 0)) it rises to 2, falls back to 1 and reaches 0 at the last
        // parenthesis, which gives COALESCE(P.DEBIT, 0) as the argument.
        for (int nivel = 1; fim < montante.size(); ++fim) {
            nivel += montante[fim] == u'(' ? 1 : montante[fim] == u')' ? -1 : 0;
            if (nivel == 0)
                break;
        }
        if (fim >= montante.size())
            throw std::invalid_argument("SUM sem fecho: " + montante.toStdString());
        resultado += montante.mid(desde, m.capturedStart() - desde) +
                     troca(montante.mid(m.capturedEnd(), fim - m.capturedEnd()));
        // Resumes after the closing parenthesis, so the text around the sums, such as a CAST or a
        // minus sign, is copied unchanged.
        desde = fim + 1;
    }
    return resultado + montante.mid(desde);
}

QString conjuncao(const QStringList &termos)
{
    // No terms means no restriction, and the result must still be a valid condition inside CASE
    // WHEN and WHERE.
    if (termos.isEmpty())
        return QStringLiteral("(1 = 1)");
    // Each term gets its own parentheses so that an OR inside it cannot bind to its neighbours: A
    // and B OR C give ((A) AND (B OR C)).
    return QStringLiteral("((") + termos.join(QStringLiteral(") AND (")) + QStringLiteral("))");
}

QString disjuncao(const QStringList &termos)
{
    // The terms come from conjuncao, already in parentheses, so they are joined as they are. The
    // list must not be empty.
    return QLatin1Char('(') + termos.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// The branches' WHERE texts split into what all of them require and what each requires besides:
// (C AND R1) OR (C AND R2) selects what C AND (R1 OR R2) selects, and on those rows each Ri
// holds exactly where its whole WHERE text holds.
struct Ramos
{
    QStringList comuns;
    std::vector<QStringList> proprios;

    explicit Ramos(const std::vector<InstrucaoAgrupada> &instrucoes)
    {
        std::vector<QStringList> termos;
        for (const InstrucaoAgrupada &instrucao : instrucoes)
            termos.push_back(Conjuncoes(semWhere(instrucao.condicao)));
        // Terms are compared as text, so a condition written in two ways stays in the branches,
        // where it still applies. From X AND Y and X AND Z, X becomes common and Y and Z remain as
        // the branches. front() needs at least one statement, which InstrucaoUnificada ensures.
        for (const QString &t : termos.front())
            if (!comuns.contains(t) &&
                std::all_of(termos.begin(), termos.end(), [&](const QStringList &outros) { return outros.contains(t); }))
                comuns << t;
        for (const QStringList &ts : termos) {
            // Added even when nothing remains for it, so that positions here match those of the
            // statements. Such a branch later becomes (1 = 1).
            proprios.emplace_back();
            for (const QString &t : ts)
                if (!comuns.contains(t) && !proprios.back().contains(t))
                    proprios.back() << t;
        }
    }

    QStringList condicoesProprias() const
    {
        QStringList r;
        for (const QStringList &p : proprios)
            r << conjuncao(p);
        return r;
    }
};

const QRegularExpression &origemDoDiario()
{
    // The first capture is the table name, the second all that follows the alias P, which is the
    // joins. The dot also matches line breaks because the joins may span several lines.
    static const QRegularExpression origem(QStringLiteral("^\\s*FROM\\s+(\\w+)\\s+P\\b(.*)$"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    return origem;
}

QString doGrupo(QString texto)
{
    // The word boundary leaves alone longer aliases that merely end in P.
    static const QRegularExpression p(QStringLiteral("\\bP\\."));
    return texto.replace(p, QStringLiteral("G."));
}

// The journal is first summed per group of the journal columns that the items, the joins and the
// branches read, on the rows that its own terms let through; the joins and the branches then meet
// each group once instead of each row. A group stands for rows that every branch, join and item
// treats alike, and a group joined to k rows counts k times, as its rows would.
QString unificaAgrupandoODiario(const std::vector<InstrucaoAgrupada> &instrucoes, const Ramos &ramos,
                                const QString &tabela, const QString &juncoes)
{
    const InstrucaoAgrupada &primeira = instrucoes.front();
    const QString p = QStringLiteral("P");
    QStringList filtroDiario, comunsJuntos;
    // Terms on P alone can be applied before grouping; those that touch a joined table have to
    // wait for the outer query.
    for (const QString &t : ramos.comuns)
        (SoColunasDe(t, p) ? filtroDiario : comunsJuntos) << t;
    QStringList filtrosRamos;
    bool todoRamoFiltra = true;
    for (const QStringList &proprios : ramos.proprios) {
        QStringList doDiario;
        for (const QString &t : proprios)
            if (SoColunasDe(t, p))
                doDiario << t;
        // A single branch without a term on the journal alone needs every line that the common
        // terms admit. If one branch asks for P.X = 1 and another only for R.Y = 2, filtering on
        // P.X = 1 would lose lines of the second, so no branch filter is added then.
        todoRamoFiltra = todoRamoFiltra && !doDiario.isEmpty();
        filtrosRamos << conjuncao(doDiario);
    }
    if (todoRamoFiltra)
        filtroDiario << disjuncao(filtrosRamos);

    const QStringList proprias = ramos.condicoesProprias();
    // The outer query can read only what the inner one exposes, so every journal column named in
    // these texts becomes a group column. The tail is not scanned: a journal column it names must
    // also occur in one of them. Columns used only in the inner filter need no group.
    const QStringList colunas = ColunasDe(QStringList{primeira.chaves, juncoes, comunsJuntos.join(u' '),
                                                      proprias.join(u' ')}.join(u' '), p);
    QStringList internos = colunas;
    QStringList somadas;
    QStringList itens{doGrupo(primeira.chaves)};
    for (size_t i = 0; i < instrucoes.size(); ++i) {
        const QString r = doGrupo(proprias[qsizetype(i)]);
        const QString montante = trocaSomas(instrucoes[i].montante, [&](const QString &x) {
            // Equal arguments share one inner sum. Two statements that both use
            // SUM(P.DEBIT)-SUM(P.CREDI) need just UNIF_SOMA_1 and UNIF_SOMA_2.
            qsizetype k = somadas.indexOf(x);
            if (k < 0) {
                k = somadas.size();
                somadas << x;
                internos << QStringLiteral("SUM(%1) AS UNIF_SOMA_%2").arg(x).arg(k + 1);
            }
            // Without an ELSE, groups outside the branch give NULL, which SUM ignores.
            return QStringLiteral("SUM(CASE WHEN %1 THEN G.UNIF_SOMA_%2 END)").arg(r).arg(k + 1);
        });
        itens << QStringLiteral("%1 AS \"%2\"").arg(montante, apelidoValor(i))
              << QStringLiteral("SUM(CASE WHEN %1 THEN G.UNIF_CONTA END) AS \"%2\"").arg(r, apelidoLinhas(i));
    }
    // The outer query adds up this count per branch, which tells a branch with no lines from one
    // whose amounts are NULL or cancel out.
    internos << QStringLiteral("COUNT(*) AS UNIF_CONTA");
    QString grupos = QStringLiteral("SELECT ") + internos.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                     tabela + QStringLiteral(" P");
    if (!filtroDiario.isEmpty())
        grupos += QStringLiteral(" WHERE ") + conjuncao(filtroDiario);
    // Texts that differ only in trailing blanks compare equal, so the database would put them in
    // one group, while LIKE tells them apart: their lengths keep them in groups of their own.
    QStringList chavesGrupo = colunas;
    for (const QString &c : colunas)
        chavesGrupo << QStringLiteral("CHAR_LENGTH(%1)").arg(c);
    // With no columns the whole journal forms one group, which SQL returns even when no line
    // passes the filter. Its count is then 0, so SeparaInstrucoes drops it.
    if (!colunas.isEmpty())
        grupos += QStringLiteral(" GROUP BY ") + chavesGrupo.join(QStringLiteral(", "));
    // The OR of the branches discards groups that no statement wants. Items, joins, conditions and
    // tail all pass through doGrupo, since the alias P exists only inside the inner query.
    return QStringLiteral("SELECT ") + itens.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + grupos +
           QStringLiteral(") G") + doGrupo(juncoes) + QStringLiteral(" WHERE ") +
           doGrupo(conjuncao(QStringList(comunsJuntos) << disjuncao(proprias))) + QLatin1Char(' ') +
           doGrupo(primeira.cauda);
}

} // namespace

QString InstrucaoAgrupada::texto() const
{
    // The last three parts are joined with nothing between them, so each must bring its own
    // separating blanks.
    return QStringLiteral("SELECT ") + chaves + QStringLiteral(", ") + montante + QStringLiteral(" AS \"") + apelido +
           QStringLiteral("\" ") + origem + condicao + cauda;
}

QString InstrucaoUnificada(const std::vector<InstrucaoAgrupada> &instrucoes)
{
    if (instrucoes.empty())
        throw std::invalid_argument("nenhuma instrução a unificar");
    const InstrucaoAgrupada &primeira = instrucoes.front();
    bool somaSoODiario = true;
    for (const InstrucaoAgrupada &instrucao : instrucoes) {
        if (instrucao.chaves != primeira.chaves || instrucao.origem != primeira.origem ||
            instrucao.cauda != primeira.cauda)
            throw std::invalid_argument("instruções de formas diferentes: " + instrucao.texto().toStdString());
        // Used here only to visit the argument of each SUM; the text it returns is dropped. A sum
        // over a joined column has to be refused because the inner query, which does the summing,
        // sees the journal alone.
        trocaSomas(instrucao.montante, [&](const QString &x) {
            somaSoODiario = somaSoODiario && SoColunasDe(x, QStringLiteral("P"));
            return x;
        });
    }
    const QRegularExpressionMatch diario = origemDoDiario().match(primeira.origem);
    if (!somaSoODiario || !diario.hasMatch())
        throw std::invalid_argument("instruções que não somam só o diário (alias P): " + primeira.texto().toStdString());
    return unificaAgrupandoODiario(instrucoes, Ramos(instrucoes), diario.captured(1), diario.captured(2));
}

std::vector<fb::ResultSet> SeparaInstrucoes(const fb::ResultSet &unificado, const std::vector<InstrucaoAgrupada> &instrucoes)
{
    // Whatever is left after two columns per statement are the items. Eight columns for three
    // statements leave two items, with the amounts at positions 2, 4 and 6 and the counts at 3, 5
    // and 7.
    const qsizetype chaves = unificado.columns.size() - 2 * qsizetype(instrucoes.size());
    if (chaves < 0)
        throw std::invalid_argument("resultado unificado sem as colunas dos ramos");
    std::vector<fb::ResultSet> separados(instrucoes.size());
    for (size_t i = 0; i < instrucoes.size(); ++i) {
        separados[i].columns = unificado.columns.mid(0, chaves);
        // The amount gets back the alias of its own statement, so readers by column name see what
        // that statement would have returned.
        separados[i].columns << instrucoes[i].apelido;
    }
    for (const fb::Row &linha : unificado.rows) {
        for (size_t i = 0; i < instrucoes.size(); ++i) {
            const size_t valor = size_t(chaves) + 2 * i;
            // The count decides, not the amount: a group whose amount is zero or NULL is kept if
            // the branch has lines in it. One unified row can thus go to several statements, or to
            // some and not others.
            if (linha[valor + 1].toLongLong() == 0)
                continue;
            fb::Row r(linha.begin(), linha.begin() + chaves);
            r.push_back(linha[valor]);
            separados[i].rows.push_back(std::move(r));
        }
    }
    return separados;
}
