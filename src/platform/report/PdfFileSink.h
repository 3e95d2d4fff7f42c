#pragma once

#include "ReportSink.h"

#include <QString>

namespace rpt
{

// Saves every presented document to one PDF file (the last one wins).
class PdfFileSink : public ReportSink
{
public:
    explicit PdfFileSink(QString path) : m_path(std::move(path)) {}
    void present(const Document &document) override;

private:
    QString m_path;
};

} // namespace rpt
