/*
 * Holds the fixed catalogue of built-in pictures and finds one by name with a linear search. The
 * catalogue is built on the first call and kept for the program's life, so a pointer that
 * findPicture returns stays valid. When two entries share a name, the first one wins.
 */
#include "core/pictures.h"

namespace core {

namespace {

// This is the same value that rgb gives for Colour::Teal, so the formulas and the logo entry share
// the page's teal.
constexpr Rgb formulaGround{0, 128, 128};
// The symbols stand on a teal a few steps off the page's.
constexpr Rgb symbolGround{0, 132, 127};

} // namespace

const std::vector<PictureFacts> &pictureCatalogue()
{
    // Each entry gives a name, its ground, the Czech words a screen reader says for it and its
    // kind. PicLambdaFromTs and PicLambdaFromTs2 have the same spoken words and differ only by
    // name.
    static const std::vector<PictureFacts> all = {
        {"PicSymLambda", symbolGround, "lambda", PictureKind::Symbol},
        {"PicSymAlpha", symbolGround, "alfa", PictureKind::Symbol},
        {"PicSymTs", symbolGround, "T s", PictureKind::Symbol},
        {"PicSymTalpha", symbolGround, "T alfa", PictureKind::Symbol},
        {"PicTalphaFromLambda", formulaGround,
         "T alfa se rovná jedna lomeno lambda krát přirozený logaritmus z jedna lomeno alfa", PictureKind::Formula},
        {"PicLambdaFromF", formulaGround,
         "lambda se rovná minus jedna lomeno t krát přirozený logaritmus z jedna minus F od t", PictureKind::Formula},
        {"PicTsFromLambda", formulaGround, "T s se rovná jedna lomeno lambda", PictureKind::Formula},
        {"PicLambdaFromTalpha", formulaGround,
         "lambda se rovná přirozený logaritmus z jedna lomeno alfa, celé lomeno T alfa", PictureKind::Formula},
        {"PicDensity", formulaGround, "f od t se rovná lambda krát e na minus lambda krát t", PictureKind::Formula},
        {"PicUnreliability", formulaGround, "F od t se rovná jedna minus e na minus lambda t", PictureKind::Formula},
        {"PicReliability", formulaGround, "R od t se rovná e na minus lambda t", PictureKind::Formula},
        {"PicLambdaFromTs", formulaGround, "lambda se rovná jedna lomeno T s", PictureKind::Formula},
        {"PicLambdaFromTs2", formulaGround, "lambda se rovná jedna lomeno T s", PictureKind::Formula},
        {"PicTimeInverted", formulaGround, "t se rovná minus lambda lomeno přirozený logaritmus z R od t",
         PictureKind::Formula},
        {"PicTimeAtMost", formulaGround,
         "t je menší nebo rovno minus přirozený logaritmus z R od t, celé lomeno lambda", PictureKind::Formula},
        {"PicTimeAtLeast", formulaGround,
         "t je větší nebo rovno minus přirozený logaritmus z R od t, celé lomeno lambda", PictureKind::Formula},
        {"PicTimeEqualsTs", formulaGround, "t se rovná T s", PictureKind::Formula},
        {"PicLambdaFromDensity", formulaGround, "lambda se rovná f lomeno e na minus lambda t", PictureKind::Formula},
        {"PicTimeFromReliability", formulaGround, "t se rovná minus přirozený logaritmus z R od t, celé lomeno lambda",
         PictureKind::Formula},
        {"PicFunderLogo", formulaGround, "Logo Operačního programu Dubrenka", PictureKind::Logo},
    };
    return all;
}

const PictureFacts *findPicture(std::string_view name)
{
    for (const PictureFacts &picture : pictureCatalogue()) {
        if (picture.name == name)
            return &picture;
    }
    // nullptr when no picture has that name, so callers must check the result before they use it.
    return nullptr;
}

} // namespace core
