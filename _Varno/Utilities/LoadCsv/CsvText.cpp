/*
 * Cuts and trims text as views into the caller's buffer, so those results are valid only while
 * that text lives; Replace makes a copy.
 */
#include "_Varno/Utilities/LoadCsv/CsvText.h"

namespace Varno::Utilities::LoadCsv {

std::vector<std::string_view> CsvText::Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (separators.find(text[i]) != std::string_view::npos) {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    // The rest after the last separator counts even when empty: "a," gives "a" and "", and empty
    // text gives one empty piece.
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string_view CsvText::Trim(std::string_view text, std::string_view chars) {
    const size_t first = text.find_first_not_of(chars);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(chars) - first + 1);
}

std::string CsvText::Replace(std::string_view text, char from, char to) {
    std::string out(text);
    for (char& c : out)
        if (c == from) c = to;
    return out;
}

}  // namespace Varno::Utilities::LoadCsv
