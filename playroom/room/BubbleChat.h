#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Zerezore3V {

// The speech balloon of a character's line, sized by its text: a long line is cut after the word
// that passes the visible limit, markup tags not counted; held upright, the balloon stands
// over its point and below the top of the screen.
class BubbleChat : public engine::MonoBehaviour {
public:
    static constexpr int kFontSize = 35;
    static constexpr int kVisibleLimit = 145;
    // Pixels kept free above an upright balloon.
    static constexpr float kTopMargin = 20.0f;

    engine::Ref<engine::Text> text;
    engine::Ref<engine::RectTransform> bubbleRect;
    engine::Ref<engine::Image> icon;
    bool isVertical = false;
    bool isAddEvent = false;

    // The balloon shown or hidden; a message also fills it.
    void Show(const std::string& message, bool value);
    // Places the balloon at the world point, while shown.
    void UpdatePosition(engine::Vector3 refPosition);
    // The words of the message up to the one whose visible length takes the running sum past
    // the limit, each followed by a space, then "..." when cut.
    static std::string ShownText(const std::string& message);

protected:
    void Awake() override;
};

} // namespace Zerezore3V
