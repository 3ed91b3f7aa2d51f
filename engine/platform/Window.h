#pragma once
#include "engine/app/Input.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>

namespace engine {

// A desktop window (SDL2) that shows frames of the screen's size (and follows it when
// it changes), scaled down to fit the desktop when it is larger, and turns the user's mouse and keyboard into the
// engine's input: the left button and the pointer are touch 0 (down, moved, up, one
// change a frame, as a finger reports them), the pointer's position is the mouse
// position, the wheel scrolls, and Escape is the back key. Main thread only.
class Window {
public:
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // A window for frames of width × height pixels; null with `error` set when no
    // window can be opened (no display, say).
    static std::unique_ptr<Window> Open(const std::string& title, int32_t width, int32_t height, std::string& error);

    // Before each frame: takes the window's events and injects this frame's input.
    // False once the user has closed the window.
    bool PumpEvents();
    // Shows a frame: width × height RGBA pixels, bottom row first. A frame of another size
    // than the last one (the screen turned) resizes the window to it.
    void Present(std::span<const Color32> pixels, int32_t width, int32_t height);

private:
    struct Handles;
    explicit Window(std::unique_ptr<Handles> handles, int32_t width, int32_t height);
    // Sizes the window and its picture for frames of width × height; false when SDL cannot.
    bool Fit(int32_t width, int32_t height);
    // A screen point (origin bottom left) from a point of the frame as the window shows it.
    Vector2 ScreenPoint(int32_t x, int32_t y) const;

    std::unique_ptr<Handles> handles_;
    int32_t width_;
    int32_t height_;
    // Touch changes not yet handed to the input, one per frame.
    std::deque<Touch> touches_;
    bool pressed_ = false;
    Vector2 last_;
};

} // namespace engine
