#include "activities/cards/swipe/SwipeActivity.h"
#include "activities/cards/swipe/SwipeManager.h"

#include "learning/ActivityDataManager.h"

#include "backend/net/ValidateData.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Services.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"
#include "engine/media/AudioClip.h"

namespace {

// The music is fetched with many patient tries; the game goes on without it when none answers.
constexpr int kMusicTries = 60;
constexpr int kMusicTimeOut = 15;

} // namespace

// Debug mode sets the game up by hand.
bool SwipeActivity::Opens() const { return !ActivityDataManager::Instance()->isDebugMode; }

std::optional<std::string> SwipeActivity::Faulty(const std::vector<SwipeJsonList>& sets) const {
    // A set without cards has no question to ask and would never start.
    if (sets.front().cards.empty()) return "No card in content set " + sets.front()._id;
    return std::nullopt;
}

void SwipeActivity::Play(std::vector<SwipeJsonList> sets) {
    engine::Debug::Log("listId : " + engine::JsonUtility::ToJson(Game().sub_id_list));
    const SwipeJsonList& set = sets.front();
    swipeManager->OnEventCompleted.Add(this, [this] {
        engine::Debug::Log("Event End");
        Finish();
    });
    ValidateData::Instance()->Link(
        set.GetURI(), engine::BindTo(this, [this, set] {
            LoadMusic(set.bgm_uri, engine::BindTo(this, [this, set] { swipeManager->LoadDataToObj(set); }));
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

void SwipeActivity::OnEnd() {
    DownloadFuntion::Instance()->RemoveAssetAll();
    if (UniversalPause* pause = UniversalPause::Instance()) pause->SetEvent(&ValidateData::OpenHome, nullptr, nullptr);
}
