/*
 * Fills, shows and places a speech balloon. Show cuts the message to length and refreshes the
 * layout, and UpdatePosition then uses the resulting balloon size, together with the orientation
 * kept by the listener from Awake, to place it.
 */
#include "playroom/room/BubbleChat.h"

#include "foundation/ui/DeviceChange.h"
#include "foundation/utility/HelperExtension.h"
#include "playroom/room/CharacterBubble.h"

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Utf16.h"

#include <regex>

namespace Zerezore3V {

void BubbleChat::Awake() {
    if (text) text->fontSize(kFontSize);
    if (auto* device = DeviceChange::Instance()) {
        device->OnOrientationChange.AddListener(this, [this](engine::DeviceOrientation orientation) {
            isVertical = orientation == engine::DeviceOrientation::Portrait ||
                         orientation == engine::DeviceOrientation::PortraitUpsideDown;
        });
        isAddEvent = true;
    }
}

std::string BubbleChat::ShownText(const std::string& message) {
    static const std::regex kTag("<.*?>");
    std::string shown;
    int32_t visible = 0;
    std::size_t from = 0;
    while (true) {
        const std::size_t space = message.find(' ', from);
        const std::string word = message.substr(from, space == std::string::npos ? std::string::npos : space - from);
        // Tags are stripped only for counting and stay in the shown text; spaces aren't counted.
        // With 140 counted, an eight-letter word makes 148, so it is still added and the dots
        // follow it.
        visible += engine::Utf16Length(std::regex_replace(word, kTag, ""));
        shown += word + " ";
        if (visible > kVisibleLimit) return shown + "...";
        if (space == std::string::npos) return shown;
        from = space + 1;
    }
}

void BubbleChat::Show(const std::string& message, bool value) {
    gameObject()->SetActive(value);
    // An empty message only switches the balloon on or off; the earlier text stays.
    if (message.empty()) return;
    if (text) text->text(ShownText(message));
    if (bubbleRect) HelperExtension::RefreshLayoutGroup(bubbleRect.get());
}

void BubbleChat::UpdatePosition(engine::Vector3 refPosition) {
    if (!gameObject()->activeInHierarchy()) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    engine::Vector2 at =
        CharacterBubble::AnchorOf(refPosition, dynamic_cast<engine::RectTransform*>(transform()->parent()));
    if (isVertical && bubbleRect) {
        const engine::Vector2 size = bubbleRect->rect().size();
        const auto screenHeight = static_cast<float>(engine::Screen::height());
        const float y = size.y + at.y;
        // Upright, the anchor's x gives way to minus half the width. On a screen 1920 high, a
        // balloon 400 by 200 anchored at y 1800 reaches 2000 and is put at (-200, 1900); anchored
        // at 1500 it gets 1700.
        at = {-0.5f * size.x, y >= screenHeight ? screenHeight - kTopMargin : y};
    }
    rect->anchoredPosition(at);
}

} // namespace Zerezore3V
