#pragma once

#include <QImage>
#include <QPicture>
#include <QString>

namespace pictures {

// A built-in drawing: painter commands recorded from its SVG, replayed at
// any size with smooth edges over a transparent ground.
class Drawing
{
public:
    explicit Drawing(const QString &name);

    // The size the drawing was made for, in logical pixels.
    QSize size() const;

    // The drawing stretched to `deviceSize` device pixels.
    QImage render(const QSize &deviceSize) const;

private:
    QPicture m_recording;
};

} // namespace pictures
