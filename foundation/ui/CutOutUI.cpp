/*
 * Copies the base material before changing its stencil test, so other users of that material keep
 * theirs.
 */
#include "foundation/ui/CutOutUI.h"

#include "engine/graphics/Material.h"

std::shared_ptr<engine::Material> CutOutUI::materialForRendering() const {
    auto copy = std::make_shared<engine::Material>(*engine::Image::materialForRendering());
    copy->SetInt("_StencilComp", kStencilNotEqual);
    return copy;
}
