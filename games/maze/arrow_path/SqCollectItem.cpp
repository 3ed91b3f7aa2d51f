/*
 * Builds the start popup's list of items and picks its caption. Start shows one caption and hides
 * the other by language. SetupItems works apart from it and adds to the list, so a second call
 * appends more entries instead of replacing the first ones.
 */
#include "games/maze/arrow_path/SqCollectItem.h"

#include "learning/characters/ChineseGreeting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace ArrowPath {

void SqCollectItem::Start() {
    const bool chinese = ChineseGreeting::Applies();
    if (chiImg) chiImg->SetActive(chinese);
    if (engImg) engImg->SetActive(!chinese);
}

void SqCollectItem::SetupItems(const std::vector<SqItemInfo>& items,
                               const engine::OrderedMap<std::string, std::shared_ptr<engine::Sprite>>& pictures) {
    if (!itemBackground || !itemImage || !list) return;
    for (const SqItemInfo& item : items) {
        engine::GameObject* background = engine::Object::Instantiate(itemBackground, list.get());
        background->SetActive(true);
        engine::GameObject* picture = engine::Object::Instantiate(itemImage, background->transform());
        picture->SetActive(true);
        auto* image = picture->GetComponent<engine::Image>();
        // An item without a picture in the map still gets its entry, with the template's own
        // image.
        if (const auto found = pictures.find(item.image_uri); found != pictures.end()) image->sprite(found->second);
        shown.emplace_back(image);
    }
}

} // namespace ArrowPath
