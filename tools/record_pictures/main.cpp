// Records every SVG drawing of the picture catalogue as a QPicture, the
// painter commands that the program replays at any device pixel ratio. The
// program itself then needs no SVG renderer; this tool is the one place
// that reads SVG.
//
// Usage:
//   record_pictures SVG-FOLDER RECORDING-FOLDER
//       writes NAME.pic for every NAME.svg (the hand-written *.src.svg
//       sources excepted)
//   record_pictures --check SVG-FOLDER
//       renders every drawing from its SVG and from the recording compiled
//       into the program, at several sizes, and fails unless every pixel of
//       every pair is the same

#include "pictures/drawing.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <QSvgRenderer>
#include <QTextStream>

#include <cmath>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QStringList drawingNames(const QDir &folder)
{
    QStringList names;
    for (const QString &file : folder.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name)) {
        if (!file.endsWith(QLatin1String(".src.svg")))
            names << file.chopped(4);
    }
    return names;
}

bool record(const QDir &svgFolder, const QDir &recordingFolder, const QString &name)
{
    QSvgRenderer svg(svgFolder.filePath(name + QLatin1String(".svg")));
    if (!svg.isValid())
        return false;
    QPicture recording(pictures::recordingFormat);
    // The drawing's size is the one its SVG states; the recording carries it.
    recording.setBoundingRect(QRect(QPoint(0, 0), svg.defaultSize()));
    QPainter painter(&recording);
    svg.render(&painter, QRectF(QPointF(0, 0), svg.defaultSize()));
    painter.end();
    const QString path = recordingFolder.filePath(name + QLatin1String(".pic"));
    const bool saved = recording.save(path);
    out() << (saved ? "wrote " : "cannot write ") << path << Qt::endl;
    return saved;
}

QImage renderSvg(QSvgRenderer &svg, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

// The sizes a drawing is drawn at: the catalogue's ratios and the icon's
// window sizes.
QList<QSize> checkedSizes(const QSize &size)
{
    QList<QSize> sizes;
    for (qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0})
        sizes << QSize(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
    for (int side : {16, 24, 48, 64})
        sizes << QSize(side, side);
    return sizes;
}

bool check(const QDir &svgFolder, const QString &name)
{
    QSvgRenderer svg(svgFolder.filePath(name + QLatin1String(".svg")));
    const pictures::Drawing drawing(name);
    if (!svg.isValid() || drawing.size() != svg.defaultSize()) {
        out() << "FAIL " << name << ": size differs from its SVG" << Qt::endl;
        return false;
    }
    for (const QSize &size : checkedSizes(svg.defaultSize())) {
        if (drawing.render(size) != renderSvg(svg, size)) {
            out() << "FAIL " << name << " at " << size.width() << "x" << size.height() << Qt::endl;
            return false;
        }
    }
    out() << "same " << name << Qt::endl;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    const bool checking = arguments.value(0) == QLatin1String("--check");
    if (checking)
        arguments.removeFirst();
    if (arguments.size() != (checking ? 1 : 2)) {
        QTextStream(stderr) << "usage: record_pictures SVG-FOLDER RECORDING-FOLDER\n"
                               "       record_pictures --check SVG-FOLDER\n";
        return 2;
    }
    const QDir svgFolder(arguments[0]);
    const QStringList names = drawingNames(svgFolder);
    bool allGood = !names.isEmpty();
    for (const QString &name : names)
        allGood &= checking ? check(svgFolder, name) : record(svgFolder, QDir(arguments[1]), name);
    return allGood ? 0 : 1;
}
