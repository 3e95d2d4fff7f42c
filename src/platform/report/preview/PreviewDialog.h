#pragma once

#include "ReportDocument.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QListView;
class QScrollArea;
class QVBoxLayout;

namespace rpt
{

class PageView;
class ThumbnailModel;

// Print preview: the pages with their thumbnails, page navigation, zoom, printing (print
// dialog) and "Salvar como PDF". Failures to print or save are shown to the user.
class PreviewDialog : public QDialog
{
    Q_OBJECT
public:
    // Runs one long piece of work (printing, writing a file) and returns when it has ended,
    // rethrowing its failure; the work touches no widget.
    using LongWork = std::function<void(const std::function<void()> &work)>;

    explicit PreviewDialog(Document document, QWidget *parent = nullptr);

    // By default the work runs right here, on the window's thread.
    void setLongWork(LongWork longWork) { m_longWork = std::move(longWork); }

    const Document &document() const { return m_document; }
    int currentPage() const { return m_current; }
    int pageCount() const { return int(m_document.pages.size()); }
    PageView *pageView() const { return m_pageView; }
    double zoom() const;

public slots:
    void showPage(int page);
    void print();
    void saveAsPdf();
    // Offered only when the document can export its data (Document::exportSpreadsheet).
    void exportSpreadsheet();
    // Writes the spreadsheet at `path`; a failure is shown to the user. True when written.
    bool exportSpreadsheetTo(const QString &path);
    // Finds the trace of a picked value as long work (Document::traceValue), then shows it; a
    // failure is shown to the user.
    void traceValue(const rpt::TextItem &value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class ZoomMode { PageWidth, WholePage, Fixed };

    void buildToolBar(QVBoxLayout *layout);
    // Runs `work` as long work; a failure is shown in a box, a cancel in the status line. True
    // when it ran to its end.
    bool runLongWork(const std::function<void()> &work);
    // A file name from the save dialog, with `extension` added when missing; empty if cancelled.
    QString askSavePath(const QString &caption, const QString &extension, const QString &filter);
    void setZoomFactor(double factor);
    void stepZoom(double factor);
    void applyZoom();
    void zoomChosen(int index);

    Document m_document;
    LongWork m_longWork = [](const std::function<void()> &work) { work(); };
    int m_current = 0;
    QLabel *m_status = nullptr; // the status line, under the pages
    ZoomMode m_zoomMode = ZoomMode::PageWidth;
    double m_fixedZoom = 1.0;
    PageView *m_pageView = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QListView *m_thumbnails = nullptr;
    ThumbnailModel *m_thumbnailModel = nullptr;
    QLabel *m_pageLabel = nullptr;
    QComboBox *m_zoomBox = nullptr;
};

} // namespace rpt
