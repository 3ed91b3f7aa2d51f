#pragma once
#include "activities/cards/treasure/Treasure.h"
#include "activities/cards/treasure/TreasureHint.h"
#include "activities/cards/treasure/TreasureHunterManager.h"
#include "tests/activities/frame/FrameFixture.h"

#include "engine/core/SceneManager.h"

#include <string>

namespace cards_testing {

// The treasure hunt played from a lesson of the learning path in the app's
// own "TreasureHunt" scene, against the loopback server of the frame's fixture.
class TreasureFixture : public FrameFixture {
public:
    using FrameFixture::Media;

    TreasureFixture() {
        GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
            "TREASURE", SceneConfig{"TREASURE", {"TreasureHunt"}, "Games/TreasureHunt"});
    }

    // One card: a clickable one with its sound, found picture and hint, or a decoration.
    std::string Card(const std::string& id, bool clickable, const std::string& extra = "") const {
        return R"({"_id":")" + id + R"(","image_holder_uri":")" + Media(id + ".png") + R"(","image_cover_uri":")" +
               Media(id + "-cover.png") + R"(","image_colour_uri":")" + Media(id + "-found.png") +
               R"(","image_colour_sound_uri":")" + Media(id + "-again.wav") + R"(","sound_uri":")" +
               Media(id + ".wav") + R"(","clickable":)" + (clickable ? "true" : "false") + extra + "}";
    }
    // A rectangle 20 % wide from its left edge, in the lower half.
    static std::string Place(int startX) {
        return R"({"startX":")" + std::to_string(startX) + R"(","startY":"20","endX":")" + std::to_string(startX + 20) +
               R"(","endY":"50"})";
    }
    // A set of the given cards and rectangles (JSON lists without brackets) on one background.
    std::string Set(const std::string& id, const std::string& cards, const std::string& rects,
                    const std::string& extra = "") const {
        return R"({"_id":")" + id + R"(","background_uri":")" + Media("scene.png") + R"(","cards":[)" + cards +
               R"(],"rectEvent":[)" + rects + R"(],"learned_words":[{"word":")" + id + R"("}])" + extra + "}";
    }
    // The game data: one object holding the sets.
    static std::string Game(const std::string& sets) { return R"({"_id":"g1","label_sets":[)" + sets + "]}"; }
    void OneGame(const std::string& subIds) {
        gameData = R"([{"game_type":"TREASURE","game_id":"g1","sub_id_list":[)" + subIds + "]}]";
    }

    static TreasureHunterManager& Manager() { return *engine::Object::FindObjectOfType<TreasureHunterManager>(); }

    // Starts the activity as the learning path does and waits until its scene is up.
    void StartHunt() {
        OpenActivity();
        ASSERT_TRUE(Await([] {
            return engine::SceneManager::GetActiveScene().name() == "TreasureHunt" &&
                   engine::Object::FindObjectOfType<TreasureHunterManager>() != nullptr;
        }));
    }
    // Starts it and waits until play has begun: taps find treasures.
    void StartAndPlay() {
        StartHunt();
        ASSERT_TRUE(Await([] {
            auto* manager = engine::Object::FindObjectOfType<TreasureHunterManager>();
            return manager && manager->IsStart;
        }));
    }

    // The placed treasure of a card.
    static Treasure& TreasureOf(const std::string& id) {
        for (const auto& treasure : Manager().treasureList)
            if (treasure && treasure->data._id == id) return *treasure;
        throw std::out_of_range("no treasure " + id);
    }
    void TapTreasure(const std::string& id) { Tap(*TreasureOf(id).treasureImage->gameObject()); }

    // The names of the hint panel's children, in order.
    static std::vector<std::string> HintPanel() {
        std::vector<std::string> names;
        for (engine::Transform* child : Manager().treasureHintParent->children())
            names.push_back(child->gameObject()->name());
        return names;
    }
};

} // namespace cards_testing
