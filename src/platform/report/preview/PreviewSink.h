#pragma once

#include "ReportSink.h"

class QWidget;

namespace rpt
{

// Shows each presented document in a maximized preview and returns when the user closes it.
class PreviewSink : public ReportSink
{
public:
    explicit PreviewSink(QWidget *parent = nullptr) : m_parent(parent) {}
    void present(const Document &document) override;

private:
    QWidget *m_parent;
};

} // namespace rpt
