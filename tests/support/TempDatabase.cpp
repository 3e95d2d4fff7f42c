/*
 * Gives each test its own database in a temporary folder, and runs SQL scripts on it. Creating the
 * tables is done once, in a template file that later databases copy; an empty database is created
 * directly instead. Scripts are split into statements, and each is committed before the next
 * begins. The script and table functions also take an outside attachment, so the same schema can
 * be built elsewhere.
 */
#include "TempDatabase.h"

#include "FbClient.h"
#include "FbStatement.h"
#include "FbTransaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <stdexcept>

const QString TempDatabase::kUser = QStringLiteral("HFYQYQAYDD5");
const QString TempDatabase::kPassword = QStringLiteral("qarn");

namespace {

fb::Client &client()
{
    return fb::Client::load(fb::Client::defaultLibraryName());
}

} // namespace

// Splits a script at semicolons outside quotes: "A 'x;y'; B" gives "A 'x;y'" and "B". A doubled
// quote inside a literal flips the flag twice and so leaves it right.
QStringList TempDatabase::statements(const QString &script)
{
    // Matches only lines that hold nothing but a comment. They are removed before the split, so a
    // semicolon or an apostrophe in them has no effect.
    static const QRegularExpression comment(QStringLiteral("^\\s*--[^\\n]*$"), QRegularExpression::MultilineOption);
    QString text = script;
    text.remove(comment);
    QStringList out;
    QString current;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'\'')
            quoted = !quoted;
        if (c == u';' && !quoted) {
            out << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    // The last statement may lack a semicolon; the empty pieces this and stray semicolons leave
    // are dropped next.
    out << current.trimmed();
    out.removeAll(QString());
    return out;
}

namespace {

// The suite's tables, made once per test process and copied for each test.
QString schemaTemplate()
{
    static QTemporaryDir dir;
    // Initialised on the first call only. The attachment is local to the lambda, so it is gone
    // before anyone copies the file.
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("MODELO.FDB"));
        fb::AttachSettings s;
        s.database = file;
        s.user = TempDatabase::kUser;
        s.password = TempDatabase::kPassword;
        fb::Attachment att = fb::Attachment::create(client(), s);
        TempDatabase::criaTabelasDaSuite(att);
        return file;
    }();
    return path;
}

} // namespace

TempDatabase::TempDatabase(Conteudo conteudo, const QString &relativePath)
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary folder");
    m_path = m_dir.filePath(relativePath);
    // relativePath may include subfolders, which must exist before the copy or the creation.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    if (conteudo == Conteudo::TabelasDaSuite) {
        if (!QFile::copy(schemaTemplate(), m_path))
            throw std::runtime_error("cannot copy the schema database");
        // The copied file already holds a database, so it is attached to, not created.
        reopen();
    } else {
        m_attachment = std::make_unique<fb::Attachment>(fb::Attachment::create(client(), settings()));
    }
}

TempDatabase::~TempDatabase() = default;

void TempDatabase::reopen()
{
    // The new attachment is made before the old one is released, so both exist for a moment; if
    // making it throws, the old one stays.
    m_attachment = std::make_unique<fb::Attachment>(client(), settings());
}

fb::AttachSettings TempDatabase::settings() const
{
    fb::AttachSettings s;
    s.database = m_path;
    s.user = kUser;
    s.password = kPassword;
    return s;
}

void TempDatabase::run(const QString &script)
{
    executaScript(*m_attachment, script);
}

void TempDatabase::executaScript(fb::Attachment &base, const QString &script)
{
    for (const QString &sql : statements(script)) {
        // One transaction per statement, because Firebird lets later statements use a new table
        // only after its creation is committed. An exception part way leaves the earlier
        // statements in place.
        fb::Transaction tr(base);
        fb::execute(tr, sql);
        tr.commit();
    }
}

void TempDatabase::criaTabelasDaSuite(fb::Attachment &base)
{
    // HS_SCHEMA_SQL is a path fixed at compile time, so the file must still be there when the
    // tests run.
    QFile schema(QStringLiteral(HS_SCHEMA_SQL));
    if (!schema.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the schema");
    executaScript(base, QString::fromUtf8(schema.readAll()));
}

void TempDatabase::runFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    run(QString::fromUtf8(file.readAll()));
}
