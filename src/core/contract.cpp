/*
 * A false condition prints the message and a newline to standard error, flushes it, and aborts.
 */
#include "core/contract.h"

#include <cstdio>
#include <cstdlib>

namespace contract {

void require(bool condition, const char *message)
{
    if (condition)
        return;
    std::fprintf(stderr, "%s\n", message);
    std::fflush(stderr);
    std::abort();
}

} // namespace contract
