#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

// The speech bubble over a talking mascot.
class TalkGameBubble : public engine::MonoBehaviour {
public:
    // Texts shorter than this are centred, longer ones start at the left.
    static constexpr std::size_t kCentredBelow = 15;

    engine::Ref<engine::Text> textBubble;
    engine::Ref<engine::Animator> bubbleAnimation; // triggers "show" and "hide"
    engine::Ref<engine::RectTransform> containerRect;

    void SetText(const std::string& text);
};
