/*
 * Checks how injected input becomes the state that game code reads in a frame. Presses, axes,
 * scroll and touches are handed to Input first and show once BeginFrame is called; the getters
 * then answer for that frame until the next BeginFrame. Keys and mouse buttons are held to the
 * same rules through one table of scripts, while touches are tested both on their own and as the
 * source of the simulated mouse. The state is static, so the order of injection, BeginFrame and
 * reading matters in each test.
 */
#include "engine/app/Input.h"
#include "tests/support/LogCapture.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Touch;
using engine::TouchPhase;

using InputTest = testing_support::EngineFixture;

// One kind of button: how to press, release and read it.
struct ButtonKind {
    const char* name;
    // True presses and false releases; the three readers below must refer to the same key or
    // button as this one.
    std::function<void(bool)> inject;
    std::function<bool()> held, down, up;
};

const ButtonKind kKinds[] = {
    {"key", [](bool p) { p ? Input::PressKey(KeyCode::Space) : Input::ReleaseKey(KeyCode::Space); },
     [] { return Input::GetKey(KeyCode::Space); }, [] { return Input::GetKeyDown(KeyCode::Space); },
     [] { return Input::GetKeyUp(KeyCode::Space); }},
    {"mouse", [](bool p) { p ? Input::PressMouseButton(0) : Input::ReleaseMouseButton(0); },
     [] { return Input::GetMouseButton(0); }, [] { return Input::GetMouseButtonDown(0); },
     [] { return Input::GetMouseButtonUp(0); }},
};

TEST_F(InputTest, DownAndUpLastOneFrameAndQuickChangesSpreadOverFrames) {
    // Each script: what is injected before each frame ('P' press, 'R' release), and
    // the state seen in that frame ("H" held, "D" down, "U" up).
    struct Script {
        std::vector<std::string> injected;
        std::vector<std::string> seen;
    };
    // One button changes at most once a frame, and further changes wait in order. "PRP" before the
    // first frame gives down in frame 0, up in frame 1 and down again in frame 2. Repeats without
    // effect take no frame: a press while held stays "H", and "RR" gives a single "U". In the
    // sixth script the later "P" queues behind the waiting release, so it shows in frame 2.
    const Script scripts[] = {
        {{"P", "", "R", ""}, {"HD", "H", "U", ""}},
        {{"PR", "", ""}, {"HD", "U", ""}},
        {{"PRP", "", "", ""}, {"HD", "U", "HD", "H"}},
        {{"P", "P", "RR", ""}, {"HD", "H", "U", ""}},
        {{"R", "PR", "P"}, {"", "HD", "U"}},
        {{"PR", "P", "", ""}, {"HD", "U", "HD", "H"}},
    };
    for (const auto& kind : kKinds) {
        for (const auto& script : scripts) {
            // The fifth script ends with a press still waiting, which would otherwise spill into
            // the next script.
            Input::Reset();
            for (std::size_t frame = 0; frame < script.injected.size(); ++frame) {
                for (char c : script.injected[frame]) kind.inject(c == 'P');
                Input::BeginFrame();
                // The letters are joined in the fixed order H, D, U, which the expected strings
                // must follow. A release frame reads "U" alone, as the button no longer counts as
                // held.
                std::string seen =
                    std::string(kind.held() ? "H" : "") + (kind.down() ? "D" : "") + (kind.up() ? "U" : "");
                EXPECT_EQ(seen, script.seen[frame])
                    << kind.name << " frame " << frame << " of script starting " << script.injected[0];
            }
        }
    }
}

TEST_F(InputTest, NothingInjectedShowsBeforeBeginFrame) {
    Input::simulateMouseWithTouches(false); // the mouse's own position, not the touch's
    Input::PressKey(KeyCode::A);
    Input::SetMousePosition({10.0f, 20.0f, 0.0f});
    Input::SetAxis("Horizontal", -1.0f);
    Input::SetTouches({Touch{}});
    // Reads between injection and BeginFrame still see the previous frame, here the empty launch
    // state.
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(Input::mousePosition(), engine::Vector3::zero());
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_EQ(Input::touchCount(), 0);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(10.0f, 20.0f, 0.0f));
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, KeysAndButtonsAreIndependentAndCountForAnyKey) {
    Input::PressKey(KeyCode::LeftControl);
    Input::PressKey(KeyCode::Z);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftControl) && Input::GetKeyDown(KeyCode::Z));
    EXPECT_FALSE(Input::GetKey(KeyCode::RightControl));
    EXPECT_TRUE(Input::anyKeyDown());
    // Changes to different buttons share a frame: both keys go up while the mouse button goes
    // down, so anyKey can only be true through the mouse.
    Input::ReleaseKey(KeyCode::LeftControl);
    Input::ReleaseKey(KeyCode::Z);
    Input::PressMouseButton(1);
    Input::BeginFrame();
    EXPECT_TRUE(Input::anyKey() && Input::anyKeyDown()) << "a mouse button counts";
    EXPECT_FALSE(Input::GetMouseButton(0));
    // With nothing new injected the button is still held but no longer newly pressed.
    Input::BeginFrame();
    EXPECT_TRUE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());
}

