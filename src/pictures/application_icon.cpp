#include "pictures/application_icon.h"

#include "pictures/drawing.h"

#include <QPixmap>

namespace pictures {

QIcon applicationIcon()
{
    static const QIcon icon = [] {
        QIcon sizes;
        for (int side : {16, 24, 32, 48, 64, 128, 256})
            sizes.addPixmap(QPixmap::fromImage(renderDrawing(QStringLiteral("AppIcon"), {side, side})));
        return sizes;
    }();
    return icon;
}

} // namespace pictures
