/*
 * Checks a cell's footprint first, then a director's colour, returning the first fault.
 */
#include "learning/HomeCellData.h"

#include "foundation/utility/ColorExtensions.h"

#include <stdexcept>

std::optional<std::string> HomeCellFault(const HomeCellData& cell) {
    // The server's integer may lie outside the enum: 4 gives "unknown format 4".
    const auto format = static_cast<std::int32_t>(cell.format);
    if (format < static_cast<std::int32_t>(HCellFormat::Cell1x1) || format > static_cast<std::int32_t>(HCellFormat::Cell2x2))
        return "unknown format " + std::to_string(format);
    if (cell.type != HCellType::Director) return std::nullopt;
    const std::optional<DirectorGame> director = cell.MapData<DirectorGame>();
    if (!director) return std::nullopt;
    try {
        // Called only to see whether it throws; the colour is dropped.
        ColorExtensions::HexToColor(director->color_code);
    } catch (const std::logic_error&) {
        return "bad color_code '" + director->color_code + "'";
    }
    return std::nullopt;
}
