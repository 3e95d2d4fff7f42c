#pragma once

#include "ReportDocument.h"

#include <QWidget>

namespace rpt
{

// One page drawn on white paper at a zoom factor (1.0 = real size on the screen).
class PageView : public QWidget
{
    Q_OBJECT
public:
    explicit PageView(QWidget *parent = nullptr);

    // The page must outlive the view or be replaced before it goes.
    void setPage(const Page *page, QSizeF paperMm);
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }
    // Pixels per millimetre at zoom 1.0 on this screen.
    double screenPixelsPerMm() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const Page *m_page = nullptr;
    QSizeF m_paperMm{297.0, 210.0};
    double m_zoom = 1.0;
};

} // namespace rpt
