/*
 * Builds a print preview window and turns its toolbar, thumbnail and page signals into page
 * changes, zooming, printing, file output and value traces. Three methods carry the shared work:
 * showPage keeps the page view, the page label and the thumbnail list on one page, applyZoom
 * derives the scale from the zoom mode, and runLongWork runs slow jobs and reports how they ended.
 * The widgets read the document in place, so it must not change while the window lives. The
 * toolbar comes first in the constructor because showPage writes to the label made there.
 */
#include "PreviewDialog.h"

#include "Andamento.h"
#include "PageView.h"
#include "PaperLayout.h"
#include "PdfWriter.h"
#include "ReportPrinting.h"
#include "SavePath.h"
#include "ThumbnailModel.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace rpt
{

namespace
{

constexpr int kThumbnailWidth = 150;
constexpr double kZoomStep = 1.25;
constexpr double kMinimumZoom = 0.1;
constexpr double kMaximumZoom = 8.0;
const QList<int> kZoomPercents{50, 75, 100, 150, 200};

} // namespace

PreviewDialog::PreviewDialog(Document document, QWidget *parent)
    : QDialog(parent), m_document(std::move(document))
{
    setWindowTitle(m_document.title.isEmpty() ? QStringLiteral("Visualização de impressão")
                                              : m_document.title);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildToolBar(layout);

    auto *splitter = new QSplitter(this);
    // Takes the member, not the constructor's argument, which has already been moved from; the
    // model keeps a reference to it.
    m_thumbnailModel = new ThumbnailModel(m_document, kThumbnailWidth, this);
    m_thumbnails = new QListView(splitter);
    m_thumbnails->setModel(m_thumbnailModel);
    // Icon mode on its own flows left to right, wraps and lets items be dragged; the next three
    // calls turn it into one fixed column.
    m_thumbnails->setViewMode(QListView::IconMode);
    m_thumbnails->setFlow(QListView::TopToBottom);
    m_thumbnails->setWrapping(false);
    m_thumbnails->setMovement(QListView::Static);
    // Every page has the document's one paper size, so the list need not measure each item, which
    // would make the model draw its page.
    m_thumbnails->setUniformItemSizes(true);
    m_thumbnails->setIconSize(QSize(kThumbnailWidth, kThumbnailWidth));
    m_thumbnails->setSpacing(8);
    m_thumbnails->setMinimumWidth(kThumbnailWidth + 40);
    // Connected after setModel, because that call gives the list a new selection model.
    connect(m_thumbnails->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &index) {
                if (index.isValid())
                    showPage(index.row());
            });

    m_scrollArea = new QScrollArea(splitter);
    m_scrollArea->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scrollArea->setBackgroundRole(QPalette::Dark);
    m_pageView = new PageView;
    // The scroll area takes ownership of the view, which is why it was created without a parent.
    m_scrollArea->setWidget(m_pageView);
    // Tracing needs both functions: one tells which values can be picked, the other finds the
    // trace. Without them the view accepts no value and none of these signals is connected.
    if (m_document.traceValue.accepts && m_document.traceValue.find) {
        m_pageView->setTraceable(m_document.traceValue.accepts);
        connect(m_pageView, &PageView::valueActivated, this, &PreviewDialog::traceValue);
        connect(m_pageView, &PageView::untraceableActivated, this, [this](const TextItem &value) {
            m_status->setText(m_document.traceValue.refusal ? m_document.traceValue.refusal(*value.origin) : QString());
        });
        // The value's full size is passed as the margin around its centre, so it comes into view
        // with half its size to spare on each side: one 100 pixels wide gets 100 from the centre,
        // 50 beyond its edge.
        connect(m_pageView, &PageView::chosenMoved, this, [this](const QRect &area) {
            m_scrollArea->ensureVisible(area.center().x(), area.center().y(), area.width(), area.height());
        });
    }
    m_scrollArea->viewport()->installEventFilter(this);
    // Extra width goes to the page area when the window grows; the thumbnails keep theirs.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kThumbnailWidth + 50, 4 * kThumbnailWidth});
    layout->addWidget(splitter, 1);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lbStatus"));
    m_status->setWordWrap(true);
    m_status->setContentsMargins(6, 3, 6, 3);
    layout->addWidget(m_status);

    showPage(0);
    applyZoom();
}

