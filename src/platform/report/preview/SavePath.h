#pragma once

#include <QString>

class QWidget;

namespace rpt
{

// Asks where to save a file: the save dialog, proposing `suggestedName` + `extension` (".pdf").
// A name typed without an extension gets `extension` before the dialog asks whether to replace
// an existing file. Empty when the user cancels.
QString askSavePath(QWidget *parent, const QString &caption, const QString &suggestedName, const QString &extension,
                    const QString &filter);

} // namespace rpt
