/*
 * Small helpers on UTF-8 text that work byte by byte. Blanks are the six ASCII whitespace
 * characters, and each function returns a new string.
 */
#include "core/text.h"

namespace text {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    // Only lead bytes are counted, so "ž", which takes two bytes, counts once.
    for (const char c : text) {
        // Continuation bytes (10xxxxxx) belong to the character before them.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

std::string trimmed(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return std::string(text.substr(begin, end - begin));
}

// Leading blanks never set pendingSpace because result is still empty, and trailing blanks set it
// with nothing left to use it: "  a \t b " gives "a b".
std::string simplified(std::string_view text)
{
    std::string result;
    bool pendingSpace = false;
    for (const char c : text) {
        if (isBlank(c)) {
            pendingSpace = !result.empty();
            continue;
        }
        if (pendingSpace)
            result += ' ';
        pendingSpace = false;
        result += c;
    }
    return result;
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    std::size_t at = 0;
    // The search resumes after each match, so inserted text is never searched again.
    for (std::size_t found; (found = text.find(from, at)) != std::string_view::npos; at = found + from.size())
        result.append(text.substr(at, found - at)).append(to);
    return result.append(text.substr(at));
}

} // namespace text
