#include "pictures/picture_catalogue.h"

#include "pictures/drawing.h"

#include <QHash>
#include <QPainter>

#include <cmath>

namespace pictures {

namespace {

const QColor formulaGround(0, 128, 128);
const QColor symbolGround(0, 132, 127);
const QColor glyph(255, 255, 255);

// A pixel at least half covered by an outline is glyph. The outlines come
// stroked a little wider than the font draws them, so that hairlines
// survive this cut.
constexpr int glyphCoverage = 128;

QSize deviceSize(const Picture &picture, qreal devicePixelRatio)
{
    return {int(std::ceil(picture.size.width() * devicePixelRatio)),
            int(std::ceil(picture.size.height() * devicePixelRatio))};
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
    const QImage shapes = renderDrawing(picture.name, deviceSize(picture, devicePixelRatio));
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
        {"PicSymLambda", {9, 15}, symbolGround, "λ", Kind::Symbol},
        {"PicSymAlpha", {12, 16}, symbolGround, "α", Kind::Symbol},
        {"PicSymTs", {17, 16}, symbolGround, "T_s", Kind::Symbol},
        {"PicSymTalpha", {17, 16}, symbolGround, "T_α", Kind::Symbol},
        {"PicTalphaFromLambda", {120, 54}, formulaGround, "T_α = (1/λ) · ln(1/α)", Kind::Formula},
        {"PicLambdaFromF", {156, 49}, formulaGround, "λ = −(1/t) · ln(1 − F(t))", Kind::Formula},
        {"PicTsFromLambda", {60, 49}, formulaGround, "T_s = 1/λ", Kind::Formula},
        {"PicLambdaFromTalpha", {84, 78}, formulaGround, "λ = ln(1/α) / T_α", Kind::Formula},
        {"PicDensity", {120, 31}, formulaGround, "f(t) = λ · e^(−λ·t)", Kind::Formula},
        {"PicUnreliability", {133, 34}, formulaGround, "F(t) = 1 − e^(−λt)", Kind::Formula},
        {"PicReliability", {106, 34}, formulaGround, "R(t) = e^(−λt)", Kind::Formula},
        {"PicLambdaFromTs", {60, 55}, formulaGround, "λ = 1/T_s", Kind::Formula},
        {"PicLambdaFromTs2", {52, 46}, formulaGround, "λ = 1/T_s", Kind::Formula},
        {"PicTimeInverted", {102, 52}, formulaGround, "t = −λ / ln[R(t)]", Kind::Formula},
        {"PicTimeAtMost", {102, 48}, formulaGround, "t ≤ −ln[R(t)] / λ", Kind::Formula},
        {"PicTimeAtLeast", {102, 48}, formulaGround, "t ≥ −ln[R(t)] / λ", Kind::Formula},
        {"PicTimeEqualsTs", {54, 32}, formulaGround, "t = T_s", Kind::Formula},
        {"PicLambdaFromDensity", {78, 53}, formulaGround, "λ = f / e^(−λt)", Kind::Formula},
        {"PicTimeFromReliability", {102, 48}, formulaGround, "t = −ln[R(t)] / λ", Kind::Formula},
        {"PicFunderLogo", {181, 75}, formulaGround, "Operační program Dubrenka", Kind::Logo},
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
