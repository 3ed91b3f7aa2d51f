// picturemaker: draws one picture of the app or of the sample content and writes it as PNG.
//
//     picturemaker --word W --shape circle|square|triangle|star --color #RRGGBB --size N --out FILE
//     picturemaker --kind panel|button|background|hills|track --color #RRGGBB --size WxH --out FILE
//     picturemaker --kind icon --glyph G --color #RRGGBB --size N --out FILE
//     picturemaker --kind face --color #RRGGBB --size N --out FILE
//     picturemaker --kind numeral|numeral-outline|numeral-shadow --glyph C --color #RRGGBB --size WxH --out FILE
//
// The first form is the sample content's word picture (WordPicture.h), the others the
// interface's pictures (Pictures.h). The PNG is written by the engine's texture encoder
// (stb). Exit status 2 for bad arguments, 1 when the font or the file cannot be used.
#include "tools/picturemaker/Pictures.h"
#include "tools/picturemaker/Shapes.h"
#include "tools/picturemaker/WordPicture.h"

#include "engine/math/ColorUtility.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace {

constexpr const char* kUsage =
    "usage: picturemaker --word W --shape circle|square|triangle|star --color #RRGGBB --size N --out FILE\n"
    "       picturemaker --kind panel|button|background|hills|track|icon|face|numeral|numeral-outline|numeral-shadow "
    "[--glyph G] --color #RRGGBB --size N|WxH --out FILE";

// "N" or "WxH", each side 16..2048.
bool ReadSize(const std::string& text, int& width, int& height) {
    char rest = 0;
    if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &rest) != 2) {
        if (std::sscanf(text.c_str(), "%d%c", &width, &rest) != 1) return false;
        height = width;
    }
    return width >= 16 && height >= 16 && width <= 2048 && height <= 2048;
}

std::optional<engine::Texture2D> Make(std::map<std::string, std::string>& args, engine::Color color, int width,
                                      int height) {
    const std::string kind = args.count("--kind") ? args["--kind"] : "word";
    if (kind == "panel" || kind == "button") return picturemaker::Panel(color, width, height, kind == "button");
    if (kind == "background") return picturemaker::Background(color, width, height);
    if (kind == "hills") return picturemaker::Hills(color, width, height);
    if (kind == "track") return picturemaker::Track(color, width, height);
    if (kind == "icon" && picturemaker::IsGlyph(args["--glyph"]) && width == height)
        return picturemaker::Icon(color, args["--glyph"], width);
    if (kind == "face" && width == height) return picturemaker::Face(color, width);
    static const std::map<std::string, picturemaker::NumeralLayer> numerals{
        {"numeral", picturemaker::NumeralLayer::Face},
        {"numeral-outline", picturemaker::NumeralLayer::Outline},
        {"numeral-shadow", picturemaker::NumeralLayer::Shadow}};
    const std::size_t figures = args["--glyph"].size();
    if (const auto layer = numerals.find(kind); layer != numerals.end() && figures >= 1 && figures <= 2)
        return picturemaker::Numeral(args["--glyph"], layer->second, color, width, height);
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> args;
    for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
    engine::Color color;
    int width = 0, height = 0;
    const bool word = !args.count("--kind");
    if (argc % 2 != 1 || !args.count("--out") || !ReadSize(args["--size"], width, height) ||
        !engine::ColorUtility::TryParseHtmlString(args["--color"], color) ||
        (word && (!args.count("--word") || width != height))) {
        std::fprintf(stderr, "%s\n", kUsage);
        return 2;
    }
    std::optional<engine::Texture2D> texture;
    if (word) {
        texture =
            picturemaker::WordPicture(args["--word"], args.count("--shape") ? args["--shape"] : "circle", color, width);
        if (!texture) {
            std::fprintf(stderr, "picturemaker: cannot load the default font\n");
            return 1;
        }
    } else if (!(texture = Make(args, color, width, height))) {
        std::fprintf(stderr, "%s\n", kUsage);
        return 2;
    }
    const auto png = texture->EncodeToPNG();
    std::ofstream out(args["--out"], std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out || png.empty()) {
        std::fprintf(stderr, "picturemaker: cannot write %s\n", args["--out"].c_str());
        return 1;
    }
    return 0;
}
