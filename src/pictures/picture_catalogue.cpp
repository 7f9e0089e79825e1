#include "pictures/picture_catalogue.h"

#include "pictures/drawing.h"
#include "pictures/palette.h"

#include <QHash>
#include <QPainter>

#include <cmath>

namespace pictures {

namespace {

const QColor &formulaGround = palette::teal;
// The symbols stand on a teal a few steps off the page's.
const QColor symbolGround(0, 132, 127);
const QColor &glyph = palette::white;

// A pixel at least half covered by an outline is glyph. The outlines come
// stroked a little wider than the font draws them, so that hairlines
// survive this cut.
constexpr int glyphCoverage = 128;

QSize deviceSize(QSize size, qreal devicePixelRatio)
{
    return {int(std::ceil(size.width() * devicePixelRatio)),
            int(std::ceil(size.height() * devicePixelRatio))};
}

// Every pixel either ground or glyph, in a palette of those two colours.
QImage twoColour(const QImage &outlines, const QColor &ground)
{
    QImage image(outlines.size(), QImage::Format_Indexed8);
    image.setColorTable({ground.rgb(), glyph.rgb()});
    for (int y = 0; y < image.height(); ++y) {
        const auto *coverage = reinterpret_cast<const QRgb *>(outlines.constScanLine(y));
        uchar *index = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            index[x] = qAlpha(coverage[x]) >= glyphCoverage ? 1 : 0;
    }
    return image;
}

QImage onGround(const QImage &outlines, const QColor &ground)
{
    QImage image(outlines.size(), QImage::Format_RGB32);
    image.fill(ground);
    QPainter(&image).drawImage(0, 0, outlines);
    return image;
}

QPixmap draw(const Picture &picture, qreal devicePixelRatio)
{
    const Drawing drawing(picture.name);
    const QImage shapes = drawing.render(deviceSize(drawing.size(), devicePixelRatio));
    QPixmap result = QPixmap::fromImage(picture.kind == Kind::Logo
                                            ? onGround(shapes, picture.ground)
                                            : twoColour(shapes, picture.ground));
    result.setDevicePixelRatio(devicePixelRatio);
    return result;
}

} // namespace

const std::vector<Picture> &catalogue()
{
    static const std::vector<Picture> all = {
        {"PicSymLambda", symbolGround, "lambda", Kind::Symbol},
        {"PicSymAlpha", symbolGround, "alfa", Kind::Symbol},
        {"PicSymTs", symbolGround, "T s", Kind::Symbol},
        {"PicSymTalpha", symbolGround, "T alfa", Kind::Symbol},
        {"PicTalphaFromLambda", formulaGround,
         "T alfa se rovná jedna lomeno lambda krát přirozený logaritmus z jedna lomeno alfa",
         Kind::Formula},
        {"PicLambdaFromF", formulaGround,
         "lambda se rovná minus jedna lomeno t krát přirozený logaritmus z jedna minus F od t",
         Kind::Formula},
        {"PicTsFromLambda", formulaGround, "T s se rovná jedna lomeno lambda", Kind::Formula},
        {"PicLambdaFromTalpha", formulaGround,
         "lambda se rovná přirozený logaritmus z jedna lomeno alfa, celé lomeno T alfa",
         Kind::Formula},
        {"PicDensity", formulaGround,
         "f od t se rovná lambda krát e na minus lambda krát t",
         Kind::Formula},
        {"PicUnreliability", formulaGround,
         "F od t se rovná jedna minus e na minus lambda t",
         Kind::Formula},
        {"PicReliability", formulaGround, "R od t se rovná e na minus lambda t", Kind::Formula},
        {"PicLambdaFromTs", formulaGround, "lambda se rovná jedna lomeno T s", Kind::Formula},
        {"PicLambdaFromTs2", formulaGround, "lambda se rovná jedna lomeno T s", Kind::Formula},
        {"PicTimeInverted", formulaGround,
         "t se rovná minus lambda lomeno přirozený logaritmus z R od t",
         Kind::Formula},
        {"PicTimeAtMost", formulaGround,
         "t je menší nebo rovno minus přirozený logaritmus z R od t, celé lomeno lambda",
         Kind::Formula},
        {"PicTimeAtLeast", formulaGround,
         "t je větší nebo rovno minus přirozený logaritmus z R od t, celé lomeno lambda",
         Kind::Formula},
        {"PicTimeEqualsTs", formulaGround, "t se rovná T s", Kind::Formula},
        {"PicLambdaFromDensity", formulaGround,
         "lambda se rovná f lomeno e na minus lambda t",
         Kind::Formula},
        {"PicTimeFromReliability", formulaGround,
         "t se rovná minus přirozený logaritmus z R od t, celé lomeno lambda",
         Kind::Formula},
        {"PicFunderLogo", formulaGround, "Logo Operačního programu Dubrenka", Kind::Logo},
    };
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
    const QString key = picture.name + QLatin1Char('@') + QString::number(devicePixelRatio);
    auto it = drawn.find(key);
    if (it == drawn.end())
        it = drawn.insert(key, draw(picture, devicePixelRatio));
    return *it;
}

} // namespace pictures
