#pragma once
#include "engine/core/MonoBehaviour.h"

namespace engine {

class RectTransform;

// The base of the UI toolkit's behaviours. Besides the usual hooks it gets
// OnRectTransformDimensionsChange, which its RectTransform calls whenever its
// rectangle changes (size, or position relative to the pivot) while the
// behaviour is active and enabled. Scripts that need that hook derive from it
// instead of MonoBehaviour.
class UIBehaviour : public MonoBehaviour {
public:
    // Active and enabled: the state in which the toolkit treats it as present.
    virtual bool IsActive() const { return isActiveAndEnabled(); }
    // The object's RectTransform; null on an object with a plain Transform.
    RectTransform* rectTransform() const;

protected:
    virtual void OnRectTransformDimensionsChange() {}

private:
    friend class RectTransform;
};

} // namespace engine
