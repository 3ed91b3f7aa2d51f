#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace DicSpeaking {

// One phonics group of the speaking panel: the row that holds its letters, and where the
// group stood before it slid into the whole word.
class DictPhonicGroup : public engine::MonoBehaviour {
public:
    engine::Ref<engine::RectTransform> messageTransform;
    engine::Vector3 oldPos{};

    engine::RectTransform* MessageTransform() const { return messageTransform.get(); }
    // Puts the group back where it stood, on the canvas plane.
    void ResetPosition() { transform()->position({oldPos.x, oldPos.y, 0.0f}); }
};

} // namespace DicSpeaking
