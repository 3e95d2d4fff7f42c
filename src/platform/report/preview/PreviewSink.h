#pragma once

#include "PreviewDialog.h"
#include "ReportSink.h"

namespace rpt
{

// Shows each presented document in a maximized preview and returns when the user closes it.
// The preview's printing and saving run through `longWork` (see PreviewDialog::setLongWork).
class PreviewSink : public ReportSink
{
public:
    explicit PreviewSink(QWidget *parent = nullptr, PreviewDialog::LongWork longWork = {})
        : m_parent(parent), m_longWork(std::move(longWork))
    {
    }
    void present(const Document &document) override;

private:
    QWidget *m_parent;
    PreviewDialog::LongWork m_longWork;
};

} // namespace rpt
