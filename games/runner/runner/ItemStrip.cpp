/*
 * Fills the strip with the run's words and shows the instruction picture for the language in use.
 * Start picks the picture by itself, while SetupItems is called by the game manager once the word
 * pictures are loaded.
 */
#include "games/runner/runner/ItemStrip.h"

#include "learning/characters/ChineseGreeting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"

namespace RunningGame {
namespace {

engine::GameObject* ShownCopy(const engine::ObjectTemplate& original, engine::Transform* parent) {
    engine::GameObject* copy = engine::Object::Instantiate(original, parent);
    copy->SetActive(true);
    return copy;
}

} // namespace

void UIManager::Start() {
    engine::GameObject* shown = ChineseGreeting::Applies() ? chiImg.get() : engImg.get();
    if (shown) shown->SetActive(true);
}

void UIManager::SetupItems(const std::vector<ItemInfo>& item_selection,
                           const std::map<std::string, std::shared_ptr<engine::Sprite>>& ItemDict) {
    for (const ItemInfo& item : item_selection) {
        ShownCopy(item_bg, item_bg_parent.get());
        engine::GameObject* picture = ShownCopy(item_image, item_image_parent.get());
        // A lookup with find leaves the map untouched; an item without a picture still gets its
        // frame and image, which keeps the template's look, so both rows stay equally long.
        const auto found = ItemDict.find(item.image_uri);
        if (auto* image = picture->GetComponent<engine::Image>(); image && found != ItemDict.end())
            image->sprite(found->second);
    }
}

} // namespace RunningGame
