/*
 * Turns the core's picture facts into Qt pictures and draws each one on demand. The catalogue is
 * built once from core::pictureCatalogue, and find searches it in order by name. The pixmap
 * function keeps a cache keyed by name and device pixel ratio, so a picture is drawn only once for
 * each ratio. Drawing renders the named picture at device size, then lays a logo over its ground
 * in full colour and cuts every other kind to exactly two colours.
 */
#include "pictures/picture_catalogue.h"

#include "pictures/drawing.h"
#include "pictures/palette.h"

#include <QHash>
#include <QPainter>

#include <cmath>

namespace pictures {

namespace {

const QColor &glyph = palette::white;

// A pixel at least half covered by an outline is glyph. The outlines come
// stroked a little wider than the font draws them, so that hairlines
// survive this cut.
constexpr int glyphCoverage = 128;

// Rounds up so that no partial pixel is lost: a 10×7 picture at ratio 1.25 gives 13×9 device
// pixels, from 12.5 and 8.75.
QSize deviceSize(QSize size, qreal devicePixelRatio)
{
    return {int(std::ceil(size.width() * devicePixelRatio)), int(std::ceil(size.height() * devicePixelRatio))};
}

// Every pixel either ground or glyph, in a palette of those two colours.
QImage twoColour(const QImage &outlines, const QColor &ground)
{
    QImage image(outlines.size(), QImage::Format_Indexed8);
    image.setColorTable({ground.rgb(), glyph.rgb()});
    for (int y = 0; y < image.height(); ++y) {
        // The cast reads each scan line as 32-bit pixels, so the rendered outlines must come in a
        // 32-bit format.
        const auto *coverage = reinterpret_cast<const QRgb *>(outlines.constScanLine(y));
        uchar *index = image.scanLine(y);
        // Index 1 is the glyph and 0 is the ground, so an alpha of 128 becomes glyph and 127
        // becomes ground.
        for (int x = 0; x < image.width(); ++x)
            index[x] = qAlpha(coverage[x]) >= glyphCoverage ? 1 : 0;
    }
    return image;
}

QImage onGround(const QImage &outlines, const QColor &ground)
{
    QImage image(outlines.size(), QImage::Format_RGB32);
    image.fill(ground);
    // The outlines are blended over the ground by their alpha, so partly covered pixels keep their
    // in-between shades.
    QPainter(&image).drawImage(0, 0, outlines);
    return image;
}

QPixmap draw(const Picture &picture, qreal devicePixelRatio)
{
    const Drawing drawing(picture.name);
    const QImage shapes = drawing.render(deviceSize(drawing.size(), devicePixelRatio));
    QPixmap result = QPixmap::fromImage(picture.kind == Kind::Logo ? onGround(shapes, picture.ground)
                                                                   : twoColour(shapes, picture.ground));
    result.setDevicePixelRatio(devicePixelRatio);
    return result;
}

} // namespace

const std::vector<Picture> &catalogue()
{
    static const std::vector<Picture> all = [] {
        std::vector<Picture> pictures;
        for (const core::PictureFacts &facts : core::pictureCatalogue()) {
            pictures.push_back({QString::fromStdString(facts.name), palette::colour(facts.ground),
                                QString::fromStdString(facts.spoken), facts.kind});
        }
        return pictures;
    }();
    return all;
}

const Picture *find(const QString &name)
{
    for (const Picture &picture : catalogue()) {
        if (picture.name == name)
            return &picture;
    }
    return nullptr;
}

QPixmap pixmap(const Picture &picture, qreal devicePixelRatio)
{
    static QHash<QString, QPixmap> drawn;
    // The ratio is part of the key, so one picture on screens of ratio 1 and 2 takes two entries.
    // Nothing removes an entry.
    const QString key = picture.name + QLatin1Char('@') + QString::number(devicePixelRatio);
    auto it = drawn.find(key);
    if (it == drawn.end())
        it = drawn.insert(key, draw(picture, devicePixelRatio));
    return *it;
}

} // namespace pictures
