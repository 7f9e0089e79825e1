#include "widgets/platform.h"

#include <QCoreApplication>

// What Linux and Windows have in common: pages are ordinary windows, and the
// program ends when its event loop does.
namespace platform {

void endProgram()
{
    QCoreApplication::exit(0);
}

} // namespace platform
