#pragma once

#include "core/page.h"
#include "pictures/palette.h"

#include <QFont>

// The colours and fonts that every page is drawn with.
namespace style {

using palette::lime;
using palette::red;
using palette::teal;
using palette::white;
using palette::yellow;

// The face that stands in for "MS Sans Serif": its widths come closest to
// the design widths of the page texts among the faces measured.
inline constexpr const char *fontFamily = "FreeSans";

using core::Weight;

// A font of the given character height in pixels.
QFont font(int pixelSize, Weight weight = Weight::Regular);

} // namespace style
