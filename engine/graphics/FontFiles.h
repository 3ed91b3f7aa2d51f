#pragma once
#include <optional>
#include <string>

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// Finds font files below the system font folder by file name, without fontconfig.
namespace FontFiles {

// The full path of the file with this name (e.g. "DejaVuSans.ttf") anywhere below
// /usr/share/fonts; the folder is read once.
std::optional<std::string> Find(const std::string& fileName);

// The file of the same family for the style, found beside the regular file by the
// usual suffixes (-Bold, -Oblique/-Italic, -BoldOblique/-BoldItalic; a "-Regular"
// suffix is replaced). Bold and italic falls back to bold; otherwise the regular path.
std::string StyleVariant(const std::string& regularPath, FontStyle style);

} // namespace FontFiles
} // namespace engine
