#pragma once
#include "tests/activities/frame/FrameFixture.h"

#include "activities/cards/dragdrop/DADActivity.h"
#include "activities/cards/dragdrop/DADCardEventHandler.h"
#include "activities/cards/dragdrop/DADDropEventHandler.h"
#include "activities/cards/dragdrop/DADGameManager.h"

#include "foundation/sound/Audio.h"
#include "foundation/sound/SoundManager.h"

#include "engine/media/components/AudioSource.h"

#include <string>
#include <vector>

namespace cards_testing {

// The drag-and-drop game played from a lesson of the learning path, in the
// app's video-lesson scene, against the loopback server (FrameFixture); cards
// are dragged by a finger through the engine's input.
class DragDropFixture : public FrameFixture {
protected:
    DragDropFixture() {
        GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
            "DD", SceneConfig{"DD", {"MovieGame"}, "Games/DragAndDrop"});
    }

    // The learning path's one game of type DD, id g1, over the listed sets.
    void OneDD(const std::string& subIds, bool endingEffect = false) {
        gameData = R"([{"game_type":"DD","game_id":"g1","ending_effect":)" +
                   std::string(endingEffect ? "true" : "false") + R"(,"sub_id_list":[)" + subIds + "]}]";
    }

    // A container of the key over the percent rectangle, with its pictures and sounds by fill state.
    std::string Container(int key, const std::string& sx, const std::string& sy, const std::string& ex,
                          const std::string& ey, const std::vector<std::string>& images = {},
                          const std::vector<std::string>& sounds = {}, const std::string& extra = "") const {
        return R"({"match_key":)" + std::to_string(key) + R"(,"startX":")" + sx + R"(","startY":")" + sy +
               R"(","endX":")" + ex + R"(","endY":")" + ey + R"(","images":)" + Links(images) + R"(,"sounds":)" +
               Links(sounds) + extra + "}";
    }
    // A card of the key whose picture is <name>.png.
    std::string Card(int key, const std::string& name, const std::string& extra = "") const {
        return R"({"match_key":)" + std::to_string(key) + R"(,"text":")" + name + R"(","img_uri":")" +
               Media(name + ".png") + "\"" + extra + "}";
    }
    // `count` rectangles for the card slots side by side, in the lower part of the picture.
    static std::string Slots(int count) {
        std::string rects;
        for (int i = 0; i < count; ++i) rects += (i ? "," : "") + Rect(5 + 22 * i);
        return rects;
    }
    // A set of the containers and cards (JSON lists without brackets) and slot rectangles.
    std::string DDSet(const std::string& id, const std::string& containers, const std::string& cards,
                      const std::string& rects, const std::string& extra = "") const {
        return R"({"_id":")" + id + R"(","name":")" + id + R"(","img_uri":")" + Media("scene.png") +
               R"(","containers":[)" + containers + R"(],"choices":[)" + cards + R"(],"rectEvent":[)" + rects +
               R"(],"learned_words":[{"word":")" + id + R"("}])" + extra + "}";
    }
    // Two containers, keys 1 (left) and 2 (right), above the slots (and below the lesson's top buttons).
    std::string TwoContainers() const {
        return Container(1, "10", "55", "40", "78") + "," + Container(2, "60", "55", "90", "78");
    }

    // Starts the game and waits until its board is built.
    void StartAndBuild() {
        StartGame<DADActivity>();
        ASSERT_TRUE(Await([] {
            auto* game = engine::Object::FindObjectOfType<DADActivity>();
            return game && game->isCreatedRect;
        }));
    }

    static DADGameManager& Manager() { return *DADGameManager::Instance(); }
    static DADActivity& Game() { return *engine::Object::FindObjectOfType<DADActivity>(); }
    static engine::GameObject& CardObject(std::size_t index) { return *Manager().cardList.at(index); }
    static DADCardEventHandler& CardAt(std::size_t index) {
        return *CardObject(index).GetComponent<DADCardEventHandler>();
    }
    static engine::GameObject& HitArea(std::size_t index) { return *Manager().dropHandleList.at(index)->gameObject(); }
    static DADDropEventHandler& Visible(std::size_t index) { return *Manager().dropList.at(index); }

    static engine::Vector2 Centre(engine::GameObject& object) { return vorlex::CentreOnScreen(object).value(); }

    // A finger down on `from`, moved in steps to `to`, and lifted there.
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        constexpr int kMoves = 6;
        engine::Touch touch;
        touch.position = from;
        touch.phase = engine::TouchPhase::Began;
        engine::Input::SetTouches({touch});
        Step();
        for (int i = 1; i <= kMoves; ++i) {
            touch.position = from + (to - from) * (static_cast<float>(i) / kMoves);
            touch.phase = engine::TouchPhase::Moved;
            engine::Input::SetTouches({touch});
            Step();
        }
        touch.phase = engine::TouchPhase::Ended;
        engine::Input::SetTouches({touch});
        Step();
        engine::Input::SetTouches({});
        Step();
    }
    // Drags card `card` onto the hit area of container `container`.
    void DropOn(std::size_t card, std::size_t container) { Drag(Centre(CardObject(card)), Centre(HitArea(container))); }

    // Whether a sound player of the sound manager plays the clip.
    static bool Playing(const std::shared_ptr<engine::AudioClip>& clip) {
        for (const auto& player : SoundManager::Instance()->soundList) {
            engine::AudioSource* source = player ? player->GetAudioSource() : nullptr;
            if (clip && source && source->isPlaying() && source->clip() == clip) return true;
        }
        return false;
    }

    // Counts the manager's events from now on.
    void CountEvents() {
        Manager().OnFinishEvent.Add([this] { ++finished; });
        Manager().OnIncorrectEvent.Add([this] { ++incorrect; });
        Manager().OnCorrectEvent.Add([this] { ++corrects; });
    }

    std::size_t MediaRequests(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : server.Requests()) count += request.method == "GET" && request.path == path;
        return count;
    }

    int finished = 0;
    int incorrect = 0;
    int corrects = 0;

private:
    std::string Links(const std::vector<std::string>& names) const {
        std::string list = "[";
        for (std::size_t i = 0; i < names.size(); ++i) {
            list += std::string(i ? "," : "") + "\"" + (names[i].empty() ? "" : Media(names[i])) + "\"";
        }
        return list + "]";
    }
};

} // namespace cards_testing
