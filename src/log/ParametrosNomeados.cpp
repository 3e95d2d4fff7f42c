/*
 * Scans the SQL text once from left to right, one piece at a time: a quoted part, a comment, a
 * parameter or a single character. Pieces other than parameters are copied as they stand, so a
 * colon within quotes or comments is not taken for a parameter.
 */
#include "ParametrosNomeados.h"

namespace {

bool iniciaNome(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool continuaNome(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Position just after the quoted part that starts at inicio (a doubled quote stays inside).
qsizetype fimDoTrechoCitado(const QString &sql, qsizetype inicio)
{
    const QChar aspa = sql[inicio];
    qsizetype i = inicio + 1;
    while (i < sql.size()) {
        if (sql[i] == aspa) {
            // In 'D''AGUA' the inner pair is skipped as a whole, so the scan stops after the last
            // quote.
            if (i + 1 < sql.size() && sql[i + 1] == aspa) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return sql.size();
}

qsizetype fimDoComentario(const QString &sql, qsizetype inicio)
{
    // Reading the second character relies on iniciaComentario having found it. A line comment ends
    // before its line break, which the main loop then copies.
    if (sql[inicio + 1] == u'-') {
        const qsizetype fimLinha = sql.indexOf(u'\n', inicio);
        return fimLinha < 0 ? sql.size() : fimLinha;
    }
    const qsizetype fim = sql.indexOf(QStringLiteral("*/"), inicio + 2);
    return fim < 0 ? sql.size() : fim + 2;
}

bool iniciaComentario(const QString &sql, qsizetype i)
{
    return i + 1 < sql.size() &&
           ((sql[i] == u'-' && sql[i + 1] == u'-') || (sql[i] == u'/' && sql[i + 1] == u'*'));
}

} // namespace

SqlPosicional ConverteParametrosNomeados(const QString &sql)
{
    SqlPosicional resultado;
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        qsizetype fim = i + 1;
        if (c == u'\'' || c == u'"')
            fim = fimDoTrechoCitado(sql, i);
        else if (iniciaComentario(sql, i))
            fim = fimDoComentario(sql, i);
        else if (c == u':' && i + 1 < sql.size() && iniciaNome(sql[i + 1])) {
            // A colon before a digit, as in 12:30, does not get here and stays plain text.
            fim = i + 2;
            while (fim < sql.size() && continuaNome(sql[fim]))
                ++fim;
            // A=:x OR B=:X gives A=? OR B=? and the names X, X.
            resultado.nomesPorPosicao << sql.mid(i + 1, fim - i - 1).toUpper();
            resultado.texto += u'?';
            i = fim;
            continue;
        }
        resultado.texto += QStringView(sql).mid(i, fim - i);
        i = fim;
    }
    return resultado;
}
