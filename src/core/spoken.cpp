/*
 * Produces the Czech text a screen reader says for a page. Bracketed units become words through
 * text::replaced, and the counts in a check summary take the noun form their number needs. result
 * joins a caption, an optional bound and amount into one sentence.
 */
#include "core/spoken.h"

#include "core/text.h"

namespace spoken {

namespace {

// Units as the pages write them, in brackets, and as they are said.
constexpr std::pair<std::string_view, std::string_view> units[] = {
    {"[1/hodina]", "za hodinu"}, {"[1/hodin]", "za hodinu"}, {"[1/h]", "za hodinu"},
    {"[hodin]", "hodin"},        {"[h]", "hodin"},
};

// "1 řádek", "3 řádky", "6 řádků".
std::string rowCount(int rows)
{
    // One takes "řádek", two to four take "řádky", and every other count, zero and 12 among them,
    // takes "řádků".
    if (rows == 1)
        return "1 řádek";
    return std::to_string(rows) + (rows >= 2 && rows <= 4 ? " řádky" : " řádků");
}

} // namespace

std::string amount(std::string_view written)
{
    // Each unit is replaced over the whole text and blank runs are then collapsed, so "500 [h]"
    // becomes "500 hodin".
    std::string said(written);
    for (const auto &[unit, words] : units)
        said = text::replaced(said, unit, words);
    return text::simplified(said);
}

std::string verdict(std::string_view row, bool right)
{
    return std::string(row) + (right ? ": SPRÁVNĚ" : ": ŠPATNĚ");
}

std::string result(std::string_view caption, std::string_view prefix, std::string_view number, std::string_view suffix)
{
    std::string quantity = text::simplified(caption);
    if (!quantity.empty() && quantity.back() == '=')
        quantity.pop_back();
    // Only a prefix that is exactly "<=" once trimmed adds "nejvýše"; any other prefix is not
    // said.
    const std::string bound = text::trimmed(prefix) == "<=" ? "nejvýše " : "";
    return text::trimmed(quantity) + " je " + bound + amount(std::string(number) + std::string(suffix)) + ".";
}

std::string checkSummary(int rows, const std::vector<std::string> &wrongRows, const std::vector<std::string> &results)
{
    if (!wrongRows.empty()) {
        std::string summary =
            "Správně " + rowCount(rows - int(wrongRows.size())) + ", špatně " + std::to_string(wrongRows.size()) + ": ";
        for (std::size_t i = 0; i < wrongRows.size(); ++i)
            summary += (i ? ", " : "") + wrongRows[i];
        return summary + ".";
    }
    // The quantifier agrees with the count: 3 rows give "Správně všechny 3 řádky.", 5 rows give
    // "Správně všech 5 řádků."
    std::string summary =
        std::string("Správně ") + (rows >= 2 && rows <= 4 ? "všechny " : "všech ") + rowCount(rows) + ". Výsledky: ";
    for (std::size_t i = 0; i < results.size(); ++i)
        summary += (i ? " " : "") + results[i];
    return summary;
}

} // namespace spoken
