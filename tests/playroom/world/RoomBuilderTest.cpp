/*
 * Builds the room and the character figures, draws them on a 320 by 180 screen and judges them by
 * pixels and bounds. The fixture sets up screen, camera and room for each test, and its helpers
 * step the engine before drawing so that new or removed objects show. The room test samples fixed
 * points; the figure test compares the area around the room's centre with and without a figure.
 */
#include "playroom/world/CharacterFigure.h"
#include "playroom/world/RoomBuilder.h"

#include "tests/support/EngineFixture.h"

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/media/components/MeshRenderer.h"
#include "engine/render/FrameRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

namespace {

using engine::Color32;
using engine::Vector3;

constexpr Color32 kSky(0, 0, 0, 255);
// The last check takes its expected count from this list, so a new type is covered once it is
// added here.
const CharacterType kTypes[] = {CharacterType::Pira,  CharacterType::Dovo,  CharacterType::Frillo, CharacterType::Ombly,
                                CharacterType::Robot, CharacterType::Zebra, CharacterType::Quibb};

// Packs red, green and blue into one number and drops alpha: (1, 2, 3) gives 65536 + 512 + 3 =
// 66051.
std::uint32_t Rgb(Color32 c) { return static_cast<std::uint32_t>(c.r << 16 | c.g << 8 | c.b); }

// The room seen as the playroom's camera sees it, above and behind the floor's centre, on a
// small screen; the character stands at the centre.
class RoomBuilderTest : public testing_support::EngineFixture {
protected:
    RoomBuilderTest() {
        engine::Screen::SetResolution(320, 180);
        engine::GameObject* eye = engine::GameObject::Create("Camera3D");
        eye->transform()->position({0, 8, -10});
        eye->transform()->LookAt(Vector3{0, 0, 0});
        camera = eye->AddComponent<engine::Camera>();
        camera->clearFlags(engine::CameraClearFlags::SolidColor);
        camera->backgroundColor(kSky);
        Zerezore3V::RoomBuilder::BuildRoom();
        character = engine::GameObject::Create("Character");
    }
    const engine::FrameBuffer& Render() {
        Step();
        return renderer.Render();
    }
    // The pixels (RGB) of the figure's square on the screen, from its feet to above its head.
    std::vector<std::uint32_t> AroundTheFigure() {
        const Vector3 feet = camera->WorldToScreenPoint({0, 0, 0}), head = camera->WorldToScreenPoint({0, 2.2f, 0});
        // Half the figure's height on each side makes the area about square. Screen y grows
        // upwards, so the head has the larger y.
        const int half = static_cast<int>(std::lround((head.y - feet.y) / 2));
        const engine::FrameBuffer& frame = Render();
        std::vector<std::uint32_t> pixels;
        for (int y = static_cast<int>(feet.y); y <= static_cast<int>(head.y); ++y)
            for (int x = static_cast<int>(feet.x) - half; x <= static_cast<int>(feet.x) + half; ++x)
                pixels.push_back(Rgb(frame.GetPixel(x, y)));
        return pixels;
    }

    engine::Camera* camera = nullptr;
    engine::GameObject* character = nullptr;
    engine::FrameRenderer renderer;
};

TEST_F(RoomBuilderTest, TheFloorAndTheWallsFillTheViewAndTheSkyShowsOnlyAboveThem) {
    const engine::FrameBuffer& frame = Render();
    EXPECT_NE(frame.GetPixel(160, 50), kSky);  // the floor in front
    EXPECT_NE(frame.GetPixel(160, 150), kSky); // the back wall
    EXPECT_NE(frame.GetPixel(30, 90), kSky);   // the left wall
    // Rows count from the bottom, so 179 is the top one of 180.
    EXPECT_EQ(frame.GetPixel(160, 179), kSky); // above the walls
    EXPECT_EQ(frame.GetPixel(160, 5), kSky);   // before the floor
    std::set<std::uint32_t> colours;
    for (const Color32& c : frame.pixels()) colours.insert(Rgb(c));
    EXPECT_GE(colours.size(), 10u); // floor, rug, walls and every piece of furniture lit apart
}

TEST_F(RoomBuilderTest, EveryCharacterTypeStandsOnTheFloorAsAFigureOfItsOwn) {
    const std::vector<std::uint32_t> empty = AroundTheFigure();
    std::set<std::vector<std::uint32_t>> looks;
    for (const CharacterType type : kTypes) {
        SCOPED_TRACE(static_cast<int>(type));
        engine::GameObject* figure = Zerezore3V::CharacterFigure::Build(type, character->transform());
        // A figure without any renderer would leave these infinite and fail the checks below.
        float lowest = INFINITY, highest = -INFINITY;
        for (const auto* part : figure->GetComponentsInChildren<engine::MeshRenderer>()) {
            lowest = std::min(lowest, part->bounds().min().y);
            highest = std::max(highest, part->bounds().max().y);
        }
        EXPECT_NEAR(lowest, 0.0f, 1e-4f);
        EXPECT_GT(highest, 1.8f);
        EXPECT_LT(highest, 2.2f);
        const std::vector<std::uint32_t> drawn = AroundTheFigure();
        EXPECT_NE(drawn, empty);
        // Equal pictures fall together in the set, so seven entries at the end mean that no two
        // types look alike.
        looks.insert(drawn);
        // The figure has to go at once, or it would still stand in the next type's picture.
        engine::GameObject::DestroyImmediate(figure);
    }
    EXPECT_EQ(looks.size(), std::size(kTypes));
}

} // namespace
