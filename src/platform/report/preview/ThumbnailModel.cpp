/*
 * Serves a document's pages to a list view as numbered pictures. A picture is painted on the first
 * request and then kept by page number, so later changes to a page would not show.
 */
#include "ThumbnailModel.h"

#include "PagePainter.h"

#include <QPainter>

namespace rpt
{

// Only a reference is kept: the document must outlive the model.
ThumbnailModel::ThumbnailModel(const Document &document, int thumbnailWidth, QObject *parent)
    : QAbstractListModel(parent), m_document(document), m_width(thumbnailWidth)
{
}

int ThumbnailModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_document.pages.size());
}

QVariant ThumbnailModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return QString::number(index.row() + 1);
    if (role == Qt::DecorationRole)
        return thumbnail(index.row());
    if (role == Qt::ToolTipRole)
        return QStringLiteral("Página %1").arg(index.row() + 1);
    return {};
}

QImage ThumbnailModel::thumbnail(int page) const
{
    auto found = m_cache.constFind(page);
    if (found != m_cache.constEnd())
        return found.value();
    // At 150 pixels, 297 x 210 mm paper becomes 150 x 106.
    const double pixelsPerMm = m_width / m_document.paper.width();
    QImage image((m_document.paper * pixelsPerMm).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, m_document.pages[std::size_t(page)], pixelsPerMm);
    painter.setPen(Qt::darkGray);
    // The outline reaches one pixel past the rectangle's size, hence the -1.
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    // Finishes painting before the image is shared with the cache.
    painter.end();
    m_cache.insert(page, image);
    return image;
}

} // namespace rpt
