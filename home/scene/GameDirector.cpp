/*
 * Routes a chosen destination either to a scene load or to a page of the home scene. GoTo first
 * takes Assignment on its own path, then lets CheckSwitchToSchoolMode finish, sets the play mode
 * and picks the route. The school switch is a race between a callback and a timer that share one
 * state object, and the first to settle it decides the result. CanMode answers separately which
 * logins are stored.
 */
#include "home/scene/GameDirector.h"

#include "backend/localization/StringExtension.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/PlayerDataManager.h"
#include "foundation/ui/VorlexDialog.h"
#include "home/scene/GameManager.h"
#include "home/scene/TabControl.h"
#include "learning/ActivityDataManager.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/PerEngine.h"

#include <memory>
#include <optional>
#include <stdexcept>

namespace {

using Type = GameDirector::Type;

// The scene of each destination that is a scene of its own.
std::optional<SceneName> SceneOf(Type type) {
    switch (type) {
    case Type::SpeechLab: return SceneName::SpeechLab;
    case Type::Video: return SceneName::Media;
    case Type::MiniChat: return SceneName::MiniChatMenu;
    case Type::QuitToGo: return SceneName::QuizToGoal;
    case Type::ESL: return SceneName::ESLBook;
    case Type::QuizGame: return SceneName::QuizGame;
    case Type::Dictionary: return SceneName::Dictionary;
    case Type::AiClass: return SceneName::VorlexLiveClass;
    case Type::Competition: return SceneName::QuizMenuCompetitive2;
    // Covers the destinations GoTo handles itself as well as values outside the enumeration, so an
    // empty result is an error only after GoTo's own switch.
    default: return std::nullopt;
    }
}

void Load(SceneName scene, const std::string& title) {
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance())
        loading->LoadScene(scene, engine::LoadSceneMode::Single, title);
}

void SetPlayMode(ActivityDataManager::UnitInfoType mode) { PlayerDataManager::Instance()->unitInfoType = mode; }

// A page of the home scene: switched in place when the scene is open, else
// chosen for the scene's next start.
void OpenHomePage(newLearningPath::Page page, const std::string& title) {
    using newLearningPath::GameManager;
    // Scenes are compared by name, so the enumerator's text must equal the name of the open scene.
    // In this branch the title is unused, since no loading screen appears.
    if (engine::SceneManager::GetActiveScene().name() == engine::EnumName(SceneName::newLearningPath)) {
        GameManager::Instance()->OnChangePage(page);
        return;
    }
    // Must be written before the load: the new scene's GameManager reads lastPage to decide which
    // page to open.
    GameManager::lastPage = page;
    Load(SceneName::newLearningPath, title);
}

std::string Flag(bool value) { return value ? "True" : "False"; }

void HideOverlay() {
    if (LoadingPanel* overlay = LoadingPanel::Instance()) overlay->Hide();
}

// Shared by the timer and the school flow's callback. Whichever finds settled false sets it and
// completes result, so the result is set only once.
struct SchoolSwitch {
    engine::TaskCompletionSource<bool> result;
    bool settled = false;
};

// Takes the shared pointer by value, so the state outlives the delay even when the school flow has
// long answered.
engine::Task<void> GiveUpAfter(std::shared_ptr<SchoolSwitch> pending) {
    co_await engine::Delay(GameDirector::kSchoolFlowTimeoutMs);
    if (pending->settled) co_return;
    pending->settled = true;
    HideOverlay();
    engine::Debug::LogWarning("CheckSwitchToSchoolMode: the school flow did not answer");
    VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
    VorlexDialog::Show(VorlexDialog::Type::Fail, StringExtension::Translate("message_switchModeFailed"),
                       VorlexDialog::ButtonType::SubmitOnly, {}, {});
    pending->result.SetResult(false);
}

} // namespace

