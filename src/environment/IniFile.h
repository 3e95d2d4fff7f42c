#pragma once

#include <QString>

// One INI file of the suite, found in its folder without regard to the case of its name
// (TELV.INI, telv.ini, Telv.Ini ...). Nothing is kept in memory: every read and every write
// opens the file, does its work and closes it, so the next reader sees the change.
//
// Section and key names match without regard to case. The file's bytes are Windows-1252 text
// (UTF-8 when the file starts with the UTF-8 signature) and are written back the same way.
class IniFile
{
public:
    // folder ends with a separator, or is empty for the current directory.
    IniFile(const QString &folder, const QString &fileName);

    // The existing file whose name matches (the exact spelling first), else folder + fileName.
    QString filePath() const;
    bool exists() const;
    // Whether the file holds the section (case-insensitive); false when it does not exist.
    // Throws ErroConfiguracao when it exists and cannot be read.
    bool hasSection(const QString &section) const;

    // The key's value with surrounding blanks removed; defaultValue when the file, the section or
    // the key is missing. A key present with an empty value reads as empty. The first of
    // repeated keys wins. Throws ErroConfiguracao when the file is there but cannot be read.
    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue = QString()) const;

    // Sets the key, creating the file, the section and the key when absent; every other byte of
    // the file is kept. Writers of one file take turns through a lock file beside it ("<name>.lock")
    // and the new content replaces the old by a rename. Throws ErroConfiguracao when the value
    // holds a line break or a character the file's encoding lacks, when another writer keeps the
    // lock too long, when the folder refuses new files (the lock file and the new copy; the file
    // is never written in place), or when the file cannot be written (the folder is not created).
    void writeString(const QString &section, const QString &key, const QString &value) const;

private:
    QString m_folder;
    QString m_fileName;
};
