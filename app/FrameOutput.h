#pragma once
#include "app/AppOptions.h"

#include <memory>
#include <string>

namespace engine {
class FrameRenderer;
class Window;
} // namespace engine

namespace vorlex {

// What the run shows of its frames, as the options ask: every N-th frame written as a
// PNG picture, the frames in a window whose mouse and keyboard drive the input, and
// the last frame as a picture at exit. Without those options nothing is drawn.
class FrameOutput {
public:
    explicit FrameOutput(const AppOptions& options);
    ~FrameOutput();
    FrameOutput(const FrameOutput&) = delete;
    FrameOutput& operator=(const FrameOutput&) = delete;

    // Opens the window when asked; false with `error` set when it cannot be opened.
    bool Start(std::string& error);
    // Before each frame: the window's input. False once the window was closed.
    bool BeforeFrame();
    // After frame number `frame` (from 1): draws it when a picture or the window needs it.
    void AfterFrame(long long frame);
    // At exit: the picture of the last frame, and the buttons a finger could reach in it.
    void Finish();

private:
    const engine::FrameRenderer& Drawn();

    const AppOptions& options_;
    std::unique_ptr<engine::FrameRenderer> renderer_;
    std::unique_ptr<engine::Window> window_;
    bool drawnThisFrame_ = false;
};

} // namespace vorlex
