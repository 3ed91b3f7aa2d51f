#pragma once
#include "tests/activities/frame/SpokenWordsFixture.h"
#include "tests/support/StoredNeeds.h"

#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/games/trampoline/Jump.h"
#include "playroom/games/trampoline/PlayerContoller.h"
#include "playroom/games/trampoline/TrampolineGameManager.h"
#include "playroom/games/trampoline/TrampolineTimer.h"
#include "playroom/world/GameControllerSeam.h"
#include "playroom/world/QuestDataManager.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "learning/CoinService.h"
#include "speechscreens/buttons/SttButtonV2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <regex>
#include <string>
#include <vector>

namespace trampoline_testing {

// The trampoline in its scene against the loopback server, its words and scores as
// SpokenWordsFixture serves them: a coin of the scene is worth 2 jewels and the selected
// character's needs are stored at 0.
class TrampolineFixture : public cards_testing::SpokenWordsFixture {
protected:
    TrampolineFixture() {
        engine::OrderedMap<std::string, CoinData> coins;
        coins["Trampoline"] = CoinData{0, 0, 2};
        CoinService::Instance()->coinConfig = coins;
        testing_support::StoreEmptyNeeds(Zerezore3V::GameControllerSeam::SelectedCharacterType);
        Zerezore3V::QuestDataManager::Instance()->Init();
        engine::Random::InitState(5);
    }

    // The word the jumper is asked to say.
    std::string AskedWord() const override { return Player().currentItem; }

    // The game opened as the playroom opens it, played once the downloads have joined.
    void Open() {
        LoadingSceneManager::Instance()->LoadScene(SceneName::Trampoline);
        ASSERT_TRUE(Await([] { return Live() && !Game().LoadCheck() && Game().jump->enabled(); }, 20000));
    }

    static bool Live() { return engine::Object::FindObjectOfType<Trampoline::TrampolineGameManager>() != nullptr; }
    static Trampoline::TrampolineGameManager& Game() {
        return *engine::Object::FindObjectOfType<Trampoline::TrampolineGameManager>();
    }
    static Trampoline::PlayerContoller& Player() {
        return *engine::Object::FindObjectOfType<Trampoline::PlayerContoller>();
    }
    static Trampoline::Jump& Zone() { return *engine::Object::FindObjectOfType<Trampoline::Jump>(); }
    static Trampoline::Timer& Clock() { return *engine::Object::FindObjectOfType<Trampoline::Timer>(); }
    static bool Listening() { return Player().sttBtnV2->micState() == SttButtonV2::MicState::Listening; }

    // The character hangs still at a height, its bounce held, so that a test places it.
    static void Hold(float height) {
        Player().isGravity = false;
        Player().moveVelocity = {};
        Player().transform()->position({1.25f, height, -5.7f});
    }
    // The word picture just above the held character, which drifts up into it; its fall comes
    // back once the turn listens.
    static void PictureAtCharacter() {
        Player().itemGroup->transform()->position(Player().transform()->position() + engine::Vector3{0, 1.5f, 0});
        Player().item->SetActive(true);
        Player().gravity = 0.0f;
        Player().moveVelocity = {0.0f, 0.5f, 0.0f};
        Player().isGravity = true;
    }

    // The jewels of each reward request, smallest first: the requests go out on parallel
    // connections, so the server hears them in any order.
    std::vector<int> Paid() const {
        std::vector<int> amounts;
        const std::regex amount(R"("amount"\s*:\s*(\d+))");
        for (const auto& r : server.Requests()) {
            if (r.method != "POST" || r.path != "/api/reward/child") continue;
            std::smatch found;
            if (std::regex_search(r.body, found, amount)) amounts.push_back(std::stoi(found[1]));
        }
        std::ranges::sort(amounts);
        return amounts;
    }
    static float Fun() {
        return Zerezore3V::CharacterDailyLife::GetNeedPercent(Zerezore3V::CharacterDailyLife::NeedType::Fun);
    }
};

} // namespace trampoline_testing
