#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace Zerezore3V {

class CharacterBehaviour;

// An interface element that floats over one character of the room: placed every frame at the
// character's point raised by the offsets, as the room's camera sees it, in its parent's
// rectangle.
class CharacterBubble : public engine::MonoBehaviour {
public:
    float OffsetCharacterHeight = 3.0f;
    float OffsetCharacterWidth = 0.0f;
    engine::Ref<CharacterBehaviour> characterBehaviour;

    void OffsetHeight(float value) { OffsetCharacterHeight = value; }
    void OffsetWidth(float value) { OffsetCharacterWidth = value; }

    // Shows the bubble over the character and places it at once.
    virtual void Show(CharacterBehaviour* character);
    // Only an active bubble hides.
    virtual void Hide();

    // The anchored position of a world point in the parent's rectangle, through the room's
    // camera; (0, 0) without either.
    static engine::Vector2 AnchorOf(engine::Vector3 world, const engine::RectTransform* parent);

protected:
    void Update() override;

private:
    void Place();

    engine::Ref<engine::RectTransform> rectTransform_;
    engine::Ref<engine::RectTransform> parentRect_;
};

} // namespace Zerezore3V
