#pragma once

#include "ReportDocument.h"
#include "ValuePicker.h"

#include <QWidget>

#include <functional>

namespace rpt
{

// One page drawn on white paper at a zoom factor (1.0 = real size on the screen). When values
// can be traced (setTraceable), a double-click on one, or Enter on one chosen with the arrow
// keys, asks for its trace; the chosen value is framed on the screen only.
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
    // Which values can be picked; none until set.
    void setTraceable(std::function<bool(const ValueOrigin &)> accepts);

    // The value chosen with the keyboard (or last activated), null when none.
    const TextItem *chosenValue() const;
    // Where a value lies in the widget's pixels.
    QRect valueRect(const TextItem &value) const;

    QSize sizeHint() const override;

signals:
    void valueActivated(const rpt::TextItem &value);
    // A double-click on a value with an origin that cannot be traced.
    void untraceableActivated(const rpt::TextItem &value);
    void chosenMoved(const QRect &area);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void choose(int index);
    const TextItem *untraceableAt(QPointF mm) const;
    double pixelsPerMm() const { return screenPixelsPerMm() * m_zoom; }

    const Page *m_page = nullptr;
    QSizeF m_paperMm{297.0, 210.0};
    double m_zoom = 1.0;
    std::function<bool(const ValueOrigin &)> m_accepts;
    ValuePicker m_picker;
    int m_chosen = -1;
};

} // namespace rpt
