/*
 * Passes the element's rectangle to LayoutRebuilder, which queues its layout root.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void LayoutElement::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

} // namespace engine
