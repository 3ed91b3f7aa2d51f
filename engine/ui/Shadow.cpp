/*
 * Finds the graphic that a shadow on the same object belongs to.
 */
#include "engine/ui/Shadow.h"

#include "engine/ui/Graphic.h"

namespace engine {

Graphic* Shadow::graphic() const { return GetComponent<Graphic>(); }

} // namespace engine
