#pragma once

#include <QString>

class QWidget;

namespace rpt
{

// Asks where to save a file: the save dialog, proposing `suggestedName` + `extension`; the
// extension is added to an answer without it. Empty when the user cancels.
QString askSavePath(QWidget *parent, const QString &caption, const QString &suggestedName, const QString &extension,
                    const QString &filter);

} // namespace rpt
