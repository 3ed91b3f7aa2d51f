/*
 * Gathers the steps around a mini-game that do not depend on its play. The entry found by
 * OpenedFrom decides the content id, and its home-cell flag decides, through ReturnScene, the
 * scene that the pause exit and the failure dialog later load. The functions keep no state of
 * their own: the scene is handed on by value inside the callbacks. Singletons such as the loading,
 * pause and quest managers are looked up on use, and the step is left out when one of these is
 * absent.
 */
#include "playroom/games/frame/PlayroomGameFrame.h"

#include "playroom/world/QuestDataManager.h"

#include "learning/video/GameContentId.h"
#include "seams/school/WexaAnalytics.h"
#include "speech/recognition/VerificationResponse.h"

#include "backend/localization/LocalizationService.h"
#include "backend/net/ValidateData.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/localization/StringExtension.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/OwnerBound.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Strings.h"

#include <utility>

namespace PlayroomGameFrame {
namespace {

// Shared by both trackers, so the start and the words of a game are logged under the same name.
std::string TrackedName(SceneName scene) { return engine::ToLowerInvariant(engine::EnumName(scene)); }

} // namespace

Entry OpenedFrom(bool oneClickCounts) {
    const GameContentId::Choice choice = GameContentId::Choose();
    switch (choice.source) {
    case GameContentId::Source::HomeCell: return {.fromHomeCell = true, .gameId = choice.id};
    case GameContentId::Source::OneClick:
        if (oneClickCounts) return {.oneClick = true, .gameId = choice.id};
        // A one-click run that does not count gets the default entry, for which FromPlayroom() is
        // true and no id is set.
        return {};
    case GameContentId::Source::Lesson: return {};
    }
    // Reached only for a source that none of the cases names; it counts as opened from the
    // playroom.
    return {};
}

SceneName ReturnScene(bool fromHomeCell) { return fromHomeCell ? SceneName::newLearningPath : SceneName::ZereZore3V; }

void LoadScene(SceneName scene) {
    if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(scene, engine::LoadSceneMode::Single);
}

void InstallExit(SceneName back) {
    UniversalPause* pause = UniversalPause::Instance();
    if (!pause) return;
    pause->SetEvent(
        [back] {
            // The back button is looked up when the player leaves, not when the exit is installed,
            // so one created in between is found.
            if (auto* button = UniversalBack::Instance()) button->HideButton();
            LoadScene(back);
        },
        nullptr, nullptr);
}

std::function<void(const std::string& report)> BackAfterFailure(SceneName back) {
    // Holds just the scene value, so the handler can be kept and called after the caller has
    // returned.
    return [back](const std::string& report) {
        VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
        VorlexDialog::Show(
            VorlexDialog::Type::Fail, StringExtension::Translate(report, true), VorlexDialog::ButtonType::SubmitOnly,
            [back] { LoadScene(back); }, nullptr);
    };
}

void FetchById(const engine::MonoBehaviour* owner, const std::string& type, const std::string& id,
               std::function<void(std::string)> answered, SceneName back) {
    if (!ValidateData::ValidateGame_Type_And_ID(type, id)) return;
    auto failed = BackAfterFailure(back);
    // Only the reply is bound to the owner. The failure handler does not touch the owner and can
    // still show its dialog and lead back when the owner has gone.
    VorlexNetworkManager::Instance()->GetGameDataById(type, id, engine::BindTo(owner, std::move(answered)),
                                                      [failed](std::string report) { failed(report); });
}

bool SchoolMode() { return LocalDataPlayer::ActiveWexa(); }

bool ChinesePresentation() {
    return LocalDataPlayer::ActiveWexa() || LocalDataPlayer::ChangeMode() ||
           Localization::LocalizationService::Localization() == "ChineseSimplified";
}

void TrackStart(SceneName scene) {
    // The hook may be unset; it is tested first, so no name is built for nothing.
    if (WEXA::WexaAnalytics::TrackStartActivity) WEXA::WexaAnalytics::TrackStartActivity(TrackedName(scene), "");
}

void TrackWord(SceneName scene, const TarnDevelopment::Plugins::AZSpeechRecognition::VerificationResponse& response) {
    if (WEXA::WexaAnalytics::TrackWord) WEXA::WexaAnalytics::TrackWord(TrackedName(scene), false, response, "");
}

void ReportEnd(Zerezore3V::CharacterDailyLife::NeedType need, float percent, const std::string& questCode,
               std::int32_t score) {
    Zerezore3V::CharacterDailyLife::AddNeedPercent(need, percent);
    // The need has already been raised at this point, so it counts even without a quest manager.
    if (auto* quests = Zerezore3V::QuestDataManager::Instance()) quests->DoPlayGame(questCode, score);
}

} // namespace PlayroomGameFrame
