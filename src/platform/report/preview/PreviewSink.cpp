#include "PreviewSink.h"

#include "PreviewDialog.h"

namespace rpt
{

void PreviewSink::present(const Document &document)
{
    PreviewDialog preview(document, m_parent);
    preview.setWindowState(Qt::WindowMaximized);
    preview.exec();
}

} // namespace rpt
