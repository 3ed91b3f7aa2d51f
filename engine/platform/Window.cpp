/*
 * Puts finished frames on the desktop through SDL and feeds the user's pointer, wheel and Escape
 * key into Input. Open creates the SDL objects and Fit the streaming texture for one frame size;
 * Present calls Fit again when a frame comes in another size. PumpEvents drains SDL's queue but
 * passes on at most one touch change a call, so touches_ carries the rest over. Both directions
 * share the frame size, since ScreenPoint needs the height to flip the mouse's y.
 */
#include "engine/platform/Window.h"

#include "engine/core/Debug.h"
#include "engine/platform/SdlLibrary.h"

#include <algorithm>
#include <cstring>

namespace engine {

// Frames larger than this share of the desktop are shown scaled down.
constexpr float kDesktopShare = 0.9f;

// Owns the SDL objects and releases them in reverse order of creation, skipping null ones, so a
// window that opened halfway is cleaned up the same way. The destructor also gives back the video
// subsystem, so a Handles may exist only after InitSdlSubSystem succeeded.
struct Window::Handles {
    const Sdl* sdl = nullptr;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    ~Handles() {
        if (texture) sdl->SDL_DestroyTexture(texture);
        if (renderer) sdl->SDL_DestroyRenderer(renderer);
        if (window) sdl->SDL_DestroyWindow(window);
        QuitSdlSubSystem(*sdl, SDL_INIT_VIDEO);
    }
};

Window::Window(std::unique_ptr<Handles> handles, int32_t width, int32_t height)
    : handles_(std::move(handles)), width_(width), height_(height) {}

// Defined here because unique_ptr needs the complete Handles to delete it, and the header only
// declares that type.
Window::~Window() = default;

namespace {

// The window's size for frames of width × height: theirs, scaled down to fit the desktop.
SDL_Point ShownSize(const Sdl* sdl, int32_t width, int32_t height) {
    SDL_DisplayMode desktop;
    if (sdl->SDL_GetDesktopDisplayMode(0, &desktop) != 0 || desktop.w <= 0 || desktop.h <= 0) return {width, height};
    // The smallest ratio wins and 1 caps it, so small frames are not enlarged. A 1080x1920 frame
    // on a 1920x1080 desktop gets min(1, 1.6, 0.50625) and is shown at about 546x972.
    const float scale = std::min({1.0f, kDesktopShare * static_cast<float>(desktop.w) / static_cast<float>(width),
                                  kDesktopShare * static_cast<float>(desktop.h) / static_cast<float>(height)});
    return {std::max(1, static_cast<int>(static_cast<float>(width) * scale)),
            std::max(1, static_cast<int>(static_cast<float>(height) * scale))};
}

} // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, int32_t width, int32_t height, std::string& error) {
    const Sdl* sdl = LoadSdl(error);
    if (!sdl) {
        error = "no window can be opened: " + error;
        return nullptr;
    }
    if (!InitSdlSubSystem(*sdl, SDL_INIT_VIDEO, "no window can be opened", error)) return nullptr;
    auto handles = std::make_unique<Handles>();
    handles->sdl = sdl;
    const SDL_Point shown = ShownSize(sdl, width, height);
    handles->window = sdl->SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, shown.x,
                                            shown.y, SDL_WINDOW_SHOWN);
    // SDL's own software renderer: a frame drawn on the CPU needs no graphics driver to be shown.
    if (handles->window) handles->renderer = sdl->SDL_CreateRenderer(handles->window, -1, SDL_RENDERER_SOFTWARE);
    // The window takes the handles before they are checked, so the early return below also
    // releases whatever was created. The error text is built before that release.
    std::unique_ptr<Window> window(new Window(std::move(handles), width, height));
    if (!window->handles_->renderer || !window->Fit(width, height)) {
        error = std::string("no window can be opened: ") + sdl->SDL_GetError();
        return nullptr;
    }
    Debug::Log("[Window] " + std::to_string(width) + "x" + std::to_string(height) + " shown at " +
               std::to_string(shown.x) + "x" + std::to_string(shown.y));
    return window;
}

