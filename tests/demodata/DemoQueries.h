/*
 * Runs SQL for the demo database tests over an attachment the caller keeps open. The helpers read
 * in transactions of their own, so they see committed data only.
 */
#pragma once

#include "DemoDatabase.h"
#include "FbStatement.h"

#include <QCryptographicHash>

// Small read helpers over an attached demo database.
namespace demotest {

inline QVariant scalar(fb::Attachment &attachment, const QString &sql)
{
    fb::Transaction transaction(attachment);
    const fb::ResultSet result = fb::query(transaction, sql);
    return result.rows.empty() ? QVariant() : result.rows.front().front();
}

// The condition may use P for the journal, D for the budget line and E for the commitment. Left
// joins keep entries that lack either.
inline qint64 count(fb::Attachment &attachment, const QString &where)
{
    return scalar(attachment, QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE P "
                                             "LEFT JOIN DESDIS D ON D.FICHA = P.FICHA_DES "
                                             "LEFT JOIN DESPES E ON E.PKEMP = P.PKEMP WHERE ") +
                                  where)
        .toLongLong();
}

// Every value of the journal and of the commitments, in key order, hashed.
inline QByteArray fingerprint(fb::Attachment &attachment)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    fb::Transaction transaction(attachment);
    for (const char *sql : {"SELECT * FROM CONDIA_TCE ORDER BY ID", "SELECT * FROM DESPES ORDER BY PKEMP"}) {
        // The bar ends each value, so 1 and 23 hash unlike 12 and 3; nulls get a text of their own
        // to differ from empty strings.
        for (const fb::Row &row : fb::query(transaction, QString::fromLatin1(sql)).rows)
            for (const QVariant &value : row)
                hash.addData((value.isNull() ? QStringLiteral("<null>") : value.toString()).toUtf8() + '|');
    }
    return hash.result();
}

} // namespace demotest
