/*
 * Holds one tile's text, colour and size, where the size set at Awake is the one ResetSpace
 * returns to. Text and colour calls do nothing on a tile without txt, so gaps and letters can be
 * handled alike.
 */
#include "dictionaryscreens/browser/DicPhonicItem.h"

#include "foundation/utility/ColorExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace DicLibrary {

void DicPhonicItem::Awake() { orginVector = ItemRect()->sizeDelta(); }

engine::RectTransform* DicPhonicItem::ItemRect() { return static_cast<engine::RectTransform*>(transform()); }

void DicPhonicItem::SetupTxt(const std::string& text) {
    if (txt) txt->text(text);
}

void DicPhonicItem::ChangeColorTxtToUsedAlphabet() {
    if (txt) txt->color(ColorExtensions::HexToColor(kUsedColour));
}

void DicPhonicItem::ChangeColorTxtToOriginal() {
    if (txt) txt->color(ColorExtensions::HexToColor(kRestColour));
}

bool DicPhonicItem::IsUsedColour() const { return txt && txt->color() == ColorExtensions::HexToColor(kUsedColour); }

void DicPhonicItem::ResetSpace() { ItemRect()->sizeDelta(orginVector); }

void DicPhonicItem::EndWord() { StartCoroutine(MoveOverSeconds(scale, kEndWordSeconds)); }

// Changes the size linearly, one step a frame: a 40 x 120 gap closing to 15 x 100 is 27.5 x 110
// halfway. With seconds at 0 the loop is never entered and the size stays.
engine::IEnumerator DicPhonicItem::MoveOverSeconds(engine::Vector2 end, float seconds) {
    const engine::Vector2 start = ItemRect()->sizeDelta();
    for (float elapsed = 0.0f; elapsed < seconds;) {
        // Capped so that the last step has t = 1 and lands exactly on end.
        elapsed = std::min(seconds, elapsed + engine::Time::deltaTime());
        const float t = elapsed / seconds;
        ItemRect()->sizeDelta({start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t});
        co_yield nullptr;
    }
}

} // namespace DicLibrary
