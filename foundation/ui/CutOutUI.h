#pragma once
#include "engine/ui/Image.h"

#include <memory>

// An image drawn only where no stencil mask has written, which cuts the
// masked shape out of it (a highlighted hole in an overlay).
class CutOutUI : public engine::Image {
public:
    // The stencil comparison "not equal".
    static constexpr int32_t kStencilNotEqual = 6;

    // A new copy of the usual material with "_StencilComp" set to "not equal".
    std::shared_ptr<engine::Material> materialForRendering() const override;
};
