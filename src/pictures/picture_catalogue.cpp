#include "pictures/picture_catalogue.h"

#include <QHash>
#include <QPainter>

namespace pictures {

namespace {
const QColor formulaGround(0, 128, 128);
const QColor symbolGround(0, 132, 127);
}

const std::vector<Picture> &catalogue()
{
    static const std::vector<Picture> all = {
        {"PicSymLambda", {9, 15}, symbolGround, "λ"},
        {"PicSymAlpha", {12, 16}, symbolGround, "α"},
        {"PicSymTs", {17, 16}, symbolGround, "T_s"},
        {"PicSymTalpha", {17, 16}, symbolGround, "T_α"},
        {"PicTalphaFromLambda", {120, 54}, formulaGround, "T_α = (1/λ) · ln(1/α)"},
        {"PicLambdaFromF", {156, 49}, formulaGround, "λ = −(1/t) · ln(1 − F(t))"},
        {"PicTsFromLambda", {60, 49}, formulaGround, "T_s = 1/λ"},
        {"PicLambdaFromTalpha", {84, 78}, formulaGround, "λ = ln(1/α) / T_α"},
        {"PicDensity", {120, 31}, formulaGround, "f(t) = λ · e^(−λ·t)"},
        {"PicUnreliability", {133, 34}, formulaGround, "F(t) = 1 − e^(−λt)"},
        {"PicReliability", {106, 34}, formulaGround, "R(t) = e^(−λt)"},
        {"PicLambdaFromTs", {60, 55}, formulaGround, "λ = 1/T_s"},
        {"PicLambdaFromTs2", {52, 46}, formulaGround, "λ = 1/T_s"},
        {"PicTimeInverted", {102, 52}, formulaGround, "t = −λ / ln[R(t)]"},
        {"PicTimeAtMost", {102, 48}, formulaGround, "t ≤ −ln[R(t)] / λ"},
        {"PicTimeAtLeast", {102, 48}, formulaGround, "t ≥ −ln[R(t)] / λ"},
        {"PicTimeEqualsTs", {54, 32}, formulaGround, "t = T_s"},
        {"PicLambdaFromDensity", {78, 53}, formulaGround, "λ = f / e^(−λt)"},
        {"PicTimeFromReliability", {102, 48}, formulaGround, "t = −ln[R(t)] / λ"},
        {"PicFunderLogo", {181, 75}, formulaGround, "Operační program Dubrenka"},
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
    if (it == drawn.end()) {
        QPixmap result(picture.size * devicePixelRatio);
        result.setDevicePixelRatio(devicePixelRatio);
        result.fill(picture.ground);
        QPainter painter(&result);
        painter.setPen(Qt::white);
        painter.drawText(QRect(QPoint(0, 0), picture.size), Qt::AlignCenter, picture.linearText);
        it = drawn.insert(key, result);
    }
    return *it;
}

} // namespace pictures
