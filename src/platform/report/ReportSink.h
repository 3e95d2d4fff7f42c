#pragma once

namespace rpt
{

struct Document;

// Where a produced report goes: the preview window, a PDF file. A report run hands its
// document to a sink and does not know which one it has.
class ReportSink
{
public:
    virtual ~ReportSink() = default;
    virtual void present(const Document &document) = 0;
};

} // namespace rpt
