/*
 * Turns a game's media requests into callbacks that also come when there is nothing to load, so a
 * game waiting for them can go on. WordPictures joins many downloads through one counter: Load
 * counts the words without a picture, every answer adds one, and Count finishes the job when the
 * sum is reached. Introduce then delays the game's start until the clip or the spoken message is
 * over.
 */
#include "playroom/games/frame/MediaJoin.h"

#include "speech/tts/TtsManager.h"

#include "backend/localization/StringExtension.h"
#include "backend/startup/GameConfig.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Loader.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteSlice.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "learning/WaitExtention.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/media/AudioClip.h"
#include "engine/text/NumberParse.h"

#include <utility>

namespace PlayroomGameFrame {
namespace {

constexpr int kSoundTries = 60;
constexpr int kSoundTimeOut = 15;
constexpr int kSheetCells = 2;
constexpr float kPercent = 100.0f;

} // namespace

void LoadSound(const engine::MonoBehaviour* owner, const std::string& uri, std::function<void(Clip)> done) {
    // Answered within this call, so `done` can run before LoadSound returns.
    if (uri.empty()) return QuorSafetyAction::SafeInvoke(done, Clip{});
    Quor::Loader::LoadAudioClipAsync(uri, engine::AudioType::MPEG, kSoundTries, kSoundTimeOut,
                                     engine::BindTo(owner, [uri, done = std::move(done)](Clip clip) {
                                         if (!clip) engine::Debug::LogWarning("Sound not downloaded: " + uri);
                                         QuorSafetyAction::SafeInvoke(done, std::move(clip));
                                     }));
}

void LoadPicture(const engine::MonoBehaviour* owner, const std::string& uri, std::function<void(SpriteRef)> done) {
    if (uri.empty()) return QuorSafetyAction::SafeInvoke(done, SpriteRef{});
    DownloadFuntion::Instance()->LoadSprite(uri, engine::BindTo(owner, std::move(done)));
}

// Words without a picture are counted first, so that a picture answering at once from the
// cache cannot finish the count early.
void WordPictures::Load(const engine::MonoBehaviour* owner, const std::vector<DicPhonicsData>& words,
                        std::function<void()> done) {
    // Stored before anything is counted, since Count may use it during this very call.
    done_ = std::move(done);
    const std::size_t total = words.size();
    // Adds to the present value, so the sum only works out when wordCountDict is 0 on entry, as in
    // a new object. With 5 words, 2 of them without a picture, it stands at 2 and three answers
    // bring it to 5.
    for (const DicPhonicsData& word : words) wordCountDict += word.img_uri.empty() ? 1 : 0;
    // With no picture to wait for, or an empty list, no answer would ever call Count, so it is
    // called here.
    if (static_cast<std::size_t>(wordCountDict) == total) return Count(total);
    for (const DicPhonicsData& word : words) {
        if (word.img_uri.empty()) continue;
        // `this` is held as a plain pointer, so the object must live as long as the owner the
        // callback is bound to.
        LoadPicture(owner, word.img_uri, [this, word, total](SpriteRef picture) {
            if (picture && !wordDict.contains(word.word)) {
                wordDict.insert_or_assign(word.word, std::move(picture));
                arrived.push_back(word);
            }
            // Failed and repeated pictures are counted too; otherwise the total would never be
            // reached and `done` would not run.
            ++wordCountDict;
            Count(total);
        });
    }
}

void WordPictures::Count(std::size_t words) {
    if (static_cast<std::size_t>(wordCountDict) != words) return;
    engine::Debug::Log("DownLoad Finish");
    for (const DicPhonicsData& word : arrived) {
        if (!word.is_Sprite_Sheet) continue;
        // The entry must exist: a word joins `arrived` only together with its insertion in
        // wordDict. For the same reason a word is there once and its sheet is cut once.
        SpriteRef& picture = wordDict.find(word.word)->second;
        auto frames = SpriteSlice::Slice(*picture, kSheetCells, kSheetCells, 0, 0, 0);
        // Without frames the word keeps the whole sheet as its picture.
        if (!frames.empty()) picture = frames.front();
    }
    // done_ is emptied before the callback runs, so what it captured is not kept here afterwards.
    QuorSafetyAction::SafeInvoke(std::exchange(done_, nullptr));
}

float MusicVolume(const std::string& bgmVolume) { return engine::TryParseFloat(bgmVolume).value_or(1.0f); }

float PlayroomMusicVolume() {
    if (!GameConfig::IsLive()) return 1.0f;
    const auto& playroom = GameConfig::Instance()->Config().playroom;
    // A music_volume100 of 70 gives 0.7; without a playroom section the volume is full.
    return playroom ? static_cast<float>(playroom->music_volume100) / kPercent : 1.0f;
}

void Introduce(engine::MonoBehaviour* owner, const Clip& intro, const std::string& ttsMessage,
               const std::string& voiceName, std::function<void()> start) {
    if (intro) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(intro);
        // The wait takes the clip's length even when there is no SoundManager to play it, so
        // `start` still comes.
        return WaitExtention::Wait(owner, intro->length(), std::move(start));
    }
    if (ttsMessage.empty()) return QuorSafetyAction::SafeInvoke(start);
    TtsManager::Instance()->Speak(StringExtension::Translate(ttsMessage), voiceName,
                                  engine::BindTo(owner, std::move(start)));
}

} // namespace PlayroomGameFrame
