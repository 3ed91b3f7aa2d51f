/*
 * Prepares a shooting game and plays it through simulated touches. A test writes its set with
 * PlaySet or Breakfast, then opens the game with AwaitStartScreen, StartPlay or PlayWithoutWaves.
 * After that, Place puts a chosen target on the field, ShootAt fires at an object, and
 * ArrowsFlying tells which arrows are in use. Manager and Bow need the loaded scene, so they must
 * not be called before one of the opening methods.
 */
#include "tests/games/runner/ShootingArrowFixture.h"

#include "games/runner/shooting_arrow/ShootingArrowController.h"
#include "games/runner/shooting_arrow/ShootingArrowManager.h"

#include "app/ScreenPoints.h"

#include "backend/startup/GameConfig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace shooting_testing {

ShootingArrowFixture::ShootingArrowFixture() {
    gameType = "SHOOTING_ARROW";
    GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
        "SHOOTING_ARROW", SceneConfig{"SHOOTING_ARROW", {"ShootingArrow"}, ""});
}

// The sheet's layout is written even when the sheet flag is false, so the flag alone decides what
// differs. Without a sound the address stays empty instead of becoming a media address with no
// file name. The word is not escaped, so it must hold no quotation marks.
std::string ShootingArrowFixture::ShootWord(const std::string& word, int collect, int hits, bool sheet,
                                            const std::string& sound) const {
    return R"({"word":")" + word + R"(","image_uri":")" + Media(word + ".png") + R"(","is_sprite_sheet":)" +
           (sheet ? "true" : "false") + R"(,"sprite_sheet_data":{"column":2,"row":2,"frame_ms":100,"loop_count":-1})" +
           R"(,"sound_uri":")" + (sound.empty() ? "" : Media(sound)) + R"(","collect_count":)" +
           std::to_string(collect) + R"(,"hit_point":)" + std::to_string(hits) + "}";
}

void ShootingArrowFixture::PlaySet(const std::string& words, const std::string& extra) {
    games["gallery"] = R"({"shooting_word":[)" + words + "]" + extra + "}";
    gameData = R"([{"game_type":"SHOOTING_ARROW","game_id":"gallery","ending_effect":true,"sub_id_list":["gallery"]}])";
}

// Each word varies something else: apple is a sprite sheet to be collected twice, bread has a
// sound, and milk takes two hits. A background and an obstacle picture complete the set.
void ShootingArrowFixture::Breakfast() {
    PlaySet(ShootWord("apple", 2, 1, true) + "," + ShootWord("bread", 1, 1, false, "bread.wav") + "," +
                ShootWord("milk", 1, 2),
            R"(,"background_uri":")" + Media("sky.png") + R"(","obstacle":{"image_uri":")" + Media("cloud.png") +
                R"("})");
}

ShootingArrow::ShootingArrowManager& ShootingArrowFixture::Manager() {
    return *engine::Object::FindObjectOfType<ShootingArrow::ShootingArrowManager>();
}

void ShootingArrowFixture::AwaitStartScreen() {
    StartGame<ShootingArrow::ShootingArrowManager>();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Await([] { return !Manager().alphaIntroPanel->activeSelf(); }));
}

void ShootingArrowFixture::StartPlay() {
    AwaitStartScreen();
    if (HasFatalFailure()) return;
    Tap(*Manager().tabToPlayBtn->gameObject());
    // There is no waiting here: play must have started by the time the tap returns.
    ASSERT_TRUE(Manager()._isStart);
}

void ShootingArrowFixture::PlayWithoutWaves() {
    AwaitStartScreen();
    if (HasFatalFailure()) return;
    // The value has to be in place before the tap, because play starts with it and a wave could
    // otherwise come before the test has set its own targets.
    Manager().spawnNext = 1.0e9f;
    Tap(*Manager().tabToPlayBtn->gameObject());
    ASSERT_TRUE(Manager()._isStart);
}

// The shot waits until the blocking panel is off, since a tap under it would be lost. The object's
// screen point is read only after that wait, so movement in the meantime does not spoil the aim.
// The object must have a screen point, and landed is asked for at most 60 steps.
void ShootingArrowFixture::ShootAt(engine::GameObject& object, int kind, const std::function<bool()>& landed) {
    ASSERT_TRUE(RunUntil([] { return !Bow().panelBlock->activeSelf(); }, 100));
    Bow().arrowType = kind;
    TapAt(*vorlex::CentreOnScreen(object));
    ASSERT_TRUE(RunUntil(landed, 60));
}

// Inactive children are skipped, so arrows that are parked under the parent do not count as
// flying.
std::vector<ShootingArrow::ShootingArrowController*> ShootingArrowFixture::ArrowsFlying() {
    std::vector<ShootingArrow::ShootingArrowController*> flying;
    engine::Transform* arrows = Bow().arrowParent.get();
    for (int i = 0; i < arrows->childCount(); ++i)
        if (arrows->GetChild(i)->gameObject()->activeSelf())
            flying.push_back(arrows->GetChild(i)->GetComponent<ShootingArrow::ShootingArrowController>());
    return flying;
}

ShootingArrow::ShootingCharacterController& ShootingArrowFixture::Bow() {
    return *Manager().m_ShootingCharacterController;
}

// The word index must lie within the set's list, but it is not used for an obstacle. The tag is
// written in both cases because a target from the pool may still carry the one from its last use.
ShootingArrow::ShootingTargetController& ShootingArrowFixture::Place(std::size_t word, bool obstacle) {
    ShootingArrow::ShootingArrowManager& manager = Manager();
    ShootingArrow::ShootingTargetController* target = manager.GetTargetFromPool();
    target->gameObject()->SetActive(true);
    target->transform()->localPosition({0.0f, 100.0f, 0.0f});
    // The destination equals the position, so Move has no distance to cover and the target stays
    // where a shot can be aimed at it.
    target->destination = {0.0f, 100.0f};
    target->gameObject()->tag(obstacle ? ShootingArrow::kObstacleTag : ShootingArrow::kUntaggedTag);
    if (obstacle) target->SetupObstacle(manager.gameData.obstacle);
    else target->SetupWord(manager.gameData.shooting_word[word]);
    target->Move();
    return *target;
}

// Press and release each get a step of their own, so the game sees both phases. The touches are
// then cleared; otherwise the next step would meet the ended touch again.
void ShootingArrowFixture::TapAt(engine::Vector2 point) {
    for (engine::TouchPhase phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
        engine::Touch touch;
        touch.position = point;
        touch.phase = phase;
        engine::Input::SetTouches({touch});
        Step();
    }
    engine::Input::SetTouches({});
}

} // namespace shooting_testing
