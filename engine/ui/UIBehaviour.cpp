/*
 * Finds the RectTransform by casting the object's own transform.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const { return internal::CastTo<RectTransform>(transform()); }

} // namespace engine
