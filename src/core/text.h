#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8 throughout; these are the few operations on them that the
// drill needs.
namespace text {

// How many characters (code points) the text has.
std::size_t characterCount(std::string_view text);

// Without blanks at either end.
std::string trimmed(std::string_view text);

// Trimmed, with every run of blanks inside it made one space.
std::string simplified(std::string_view text);

// Every occurrence of `from` replaced by `to`.
std::string replaced(std::string_view text, std::string_view from, std::string_view to);

} // namespace text
