/*
 * Changes the stencil test on a fresh copy, so images sharing the base material keep theirs.
 */
#include "playroom/games/boardgame/BGCutOutUi.h"

#include "engine/graphics/Material.h"

std::shared_ptr<engine::Material> BGCutOutUi::materialForRendering() const {
    auto cut = std::make_shared<engine::Material>(*engine::Image::materialForRendering());
    cut->SetInt("_StencilComp", kStencilNotEqual);
    return cut;
}
