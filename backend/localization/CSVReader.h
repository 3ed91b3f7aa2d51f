#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Localization {

// Splits CSV text into cells: lines at "\n", cells as the successive matches of
// the pattern (((?<x>(?=[,\r\n]+))|"(?<x>([^"]|"")+)"|(?<x>[^,\r\n]+)),?) would
// give them, found in one pass without a regular expression, so a cell of any
// length is just a long cell. Unquoted cells run to the next comma or line end,
// quoted ones keep their commas, a comma at the end of a line adds no cell, a
// carriage return at the end adds an empty one; every doubled quotation mark
// becomes one.
namespace CSVReader {

// grid[column][row]: as many columns as the widest line and one row more than
// there are lines; cells missing from short lines (and the extra row) are absent.
using Grid = std::vector<std::vector<std::optional<std::string>>>;

Grid SplitCsvGrid(const std::string& text);
std::vector<std::string> SplitCsvLine(const std::string& line);

} // namespace CSVReader
} // namespace Localization
