/*
 * Computes the inherited alpha afresh on each call by walking up the ancestors.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

float CanvasRenderer::GetInheritedAlpha() const { return color_.a * CanvasGroup::Combined(gameObject()).alpha; }

} // namespace engine
