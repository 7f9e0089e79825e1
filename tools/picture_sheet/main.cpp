// Writes every catalogue picture and the application icon as PNG files at
// device pixel ratios 1 and 2, for looking at them outside the program, and
// the icon at the sizes that the Windows program's icon file holds.
//
// Usage: picture_sheet [output-folder]

#include "pictures/application_icon.h"
#include "pictures/picture_catalogue.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

namespace {

bool write(const QPixmap &pixmap, const QDir &folder, const QString &name, int ratio)
{
    const QString path = folder.filePath(QStringLiteral("%1@%2x.png").arg(name).arg(ratio));
    const bool written = pixmap.save(path);
    QTextStream(written ? stdout : stderr) << (written ? "wrote " : "cannot write ") << path << Qt::endl;
    return written;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const QDir folder(arguments.value(1, QStringLiteral("pictures")));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;

    bool allWritten = true;
    for (int ratio : {1, 2}) {
        for (const pictures::Picture &picture : pictures::catalogue())
            allWritten &= write(pictures::pixmap(picture, ratio), folder, picture.name, ratio);
        const QPixmap icon = pictures::applicationIcon().pixmap(QSize(32, 32) * ratio);
        allWritten &= write(icon, folder, QStringLiteral("AppIcon"), ratio);
    }
    for (int side : {16, 24, 32, 48, 64, 256}) {
        const QPixmap icon = pictures::applicationIcon().pixmap(QSize(side, side));
        allWritten &= write(icon, folder, QStringLiteral("AppIcon-%1").arg(side), 1);
    }
    return allWritten ? 0 : 1;
}