// Runs on opening and on a change of frame size. A texture cannot be resized, so the old one is
// destroyed and a new one made; a null texture afterwards means SDL failed.
bool Window::Fit(int32_t width, int32_t height) {
    const Sdl* sdl = handles_->sdl;
    if (handles_->texture) sdl->SDL_DestroyTexture(handles_->texture);
    handles_->texture = nullptr;
    width_ = width;
    height_ = height;
    const SDL_Point shown = ShownSize(sdl, width, height);
    sdl->SDL_SetWindowSize(handles_->window, shown.x, shown.y);
    // The renderer maps the frame onto the window and the mouse back onto the frame.
    if (sdl->SDL_RenderSetLogicalSize(handles_->renderer, width, height) == 0)
        handles_->texture = sdl->SDL_CreateTexture(handles_->renderer, SDL_PIXELFORMAT_RGBA32,
                                                   SDL_TEXTUREACCESS_STREAMING, width, height);
    return handles_->texture != nullptr;
}

Vector2 Window::ScreenPoint(int32_t x, int32_t y) const {
    // Adding half a pixel aims at the pixel's centre, and y is flipped: in a frame 240 high, y = 0
    // gives 239.5 and y = 239 gives 0.5.
    return {static_cast<float>(x) + 0.5f, static_cast<float>(height_ - y) - 0.5f};
}

bool Window::PumpEvents() {
    const Sdl* sdl = handles_->sdl;
    bool open = true;
    SDL_Event event;
    auto touch = [&](Vector2 at, TouchPhase phase) {
        // Moves between two changes of the finger merge into one.
        if (phase == TouchPhase::Moved && !touches_.empty() && touches_.back().phase == TouchPhase::Moved) {
            // A press at x = 10 followed by moves to 12 and 15 in one pump queues Began at 10 and
            // a single Moved at 15, whose delta is 2 + 3 = 5.
            touches_.back().deltaPosition = touches_.back().deltaPosition + (at - touches_.back().position);
            touches_.back().position = at;
        } else {
            Touch t;
            t.fingerId = 0;
            t.position = at;
            t.deltaPosition = phase == TouchPhase::Began ? Vector2{} : at - last_;
            t.phase = phase;
            touches_.push_back(t);
        }
        last_ = at;
    };
    while (sdl->SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT: open = false; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
            break;
        case SDL_MOUSEMOTION: {
            const Vector2 at = ScreenPoint(event.motion.x, event.motion.y);
            Input::SetMousePosition({at.x, at.y, 0});
            if (pressed_) touch(at, TouchPhase::Moved);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) break;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // Skips a press while pressed and a release while released, so that Began and Ended
            // alternate in the queue.
            if (down == pressed_) break;
            pressed_ = down;
            const Vector2 at = ScreenPoint(event.button.x, event.button.y);
            Input::SetMousePosition({at.x, at.y, 0});
            touch(at, down ? TouchPhase::Began : TouchPhase::Ended);
            break;
        }
        case SDL_MOUSEWHEEL:
            Input::AddMouseScroll({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) {
                if (event.type == SDL_KEYDOWN) Input::PressKey(KeyCode::Escape);
                else Input::ReleaseKey(KeyCode::Escape);
            }
            break;
        default: break;
        }
    }
    // With nothing queued before, a press and release taken in the same pump reach Input as Began
    // now and Ended on the next call, so a quick click is not lost.
    if (!touches_.empty()) {
        Input::SetTouches({touches_.front()});
        touches_.pop_front();
    }
    return open;
}

void Window::Present(std::span<const Color32> pixels, int32_t width, int32_t height) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) return;
    // The screen turned (or was resized): the window follows it.
    if ((width != width_ || height != height_) && !Fit(width, height)) return;
    const Sdl* sdl = handles_->sdl;
    void* target = nullptr;
    int pitch = 0;
    if (sdl->SDL_LockTexture(handles_->texture, nullptr, &target, &pitch) != 0) return;
    // The frame's rows run bottom up, the texture's top down.
    const std::size_t row = static_cast<std::size_t>(width) * sizeof(Color32);
    // Copied row by row because SDL's pitch may be larger than a row's bytes. With height 3,
    // texture row 0 takes frame row 2 and texture row 2 takes frame row 0.
    for (int32_t y = 0; y < height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(target) + static_cast<std::size_t>(y) * pitch,
                    pixels.data() + static_cast<std::size_t>(height - 1 - y) * width, row);
    sdl->SDL_UnlockTexture(handles_->texture);
    sdl->SDL_RenderClear(handles_->renderer);
    sdl->SDL_RenderCopy(handles_->renderer, handles_->texture, nullptr, nullptr);
    sdl->SDL_RenderPresent(handles_->renderer);
}

} // namespace engine
