/*
 * Builds the JSON of a snap set, starts the game on it and plays it through taps and touches.
 * Round makes the text that PlaySet stores, which has to happen before AwaitExample starts the
 * game. AwaitExample also hooks the three reels so that rests_ counts their stops; SpinAway and
 * DragReel compare that count before and after a move to know that a reel has settled. Fatal
 * assertions leave just the function they stand in, so callers check HasFatalFailure before going
 * on.
 */
#include "tests/games/runner/snap/SnapFixture.h"

#include "app/ScreenPoints.h"
#include "backend/startup/GameConfig.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <utility>

namespace snap_testing {

using Quor::Core::Component::ScrollRectSnapLoop;

SnapFixture::SnapFixture() {
    gameType = "SNAP";
    GameConfig::Instance()->configData.sceneConfig.insert_or_assign("SNAP", SceneConfig{"SNAP", {"SnapGame"}, ""});
}

std::string SnapFixture::Round(const std::string& correct, const std::vector<std::string>& others,
                               const std::optional<std::string>& sentence) const {
    std::string list;
    // Names go in unescaped, so they must hold no quotes or backslashes. The comma comes before
    // every entry but the first.
    for (const std::string& other : others) list += (list.empty() ? "\"" : ",\"") + Media(other + ".png") + "\"";
    std::string round = R"({"title":")" + correct + R"(","correct_img_url":")" +
                        (correct.empty() ? "" : Media(correct + ".png")) + R"(","incorrect_img_url":[)" + list +
                        R"(],"voice_name":"enUSJessaNeural")";
    // An empty sentence still writes the field as ""; only nullopt leaves it out.
    if (sentence) round += R"(,"tts_message":")" + *sentence + "\"";
    return round + "}";
}

void SnapFixture::PlaySet(const std::string& rounds, const std::string& extra) {
    // `extra` lands right behind the bgm_volume value, so unless empty it must begin with a comma.
    games["snap"] = R"({"_id":"snap","snap":[)" + rounds + R"(],"bgm_volume":"0.5")" + extra + "}";
    gameData = R"([{"game_type":"SNAP","game_id":"snap","ending_effect":true,"sub_id_list":["snap"]}])";
}

SnapGame::GameManager& SnapFixture::Manager() { return *engine::Object::FindObjectOfType<SnapGame::GameManager>(); }

ScrollRectSnapLoop& SnapFixture::Reel(int reel) { return *Manager().snaps.at(static_cast<std::size_t>(reel)); }

std::vector<std::string> SnapFixture::Pieces(int reel) {
    std::vector<std::pair<int32_t, std::string>> numbered;
    // The number goes first in the pair so that the sort orders by it and not by name.
    for (const auto& [piece, number] : Reel(reel).childs) numbered.emplace_back(number, piece->gameObject()->name());
    std::sort(numbered.begin(), numbered.end());
    std::vector<std::string> names;
    for (const auto& [number, name] : numbered) names.push_back(name);
    return names;
}

void SnapFixture::AwaitExample() {
    StartGame<SnapGame::GameManager>();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Await([] { return Manager().Built() && Manager().headExImage->activeSelf(); }));
    ASSERT_TRUE(Await([] { return !Manager().alphaTntroPanel->activeSelf(); }));
    // The hooks go in once: a second call would wrap the counting handler in another, and one rest
    // would count twice.
    if (std::exchange(watching_, true)) return;
    // Every rest of a reel is counted before the game hears of it.
    for (int reel = 0; reel < 3; ++reel) {
        auto& loop = Reel(reel);
        // `heard` keeps the handler the game had set, so the game still gets each index after the
        // count.
        loop.OnLoopSnaped = [this, reel, heard = loop.OnLoopSnaped](int32_t index) {
            ++rests_[static_cast<std::size_t>(reel)];
            heard(index);
        };
    }
}

void SnapFixture::StartPlay() {
    AwaitExample();
    if (HasFatalFailure()) return;
    SpinAway();
}

void SnapFixture::SpinAway() {
    // Taken before the tap, so a reel that rests while the blocker is still up counts too.
    const std::array<int, 3> before = rests_;
    Tap(*Manager().playBtn->gameObject());
    ASSERT_FALSE(Manager().headExImage->activeSelf());
    ASSERT_TRUE(Manager().snapBlocker->activeSelf());
    ASSERT_TRUE(RunUntil([] { return !Manager().snapBlocker->activeSelf(); }, 600));
    ASSERT_TRUE(RunUntil([&] { return rests_[0] > before[0] && rests_[1] > before[1] && rests_[2] > before[2]; }, 600));
}

void SnapFixture::DragReel(int reel, int pieces) {
    ScrollRectSnapLoop& loop = Reel(reel);
    const std::optional<engine::Vector2> slot = vorlex::CentreOnScreen(*loop.gameObject());
    const std::optional<engine::Vector2> next = vorlex::CentreOnScreen(*loop.childs.at(2).first->gameObject());
    ASSERT_TRUE(slot && next);
    // The distance between neighbouring pieces on screen. With a step of 200, dragging 2 pieces
    // ends 400 left of the slot, and -1 ends 200 right of it.
    const float step = next->x - vorlex::CentreOnScreen(*loop.childs.at(1).first->gameObject())->x;
    // Slowly, then held still before letting go, as a child lines a strip up: the reel keeps no
    // speed of its own to carry it past the piece.
    const engine::Vector2 to = *slot - engine::Vector2{step * static_cast<float>(pieces), 0.0f};
    const auto touch = [](engine::Vector2 at, engine::TouchPhase phase) {
        engine::Touch finger;
        finger.position = at;
        finger.phase = phase;
        engine::Input::SetTouches({finger});
    };
    constexpr int kMoves = 100;
    constexpr int kHold = 30;
    touch(*slot, engine::TouchPhase::Began);
    Step();
    for (int i = 1; i <= kMoves + kHold; ++i) {
        // At i = 50 the finger is half way; from 100 to 130 the min holds it at the target.
        touch(*slot + (to - *slot) * (static_cast<float>(std::min(i, kMoves)) / kMoves), engine::TouchPhase::Moved);
        Step();
    }
    // Read before the finger lifts, since the reel may come to rest within the very next step.
    const int before = rests_[static_cast<std::size_t>(reel)];
    touch(to, engine::TouchPhase::Ended);
    Step();
    engine::Input::SetTouches({});
    ASSERT_TRUE(RunUntil([&] { return rests_[static_cast<std::size_t>(reel)] > before; }, 600)) << "reel " << reel;
}

void SnapFixture::WalkToRight(int reel) {
    for (std::size_t tries = 0; !Manager().isCorects.at(static_cast<std::size_t>(reel)); ++tries) {
        // A reel of three pieces gets at most four drags before this fails, so a reel that never
        // locks cannot loop forever.
        ASSERT_LE(tries, Reel(reel).childs.size()) << "reel " << reel << " never rests on its right third";
        DragReel(reel, 1);
        if (HasFatalFailure()) return;
    }
}

} // namespace snap_testing