void PreviewDialog::buildToolBar(QVBoxLayout *layout)
{
    auto *toolBar = new QToolBar(this);
    layout->addWidget(toolBar);
    // Every action has its key, shown with its tip.
    const auto add = [toolBar](QAction *action, const QKeySequence &key) {
        action->setShortcut(key);
        action->setToolTip(QStringLiteral("%1 (%2)").arg(action->text(), key.toString(QKeySequence::NativeText)));
        return action;
    };

    add(toolBar->addAction(QStringLiteral("Imprimir..."), this, &PreviewDialog::print), QKeySequence::Print);
    add(toolBar->addAction(QStringLiteral("Salvar como PDF..."), this, &PreviewDialog::saveAsPdf),
        QKeySequence::Save);
    if (m_document.exportSpreadsheet)
        add(toolBar->addAction(QStringLiteral("Exportar planilha…"), this, &PreviewDialog::exportSpreadsheet),
            QKeySequence(Qt::CTRL | Qt::Key_E));
    toolBar->addSeparator();

    add(toolBar->addAction(QStringLiteral("Primeira"), this, [this] { showPage(0); }),
        QKeySequence(Qt::CTRL | Qt::Key_Home));
    // The steps may ask for a page outside the document; showPage clamps it, so on the first page
    // -1 becomes 0 again.
    add(toolBar->addAction(QStringLiteral("Anterior"), this, [this] { showPage(m_current - 1); }),
        QKeySequence::MoveToPreviousPage);
    m_pageLabel = new QLabel(toolBar);
    m_pageLabel->setContentsMargins(8, 0, 8, 0);
    toolBar->addWidget(m_pageLabel);
    add(toolBar->addAction(QStringLiteral("Próxima"), this, [this] { showPage(m_current + 1); }),
        QKeySequence::MoveToNextPage);
    add(toolBar->addAction(QStringLiteral("Última"), this, [this] { showPage(pageCount() - 1); }),
        QKeySequence(Qt::CTRL | Qt::Key_End));
    toolBar->addSeparator();

    add(toolBar->addAction(QStringLiteral("Reduzir"), this, [this] { stepZoom(1.0 / kZoomStep); }),
        QKeySequence::ZoomOut);
    m_zoomBox = new QComboBox(toolBar);
    // The order of the entries is what zoomChosen decodes: two fitting modes, then the
    // percentages. The first entry becomes current by itself and matches the initial PageWidth
    // mode.
    m_zoomBox->addItem(QStringLiteral("Largura da página"));
    m_zoomBox->addItem(QStringLiteral("Página inteira"));
    for (int percent : kZoomPercents)
        m_zoomBox->addItem(QStringLiteral("%1%").arg(percent));
    m_zoomBox->setToolTip(QStringLiteral("Zoom"));
    // The activated signal comes only from the user's choice, so clearing the box in stepZoom does
    // not call zoomChosen with -1.
    connect(m_zoomBox, &QComboBox::activated, this, &PreviewDialog::zoomChosen);
    toolBar->addWidget(m_zoomBox);
    add(toolBar->addAction(QStringLiteral("Ampliar"), this, [this] { stepZoom(kZoomStep); }),
        QKeySequence::ZoomIn);
    toolBar->addSeparator();

    add(toolBar->addAction(QStringLiteral("Fechar"), this, &QDialog::accept), QKeySequence(Qt::CTRL | Qt::Key_W));

    // The toolbar's buttons take the focus from Tab like any other button.
    for (QAction *action : toolBar->actions())
        if (auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(action)))
            button->setFocusPolicy(Qt::TabFocus);
}

double PreviewDialog::zoom() const
{
    return m_pageView->zoom();
}

void PreviewDialog::showPage(int page)
{
    if (pageCount() == 0)
        return;
    m_current = std::clamp(page, 0, pageCount() - 1);
    // The view keeps a pointer into the pages vector, not a page of its own.
    m_pageView->setPage(&m_document.pages[std::size_t(m_current)], m_document.paper);
    m_pageLabel->setText(QStringLiteral("Página %1 de %2").arg(m_current + 1).arg(pageCount()));
    const QModelIndex index = m_thumbnailModel->index(m_current);
    // Selecting a thumbnail calls back into showPage. By then the list's current index already
    // equals this one, so the nested call stops here and the two cannot call each other endlessly.
    if (m_thumbnails->currentIndex() != index)
        m_thumbnails->setCurrentIndex(index);
    m_scrollArea->verticalScrollBar()->setValue(0);
}

// The print dialog stores the user's page range in the printer, where printDocument reads it. The
// printer is a local captured by reference, which works because the long work returns only when it
// has ended.
void PreviewDialog::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(paperLayout(m_document.paper));
    printer.setDocName(m_document.title);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Imprimir"));
    dialog.setMinMax(1, pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    if (dialog.exec() != QDialog::Accepted)
        return;
    runLongWork([&] { printDocument(m_document, printer); });
}

