#include "widgets/style.h"

#include <QDirIterator>
#include <QFontDatabase>

namespace {

// Where the system has no face of the pages' family, the program carries
// it: its faces are compiled in and made known before the first use.
void addCarriedFaces()
{
    QDirIterator faces(QStringLiteral(":/fonts"));
    while (faces.hasNext())
        QFontDatabase::addApplicationFont(faces.next());
}

} // namespace

namespace style {

QFont font(int pixelSize, Weight weight)
{
    static const bool facesAdded = (addCarriedFaces(), true);
    Q_UNUSED(facesAdded);
    QFont result(QString::fromLatin1(fontFamily));
    result.setPixelSize(pixelSize);
    result.setBold(weight == Weight::Bold);
    return result;
}

} // namespace style
