/*
 * Fills the speech bubble and aligns by length in bytes: 14 is centred, 15 starts at the left.
 */
#include "activities/conversation/talk/TalkGameBubble.h"

void TalkGameBubble::SetText(const std::string& text) {
    if (!textBubble) return;
    textBubble->text(text);
    textBubble->alignment(text.size() < kCentredBelow ? engine::TextAnchor::MiddleCenter
                                                      : engine::TextAnchor::MiddleLeft);
}