QString PreviewDialog::askSavePath(const QString &caption, const QString &extension, const QString &filter)
{
    // Qualified because this method hides the free function of the same name.
    return rpt::askSavePath(this, caption,
                            m_document.title.isEmpty() ? QStringLiteral("relatorio") : m_document.title, extension,
                            filter);
}

void PreviewDialog::saveAsPdf()
{
    const QString path = askSavePath(QStringLiteral("Salvar como PDF"), QStringLiteral(".pdf"),
                                     QStringLiteral("Arquivos PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    runLongWork([&] { writePdf(m_document, path); });
}

void PreviewDialog::exportSpreadsheet()
{
    const QString path = askSavePath(QStringLiteral("Exportar planilha"), QStringLiteral(".xlsx"),
                                     QStringLiteral("Planilhas (*.xlsx)"));
    if (!path.isEmpty())
        exportSpreadsheetTo(path);
}

// Kept apart from the question about the path, so a caller that already has one can write without
// a dialog. The document must have its export function set.
bool PreviewDialog::exportSpreadsheetTo(const QString &path)
{
    return runLongWork([&] { m_document.exportSpreadsheet(path); });
}

// The value must have an origin, since it is dereferenced here. The search runs as long work and
// only fills `show`; the window is opened afterwards, outside that work, because long work may
// touch no widget. An empty `show` ends the trace quietly.
void PreviewDialog::traceValue(const TextItem &value)
{
    Document::ValueTrace::Show show;
    if (runLongWork([&] { show = m_document.traceValue.find(*value.origin, value.text); }) && show)
        show(this);
}

bool PreviewDialog::runLongWork(const std::function<void()> &work)
{
    // Removes the message of an earlier cancel or refused trace, so that it is not taken for the
    // result of this work.
    m_status->clear();
    try {
        m_longWork(work);
        // Reached only when nothing was thrown; both handlers fall through to the false at the
        // end. The cancel is caught ahead of the general handler so that it never opens a warning
        // box.
        return true;
    } catch (const proc::OperacaoCancelada &) {
        m_status->setText(QStringLiteral("Operação cancelada."));
    } catch (const std::exception &error) {
        QMessageBox::warning(this, QStringLiteral("Atenção"), QString::fromUtf8(error.what()));
    }
    return false;
}

// The fitting zooms follow the size of the page area.
bool PreviewDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scrollArea->viewport() && event->type() == QEvent::Resize)
        applyZoom();
    // The resize is only observed: the base class's answer is returned, so the viewport still
    // handles the event.
    return QDialog::eventFilter(watched, event);
}

void PreviewDialog::zoomChosen(int index)
{
    if (index == 0) {
        m_zoomMode = ZoomMode::PageWidth;
    } else if (index == 1) {
        m_zoomMode = ZoomMode::WholePage;
    } else {
        m_zoomMode = ZoomMode::Fixed;
        // Index 2 is the first percentage: 50 gives 0.5, and index 4 gives 100 / 100 = 1.0.
        m_fixedZoom = kZoomPercents[index - 2] / 100.0;
    }
    applyZoom();
}

void PreviewDialog::stepZoom(double factor)
{
    m_zoomMode = ZoomMode::Fixed;
    // Starts from the zoom on the screen, even if a fitting mode chose it: a page fitted at 0.5
    // steps up to 0.625. From then on the zoom no longer follows the window's size.
    m_fixedZoom = std::clamp(zoom() * factor, kMinimumZoom, kMaximumZoom);
    m_zoomBox->setCurrentIndex(-1);
    applyZoom();
}

// Fits the paper into the viewport less 8 pixels each way. With 4 pixels per millimetre, paper 297
// mm wide takes 1188 pixels at zoom 1.0, so a viewport 602 wide gives 594 / 1188 = 0.5. The final
// clamp also catches a viewport smaller than the margin, whose quotient would be negative.
void PreviewDialog::applyZoom()
{
    const QSizeF pageAtOne = m_document.paper * m_pageView->screenPixelsPerMm();
    const QSize viewport = m_scrollArea->viewport()->size() - QSize(8, 8);
    double zoom = m_fixedZoom;
    if (m_zoomMode == ZoomMode::PageWidth)
        zoom = viewport.width() / pageAtOne.width();
    else if (m_zoomMode == ZoomMode::WholePage)
        zoom =
            std::min(viewport.width() / pageAtOne.width(), viewport.height() / pageAtOne.height());
    m_pageView->setZoom(std::clamp(zoom, kMinimumZoom, kMaximumZoom));
}

} // namespace rpt
