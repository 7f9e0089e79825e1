#pragma once

namespace contract {

// Checks what a function asks of its caller, in every build type: a call
// outside the function's domain ends the program with `message` rather
// than hang or hand on a wrong number that every later result would carry.
void require(bool condition, const char *message);

} // namespace contract
