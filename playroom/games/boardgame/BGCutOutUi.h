#pragma once
#include "engine/ui/Image.h"

#include <cstdint>
#include <memory>

// A dimmed overlay with a hole: the image draws only where the stencil differs from a mask's, so
// it covers the screen except where a mask sits.
class BGCutOutUi : public engine::Image {
public:
    // The stencil test "not equal".
    static constexpr std::int32_t kStencilNotEqual = 6;

    // A copy of the image's material with "_StencilComp" set to draw outside the masks.
    std::shared_ptr<engine::Material> materialForRendering() const override;
};
