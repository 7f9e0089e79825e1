/*
 * Builds the symbols that stand beside value-row boxes. A picture symbol leaves its letter empty
 * and a letter symbol leaves its picture empty, and that is how the exercise page tells the two
 * apart. usualSymbols gives the standard five symbols for each value row at a given height.
 */
#include "engine/exercise_definition.h"

using style::Weight;

Symbol pictureSymbol(const QString &control, QRect geometry, const QString &picture)
{
    return {control, geometry, picture, {}};
}

Symbol letterSymbol(const QString &control, QRect geometry, const QString &letter, int pixelSize,
                    Weight weight)
{
    return {control, geometry, {}, letter, pixelSize, weight};
}

std::array<Symbol, 5> usualSymbols(int row, int top)
{
    // Each helper fixes the symbol's size and its picture or letter font, so each row supplies
    // only a control name and a left edge.
    const auto lambda = [top](const char *control, int left) {
        return pictureSymbol(control, {left, top, 9, 17}, "PicSymLambda");
    };
    const auto alpha = [top](const char *control, int left) {
        return pictureSymbol(control, {left, top, 15, 17}, "PicSymAlpha");
    };
    const auto letterR = [top](const char *control, int left) {
        return letterSymbol(control, {left, top, 10, 16}, "R", 13);
    };
    const auto letterF = [top](const char *control, int left) {
        return letterSymbol(control, {left, top, 8, 16}, "F", 13);
    };
    // Lower-case f is larger and bold, while upper-case F is smaller and regular.
    const auto letterf = [top](const char *control, int left) {
        return letterSymbol(control, {left, top, 5, 16}, "f", 15, Weight::Bold);
    };
    switch (row) {
    case 1:
        return {lambda("Image1", 152), letterSymbol("Label6", {216, top, 3, 16}, "t", 15),
                pictureSymbol("Image2", {288, top, 17, 17}, "PicSymTs"),
                pictureSymbol("Image3", {360, top, 17, 17}, "PicSymTalpha"),
                alpha("Image4", 425)};
    case 2:
        return {alpha("Image8", 153), letterR("Label7", 216), letterf("Label11", 288),
                lambda("Image7", 360), letterF("Label10", 424)};
    // Any row other than 1 or 2 gets the third row's symbols.
    default:
        return {letterF("Label9", 152), lambda("Image6", 216), alpha("Image5", 289),
                letterR("Label8", 360), letterf("Label12", 424)};
    }
}
