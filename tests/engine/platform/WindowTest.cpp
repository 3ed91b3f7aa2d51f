#include "engine/platform/Window.h"
#include "tests/support/EngineFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using namespace engine;

// A window on SDL's dummy video driver (no display needed), fed with the events a desktop
// would send: what reaches the engine's input, frame by frame.
class WindowTest : public testing_support::EngineFixture {
protected:
    WindowTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        window = Window::Open("test", 200, 100, error);
        EXPECT_NE(window, nullptr) << error;
    }
    ~WindowTest() override { unsetenv("SDL_VIDEODRIVER"); }

    static void Mouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        SDL_PushEvent(&event);
    }
    static void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
    // One frame: the window's events, then the input's new frame.
    bool Frame() {
        const bool open = window->PumpEvents();
        Input::BeginFrame();
        return open;
    }

    std::unique_ptr<Window> window;
};

TEST_F(WindowTest, TheLeftButtonIsTouchZeroOneChangeAFrameAtScreenPointsFromTheBottom) {
    ASSERT_NE(window, nullptr);
    // Down, two moves and up all before one frame.
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Mouse(SDL_MOUSEMOTION, 30, 20);
    Mouse(SDL_MOUSEMOTION, 50, 40);
    Mouse(SDL_MOUSEBUTTONUP, 50, 40);
    ASSERT_TRUE(Frame());
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{10.5f, 79.5f}));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{50.5f, 59.5f}));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{40.0f, -20.0f}));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), (Vector3{50.5f, 59.5f, 0.0f}));
}

// The screen turning to portrait gives frames of the other shape: the window follows, and
// its points count from the new bottom.
TEST_F(WindowTest, AFrameOfAnotherSizeResizesTheWindowAndItsPoints) {
    ASSERT_NE(window, nullptr);
    const std::vector<Color32> portrait(100 * 200, Color32(1, 2, 3, 255));
    window->Present(portrait, 100, 200);
    Mouse(SDL_MOUSEMOTION, 10, 20);
    Frame();
    EXPECT_EQ(Input::mousePosition(), (Vector3{10.5f, 179.5f, 0.0f}));
}

TEST_F(WindowTest, EscapeIsTheBackKeyTheWheelScrollsAndClosingEndsTheWindow) {
    ASSERT_NE(window, nullptr);
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    SDL_PushEvent(&wheel);
    ASSERT_TRUE(Frame());
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0.0f, 2.0f}));
    Key(SDL_KEYUP, SDLK_ESCAPE);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0.0f, 0.0f}));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(Frame());
}

} // namespace
