#pragma once

#include <QColor>

// The colours of the pages. The formulas are drawn in them too, white on the
// page's own teal, so that a formula seems written on the page itself.
namespace palette {

inline const QColor teal{0, 128, 128};
inline const QColor yellow{255, 255, 0};
inline const QColor white{255, 255, 255};
inline const QColor lime{0, 255, 0};
inline const QColor red{255, 0, 0};

} // namespace palette
