#pragma once
#include "tests/activities/cards/CardGameFixture.h"

#include "activities/tracing/flying/FlyingGameItemScore.h"
#include "activities/tracing/flying/FlyingGameManager.h"
#include "activities/tracing/flying/Item.h"
#include "activities/tracing/flying/Player.h"
#include "activities/tracing/flying/ShaderController.h"

#include "engine/app/Screen.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace flying_testing {

using FlyingGame::FlyingGameManager;
using FlyingGame::Item;
using FlyingGame::Player;

// The flying game played from a lesson of the learning path in the app's own
// FlyingGame scene, against the loopback server of the card games' fixture,
// with the child's presses and swipes through the engine's input.
class FlyingFixture : public cards_testing::CardGameFixture {
protected:
    static constexpr const char* kType = "FLYING";

    FlyingFixture() {
        engine::Screen::SetResolution(1920, 1080);
        GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
            kType, SceneConfig{kType, {"FlyingGame"}, "Games/FlyingGame"});
    }

    // A target (type 0) or an obstacle (type 1) of the word, with its picture and sound.
    std::string Entry(const std::string& word, int type, int amount = 2) const {
        return R"({"name":")" + word + R"(","type":)" + std::to_string(type) + R"(,"amount":)" +
               std::to_string(amount) + R"(,"image_uri":")" + Media(word + ".png") + R"(","hit_audio_uri":")" +
               Media(word + ".wav") + "\"}";
    }
    // A content set of the entries (JSON objects, comma-separated) and further fields.
    std::string Set(const std::string& id, const std::string& entries, const std::string& extra = "") const {
        return R"({"_id":")" + id + R"(","main_background_uri":")" + Media("sky.png") +
               R"(","sub_background_list":[{"sub_background_uri":")" + Media("cloud.png") +
               R"(","sub_background_speed":"0.5"}],"item":[)" + entries + R"(],"tts_message":"Catch them!")" + extra +
               R"(,"learned_words":[{"word":")" + id + R"("}]})";
    }
    // The learning path's one flying game over the listed sets (ids quoted), answered by the sets given.
    void OneFlying(const std::string& subIds, const std::string& sets) {
        OneGameOf(kType, subIds);
        games["g1"] = R"({"flyingGames":[)" + sets + "]}";
    }
    // One set "s" of two targets and two obstacles, with further fields.
    void Standard(const std::string& extra = "", int amount = 2) {
        OneFlying(R"("s")", Set("s",
                                Entry("bird", 0, amount) + "," + Entry("star", 0, amount) + "," + Entry("cat", 1) +
                                    "," + Entry("dog", 1),
                                extra));
    }

    static FlyingGameManager* Found() { return engine::Object::FindObjectOfType<FlyingGameManager>(); }
    static FlyingGameManager& Manager() { return *Found(); }
    static Player& Character() { return *Manager().player; }
    static bool PanelOpen() { return Found() && Manager().tutorialPanel && Manager().tutorialPanel->activeSelf(); }

    // Opens the activity and waits for the tutorial panel.
    void OpenPanel() {
        OpenActivity();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Await([] { return PanelOpen(); }));
        Wait(0.5f);
    }
    engine::GameObject& StartButton() const {
        return *Manager().tutorialBoard->transform()->Find("StartButton")->gameObject();
    }
    // Opens the activity, presses start and waits until the character rests on the middle lane.
    void StartFlying() {
        OpenPanel();
        if (HasFatalFailure()) return;
        Tap(StartButton());
        ASSERT_TRUE(Await([] { return Manager().isStart() && Manager().player && Character().dragAble; }));
    }

    static engine::Transform* Lane(int lane) {
        return Manager().playerPosition().at(static_cast<std::size_t>(lane)).get();
    }
    static int LaneOf(const engine::Transform* anchor) {
        const auto& lanes = Manager().playerPosition();
        for (std::size_t i = 0; i < lanes.size(); ++i)
            if (lanes[i].get() == anchor) return static_cast<int>(i);
        return -1;
    }
    static int RestingLane() { return LaneOf(Character().currentPosObj.get()); }
    void PressLane(int lane) { Tap(*Manager().laneObj->transform()->GetChild(lane)->gameObject()); }

    // A swipe over the play area, up (+1) or down (-1), away from the lane buttons.
    void SwipeVertically(int direction) {
        const engine::Vector2 from{1300.0f, 540.0f};
        Swipe(from, from + engine::Vector2{0.0f, 200.0f * static_cast<float>(direction)}, 4);
    }

    // The items flying now and shown.
    static std::vector<Item*> Flying() {
        std::vector<Item*> items;
        for (const auto& item : Manager().itemPool)
            if (item && item->gameObject()->activeInHierarchy()) items.push_back(item.get());
        return items;
    }
    static bool IsTarget(const Item& item) {
        return FlyingGameManager::FindByTag(item.gameObject()->tag()) == CollectType::Word;
    }
    // The lane of the nearest shown target still ahead of the character, or -1.
    static int NextTargetLane() {
        const float characterX = Character().transform()->position().x;
        const Item* nearest = nullptr;
        for (Item* item : Flying()) {
            const float x = item->transform()->position().x;
            if (!IsTarget(*item) || !item->image->enabled() || x < characterX) continue;
            if (!nearest || x < nearest->transform()->position().x) nearest = item;
        }
        if (!nearest) return -1;
        const auto& lanes = Manager().spawnPositionItem;
        for (std::size_t lane = 0; lane < lanes.size(); ++lane)
            if (nearest->transform()->parent() == lanes[lane].get()) return static_cast<int>(lane);
        return -1;
    }
};

} // namespace flying_testing
