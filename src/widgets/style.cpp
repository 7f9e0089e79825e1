#include "widgets/style.h"

namespace style {

QFont font(int pixelSize, Weight weight)
{
    QFont result(QString::fromLatin1(fontFamily));
    result.setPixelSize(pixelSize);
    result.setBold(weight == Weight::Bold);
    return result;
}

} // namespace style
