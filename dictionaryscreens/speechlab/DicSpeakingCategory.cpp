/*
 * Fetches the dictionary's categories, shows them as cards and turns a tapped card into a game
 * list. Init sends the request, and its reply fills dicCategoryList and hands each card its
 * category and slot. A card's tap comes back through ChoiceCategory with a library id, which is
 * looked up in that same list, so nothing can be chosen before the reply has arrived.
 */
#include "dictionaryscreens/speechlab/DicSpeakingCategory.h"
#include "dictionaryscreens/speechlab/DicSpkCard.h"
#include "dictionaryscreens/speechlab/DicVovodeGame.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UiSound.h"
#include "foundation/ui/UniversalBack.h"

#include "engine/json/JsonUtility.h"
#include "engine/core/OwnerBound.h"

#include <algorithm>

namespace DicSpeaking {

void DicSpeakingCategory::Init() {
    VorlexNetworkManager* network = VorlexNetworkManager::Instance();
    if (!network) return;
    network->GetDictionaryData(engine::BindTo(this, [this](const std::string& body) {
        auto list = engine::JsonUtility::FromJson<std::vector<Dic_Category>>(body);
        // A reply that does not parse leaves the list as it was, and the code below still runs, so
        // the loading screen is hidden in that case too.
        if (list) dicCategoryList = std::move(*list);
        for (std::size_t slot = 0; slot < dicCategoryList.size() && categoryCard; ++slot) {
            const Dic_Category& category = dicCategoryList[slot];
            engine::GameObject* card = engine::Object::Instantiate(categoryCard, contentCategoryContener.get());
            if (!categoryObjDict.contains(category.category))
                categoryObjDict.insert_or_assign(category.category, engine::Ref<engine::GameObject>(card));
            if (auto* display = card->GetComponent<DicSpkCard>())
                display->SetupDisplay(category, static_cast<int>(slot), false);
        }
        if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->Hide();
    }));
}

void DicSpeakingCategory::ChoiceCategory(const std::string& categoryId) {
    PlayEffectClick();
    const auto chosen = std::find_if(dicCategoryList.begin(), dicCategoryList.end(),
                                     [&](const Dic_Category& category) { return category.library_id == categoryId; });
    DicVovodeGame* game = DicVovodeGame::Live();
    // Checked before the panel is hidden: an unknown id or a missing game leaves the cards on
    // screen.
    if (chosen == dicCategoryList.end() || !game) return;
    // The category's words are spoken as the dictionary's speaking card starts them: by its name.
    gameObject()->SetActive(false);
    game->InitVovodeByTag(chosen->category, -1);
}

void DicSpeakingCategory::PlayEffectClick() { QuorUI::PlayNamedSound("Click"); }

void DicSpeakingCategory::PlayEffectSoundFail() { QuorUI::PlayNamedSound("SoundFail"); }

void DicSpeakingCategory::ShowUniversalBack() {
    UniversalBack* back = UniversalBack::Instance();
    if (!back) return;
    // The handler captures nothing and looks up each service when the button is pressed, so it
    // depends neither on this object nor on what existed when the button was shown.
    back->ShowButton([] {
        if (SoundManager* sound = SoundManager::Instance()) sound->ResumeAllMusic();
        if (UniversalBack* shown = UniversalBack::Instance()) shown->HideButton();
        if (LoadingSceneManager* loading = LoadingSceneManager::Instance())
            loading->LoadScene(SceneName::newLearningPath);
    });
}

} // namespace DicSpeaking
