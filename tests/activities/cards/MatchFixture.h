#pragma once
#include "tests/activities/frame/FrameFixture.h"

#include "activities/cards/match/CardBoardManager.h"
#include "activities/cards/match/CardDisplay.h"
#include "activities/cards/match/CardLoader.h"
#include "activities/cards/match/ConnectNodeCorrect.h"
#include "activities/cards/match/ConnectNodeDragDrop.h"
#include "activities/cards/match/MatchActivity.h"
#include "activities/cards/match/MatchCardCorrect.h"
#include "activities/cards/match/MatchManager.h"
#include "activities/cards/match/MatchScene.h"
#include "activities/cards/match/SuffleCards.h"

#include "foundation/sound/Audio.h"
#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/media/components/AudioSource.h"

#include <algorithm>
#include <string>
#include <vector>

namespace cards_testing {

// The match games played from a lesson in the app's own match scene against the
// loopback server: the remote configuration names the match scene and template
// for "MC", "CN" and, to reach the game's refusal of other types, "XX".
class MatchFixture : public FrameFixture {
protected:
    MatchFixture() {
        for (const char* type : {"MC", "CN", "XX"})
            GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
                type, SceneConfig{type, {"MatchGame"}, MatchScene::kMatchTemplate});
    }

    // The lesson's one game of the type, id g1, over the listed sets.
    void Game(const std::string& type, const std::string& subIds) {
        gameData =
            R"([{"game_type":")" + type + R"(","game_id":"g1","ending_effect":true,"sub_id_list":[)" + subIds + "]}]";
    }

    // A card that plays its recorded word.
    std::string Card(const std::string& word, int key, const std::string& extra = "") const {
        return R"({"text":")" + word + R"(","tts_message":")" + word + R"(","img_uri":")" + Media(word + ".png") +
               R"(","sound_uri":")" + Media(word + ".wav") + R"(","type":"image_sound","match_key":)" +
               std::to_string(key) + extra + "}";
    }
    // `pairs` pairs of cards, keys 1 up, as a JSON list without brackets.
    std::string Pairs(int pairs) const {
        std::string cards;
        for (int key = 1; key <= pairs; ++key)
            for (const char* side : {"a", "b"})
                cards += std::string(cards.empty() ? "" : ",") + Card("w" + std::to_string(key) + side, key);
        return cards;
    }
    std::string Deck(const std::string& id, const std::string& cards, bool closeDeck = true,
                     const std::string& extra = "") const {
        return R"({"_id":")" + id + R"(","is_close_deck":)" + (closeDeck ? "true" : "false") + R"(,"cards":[)" + cards +
               R"(],"learned_words":[{"word":")" + id + R"("}])" + extra + "}";
    }
    // Tiles of one column, keys 1 up.
    std::string Column(int count, const std::string& side) const {
        std::string tiles;
        for (int key = 1; key <= count; ++key)
            tiles += std::string(tiles.empty() ? "" : ",") + Card(side + std::to_string(key), key);
        return tiles;
    }
    std::string Nodes(const std::string& id, int left, int right, int matchCount = 0,
                      const std::string& extra = "") const {
        return R"({"_id":")" + id + R"(","match_count":)" + std::to_string(matchCount) + R"(,"left_nodes":[)" +
               Column(left, "l") + R"(],"right_nodes":[)" + Column(right, "r") + R"(],"learned_words":[{"word":")" +
               id + R"("}])" + extra + "}";
    }
    static std::string NodeGame(const std::string& sets) {
        return R"({"_id":"g1","name":"CN","nodes":[)" + sets + "]}";
    }

    // Starts the lesson's activity and waits until the match game has its template.
    void StartMatch() { StartGame<MatchActivity>(); }
    // Starts the game and waits until the introduction is over and the game begins.
    void StartAndPlay() {
        StartMatch();
        ASSERT_TRUE(Await([] { return LoaderUp() && !Loader().blockWaitPiraSpeak->activeSelf(); }));
    }

    // The scene's loader is there (asking Loader() before would make one).
    static bool LoaderUp() { return engine::Object::FindObjectOfType<CardLoader>() != nullptr; }
    static CardLoader& Loader() { return *CardLoader::Instance(); }
    static CardBoardManager& Board() { return *CardBoardManager::Instance(); }
    static MatchManager& Manager() { return *MatchManager::Instance(); }

    // The memory-pair cards of the set, in the set's (shuffled) order.
    static std::vector<CardDisplay*> Cards() {
        std::vector<CardDisplay*> cards;
        for (const auto& card : Loader().matchCardList) cards.push_back(card.get());
        return cards;
    }
    // The other card of the same key.
    static CardDisplay* Partner(CardDisplay* card) {
        for (CardDisplay* other : Cards())
            if (other != card && other->matchKey == card->matchKey) return other;
        return nullptr;
    }
    // Opens the card and then its partner, and waits until the pair has reached its slot.
    bool FindPair(CardDisplay* card) {
        CardDisplay* partner = Partner(card);
        if (!partner) return false;
        Tap(*card->gameObject());
        Wait(0.6f);
        Tap(*partner->gameObject());
        return Manager().IsWaitAniCardEnd && Await([] { return !Manager().IsWaitAniCardEnd; }, 500);
    }
    static bool Opened(CardDisplay* card) { return card->flipAni->GetBool("OnFlip"); }

    // The tile of the column with the key.
    static CardDisplay* Tile(bool right, int key) {
        for (const auto& card : Board().cardList)
            if (card && card->isRightCard == right && card->matchKey == key) return card.get();
        return nullptr;
    }

    // Whether a sound player plays the clip now.
    static bool Playing(const std::shared_ptr<engine::AudioClip>& clip) {
        for (const auto& player : SoundManager::Instance()->soundList)
            if (player && player->clip == clip && player->GetComponent<engine::AudioSource>()->isPlaying()) return true;
        return false;
    }

    static engine::Vector2 OnScreen(engine::Vector3 world) {
        const engine::Vector3 point = engine::Camera::main()->WorldToScreenPoint(world);
        return {point.x, point.y};
    }

    // A finger down at `from`, moved to `to` over a few frames, held there, and lifted.
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        cards_testing::FingerDrag(from, to, [this] { Step(); });
    }

    // Drags the tile's picture so that it ends `distance` world units to the right of the partner tile's centre.
    void DragOnto(CardDisplay* tile, CardDisplay* partner, float distance) {
        const engine::Vector3 target = partner->transform()->position() + engine::Vector3{distance, 0.0f, 0.0f};
        Drag(OnScreen(tile->CardObj()->position()), OnScreen(target));
    }
};

} // namespace cards_testing
