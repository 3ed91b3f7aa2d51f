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
#include "engine/core/OwnerBound.h"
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
    ActivityFrame::LoadSets<SwipeJsonList>(
        this, *game, engine::BindTo(this, [this, ids = game->sub_id_list](std::vector<SwipeJsonList> sets) {
            engine::Debug::Log("listId : " + engine::JsonUtility::ToJson(ids));
            Play(sets.front());
        }));
}

void SwipeActivity::Play(const SwipeJsonList& set) {
    // A set without cards has no question to ask and would never start.
    if (set.cards.empty()) return ActivityFrame::ShowFaultyContent("No card in content set " + set._id);
    SwipeManager* manager = SwipeManager::Instance();
    if (!listening_) manager->OnEventCompleted.Add(this, [this] { End(); });
    listening_ = true;
    ValidateData::Instance()->Link(
        set.GetURI(), engine::BindTo(this, [this, set] {
            LoadMusic(set.bgm_uri, engine::BindTo(this, [set] { SwipeManager::Instance()->LoadDataToObj(set); }));
        }));
}

void SwipeActivity::LoadMusic(const std::string& link, std::function<void()> done) {
    if (link.empty()) return done();
    // Decoded as the link's kind says (MPEG for ".mp3"), so that WAV music plays too.
    Quor::Services::LoadAudioClipParseTypeAsync(link, kMusicTries, kMusicTimeOut,
                                                engine::BindTo(this, [done](std::shared_ptr<engine::AudioClip> clip) {
                                                    if (clip)
                                                        if (SoundManager* sounds = SoundManager::Instance())
                                                            sounds->PlayMusic(clip, 1.0f, true);
                                                    done();
                                                }));
}

void SwipeActivity::End() {
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Hide();
    engine::Debug::Log("Event End");
    TrainerCtrl::Instance()->Result(TrainerCtrl::ResultType::Fantastic, engine::BindTo(this, [] {
                                        DownloadFuntion::Instance()->RemoveAssetAll();
                                        if (UniversalPause* pause = UniversalPause::Instance())
                                            pause->SetEvent(&ValidateData::OpenHome, nullptr, nullptr);
                                        if (auto* manager = engine::Object::FindObjectOfType<ActivityManager>())
                                            manager->NextActivity(false);
                                    }));
}
