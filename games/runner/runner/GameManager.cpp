/*
 * Takes a run from its setting up to its end. SetUp dresses the character and the theme and builds
 * the parades of words and obstacles, then calls Ready once both load flags are set. Ready shows
 * the play panel, and Play leads into StartGame, which sets the world scrolling. Running out of
 * stamina leads through EndGame to Finished, which stops the scroll and hands over to Ended. The
 * gameStart flag marks the stretch between StartGame and Finished.
 */
#include "games/runner/runner/GameManager.h"
#include "games/runner/runner/CollectItemPanel.h"
#include "games/runner/runner/ItemHandle.h"
#include "games/runner/runner/ItemStrip.h"
#include "games/runner/runner/Moveleft.h"
#include "games/runner/runner/PlayerManager.h"
#include "games/runner/runner/ProgressBar.h"
#include "games/runner/runner/WordsManager.h"

#include "learning/WaitExtention.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/utility/QuorShuffleListExtensions.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Text.h"

namespace RunningGame {
namespace {

constexpr float kRunSpeed = 1.0f;
constexpr float kNoticeGrow = 0.5f;
constexpr float kNoticeShrink = 0.25f;
constexpr float kNoticeStays = 3.0f;
constexpr const char* kObstacleChild = "Obstacle";
constexpr const char* kWordChild = "Word";

} // namespace

void GameManager::Start() {
    if (playerManager) playerManager->gameObject()->SetActive(true);
    RunnerBase::Start();
}

void GameManager::SetUp() {
    // The collider's own shape is kept here, before any flight changes it, because
    // ActiveFlyingCollider(false) puts these values back.
    if (flyingCollider) {
        oldOffset = flyingCollider->offset();
        oldSize = flyingCollider->size();
    }
    SetupCharacter();
    if (SetupTheme()) engine::Debug::Log("Load Theme Success");
    SetupItemParade();
    if (isLoadChDone && isLoadThemeDone) Ready();
}

void GameManager::SetupCharacter() {
    if (!playerManager) return;
    if (engine::GameObject* copy = CopyMascot(playerManager->transform())) playerManager->SetupCharacter(copy);
}

void GameManager::SetupItemParade() {
    if (!wordsManager) return;
    // The shuffle works on a copy, so itemSetEasy keeps its order. The normal parades are built in
    // the order they are listed.
    std::vector<engine::ObjectTemplate> easy = itemSetEasy;
    QuorShuffleListExtensions::Shuffle(easy);
    BuildParades(std::move(easy), wordsManager->paradeEasyList);
    BuildParades(itemSetNomal, wordsManager->paradeNormalList);
}

void GameManager::BuildParades(std::vector<engine::ObjectTemplate> templates,
                               std::vector<engine::Ref<engine::GameObject>>& into) {
    for (const engine::ObjectTemplate& parade : templates) {
        engine::GameObject* copy = engine::Object::Instantiate(parade, paradePath.get());
        copy->transform()->localPosition({});
        // The children are gathered before any is handled: ReplaceObstacle adds a new child to
        // this same parent and destroys the old one, which would upset a walk by index.
        std::vector<engine::Transform*> children;
        for (int i = 0; i < copy->transform()->childCount(); ++i) children.push_back(copy->transform()->GetChild(i));
        for (engine::Transform* child : children) {
            const std::string& name = child->gameObject()->name();
            if (name == kWordChild) {
                // Word handles of the easy and the normal parades go into one shared wordList,
                // easy ones first, since SetupItemParade builds those first.
                if (auto* handle = child->GetComponent<ItemHandle>()) wordsManager->wordList.emplace_back(handle);
            } else if (name == kObstacleChild) {
                ReplaceObstacle(child);
            }
        }
        into.emplace_back(copy);
    }
}

void GameManager::ReplaceObstacle(engine::Transform* obstacle) {
    // Only the jungle and space themes have a replacement. For other themes, or when the template
    // is not set, the parade keeps the obstacle it came with.
    const engine::ObjectTemplate* replacement = nullptr;
    if (gameData.theme == Theme::JUNGLE) replacement = &jungle_obs;
    else if (gameData.theme == Theme::SPACE) replacement = &space_obs;
    if (!replacement || !*replacement) return;
    engine::GameObject* copy = engine::Object::Instantiate(*replacement, obstacle->parent());
    // The copy shares the old obstacle's parent, so the same local position puts it in the same
    // place within the parade.
    copy->transform()->localPosition(obstacle->localPosition());
    // The parade scrolls as a whole.
    if (auto* own = copy->GetComponent<Moveleft>()) own->enabled(false);
    engine::Object::Destroy(obstacle->gameObject());
}

void GameManager::Ready() {
    dataIsReady = true;
    if (itemStrip) itemStrip->SetupItems(item_selection, itemDict);
    Show(play_panel, true);
    // SetupItemParade has filled the parade and word lists by now, as SetUp calls it before Ready.
    if (wordsManager) wordsManager->Setup();
    if (progressBar) progressBar->gameObject()->SetActive(true);
    BoardUp();
    Intro();
}

void GameManager::Play() {
    Show(play_panel, false);
    StartGame();
}

void GameManager::StartGame() {
    gameStart = true;
    if (playerManager) {
        playerManager->RunAnimation();
        playerManager->Run();
    }
    Moveleft::SetScrollSpeeds(kRunSpeed);
    // The stages speed up from the run's own speed, not from the standstill before it.
    if (wordsManager) wordsManager->speed = kRunSpeed;
    if (collect_item_panel) collect_item_panel->gameObject()->SetActive(true);
    Show(coinScorePanel, true);
    if (progressBar) progressBar->StartCountDown();
    if (auto* back = UniversalBack::Instance()) back->HideButton();
    if (auto* pause = UniversalPause::Instance()) pause->SetEvent([] { GoHome(); }, nullptr, nullptr);
}

void GameManager::GameSpeed(float speed) {
    if (notice) {
        // The notice grows from 0 to 0.5 s. The shrink is queued now with a delay of 0.5 + 3 = 3.5
        // s and ends at 3.75 s.
        QuorTweenEctensions::TweenTranfrom(notice->transform(), Quor::Ttype::Scale, EasingType::Linear,
                                           engine::Vector3::zero(), engine::Vector3::one(), kNoticeGrow, 0.0f, nullptr);
        QuorTweenEctensions::TweenTranfrom(notice->transform(), Quor::Ttype::Scale, EasingType::Linear,
                                           engine::Vector3::one(), engine::Vector3::zero(), kNoticeShrink,
                                           kNoticeGrow + kNoticeStays, nullptr);
    }
    // The new speed is set at once, without waiting for the notice, and also when there is no
    // notice.
    Moveleft::SetScrollSpeeds(speed);
}

void GameManager::EndGame() {
    // Several causes may end the same run. The flag is set before the wait, so a second call, even
    // one made during it, does not schedule Finished again.
    if (ending_) return;
    ending_ = true;
    WaitExtention::Wait(this, 0.0f, [this] { Finished(); });
}

void GameManager::Finished() {
    // From here ShakeStaminaBar does nothing, as it asks for gameStart.
    gameStart = false;
    Show(jumpblock, true);
    Moveleft::SetScrollSpeeds(0.0f);
    if (playerManager) {
        playerManager->StopSmoke();
        playerManager->StopSfx();
    }
    if (auto* back = UniversalBack::Instance()) back->HideButton();
    if (auto* pause = UniversalPause::Instance()) pause->Hide();
    SoundManager::Current().PauseAll();
    if (collect_item_panel) collect_item_panel->gameObject()->SetActive(false);
    Ended();
}

void GameManager::StaminaRanOut() {
    // The flight is cut and the collider given back its own shape before the sad animation and the
    // end of the run.
    if (playerManager) playerManager->CutFlight();
    ActiveFlyingCollider(false);
    if (playerManager) playerManager->SadAnimation();
    EndGame();
}

void GameManager::IncreaseCoin() {
    // The coin is counted even when there is no text to show it.
    ++coinCount;
    if (coinCountText) coinCountText->text("X " + std::to_string(coinCount));
}

void GameManager::ShakeStaminaBar() {
    if (gameStart && progressBar) progressBar->Shake();
}

void GameManager::ActiveFlyingCollider(bool active) {
    if (!flyingCollider) return;
    // Turning flight off deactivates the collider's object as well as restoring the offset and
    // size that SetUp stored, so SetUp must have run first.
    flyingCollider->gameObject()->SetActive(active);
    flyingCollider->offset(active ? kFlyingOffset : oldOffset);
    flyingCollider->size(active ? kFlyingSize : oldSize);
}

void GameManager::IncreaseStamina(float value) {
    if (progressBar) progressBar->IncreaseStamina(value);
}

void GameManager::DecreaseStamina(float value) {
    if (progressBar) progressBar->DecreaseStamina(value);
}

} // namespace RunningGame
