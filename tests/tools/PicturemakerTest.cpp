#include "tests/tools/StandinProcess.h"

#include "engine/files/Files.h"
#include "engine/graphics/Texture2D.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

namespace tools_testing::picturemaker_run {
namespace {

engine::Color32 At(const engine::Texture2D& picture, int x, int y) {
    return picture.GetPixels32()[static_cast<std::size_t>(y * picture.width() + x)];
}

// The built picturemaker run with the arguments into a file of a temporary folder.
class Picturemaker : public testing::Test {
protected:
    // The arguments are words separated by spaces, each passed quoted ("#" starts no comment).
    int Run(const std::string& arguments) {
        std::string command = PICTUREMAKER_BIN;
        std::istringstream words(arguments + " --out " + out.string());
        for (std::string word; words >> word;) command += " '" + word + "'";
        command += " 2>/dev/null";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    engine::Texture2D Picture() {
        engine::Texture2D picture(1, 1);
        EXPECT_TRUE(picture.LoadImage(engine::Files::ReadBytes(out).value_or(std::vector<std::uint8_t>{})));
        return picture;
    }

    TempFolder folder;
    const std::filesystem::path out = folder.path() / "picture.png";
};

// A white button keeps the colour of the image that shows it in its middle (the tint
// times white); its rounded ends leave the corners clear, and its outline and shade are
// darker than its face.
TEST_F(Picturemaker, AWhiteButtonIsWhiteInTheMiddleWithClearCornersAndADarkerOutlineAndShade) {
    ASSERT_EQ(Run("--kind button --color #FFFFFF --size 240x96"), 0);
    const engine::Texture2D button = Picture();
    ASSERT_EQ(button.width(), 240);
    ASSERT_EQ(button.height(), 96);
    EXPECT_EQ(At(button, 120, 48), engine::Color32(255, 255, 255, 255));
    EXPECT_EQ(At(button, 0, 0).a, 0);
    EXPECT_EQ(At(button, 239, 95).a, 0);
    const engine::Color32 outline = At(button, 120, 1), shade = At(button, 120, 10);
    EXPECT_EQ(outline.a, 255);
    EXPECT_LT(outline.r, shade.r);
    EXPECT_LT(shade.r, 255);
}

// An icon is a disc of its colour with its glyph in white: the play triangle covers the
// centre, the disc's rim right of the triangle is the colour, and outside the disc is clear.
TEST_F(Picturemaker, AnIconIsItsGlyphInWhiteOnADiscOfItsColour) {
    ASSERT_EQ(Run("--kind icon --glyph play --color #4080C0 --size 128"), 0);
    const engine::Texture2D icon = Picture();
    EXPECT_EQ(At(icon, 64, 64), engine::Color32(255, 255, 255, 255));
    EXPECT_EQ(At(icon, 110, 64), engine::Color32(0x40, 0x80, 0xC0, 255));
    EXPECT_EQ(At(icon, 2, 2).a, 0);
}

// A counter's numeral in its three layers: the face is the figure in its colour on a clear
// ground, the outline covers every pixel of the face and more, and the shadow is the outline
// moved down (its lowest covered row below the outline's).
TEST_F(Picturemaker, ANumeralsOutlineCoversItsFaceAndItsShadowLiesLower) {
    std::map<std::string, engine::Texture2D> layers;
    for (const char* kind : {"numeral", "numeral-outline", "numeral-shadow"}) {
        ASSERT_EQ(Run(std::string("--kind ") + kind + " --glyph 8 --color #3D6FD8 --size 64x96"), 0) << kind;
        layers.emplace(kind, Picture());
    }
    const engine::Texture2D& face = layers.at("numeral");
    const engine::Texture2D& outline = layers.at("numeral-outline");
    const engine::Texture2D& shadow = layers.at("numeral-shadow");
    ASSERT_EQ(face.width(), 64);
    ASSERT_EQ(face.height(), 96);
    int faceCount = 0, outlineCount = 0, outlineLowest = 96, shadowLowest = 96;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool inFace = At(face, x, y).a == 255, inOutline = At(outline, x, y).a == 255;
            if (inFace) {
                ++faceCount;
                EXPECT_EQ(At(face, x, y), engine::Color32(0x3D, 0x6F, 0xD8, 255));
                EXPECT_TRUE(inOutline) << x << ", " << y;
            }
            if (inOutline) outlineCount++, outlineLowest = std::min(outlineLowest, y);
            if (At(shadow, x, y).a == 255) shadowLowest = std::min(shadowLowest, y);
        }
    EXPECT_GT(faceCount, 0);
    EXPECT_GT(outlineCount, faceCount);
    EXPECT_LT(shadowLowest, outlineLowest);
    EXPECT_EQ(At(face, 0, 0).a, 0);
}

// The scenery strips and the track are laid side by side as they scroll: each of their rows reads
// the same at both ends, so the seam does not show. The hills rise from a band of their colour into
// a clear sky; the track fills its picture, lighter along its top edge than in its body.
TEST_F(Picturemaker, HillsAndTrackMeetThemselvesAtTheirEnds) {
    const engine::Color32 colour(0x73, 0x50, 0x26, 255);
    for (const char* kind : {"hills", "track"}) {
        ASSERT_EQ(Run(std::string("--kind ") + kind + " --color #735026 --size 720x160"), 0) << kind;
        const engine::Texture2D strip = Picture();
        for (int y = 0; y < strip.height(); ++y)
            ASSERT_EQ(At(strip, 0, y), At(strip, strip.width() - 1, y)) << kind << " row " << y;
        EXPECT_EQ(At(strip, 360, 2), colour) << kind;
    }
    const engine::Texture2D track = Picture();
    for (int x = 0; x < track.width(); x += 7) EXPECT_EQ(At(track, x, track.height() - 1).a, 255) << x;
    EXPECT_GT(At(track, 360, track.height() - 2).r, colour.r);
    ASSERT_EQ(Run("--kind hills --color #735026 --size 720x160"), 0);
    EXPECT_EQ(Picture().GetPixels32().back().a, 0) << "the sky above the hills";
}

TEST_F(Picturemaker, AnUnknownKindOrGlyphOrABadSizeIsRefused) {
    for (const char* arguments :
         {"--kind icon --glyph kite --color #4080C0 --size 128",
          "--kind icon --glyph play --color #4080C0 --size 128x64", "--kind cloud --color #4080C0 --size 128",
          "--kind panel --color #4080C0 --size 15", "--kind panel --color blue-ish --size 64",
          "--kind numeral --glyph 123 --color #4080C0 --size 64x96"})
        EXPECT_EQ(Run(arguments), 2) << arguments;
    EXPECT_FALSE(std::filesystem::exists(out));
}

} // namespace
} // namespace tools_testing::picturemaker_run
