/*
 * Loads the playground's cards from the server and builds a display for each one that is not
 * hidden. Initiate requests the data, OnPlaygroundData parses the reply, and BuildPage holds the
 * cards back until the media categories are there, when InsertCards makes them in the server's
 * order. A filled socialContentData marks the page as loaded; a reply that does not parse leaves
 * it empty, so a later Initiate asks again.
 */
#include "home/playground/PlaygroundContentManager.h"

#include "home/playground/PlaygroundContentDisplay.h"

#include "learning/video/MediaDataManager.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingPanel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/ColorUtility.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace {

constexpr const char* kMediaLibrary = "ML";

} // namespace

void PlaygroundContentManager::Initiate() {
    if (socialContentData) return;
    if (LoadingPanel* loading = LoadingPanel::Instance()) loading->Show(false, LoadingPanel::Mode::Normal);
    VorlexNetworkManager* net = VorlexNetworkManager::Instance();
    if (!net) return;
    net->GetPlaygroundData("", engine::BindTo(this, [this](const std::string& reply) { OnPlaygroundData(reply); }));
}

void PlaygroundContentManager::OnPlaygroundData(const std::string& reply) {
    auto parsed = engine::JsonUtility::FromJson<Playground::SocialContentData>(reply);
    socialContentData = parsed ? std::optional(std::move(*parsed)) : std::nullopt;
    engine::ColorUtility::TryParseHtmlString(hexMarkColor, hilightMarkColor);
    BuildPage();
    if (LoadingPanel* loading = LoadingPanel::Instance()) loading->Hide();
}

void PlaygroundContentManager::BuildPage() {
    if (!socialContentData || socialContentData->cards.empty()) {
        engine::Debug::Log("Playground : no data");
        return;
    }
    std::vector<Playground::CardData> cards;
    std::copy_if(socialContentData->cards.begin(), socialContentData->cards.end(), std::back_inserter(cards),
                 [](const Playground::CardData& card) { return card.status != Playground::CardStatus::hide; });

    // Media-library cards wait for the media categories, which name their covers.
    auto pending = std::make_shared<std::size_t>(cards.size());
    // Count and cards are shared with the callback, which may run after this method has returned.
    auto shown = std::make_shared<const std::vector<Playground::CardData>>(std::move(cards));
    auto countDown = engine::BindTo(this, [this, pending, shown] {
        if (--*pending == 0) InsertCards(*shown);
    });
    for (const Playground::CardData& card : *shown) {
        if (card.game_type == kMediaLibrary)
            MediaDataManager::Instance()->LoadData(countDown);
        else
            countDown();
    }
}

void PlaygroundContentManager::InsertCards(const std::vector<Playground::CardData>& cards) {
    const auto& categories = MediaDataManager::Instance()->MediaCollections();
    std::size_t mediaCards = 0;
    for (const Playground::CardData& card : cards) {
        std::shared_ptr<engine::Sprite> cover;
        if (card.game_type == kMediaLibrary) {
            // Media-library cards are matched to categories by their order among themselves, not
            // by their place on the page. With a library card, a game and another library card,
            // the two library cards take categories 0 and 1. One beyond the last category gets no
            // cover.
            const std::size_t k = mediaCards++;
            if (k < categories.size()) cover = GetCover(categories[k].category);
        } else {
            cover = GetCover(card.game_type);
        }
        engine::GameObject* obj = engine::Object::Instantiate(contentPrefab, contentParent.get());
        auto* display = obj->AddComponent<PlaygroundContentDisplay>();
        display->cardData(card);
        display->FindComponent();
        // A card without a cover keeps the picture of the template. The image is known only after
        // FindComponent, so the cover is set here.
        if (cover && display->img()) display->img()->sprite(cover);
        display->Display();
    }
}

std::shared_ptr<engine::Sprite> PlaygroundContentManager::GetCover(const std::string& name) const {
    // Without an atlas there is no cover, which callers must allow for.
    return coverAtlas ? coverAtlas->GetSprite(name) : nullptr;
}
