#pragma once

#include "core/page.h"

#include <string>
#include <string_view>
#include <vector>

// The catalogue of built-in pictures: formulas, quantity symbols and the
// funders' logo, each under its name, with what every view needs to know of
// it. How a picture is drawn is each view's own.
namespace core {

// Formulas and symbols are white outlines set on their ground with no
// shades between; the logo keeps its own colours.
enum class PictureKind { Symbol, Formula, Logo };

struct PictureFacts {
    std::string name; // e.g. "PicLambdaFromTs"
    Rgb ground;       // background colour of the picture
    // How the picture is said in Czech, for those who hear the page: symbols
    // by their names ("T alfa"), formulas as they are read aloud.
    std::string spoken;
    PictureKind kind;
};

const std::vector<PictureFacts> &pictureCatalogue();

// The picture of that name, or nullptr when there is none.
const PictureFacts *findPicture(std::string_view name);

} // namespace core
