#pragma once

#include <QDataStream>
#include <QImage>
#include <QPicture>
#include <QString>

namespace pictures {

// The format the recordings are written in, whatever Qt records them: every
// Qt from 6.0 on reads it, and a Qt reads no format newer than its own.
inline constexpr int recordingFormat = QDataStream::Qt_6_0;

// A built-in drawing: painter commands recorded from its SVG, replayed at
// any size with smooth edges over a transparent ground. A recording that
// cannot be read ends the program: it would show an empty picture.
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
