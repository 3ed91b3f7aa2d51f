#include "backend/localization/CSVReader.h"

#include "engine/text/Strings.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace Localization::CSVReader {
namespace {

constexpr std::string_view kCellEnds = ",\r\n";

// Where the closing quotation mark of the quoted cell opened at `open` is: after the
// longest run of other characters and doubled marks, at a mark that is not doubled;
// when that run reaches the end of the line, at the first mark of its last doubled
// pair. The run holds at least one character or pair. Nothing when no mark closes it.
std::optional<std::size_t> ClosingQuote(std::string_view line, std::size_t open) {
    std::size_t at = open + 1;
    std::size_t parts = 0;
    std::optional<std::size_t> lastPair;
    while (at < line.size()) {
        if (line[at] != '"') {
            ++at;
        } else if (at + 1 < line.size() && line[at + 1] == '"') {
            if (parts > 0) lastPair = at;
            at += 2;
        } else {
            return parts > 0 ? std::optional<std::size_t>(at) : std::nullopt;
        }
        ++parts;
    }
    return lastPair;
}

} // namespace

// One pass over the line, the cells found left to right as the pattern would match
// them: an empty cell at a comma (which it takes) or at a line end character (which it
// leaves, the next cell starting after it); a quoted cell where a closing mark fits;
// else the text up to the next comma or line end. A comma right after a cell belongs
// to it. Nothing here grows with the length of a cell but the cell itself.
std::vector<std::string> SplitCsvLine(const std::string& line) {
    const std::string_view text(line);
    std::vector<std::string> cells;
    std::size_t at = 0;
    while (at < text.size()) {
        if (kCellEnds.find(text[at]) != std::string_view::npos) {
            cells.emplace_back();
            ++at;
            continue;
        }
        std::size_t end = std::min(text.find_first_of(kCellEnds, at), text.size());
        std::optional<std::size_t> close = text[at] == '"' ? ClosingQuote(text, at) : std::nullopt;
        if (close) {
            cells.emplace_back(text.substr(at + 1, *close - at - 1));
            end = *close + 1;
        } else {
            cells.emplace_back(text.substr(at, end - at));
        }
        at = end < text.size() && text[end] == ',' ? end + 1 : end;
    }
    return cells;
}

Grid SplitCsvGrid(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    std::size_t width = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(SplitCsvLine(text.substr(start, end == std::string::npos ? std::string::npos : end - start)));
        width = std::max(width, lines.back().size());
        if (end == std::string::npos) break;
        start = end + 1;
    }
    Grid grid(width, std::vector<std::optional<std::string>>(lines.size() + 1));
    for (std::size_t row = 0; row < lines.size(); ++row)
        for (std::size_t column = 0; column < lines[row].size(); ++column)
            grid[column][row] = engine::Replace(lines[row][column], "\"\"", "\"");
    return grid;
}

} // namespace Localization::CSVReader
