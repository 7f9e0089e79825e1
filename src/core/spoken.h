#pragma once

#include <string>
#include <string_view>
#include <vector>

// The words a screen reader says for what an exercise page shows: Czech
// written to be heard, with units in words and no symbols read out one by
// one. The page itself shows its texts as they have always been.
namespace spoken {

// A given amount or a result's value as it is said, its number as the page
// writes it and its unit in words: "0,00025 [1/h]" becomes "0,00025 za
// hodinu", "500 [h]" becomes "500 hodin".
std::string amount(std::string_view written);

// A verdict together with the row it judges: "1000 hodin: SPRÁVNĚ".
std::string verdict(std::string_view row, bool right);

// One result as a sentence: its quantity, then its value and unit.
std::string result(std::string_view caption, std::string_view prefix, std::string_view number, std::string_view suffix);

// What a check of `rows` rows tells: how many are right and which are
// wrong, by their names in order ("Správně 5 řádků, špatně 1: 3. krok."),
// or, when all are right, the results.
std::string checkSummary(int rows, const std::vector<std::string> &wrongRows, const std::vector<std::string> &results);

} // namespace spoken
