/*
 * Turns the embedded SQL script into single statements and runs them in two passes, one for tables
 * and one for indexes. Every call reads and splits the script again, so nothing is cached between
 * them.
 */
#include "DemoSchema.h"

#include "DemoError.h"
#include "FbStatement.h"

#include <QFile>
#include <QRegularExpression>

namespace demo {
namespace {

// Only a statement starting with exactly "CREATE INDEX" joins the second pass; all others, a
// CREATE UNIQUE INDEX included, run with the tables.
bool isIndex(const QString &statement)
{
    return statement.startsWith(QLatin1String("CREATE INDEX"), Qt::CaseInsensitive);
}

// One transaction holds the whole pass, and its commit makes the new tables usable by the
// transaction that loads the rows.
void run(fb::Attachment &attachment, bool indexes)
{
    fb::Transaction transaction(attachment);
    for (const QString &statement : DemoSchema::statements())
        if (isIndex(statement) == indexes)
            fb::execute(transaction, statement);
    transaction.commit();
}

} // namespace

QString DemoSchema::script()
{
    QFile file(QStringLiteral(":/demodata/schema.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw DemoError(QStringLiteral("O esquema do banco de dados não está embutido no programa."));
    return QString::fromUtf8(file.readAll());
}

QStringList DemoSchema::statements()
{
    // A semicolon ends a statement only when nothing but blanks follows it on its line, so "a; b"
    // stays in one piece.
    static const QRegularExpression end(QStringLiteral(";\\s*(\\n|$)"));
    QStringList result;
    for (const QString &piece : script().split(end, Qt::SkipEmptyParts)) {
        QStringList lines;
        // Only lines that are comments as a whole are dropped; one trailing after code stays.
        for (const QString &line : piece.split(QLatin1Char('\n')))
            if (!line.trimmed().startsWith(QLatin1String("--")))
                lines << line;
        const QString statement = lines.join(QLatin1Char('\n')).trimmed();
        if (!statement.isEmpty())
            result << statement;
    }
    return result;
}

QStringList DemoSchema::tableNames()
{
    static const QRegularExpression createTable(QStringLiteral("^CREATE\\s+TABLE\\s+(\\w+)"),
                                                QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (const QString &statement : statements())
        if (const auto match = createTable.match(statement); match.hasMatch())
            names << match.captured(1).toUpper();
    return names;
}

void DemoSchema::createTables(fb::Attachment &attachment)
{
    run(attachment, false);
}

void DemoSchema::createIndexes(fb::Attachment &attachment)
{
    run(attachment, true);
}

} // namespace demo
