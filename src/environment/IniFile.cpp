#include "IniFile.h"

#include "ErroConfiguracao.h"
#include "ArquivoComum.h"
#include "IniTextEdit.h"
#include "Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <new>
#include <optional>

// Narrow strings only: the bytes reach us untouched and we decode them ourselves. This is the one
// file that includes SimpleIni, so it also takes the implementation.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace
{

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

// The suite writes Windows-1252; a UTF-8 signature marks a file some editor re-encoded. The
// Windows-1252 table is our own (the database layer's), so no system converter is needed.
class FileEncoding
{
public:
    explicit FileEncoding(const QByteArray &bytes) : m_utf8(bytes.startsWith(kUtf8Bom)) {}

    QString decode(const char *text) const
    {
        return m_utf8 ? QString::fromUtf8(text) : fb::decodeWin1252(QByteArray(text));
    }

    // Nothing when a character has no code in the file's encoding.
    std::optional<QByteArray> encode(const QString &text) const
    {
        if (m_utf8)
            return text.toUtf8();
        const QByteArray bytes = fb::encodeWin1252(text);
        if (fb::decodeWin1252(bytes) != text)
            return std::nullopt;
        return bytes;
    }

private:
    bool m_utf8;
};

// Held from reading the file to renaming its new copy into place, so that two of the suite's
// programs writing keys of one file at once both keep their change. A lock left by a program
// that died is taken over. A folder that refuses the lock file refuses the new copy as well:
// nothing is written, and the user hears why.
class TravaGravacao
{
public:
    explicit TravaGravacao(const QString &path) : m_trava(path + QStringLiteral(".lock"))
    {
        if (m_trava.tryLock(kEsperaMs))
            return;
        if (m_trava.error() == QLockFile::LockFailedError)
            throw ErroConfiguracao(
                QStringLiteral("O arquivo de configuração %1 está sendo gravado por outro programa. "
                               "Tente de novo em alguns instantes.")
                    .arg(path));
        const QString pasta = QFileInfo(path).absolutePath();
        const QString motivo = QFileInfo(pasta).isDir()
                                   ? QStringLiteral("não aceita arquivos novos (sem permissão ou sem espaço)")
                                   : QStringLiteral("não existe");
        throw ErroConfiguracao(QStringLiteral("Não foi possível gravar o arquivo de configuração %1: a pasta %2 %3. "
                                              "A configuração não foi salva e o arquivo continua como estava.")
                                   .arg(path, QDir::toNativeSeparators(pasta), motivo));
    }

private:
    static constexpr int kEsperaMs = 10000;
    QLockFile m_trava;
};

// A file that is there but cannot be read is not a missing file: its settings would be lost.
ErroConfiguracao naoLido(const QString &path)
{
    return ErroConfiguracao(
        QStringLiteral("Não foi possível ler o arquivo de configuração %1.").arg(path));
}

QByteArray readBytes(const QString &path, bool *found)
{
    // A pipe would keep the open waiting for a writer for ever.
    if (const auto oQue = proc::naoArquivoComum(path))
        throw ErroConfiguracao(QStringLiteral("O arquivo de configuração %1 não pode ser lido: é %2, não um arquivo comum.")
                                   .arg(path, *oQue));
    QFile file(path);
    *found = file.open(QIODevice::ReadOnly);
    return *found ? file.readAll() : QByteArray();
}

} // namespace

IniFile::IniFile(const QString &folder, const QString &fileName)
    : m_folder(folder), m_fileName(fileName)
{
}

QString IniFile::filePath() const
{
    const QString exact = m_folder + m_fileName;
    if (QFileInfo(exact).isFile())
        return exact;
    const QDir dir(m_folder.isEmpty() ? QStringLiteral(".") : m_folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names)
        if (name.compare(m_fileName, Qt::CaseInsensitive) == 0)
            return m_folder + name;
    return exact;
}

bool IniFile::exists() const
{
    return QFileInfo(filePath()).isFile();
}

bool IniFile::hasSection(const QString &section) const
{
    const QString path = filePath();
    bool found = false;
    const QByteArray bytes = readBytes(path, &found);
    if (!found && QFileInfo::exists(path))
        throw naoLido(path);
    const auto sectionBytes = FileEncoding(bytes).encode(section);
    if (!found || !sectionBytes)
        return false;
    CSimpleIniA ini(false, true);
    if (ini.LoadData(bytes.constData(), size_t(bytes.size())) < 0)
        throw std::bad_alloc();
    return ini.GetSectionSize(sectionBytes->constData()) >= 0;
}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    const QString path = filePath();
    bool found = false;
    const QByteArray bytes = readBytes(path, &found);
    if (!found && QFileInfo::exists(path))
        throw naoLido(path);
    if (!found)
        return defaultValue;

    const FileEncoding encoding(bytes);
    const auto sectionBytes = encoding.encode(section);
    const auto keyBytes = encoding.encode(key);
    if (!sectionBytes || !keyBytes)
        return defaultValue;

    CSimpleIniA ini(false, /*multiKey, so the first of repeated keys wins*/ true);
    if (ini.LoadData(bytes.constData(), size_t(bytes.size())) < 0)
        throw std::bad_alloc();
    const char *value = ini.GetValue(sectionBytes->constData(), keyBytes->constData(), nullptr);
    return value ? encoding.decode(value) : defaultValue;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value) const
{
    const QString path = filePath();
    if (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n')))
        throw ErroConfiguracao(
            QStringLiteral("O valor da chave %1 não pode conter quebra de linha.").arg(key));

    const TravaGravacao trava(path);
    bool found = false;
    const QByteArray before = readBytes(path, &found);
    if (!found && QFileInfo::exists(path))
        throw naoLido(path);

    const FileEncoding encoding(before);
    const auto sectionBytes = encoding.encode(section);
    const auto keyBytes = encoding.encode(key);
    const auto valueBytes = encoding.encode(value);
    if (!sectionBytes || !keyBytes || !valueBytes)
        throw ErroConfiguracao(
            QStringLiteral("O valor \"%1\" tem caracteres que o arquivo de configuração %2 não "
                           "aceita.")
                .arg(value, path));

    // Written beside and renamed into place: a reader, or a program of the suite that does not
    // take the lock, sees the old file or the new one, never half of one. Never written in place:
    // a write cut short there would lose the suite's other settings.
    QSaveFile file(path);
    // A full disk may take only part of the text without an error: anything short is a failure,
    // and the temporary copy is dropped rather than renamed into place.
    const QByteArray after = setIniValue(before, *sectionBytes, *keyBytes, *valueBytes);
    if (!file.open(QIODevice::WriteOnly) || file.write(after) != after.size() || !file.commit())
        throw ErroConfiguracao(
            QStringLiteral("Não foi possível gravar o arquivo de configuração %1: %2")
                .arg(path, file.errorString()));
}
