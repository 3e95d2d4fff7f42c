#pragma once

#include <QString>

class QFileDialog;
class QWidget;

namespace rpt
{

// Asks where to save a file: the save dialog, proposing `suggestedName` + `extension` (".pdf") in
// the folder of the last file of that kind saved by this process, else the user's documents
// folder (the home folder when there is none); never the program's folder. A name typed without
// an extension gets `extension` before the dialog asks whether to replace an existing file. Empty
// when the user cancels.
QString askSavePath(QWidget *parent, const QString &caption, const QString &suggestedName, const QString &extension,
                    const QString &filter);

// Makes a file dialog say the kinds of entry ("Pasta", "Arquivo PDF") and the dates
// (dd/mm/aaaa hh:mm) in Portuguese, whatever the machine's language.
void localizeFileDialog(QFileDialog &dialog);

// The folder the dialog opens in for files of `extension`, and the memory of the last one chosen.
QString saveFolderFor(const QString &extension);
void rememberSaveFolder(const QString &extension, const QString &savedPath);

} // namespace rpt
