/*
 * Writes journal fixtures into CONDIA_TCE with one prepared statement inside a single transaction,
 * turning empty texts into NULL.
 */
#include "Diario.h"

#include "FbStatement.h"
#include "FbTransaction.h"

namespace {

QVariant textoOuNulo(const QString &s)
{
    return s.isEmpty() ? QVariant() : QVariant(s);
}

} // namespace

void insereLancamentos(TempDatabase &db, const std::vector<Lancamento> &linhas)
{
    fb::Transaction tr(db.attachment());
    // On an empty table MAX is NULL and COALESCE makes it 0, so the first line gets ID 1; after an
    // ID of 8 the next is 9.
    const fb::ResultSet max = fb::query(tr, QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM CONDIA_TCE"));
    qint64 id = max.rows.front().front().toLongLong();
    fb::Statement insere(tr, QStringLiteral(
        "INSERT INTO CONDIA_TCE (ID, BALCO, CODRE, DATAE, IE, DEBIT, CREDI, FONGRUPO, VINGRUPO, VINCODIGO, "
        "CDFUNCAO, CDSUBFUNCAO, CDCATEC, FICHA_DES, PKEMP) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    // The values are bound by position and must keep the order of the column list above.
    for (const Lancamento &l : linhas)
        insere.execute({++id, textoOuNulo(l.balco), textoOuNulo(l.codre), l.semData ? QVariant() : QVariant(QDateTime(l.data, l.hora)), l.ie,
                        textoOuNulo(l.debit), textoOuNulo(l.credi), textoOuNulo(l.fongrupo), textoOuNulo(l.vingrupo),
                        textoOuNulo(l.vincodigo), textoOuNulo(l.cdfuncao), textoOuNulo(l.cdsubfuncao),
                        textoOuNulo(l.cdcatec), l.fichaDes, l.pkemp});
    tr.commit();
}