TEST_F(InputTest, ScrollLastsOneFrameWhileAxesAndPositionStay) {
    // Scroll amounts injected before one frame add up, 1 + 2 = 3, whereas an axis or position
    // keeps the value it was set to.
    Input::AddMouseScroll({0.0f, 1.0f});
    Input::AddMouseScroll({0.0f, 2.0f});
    Input::SetAxis("Mouse X", 0.5f);
    Input::SetMousePosition({3.0f, 4.0f, 0.0f});
    Input::BeginFrame();
    EXPECT_EQ(Input::mouseScrollDelta(), engine::Vector2(0.0f, 3.0f));
    Input::BeginFrame();
    EXPECT_EQ(Input::mouseScrollDelta(), engine::Vector2::zero());
    EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 0.5f);
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(3.0f, 4.0f, 0.0f));
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
}

TEST_F(InputTest, TouchesCarryOverAsStationaryAndEndedOnesGo) {
    // The values of a touch are finger id, position, movement, phase and tap count, in that order.
    Input::SetTouches({{7, {100.0f, 200.0f}, {5.0f, 0.0f}, TouchPhase::Moved, 1},
                       {8, {300.0f, 50.0f}, {}, TouchPhase::Ended, 2}});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).tapCount, 2);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, engine::Vector2(5.0f, 0.0f));

    // No touches are set before this frame. The finger that had not ended is carried over with its
    // movement cleared, and the ended one is dropped.
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    Touch resting = Input::GetTouch(0);
    EXPECT_EQ(resting.fingerId, 7);
    EXPECT_EQ(resting.phase, TouchPhase::Stationary);
    EXPECT_EQ(resting.position, engine::Vector2(100.0f, 200.0f));
    EXPECT_EQ(resting.deltaPosition, engine::Vector2::zero());

    // Setting an empty list differs from setting none: it removes the resting finger instead of
    // carrying it over.
    Input::SetTouches({});
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);

    testing_support::LogCapture log;
    // An index past the end yields a touch with finger id 0 and logs an error, so callers get a
    // value even when touchCount is 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "out of bounds"));
}

// The first finger moves the mouse and holds button 0 from the frame it begins to the frame
// it ends; touches that go without an end release it; switched off, touches leave the mouse be.
TEST_F(InputTest, TheFirstTouchDrivesTheMouse) {
    auto frame = [](std::vector<Touch> touches) {
        Input::SetTouches(std::move(touches));
        Input::BeginFrame();
    };
    // Two fingers begin in the same frame; the mouse must take the position of the first in the
    // list, not (500, 500).
    frame({{1, {30.0f, 40.0f}, {}, TouchPhase::Began, 1}, {2, {500.0f, 500.0f}, {}, TouchPhase::Began, 1}});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(30.0f, 40.0f, 0.0f));
    frame({{1, {60.0f, 40.0f}, {}, TouchPhase::Moved, 1}});
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(60.0f, 40.0f, 0.0f));
    frame({{1, {60.0f, 40.0f}, {}, TouchPhase::Ended, 1}});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    frame({{3, {10.0f, 10.0f}, {}, TouchPhase::Began, 1}});
    // An empty list while finger 3 is still down has to release the button, or it would stay held
    // with no finger left to end it.
    frame({});
    EXPECT_TRUE(Input::GetMouseButtonUp(0)) << "the touches went without an end";

    Input::simulateMouseWithTouches(false);
    frame({{4, {90.0f, 90.0f}, {}, TouchPhase::Began, 1}});
    EXPECT_FALSE(Input::GetMouseButton(0));
    // The mouse stays where the last simulated touch left it, at (10, 10), rather than jumping to
    // the new finger.
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(10.0f, 10.0f, 0.0f));
}

TEST_F(InputTest, WithoutMultiTouchOnlyTheFirstTouchIsReported) {
    // Switched off before the touches are injected, so the second finger is left out of the count
    // as well as the list.
    Input::multiTouchEnabled(false);
    Input::SetTouches({{1, {}, {}, TouchPhase::Began, 1}, {2, {}, {}, TouchPhase::Began, 1}});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].fingerId, 1);
}

} // namespace
