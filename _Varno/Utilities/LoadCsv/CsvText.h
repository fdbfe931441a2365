#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Varno::Utilities::LoadCsv {

/// The splitting and trimming the readers share.
class CsvText {
public:
    CsvText() = delete;

    /// Pieces between every character of `separators` (empty pieces kept; always at least one).
    static std::vector<std::string_view> Split(std::string_view text, std::string_view separators);
    /// `text` without any of `chars` at either end.
    static std::string_view Trim(std::string_view text, std::string_view chars);
    /// Every `from` in `text` replaced by `to`.
    static std::string Replace(std::string_view text, char from, char to);
};

}  // namespace Varno::Utilities::LoadCsv
