#pragma once
#include "tests/activities/cards/CardGameFixture.h"

#include "activities/tracing/spelling/MoleCard.h"
#include "activities/tracing/spelling/WAMCGameManager.h"
#include "activities/tracing/spelling/WAMCTimer.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/SceneName.h"
#include "playroom/room/quests/AlertDailyLogin.h"
#include "playroom/world/QuestDataManager.h"

#include "engine/core/Object.h"
#include "engine/math/Random.h"

#include <string>
#include <vector>

namespace playroom_testing {

// The playroom's word games against the loopback server of the card games:
// the word route answers the lists of `wordReplies` one after the other (the
// last one again once they run out), every word's picture is made on request
// (a link with "missing" answers 404), and the app's own placeholder playroom
// opens them.
class PlayroomGameFixture : public cards_testing::CardGameFixture {
protected:
    PlayroomGameFixture() {
        // The login calendar opened by itself earlier in the run, so it stays out of the games' way.
        Zerezore3V::UIDaily::AlertDailyLogin::FirstTime = true;
        routes["GET /api/dicphonic/tags"] = [this](const testing_support::RecordedRequest&) {
            if (wordReplies.empty()) return testing_support::Reply(200, "[]");
            const std::size_t at = std::min(wordRequests++, wordReplies.size() - 1);
            return testing_support::Reply(200, wordReplies[at]);
        };
        engine::Random::InitState(7);
    }

    // Words "w<first>" ... as the server lists them, each with its picture (or with `link`'s picture).
    std::string Words(int count, int first = 0, const std::string& link = "") const {
        std::string list;
        for (int i = first; i < first + count; ++i) {
            const std::string word = "w" + std::to_string(i);
            list += std::string(list.empty() ? "" : ",") + R"({"_id":")" + word + R"(","word":")" + word +
                    R"(","img_uri":")" + (link.empty() ? Media(word + ".png") : link) + "\"}";
        }
        return "[" + list + "]";
    }

    std::size_t WordRequestsSeen() const {
        std::size_t count = 0;
        for (const auto& request : server.Requests()) count += request.path == "/api/dicphonic/tags";
        return count;
    }

    void Open(SceneName scene) {
        manager->LoadScene(scene);
        ASSERT_TRUE(Await([&] { return ActiveScene() == engine::EnumName(scene) && !manager->IsLoading(); }));
    }

    // The placeholder playroom is open, then the whack-a-mole word cards from its entry.
    void OpenWordCards() {
        Open(SceneName::ZereZore3V);
        if (HasFatalFailure()) return;
        Tap(*engine::GameObject::Find("PlayroomCanvas/WrackAMoleQuest"));
        ASSERT_TRUE(Await([] { return engine::Object::FindObjectOfType<WAMCGameManager>() && Game().isStarted; }));
    }

    static WAMCGameManager& Game() { return *engine::Object::FindObjectOfType<WAMCGameManager>(); }
    static WAMCTimer& Timer() { return *Game().timer; }

    // Taps, through the engine's input, a card that is up with the picture of the word on display.
    bool TapRightCard() {
        MoleCard* right = nullptr;
        const bool up = Await([&] {
            for (auto& card : Game().moleCard)
                if (card && card->isShow && card->cardName == Game().CurrentWord()) right = card.get();
            return right != nullptr;
        });
        if (!up) return false;
        Tap(*right->imgObjCard);
        return true;
    }

    std::vector<std::string> wordReplies;
    std::size_t wordRequests = 0;
};

} // namespace playroom_testing
