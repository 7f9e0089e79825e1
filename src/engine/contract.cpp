#include "engine/contract.h"

#include <QtGlobal>

namespace contract {

// Ends the program through qFatal with `message` when the condition is false.
void require(bool condition, const char *message)
{
    if (!condition)
        qFatal("%s", message);
}

} // namespace contract
