/*
 * Fills a panel with one card per visible word tag and starts the speaking game on the tapped one.
 * The first showing sends the request; its answer is parsed, hidden tags are dropped and the cards
 * are built from the rest. Later showings only turn the panel on again. The category lookup works
 * on a separate list that this code reads but does not fill.
 */
#include "dictionary/speechlab/DictTagPopup.h"
#include "dictionary/speechlab/DicVovodeGame.h"

#include "backend/net/VorlexNetworkManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/json/JsonUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace DicSpeaking {

void DictTagPopup::ShowTagPanel() {
    gameObject()->SetActive(true);
    if (asked_) return;
    // Set before the request goes out, so reopening the panel while the answer is pending does not
    // send a second one and double the cards.
    asked_ = true;
    VorlexNetworkManager::Instance()->GetSpeechLabTagData([self = engine::Ref<DictTagPopup>(this)](std::string text) {
        if (!self) return;
        auto tags = engine::JsonUtility::FromJson<std::vector<SpeechLab_Tag>>(text);
        if (!tags) engine::Debug::LogError("DictTagPopup: " + tags.error());
        self->tags_ = tags ? std::move(*tags) : std::vector<SpeechLab_Tag>{};
        std::erase_if(self->tags_, [](const SpeechLab_Tag& tag) { return tag.is_hide; });
        self->Fill();
    });
}

void DictTagPopup::Fill() {
    if (!tagContent || !tagCard) return;
    for (const SpeechLab_Tag& tag : tags_) {
        engine::GameObject* card = engine::Object::Instantiate(tagCard, tagContent.get());
        card->name("Tag " + tag.tag_name);
        card->SetActive(true);
        if (auto* caption = card->GetComponentInChildren<engine::Text>(true))
            caption->text(tag.display_name.empty() ? tag.tag_name : tag.display_name);
        if (auto* button = card->GetComponent<engine::Button>())
            button->onClick().AddListener([name = tag.tag_name, count = tag.play_count] {
                // The game is looked up at the tap, not when the card is built; without a live one
                // the tap does nothing.
                if (DicVovodeGame* game = DicVovodeGame::Live()) game->InitVovodeByTag(name, count);
            });
    }
}

void DictTagPopup::HideTagPanel() { gameObject()->SetActive(false); }

SpeechLab_Standard_Catagory
DictTagPopup::GetCatagoryStandardLevel(const std::optional<std::string>& catagory_id) const {
    // No id and an unknown id both give a default-constructed record, so a caller cannot tell the
    // two apart.
    if (!catagory_id) return {};
    const auto found = std::find_if(catagories.begin(), catagories.end(),
                                    [&](const SpeechLab_Standard_Catagory& c) { return c._id == *catagory_id; });
    return found == catagories.end() ? SpeechLab_Standard_Catagory{} : *found;
}

} // namespace DicSpeaking
