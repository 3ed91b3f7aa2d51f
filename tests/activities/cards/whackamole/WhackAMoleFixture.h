#pragma once
#include "tests/activities/frame/FrameFixture.h"

#include "activities/cards/whackamole/GemController.h"
#include "activities/cards/whackamole/HoleController.h"
#include "activities/cards/whackamole/MoleController.h"
#include "activities/cards/whackamole/WhackAMoleManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace cards_testing {

// The whack-a-mole game played from a lesson of the learning path, in the
// app's own WhackAMole scene, against the loopback server of the frame's
// fixture, with the engine's random sequence seeded.
class WhackAMoleFixture : public FrameFixture {
public:
    static constexpr int kSeed = 46;

    WhackAMoleFixture() {
        engine::Random::InitState(kSeed);
        GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
            "WHACK_A_MOLE", SceneConfig{"WHACK_A_MOLE", {"WhackAMole"}, "Games/WhackAMole"});
    }

    using FrameFixture::Media;
    using Hole = WhackAMole::HoleController;
    using Mole = WhackAMole::MoleController;

    static WhackAMole::WhackAMoleManager* Found() {
        return engine::Object::FindObjectOfType<WhackAMole::WhackAMoleManager>();
    }
    static WhackAMole::WhackAMoleManager& Manager() { return *Found(); }
    static GemController& Counter() { return *engine::Object::FindObjectOfType<GemController>(); }

    // The learning path's one whack-a-mole game over the given sets (JSON objects, comma-separated).
    void OneGame(const std::string& sets) {
        gameData = R"([{"game_type":"WHACK_A_MOLE","game_id":"w1","sub_id_list":["s1"]}])";
        games["w1"] = "[" + sets + "]";
    }
    // A content set with the given lists (JSON without brackets; "-" leaves the key out) and further fields.
    std::string Set(const std::string& levels, const std::string& holes, const std::string& moles,
                    const std::string& extra = R"(,"timer_limit":"60")") const {
        std::string set = R"({"_id":"s1","learned_words":[{"word":"cat"}])";
        if (levels != "-") set += R"(,"level":[)" + levels + "]";
        if (holes != "-") set += R"(,"hole":[)" + holes + "]";
        if (moles != "-") set += R"(,"mole":[)" + moles + "]";
        return set + extra + "}";
    }
    std::string Level(int goal, const std::string& background = "", const std::string& music = "") const {
        return R"({"gem_collect":)" + std::to_string(goal) + R"(,"background_uri":")" +
               (background.empty() ? "" : Media(background)) + R"(","bgm_uri":")" +
               (music.empty() ? "" : Media(music)) + "\"}";
    }
    std::string HoleLook(const std::string& picture, const std::string& mouth = "") const {
        return R"({"image_uri":")" + Media(picture) + R"(","mouth_uri":")" + (mouth.empty() ? "" : Media(mouth)) +
               "\"}";
    }
    std::string MoleOf(bool gem, const std::string& picture, const std::string& extra = "") const {
        return R"({"is_gem":)" + std::string(gem ? "true" : "false") + R"(,"image_uri":")" +
               (picture.empty() ? "" : Media(picture)) + "\"" + extra + "}";
    }

    // Starts the activity as the learning path does and waits until the board is loaded.
    void StartGame() {
        OpenActivity();
        ASSERT_TRUE(Await([] { return Found() && !Manager().mole_list.empty(); }));
    }
    // Starts the game and waits until its clock runs.
    void StartAndPlay() {
        StartGame();
        ASSERT_TRUE(Await([] { return Manager().isStart; }));
    }

    // A hole whose mole is up (rising or staying) and not yet tapped, of the kind asked.
    static Hole* UpMole(bool gem) {
        for (const auto& hole : Manager().mole_list) {
            Mole* mole = hole ? hole->mole_MoleController.get() : nullptr;
            if (hole->isOut() && hole->showtimer > 0.0f && mole && mole->gameObject()->activeSelf() &&
                !mole->isClicked && mole->isGem == gem)
                return hole.get();
        }
        return nullptr;
    }
    Hole* AwaitUpMole(bool gem) {
        Hole* found = nullptr;
        Await([&] { return (found = UpMole(gem)) != nullptr; });
        return found;
    }
    void TapMole(Hole& hole) { Tap(*hole.mole_MoleController->tap_area_Image->gameObject()); }
    static float MoleY(Hole& hole) {
        return hole.mole_MoleController->GetComponent<engine::RectTransform>()->anchoredPosition().y;
    }

    std::size_t RequestsTo(const std::string& method, const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : server.Requests()) count += request.method == method && request.path == path;
        return count;
    }
};

} // namespace cards_testing
