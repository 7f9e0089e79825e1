#pragma once

#include <QColor>
#include <QFont>

// The colours and fonts that every page is drawn with.
namespace style {

inline const QColor teal{0, 128, 128};
inline const QColor yellow{255, 255, 0};
inline const QColor white{255, 255, 255};
inline const QColor lime{0, 255, 0};
inline const QColor red{255, 0, 0};

// The face that stands in for "MS Sans Serif": its widths come closest to
// the design widths of the page texts among the faces measured.
inline constexpr const char *fontFamily = "FreeSans";

enum class Weight { Regular, Bold };

// A font of the given character height in pixels.
QFont font(int pixelSize, Weight weight = Weight::Regular);

} // namespace style
