/*
 * Builds the panel by copying two templates for each chosen round, a backing and a picture, under
 * separate parents in the same order. Calls only add entries, so a second call would append to the
 * first.
 */
#include "games/maze/labyrinth/LRShowCollectItem.h"

#include "learning/characters/ChineseGreeting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

void LRShowCollectItem::Start() {
    const bool chinese = ChineseGreeting::Applies();
    if (chiImg) chiImg->SetActive(chinese);
    if (engImg) engImg->SetActive(!chinese);
}

void LRShowCollectItem::SetupItems(const std::vector<LRGameRound>& item_selection,
                                   const engine::OrderedMap<std::string, std::shared_ptr<engine::Sprite>>& ItemDict) {
    for (const LRGameRound& round : item_selection) {
        engine::Object::Instantiate(itemBackground, backgroundParent.get())->SetActive(true);
        engine::GameObject* picture = engine::Object::Instantiate(itemImage, imageParent.get());
        picture->SetActive(true);
        // A round whose address has no sprite in the dictionary keeps the template's own picture.
        const auto found = ItemDict.find(round.items_info.image_uri);
        if (auto* image = picture->GetComponent<engine::Image>(); image && found != ItemDict.end())
            image->sprite(found->second);
    }
}