engine::Task<void> GameDirector::GoTo(Type type, std::string displayTitle) {
    if (type == Type::Assignment) {
        // Assignment sets these flags to the opposite of what the school switch sets, so it must
        // return before that switch runs.
        LocalDataPlayer::ActiveWexa(true);
        LocalDataPlayer::ChangeMode(false);
        Load(SceneName::WexaHome, displayTitle);
        co_return;
    }
    // The result is not used: the destination opens whether the switch succeeded, was not needed
    // or timed out.
    co_await CheckSwitchToSchoolMode();
    // The default for what follows; LearningPath replaces it below.
    SetPlayMode(ActivityDataManager::UnitInfoType::PLAYGROUND);
    engine::Debug::Log("Type : " + engine::EnumName(type) + " Title : " + displayTitle + "\nactiveWexa:" +
                       Flag(LocalDataPlayer::ActiveWexa()) + " changeMode:" + Flag(LocalDataPlayer::ChangeMode()));
    switch (type) {
    case Type::LearningPath:
        SetPlayMode(ActivityDataManager::UnitInfoType::LEARNING_PATH);
        OpenHomePage(newLearningPath::Page::HOMEPAGE, displayTitle);
        co_return;
    case Type::GamePanel:
        OpenHomePage(newLearningPath::Page::PLAYGROUND, displayTitle);
        co_return;
    case Type::PlayGround:
        // Leaves lastPage alone, so the home scene opens on the page shown last, whereas GamePanel
        // asks for the playground page.
        Load(SceneName::newLearningPath, displayTitle);
        co_return;
    case Type::ChatRoom:
        // The playroom entry: the tour while it is due, else the room the character was left in.
        TabControl::OpenChatRoom();
        co_return;
    default:
        break;
    }
    const std::optional<SceneName> scene = SceneOf(type);
    if (!scene) throw std::out_of_range("GameDirector type " + std::to_string(static_cast<int>(type)));
    Load(*scene, displayTitle);
}

engine::Task<bool> GameDirector::CheckSwitchToSchoolMode() {
    const auto school = LocalDataPlayer::WexaUserData();
    // A missing token and an empty one count the same: no school login, no overlay and no wait.
    if (!school || school->token.value_or("").empty()) co_return false;
    if (LoadingPanel* overlay = LoadingPanel::Instance()) overlay->Show(false, LoadingPanel::Mode::Normal);
    auto pending = std::make_shared<SchoolSwitch>();
    // Started without being awaited, so the time limit runs beside the school flow. With
    // checkSchoolFlow unset, this timer alone ends the wait.
    GiveUpAfter(pending);
    auto done = [pending] {
        // An answer after the time-out is dropped here, so the stored mode flags stay as they were
        // when the failure dialog appeared.
        if (pending->settled) return;
        pending->settled = true;
        HideOverlay();
        LocalDataPlayer::ActiveWexa(false);
        LocalDataPlayer::ChangeMode(true);
        pending->result.SetResult(true);
    };
    if (checkSchoolFlow) checkSchoolFlow(done);
    co_return co_await pending->result.task();
}

// Derives the mode from two stored tokens: parent only gives Normal, school only gives Wexa, both
// give School. With neither it also shows the unauthorized dialog before returning Login.
GameDirector::Mode GameDirector::CanMode() {
    const bool parent = !LocalDataPlayer::ParentToken().empty();
    const auto school = LocalDataPlayer::WexaUserData();
    const bool wexa = school && !school->token.value_or("").empty();
    if (!parent && !wexa) {
        VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
        VorlexDialog::Show(VorlexDialog::Type::System, StringExtension::Translate("Unauthorized"),
                           VorlexDialog::ButtonType::SubmitOnly, {}, {});
        return Mode::Login;
    }
    if (parent && wexa) return Mode::School;
    return parent ? Mode::Normal : Mode::Wexa;
}

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics gameDirectorStatics(GameDirector::checkSchoolFlow);

} // namespace
