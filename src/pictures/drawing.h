#pragma once

#include <QImage>
#include <QString>

#include <memory>

class QSvgRenderer;

namespace pictures {

// A built-in SVG drawing, read once and rendered at any size, with smooth
// edges over a transparent ground and stretched to the size in device pixels.
class Drawing
{
public:
    explicit Drawing(const QString &name);

    QImage render(const QSize &size) const;

private:
    std::shared_ptr<QSvgRenderer> m_renderer;
};

// Renders the drawing of that name once, at the given size.
QImage renderDrawing(const QString &name, const QSize &size);

} // namespace pictures
