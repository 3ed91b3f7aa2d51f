#pragma once
#include "playroom/room/CharacterBubble.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Zerezore3V {

// A bubble that offers one placed item to play with.
class GameBubbleItem : public CharacterBubble {
public:
    engine::Ref<engine::Image> imageIcon;

    // With the sound "Click_Bubble_Quest".
    void Show(CharacterBehaviour* character) override;
};

} // namespace Zerezore3V
