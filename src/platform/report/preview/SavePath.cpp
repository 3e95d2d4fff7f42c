#include "SavePath.h"

#include <QFileDialog>

namespace rpt
{

QString askSavePath(QWidget *parent, const QString &caption, const QString &suggestedName, const QString &extension,
                    const QString &filter)
{
    QString path = QFileDialog::getSaveFileName(parent, caption, suggestedName + extension, filter);
    if (!path.isEmpty() && !path.endsWith(extension, Qt::CaseInsensitive))
        path += extension;
    return path;
}

} // namespace rpt
