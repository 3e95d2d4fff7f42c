#pragma once

#include "FbAttachment.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// A fresh fiscal-year database in a temporary folder, created through the embedded engine as the
// suite's login (so its SQL rights hold for the module), removed with the folder.
class TempDatabase
{
public:
    static const QString kUser; // the suite's login used by the module
    static const QString kPassword;

    enum class Conteudo { Vazia, TabelasDaSuite };

    // TabelasDaSuite copies a database made once per process from tools/schema.sql.
    explicit TempDatabase(Conteudo conteudo = Conteudo::Vazia,
                          const QString &relativePath = QStringLiteral("TELV2020.FDB"));
    ~TempDatabase();

    const QString &path() const { return m_path; }
    QString folder() const { return m_dir.path(); }
    fb::AttachSettings settings() const;
    fb::Attachment &attachment() { return *m_attachment; }

    // Runs statements separated by ";" (outside quotes), each in its own committed transaction.
    void run(const QString &script);
    void runFile(const QString &path);
    // Splits a script at the semicolons outside quotes, leaving out comment lines.
    static QStringList statements(const QString &script);
    static void executaScript(fb::Attachment &base, const QString &script);
    // The tables of tools/schema.sql.
    static void criaTabelasDaSuite(fb::Attachment &base);
    void close() { m_attachment.reset(); }
    void reopen();

private:
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<fb::Attachment> m_attachment;
};
