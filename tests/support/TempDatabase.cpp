#include "TempDatabase.h"

#include "FbClient.h"
#include "FbStatement.h"
#include "FbTransaction.h"

#include <QFile>
#include <QRegularExpression>
#include <stdexcept>

const QString TempDatabase::kUser = QStringLiteral("HFYQYQAYDD5");
const QString TempDatabase::kPassword = QStringLiteral("qarn");

TempDatabase::TempDatabase(const QString &fileName)
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary folder");
    m_path = m_dir.filePath(fileName);
    m_attachment = std::make_unique<fb::Attachment>(
        fb::Attachment::create(fb::Client::load(fb::Client::defaultLibraryName()), settings()));
}

TempDatabase::~TempDatabase() = default;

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
    static const QRegularExpression separator(QStringLiteral(";\\s*(\\n|$)"));
    for (const QString &piece : script.split(separator, Qt::SkipEmptyParts)) {
        const QString sql = piece.trimmed();
        if (sql.isEmpty() || sql.startsWith(QLatin1String("--")))
            continue;
        fb::Transaction tr(*m_attachment);
        fb::execute(tr, sql);
        tr.commit();
    }
}

void TempDatabase::runFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    run(QString::fromUtf8(file.readAll()));
}
