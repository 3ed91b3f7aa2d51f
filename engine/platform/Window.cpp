#include "engine/platform/Window.h"

#include "engine/core/Debug.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace engine {

// Frames larger than this share of the desktop are shown scaled down.
constexpr float kDesktopShare = 0.9f;

struct Window::Handles {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    ~Handles() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Window::Window(std::unique_ptr<Handles> handles, int32_t width, int32_t height)
    : handles_(std::move(handles)), width_(width), height_(height) {}

Window::~Window() = default;

std::unique_ptr<Window> Window::Open(const std::string& title, int32_t width, int32_t height, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no window can be opened: ") + SDL_GetError();
        return nullptr;
    }
    auto handles = std::make_unique<Handles>();
    int shownWidth = width, shownHeight = height;
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
        const float scale = std::min({1.0f, kDesktopShare * static_cast<float>(desktop.w) / static_cast<float>(width),
                                      kDesktopShare * static_cast<float>(desktop.h) / static_cast<float>(height)});
        shownWidth = std::max(1, static_cast<int>(static_cast<float>(width) * scale));
        shownHeight = std::max(1, static_cast<int>(static_cast<float>(height) * scale));
    }
    handles->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, shownWidth,
                                       shownHeight, SDL_WINDOW_SHOWN);
    if (handles->window) handles->renderer = SDL_CreateRenderer(handles->window, -1, 0);
    if (handles->window && !handles->renderer)
        handles->renderer = SDL_CreateRenderer(handles->window, -1, SDL_RENDERER_SOFTWARE);
    // The renderer maps the frame onto the window and the mouse back onto the frame.
    if (handles->renderer && SDL_RenderSetLogicalSize(handles->renderer, width, height) == 0)
        handles->texture =
            SDL_CreateTexture(handles->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!handles->texture) {
        error = std::string("no window can be opened: ") + SDL_GetError();
        return nullptr;
    }
    Debug::Log("[Window] " + std::to_string(width) + "x" + std::to_string(height) + " shown at " +
               std::to_string(shownWidth) + "x" + std::to_string(shownHeight));
    return std::unique_ptr<Window>(new Window(std::move(handles), width, height));
}

Vector2 Window::ScreenPoint(int32_t x, int32_t y) const {
    return {static_cast<float>(x) + 0.5f, static_cast<float>(height_ - y) - 0.5f};
}

bool Window::PumpEvents() {
    bool open = true;
    SDL_Event event;
    auto touch = [&](Vector2 at, TouchPhase phase) {
        // Moves between two changes of the finger merge into one.
        if (phase == TouchPhase::Moved && !touches_.empty() && touches_.back().phase == TouchPhase::Moved) {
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
    while (SDL_PollEvent(&event)) {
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
    if (!touches_.empty()) {
        Input::SetTouches({touches_.front()});
        touches_.pop_front();
    }
    return open;
}

void Window::Present(std::span<const Color32> pixels, int32_t width, int32_t height) {
    if (width != width_ || height != height_ || pixels.size() != static_cast<std::size_t>(width) * height) return;
    void* target = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(handles_->texture, nullptr, &target, &pitch) != 0) return;
    // The frame's rows run bottom up, the texture's top down.
    const std::size_t row = static_cast<std::size_t>(width) * sizeof(Color32);
    for (int32_t y = 0; y < height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(target) + static_cast<std::size_t>(y) * pitch,
                    pixels.data() + static_cast<std::size_t>(height - 1 - y) * width, row);
    SDL_UnlockTexture(handles_->texture);
    SDL_RenderClear(handles_->renderer);
    SDL_RenderCopy(handles_->renderer, handles_->texture, nullptr, nullptr);
    SDL_RenderPresent(handles_->renderer);
}

} // namespace engine
