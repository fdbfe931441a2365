#pragma once
#include <cstddef>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Varno::Utilities::LoadCsv {

/// One parsed line: cell texts by column name, in the order the columns were first set.
class CsvRow {
public:
    using Cell = std::pair<std::string, std::string>;

    CsvRow() = default;
    /// Later cells of a repeated column replace earlier ones.
    CsvRow(std::initializer_list<Cell> cells);

    /// The text of `column`, or null.
    const std::string* Find(std::string_view column) const;
    bool Contains(std::string_view column) const { return Find(column) != nullptr; }
    /// Replaces the text of `column`, or adds the column (a repeated column: the last one wins).
    void Set(std::string_view column, std::string text);
    /// Adds the column only when it is absent (the first one wins); true when added.
    bool Add(std::string_view column, std::string text);

    std::size_t size() const { return cells_.size(); }
    bool empty() const { return cells_.empty(); }
    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.end(); }

    bool operator==(const CsvRow&) const = default;
    /// {"a": "1", "b": "2"}, for test messages.
    friend std::ostream& operator<<(std::ostream& out, const CsvRow& row);

private:
    std::vector<Cell> cells_;
};

}  // namespace Varno::Utilities::LoadCsv
