#pragma once
#include "engine/core/FunctionRef.h"
#include "engine/render/FrameRenderer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace testing_support {

using FrameChanges = std::vector<std::pair<const char*, std::function<void()>>>;

// Makes each change in turn and checks that the frame `render` then draws with `renderer` is
// redrawn somewhere and has the bytes of a fresh renderer's frame, and that the frame after it
// draws nothing, without going over the scenes.
inline void ExpectEachChangeDrawsAFreshFrame(const engine::FrameRenderer& renderer,
                                             engine::FunctionRef<const engine::FrameBuffer&()> render,
                                             const FrameChanges& changes) {
    for (const auto& [what, change] : changes) {
        change();
        const std::vector<engine::Color32> drawn = render().pixels();
        EXPECT_FALSE(renderer.Redrawn().empty()) << what;
        engine::FrameRenderer fresh;
        EXPECT_TRUE(fresh.Render().pixels() == drawn) << what;
        const uint64_t passes = renderer.Passes();
        render();
        EXPECT_TRUE(renderer.Redrawn().empty()) << what << ", then nothing";
        EXPECT_EQ(renderer.Passes(), passes) << what << ", then nothing gone over";
    }
}

} // namespace testing_support
