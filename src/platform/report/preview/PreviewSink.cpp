#include "PreviewSink.h"

#include "PreviewDialog.h"

#include <QScreen>

namespace rpt
{

void PreviewSink::present(const Document &document)
{
    PreviewDialog preview(document, m_parent);
    if (m_longWork)
        preview.setLongWork(m_longWork);
    // Without a window manager "maximized" means nothing; the screen's size is the same thing.
    if (const QScreen *tela = preview.screen())
        preview.setGeometry(tela->availableGeometry());
    preview.setWindowState(Qt::WindowMaximized);
    preview.exec();
}

} // namespace rpt
