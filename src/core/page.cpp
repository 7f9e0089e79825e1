/*
 * Turns design colours into RGB values and looks up a page's controls by name.
 */
#include "core/page.h"

namespace core {

Rgb rgb(Colour colour)
{
    switch (colour) {
    case Colour::Teal:
        return {0, 128, 128};
    case Colour::Yellow:
        return {255, 255, 0};
    case Colour::White:
        return {255, 255, 255};
    case Colour::Lime:
        return {0, 255, 0};
    case Colour::Red:
        return {255, 0, 0};
    // The system colours have no value of their own, and all three come out black.
    default:
        return {0, 0, 0};
    }
}

const Control *PageDescription::find(std::string_view control) const
{
    for (const Control &each : controls) {
        if (each.name == control)
            return &each;
    }
    return nullptr;
}

} // namespace core
