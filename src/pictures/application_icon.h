#pragma once

#include <QIcon>

namespace pictures {

// The program's icon: a white λ with a tick on the pages' teal, sharp at
// 32 x 32 and drawn from its outlines at every other size.
QIcon applicationIcon();

} // namespace pictures
