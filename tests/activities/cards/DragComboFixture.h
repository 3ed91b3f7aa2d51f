#pragma once
#include "activities/cards/dragcombo/DragComboItem.h"
#include "activities/cards/dragcombo/DragComboItemGroup.h"
#include "activities/cards/dragcombo/DragComboManager.h"
#include "tests/activities/frame/FrameFixture.h"

#include "foundation/sound/Audio.h"
#include "foundation/sound/SoundManager.h"

#include "engine/core/SceneManager.h"
#include "engine/media/components/AudioSource.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace cards_testing {

// The drag combo played from a lesson of the learning path in the app's own
// "DragCombo" scene, against the loopback server of the frame's fixture.
class DragComboFixture : public FrameFixture {
public:
    using FrameFixture::Media;

    DragComboFixture() {
        GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
            "DRAG_COMBO", SceneConfig{"DRAG_COMBO", {"DragCombo"}, "Games/DragCombo"});
    }

    // A rectangle of the group: 15 % wide from startX, 20 % high from startY.
    static std::string Rect(int startX, int startY) {
        return R"("startX":")" + std::to_string(startX) + R"(","startY":")" + std::to_string(startY) + R"(","endX":")" +
               std::to_string(startX + 15) + R"(","endY":")" + std::to_string(startY + 20) + "\"";
    }
    // A choice at (x, y); a real one moves the container to (toX, toY) with `change` fields.
    std::string Choice(const std::string& name, bool fake, int x, int y, int toX = 40, int toY = 60,
                       const std::string& change = "", const std::string& extra = "") const {
        return R"({"name":")" + name + R"(",)" + Rect(x, y) + R"(,"is_fake_choice":)" + (fake ? "true" : "false") +
               R"(,"image_uri":")" + Media(name + ".png") + R"(","container_change":{)" +
               (fake ? std::string() : Rect(toX, toY) + change) + "}" + extra + "}";
    }
    // A node: its container at (40, 30) with correct_count, and its choices (a JSON list without brackets).
    std::string Node(int correctCount, const std::string& choices, const std::string& container = "") const {
        return R"({"name":"node","container_outline_color":"FF8800","container":{)" + Rect(40, 30) +
               R"(,"image_uri":")" + Media("pot.png") + R"(","correct_count":)" + std::to_string(correctCount) +
               container + R"(},"choices":[)" + choices + "]}";
    }
    static std::string ComboSet(const std::string& name, const std::string& nodes) {
        return R"({"name":")" + name + R"(","nodes":[)" + nodes + "]}";
    }
    std::string Data(const std::string& id, const std::string& sets, const std::string& extra = "") const {
        return R"({"_id":")" + id + R"(","background_uri":")" + Media("kitchen.png") + R"(","sets":[)" + sets + "]" +
               extra + "}";
    }
    void OneGame(const std::string& subIds, const std::string& gameId = "g1") {
        gameData = R"([{"game_type":"DRAG_COMBO","game_id":")" + gameId + R"(","sub_id_list":[)" + subIds + "]}]";
    }

    static DragCombo::DragComboManager* Manager() {
        return engine::Object::FindObjectOfType<DragCombo::DragComboManager>();
    }

    // Starts the activity as the learning path does and waits until its scene is up.
    void StartCombo() {
        OpenActivity();
        ASSERT_TRUE(
            Await([] { return engine::SceneManager::GetActiveScene().name() == "DragCombo" && Manager() != nullptr; }));
    }
    // Starts it and waits until its groups are laid out and input is open.
    void StartAndPlay(std::size_t groups = 1) {
        StartCombo();
        ASSERT_TRUE(Await([groups] {
            auto* manager = Manager();
            if (!manager || manager->blocker->enabled()) return false;
            const auto all = engine::Object::FindObjectsOfType<DragCombo::DragComboItemGroup>();
            if (all.size() != groups) return false;
            for (auto* group : all)
                if (!group->container || !group->container->isUse ||
                    group->choiceUse.size() != group->m_ComboSet.nodes[0].choices.size())
                    return false;
            return true;
        }));
        Step(3);
    }

    static DragCombo::DragComboItemGroup& Group(std::size_t index = 0) {
        return *engine::Object::FindObjectsOfType<DragCombo::DragComboItemGroup>().at(index);
    }
    // The choice item of the current node named `name`.
    static DragCombo::DragComboItem& ChoiceItem(const std::string& name, std::size_t group = 0) {
        for (const auto& item : Group(group).choiceUse)
            if (item && item->choiceData.name == name) return *item;
        throw std::out_of_range("no choice " + name);
    }

    // A finger down on the object, moved over a few frames to the screen point, held there and lifted.
    void Drag(engine::GameObject& object, engine::Vector2 to) {
        const std::optional<engine::Vector2> from = vorlex::CentreOnScreen(object);
        ASSERT_TRUE(from);
        cards_testing::FingerDrag(*from, to, [this] { Step(); });
    }
    engine::Vector2 CentreOf(engine::GameObject& object) { return *vorlex::CentreOnScreen(object); }
    // A point of the screen where no item lies.
    static engine::Vector2 EmptySpace() { return {40.0f, 40.0f}; }

    // The named sounds and clips the sound manager is playing.
    static std::vector<std::string> PlayingSounds() {
        std::vector<std::string> names;
        for (const auto& player : SoundManager::Instance()->soundList) {
            engine::AudioSource* source = player ? player->GetAudioSource() : nullptr;
            if (source && source->isPlaying() && source->clip()) names.push_back(source->clip()->name());
        }
        return names;
    }
};

} // namespace cards_testing
