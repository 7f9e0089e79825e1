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
        {"PicSymLambda", symbolGround, "λ", Kind::Symbol},
        {"PicSymAlpha", symbolGround, "α", Kind::Symbol},
        {"PicSymTs", symbolGround, "T_s", Kind::Symbol},
        {"PicSymTalpha", symbolGround, "T_α", Kind::Symbol},
        {"PicTalphaFromLambda", formulaGround, "T_α = (1/λ) · ln(1/α)", Kind::Formula},
        {"PicLambdaFromF", formulaGround, "λ = −(1/t) · ln(1 − F(t))", Kind::Formula},
        {"PicTsFromLambda", formulaGround, "T_s = 1/λ", Kind::Formula},
        {"PicLambdaFromTalpha", formulaGround, "λ = ln(1/α) / T_α", Kind::Formula},
        {"PicDensity", formulaGround, "f(t) = λ · e^(−λ·t)", Kind::Formula},
        {"PicUnreliability", formulaGround, "F(t) = 1 − e^(−λt)", Kind::Formula},
        {"PicReliability", formulaGround, "R(t) = e^(−λt)", Kind::Formula},
        {"PicLambdaFromTs", formulaGround, "λ = 1/T_s", Kind::Formula},
        {"PicLambdaFromTs2", formulaGround, "λ = 1/T_s", Kind::Formula},
        {"PicTimeInverted", formulaGround, "t = −λ / ln[R(t)]", Kind::Formula},
        {"PicTimeAtMost", formulaGround, "t ≤ −ln[R(t)] / λ", Kind::Formula},
        {"PicTimeAtLeast", formulaGround, "t ≥ −ln[R(t)] / λ", Kind::Formula},
        {"PicTimeEqualsTs", formulaGround, "t = T_s", Kind::Formula},
        {"PicLambdaFromDensity", formulaGround, "λ = f / e^(−λt)", Kind::Formula},
        {"PicTimeFromReliability", formulaGround, "t = −ln[R(t)] / λ", Kind::Formula},
        {"PicFunderLogo", formulaGround, "Operační program Dubrenka", Kind::Logo},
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
