#pragma once

#include "core/page.h"

#include <QColor>

// The colours of the pages, as Qt paints them. The formulas are drawn in
// them too, white on the page's own teal, so that a formula seems written on
// the page itself.
namespace palette {

inline QColor colour(core::Rgb rgb)
{
    return {rgb.red, rgb.green, rgb.blue};
}

inline const QColor teal = colour(core::rgb(core::Colour::Teal));
inline const QColor yellow = colour(core::rgb(core::Colour::Yellow));
inline const QColor white = colour(core::rgb(core::Colour::White));
inline const QColor lime = colour(core::rgb(core::Colour::Lime));
inline const QColor red = colour(core::rgb(core::Colour::Red));

} // namespace palette
