#pragma once
#include "tests/activities/cards/CardGameFixture.h"

#include "activities/dictionary/DicGamifyManager.h"
#include "activities/dictionary/DictionaryGamifyActivityManager.h"

#include "speechscreens/buttons/SttButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace gamify_testing {

// The dictionary word-card game in its own scene, started from a lesson of the
// learning path against the loopback server, with the stand-in's remote
// configuration for its type.
class GamifyFixture : public cards_testing::CardGameFixture {
protected:
    GamifyFixture() {
        GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
            "DIC_GAMIFY", SceneConfig{"DIC_GAMIFY", {"DictionarySpeakingGame"}, "Games/DictionarySpeaking"});
    }

    static DicGamify::DicGamifyManager& Game() {
        return *engine::Object::FindObjectOfType<DicGamify::DicGamifyManager>();
    }
    static DictionaryGamifyActivityManager& Activity() {
        return *engine::Object::FindObjectOfType<DictionaryGamifyActivityManager>();
    }
    static bool Offered() {
        auto* game = engine::Object::FindObjectOfType<DicGamify::DicGamifyManager>();
        return game && game->sttButton && game->sttButton->gameObject()->activeInHierarchy();
    }
    // Waits until the speak button comes up for the card shown.
    bool AwaitOffer(std::int32_t card) {
        return Await([card] { return Offered() && Game().cardIndex == card; });
    }
};

} // namespace gamify_testing
