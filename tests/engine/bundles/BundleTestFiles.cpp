/*
 * Builds the sample asset folder that the bundle and resource tests share, generating the picture
 * and sound in code and copying the font from the installed ones. Tests compare against these
 * exact values, so a change here affects them.
 */
#include "tests/engine/bundles/BundleTestFiles.h"

#include "engine/graphics/FontFiles.h"
#include "engine/graphics/Texture2D.h"
#include "tests/engine/media/MediaTestFiles.h"

#include <stdexcept>

namespace bundle_test {

void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    media_test::WriteBytes(file, bytes);
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    WriteFile(file, std::vector<std::uint8_t>(text.begin(), text.end()));
}

void WriteAssetFolder(const std::filesystem::path& folder) {
    engine::Texture2D picture(4, 2);
    // One colour for each of the 4 × 2 = 8 pixels.
    picture.SetPixels32(std::vector<engine::Color32>(8, engine::Color32(255, 0, 0, 255)));
    WriteFile(folder / "pictures/Cat.png", picture.EncodeToPNG());
    // 4000 samples of one channel at 8000 per second give 0.5 s.
    WriteFile(folder / "sounds/Meow.wav", media_test::WavBytes(media_test::Sine(4000, 1, 8000, 440.0f), 1, 8000));
    WriteFile(folder / "texts/Hello.txt", std::string("hello bundle"));
    WriteFile(folder / "anim/Door.controller.json",
              std::string(R"({"layers": [{"name": "Base", "states": [{"name": "Closed"}, {"name": "Open"}]}]})"));
    WriteFile(folder / "data/Coins.asset.json", std::string(R"({"gold": 7, "label": "pile"})"));
    auto font = engine::FontFiles::Find("DejaVuSansMono.ttf");
    if (!font) throw std::runtime_error("the test font DejaVuSansMono.ttf is not installed");
    // copy_file does not create folders, unlike WriteFile. It also throws if the target exists, so
    // the folder must be fresh.
    std::filesystem::create_directories(folder / "fonts");
    std::filesystem::copy_file(*font, folder / "fonts/Mono.ttf");
    WriteFile(folder / "templates.json", std::string(R"(["Prefabs/Badge"])"));
}

} // namespace bundle_test
