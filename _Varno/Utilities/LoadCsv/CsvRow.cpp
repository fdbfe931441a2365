/*
 * Keeps a row's cells in a vector and finds columns by a linear scan with exact, case-sensitive
 * names. Set and Add both scan before they append, so a column name is held at most once and cells
 * stay in the order they first came.
 */
#include "_Varno/Utilities/LoadCsv/CsvRow.h"

#include <ostream>

namespace Varno::Utilities::LoadCsv {

CsvRow::CsvRow(std::initializer_list<Cell> cells) {
    for (const auto& [column, text] : cells) Set(column, text);
}

const std::string* CsvRow::Find(std::string_view column) const {
    for (const auto& cell : cells_)
        if (cell.first == column) return &cell.second;
    return nullptr;
}

void CsvRow::Set(std::string_view column, std::string text) {
    for (auto& cell : cells_)
        if (cell.first == column) {
            // Only the text changes: the cell keeps its place, so a, b with a set again still
            // lists a first.
            cell.second = std::move(text);
            return;
        }
    cells_.emplace_back(std::string(column), std::move(text));
}

bool CsvRow::Add(std::string_view column, std::string text) {
    if (Contains(column)) return false;
    cells_.emplace_back(std::string(column), std::move(text));
    return true;
}

std::ostream& operator<<(std::ostream& out, const CsvRow& row) {
    out << '{';
    bool first = true;
    for (const auto& [column, text] : row) {
        out << (first ? "" : ", ") << '"' << column << "\": \"" << text << '"';
        first = false;
    }
    return out << '}';
}

}  // namespace Varno::Utilities::LoadCsv
