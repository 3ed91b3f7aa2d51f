#include "activities/cards/swipe/SwipeActivity.h"
#include "activities/cards/swipe/SwipeManager.h"

#include "activities/frame/ActivityFrame.h"

#include "learning/ActivityDataManager.h"
#include "learning/ActivityManager.h"
#include "learning/TrainerCtrl.h"
#include "learning/rewards/HomeButton.h"

#include "backend/net/ValidateData.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Services.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/json/JsonUtility.h"
#include "engine/media/AudioClip.h"

namespace {

// The music is fetched with many patient tries; the game goes on without it when none answers.
constexpr int kMusicTries = 60;
constexpr int kMusicTimeOut = 15;

} // namespace

void SwipeActivity::Init(ActivityInfo) {
    if (ActivityDataManager::Instance()->isDebugMode) return;
    const std::optional<GameData> game = ActivityFrame::GameToPlay();
    if (!game) return ActivityFrame::ShowFaultyContent("No game to play");
    engine::Ref<SwipeActivity> self(this);
    ActivityFrame::LoadSets<SwipeJsonList>(this, *game,
                                           [self, ids = game->sub_id_list](std::vector<SwipeJsonList> sets) {
                                               if (!self) return;
                                               engine::Debug::Log("listId : " + engine::JsonUtility::ToJson(ids));
                                               self->Play(sets.front());
                                           });
}

void SwipeActivity::Play(const SwipeJsonList& set) {
    // A set without cards has no question to ask and would never start.
    if (set.cards.empty()) return ActivityFrame::ShowFaultyContent("No card in content set " + set._id);
    SwipeManager* manager = SwipeManager::Instance();
    if (!listening_) completed_ = manager->OnEventCompleted.Add([this] { End(); });
    listening_ = true;
    engine::Ref<SwipeActivity> self(this);
    ValidateData::Instance()->Link(set.GetURI(), [self, set] {
        if (!self) return;
        self->LoadMusic(set.bgm_uri, [self, set] {
            if (self) SwipeManager::Instance()->LoadDataToObj(set);
        });
    });
}

void SwipeActivity::LoadMusic(const std::string& link, std::function<void()> done) {
    if (link.empty()) return done();
    engine::Ref<SwipeActivity> self(this);
    // Decoded as the link's kind says (MPEG for ".mp3"), so that WAV music plays too.
    Quor::Services::LoadAudioClipParseTypeAsync(link, kMusicTries, kMusicTimeOut,
                                                [self, done](std::shared_ptr<engine::AudioClip> clip) {
                                                    if (!self) return;
                                                    if (clip)
                                                        if (SoundManager* sounds = SoundManager::Instance())
                                                            sounds->PlayMusic(clip, 1.0f, true);
                                                    done();
                                                });
}

void SwipeActivity::End() {
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Hide();
    engine::Debug::Log("Event End");
    engine::Ref<SwipeActivity> self(this);
    TrainerCtrl::Instance()->Result(TrainerCtrl::ResultType::Fantastic, [self] {
        if (!self) return;
        DownloadFuntion::Instance()->RemoveAssetAll();
        if (UniversalPause* pause = UniversalPause::Instance())
            pause->SetEvent(&ValidateData::OpenHome, nullptr, nullptr);
        if (auto* manager = engine::Object::FindObjectOfType<ActivityManager>()) manager->NextActivity(false);
    });
}

void SwipeActivity::OnDestroy() {
    if (listening_ && SwipeManager::IsLive()) SwipeManager::Instance()->OnEventCompleted.Remove(completed_);
}
