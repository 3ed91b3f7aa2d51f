#include "backend/localization/CSVReader.h"

#include "engine/text/NamedRegex.h"
#include "engine/text/Strings.h"

#include <algorithm>

namespace Localization::CSVReader {

std::vector<std::string> SplitCsvLine(const std::string& line) {
    static const engine::NamedRegex pattern(R"csv((((?<x>(?=[,\r\n]+))|"(?<x>([^"]|"")+)"|(?<x>[^,\r\n]+)),?))csv", true);
    std::vector<std::string> cells;
    for (const auto& match : pattern.Matches(line)) cells.push_back(match.Group("x").value_or(""));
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
