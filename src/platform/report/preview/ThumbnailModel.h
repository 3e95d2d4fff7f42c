#pragma once

#include "ReportDocument.h"

#include <QAbstractListModel>
#include <QHash>
#include <QImage>

namespace rpt
{

// The document's pages as small pictures, drawn when a view first asks for one.
class ThumbnailModel : public QAbstractListModel
{
    Q_OBJECT
public:
    ThumbnailModel(const Document &document, int thumbnailWidth, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QImage thumbnail(int page) const;

    const Document &m_document;
    int m_width;
    mutable QHash<int, QImage> m_cache;
};

} // namespace rpt
