/*
 * Gathers what one repeat-after-me game needs: its starting place, server settings, music, stage
 * background, words and word pictures. Start settles the source, and both the lesson route and a
 * successful lookup by id end in SetWordDict. Fetch then fills the shared list in talkGameData
 * round by round and raises OnStart when it stops. Pictures come separately: a LoadImage call asks
 * for at most one, and the answers land in wordDict under the word's text. The downloads answer
 * through callbacks, so their results may arrive after the method that asked has returned.
 */
#include "activities/conversation/talk/TalkGameManager.h"

#include "learning/video/GameContentId.h"
#include "school/WexaNetworkManager.h"
#include "seams/school/WexaAnalytics.h"

#include "backend/localization/StringExtension.h"
#include "backend/net/ValidateData.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/DownloadFuntion.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/files/Loader.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteSlice.h"
#include "foundation/ui/UiSound.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"
#include "engine/text/EnumNames.h"
#include "engine/text/NumberParse.h"
#include "engine/text/Strings.h"

namespace {

constexpr int kMusicTries = 60;
constexpr int kMusicTimeOut = 15;
constexpr int kSheetSide = 2;

// Without a loading manager nothing happens and the current scene stays.
void GoTo(SceneName scene) {
    if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(scene);
}

// A system dialog with one OK button that runs `then`.
void ShowDialog(const std::string& message, std::function<void()> then) {
    VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
    VorlexDialog::Show(VorlexDialog::Type::System, message, VorlexDialog::ButtonType::SubmitOnly, std::move(then),
                       nullptr);
}

} // namespace

// The back button is wired before ChooseSource starts any request, so the child can leave while
// data is still loading.
void TalkGameManager::Start() {
    if (auto* loading = LoadingSceneManager::Instance()) loading->Hide();
    if (LocalDataPlayer::ActiveWexa() && canvasCoin) canvasCoin->SetActive(false);
    wordDict.clear();
    QuorUI::PlayNamedSound("Open_Game");
    if (backButton) {
        backButton->onClick().AddListener(this, [this] {
            QuorUI::PlayNamedSound("Switch");
            Leave();
        });
    }
    ChooseSource();
}

// Depends on isHomeCell, which ChooseSource sets; until then it is false and the way out is
// ZereZore3V. Sounds are stopped here only on the home cell route.
void TalkGameManager::Leave() {
    if (!isHomeCell) return GoTo(SceneName::ZereZore3V);
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopAll();
    GoTo(SceneName::newLearningPath);
}

// Two separate tests are made on the source: only HomeCell sets isHomeCell, while everything
// except Lesson loads game data by id.
void TalkGameManager::ChooseSource() {
    const GameContentId::Choice choice = GameContentId::Choose();
    isHomeCell = choice.source == GameContentId::Source::HomeCell;
    if (choice.source != GameContentId::Source::Lesson) {
        // A set the rule cannot name meets the id check's dialog, which leads home.
        return GetRepeatGameDataByID(choice.id.value_or(std::string()));
    }
    // From the playroom: no game data, the template's music.
    if (WEXA::WexaAnalytics::TrackStartActivity)
        WEXA::WexaAnalytics::TrackStartActivity(engine::ToLowerInvariant(engine::EnumName(SceneName::RepeatGame)), "");
    if (SoundManager* sounds = SoundManager::Instance(); sounds && bgm)
        sounds->PlayMusic(bgm, kPlayroomMusicVolume, true);
    SetWordDict();
}

// A rejected id ends the chain here: no request is sent, SetWordDict is not reached and OnStart
// stays false.
void TalkGameManager::GetRepeatGameDataByID(const std::string& gameId) {
    if (!ValidateData::ValidateGame_Type_And_ID(kGameKey, gameId)) return;
    VorlexNetworkManager::Instance()->GetGameDataById(
        kGameKey, gameId, engine::BindTo(this, [this](std::string reply) { OnGameData(reply); }));
}

// A reply that cannot be parsed leaves gameDataHomeCell as it was, and the game still goes on to
// its words. An empty tts_message likewise keeps the default intro_word.
void TalkGameManager::OnGameData(const std::string& reply) {
    if (auto data = engine::JsonUtility::FromJson<HomeCellGamePlayRoomData>(reply)) gameDataHomeCell = *data;
    if (!gameDataHomeCell.tts_message.empty()) intro_word = gameDataHomeCell.tts_message;
    DownLoadBackGroundImage();
    // The template's music starts first so that there is sound during the download; LoadBGM
    // replaces it when its clip arrives. The reverse order could let the template's music override
    // the downloaded clip. A volume text of "0.4" gives 0.4, one that is not a number gives 1.0.
    if (SoundManager* sounds = SoundManager::Instance(); sounds && bgm) sounds->PlayMusic(bgm, 1.0f, true);
    LoadBGM(gameDataHomeCell.bgm_uri, engine::TryParseFloat(gameDataHomeCell.bgm_volume).value_or(1.0f));
    SetWordDict();
}

// The address is read from talkGameData, not from the server's reply. An empty one keeps the
// picture already on the stage; a failed download shows a dialog whose button leaves the game.
void TalkGameManager::DownLoadBackGroundImage() {
    if (talkGameData.background_uri.empty()) return;
    DownloadFuntion::Instance()->LoadSprite(talkGameData.background_uri,
                                            engine::BindTo(this, [this](std::shared_ptr<engine::Sprite> picture) {
                                                if (!picture)
                                                    return ShowDialog(StringExtension::Translate("Sprite Null!"), [] {
                                                        if (LoadingPanel* panel = LoadingPanel::Instance())
                                                            panel->Hide();
                                                        GoTo(SceneName::newLearningPath);
                                                    });
                                                if (backGround) backGround->sprite(picture);
                                            }));
}

// An empty link or a clip that fails to load leaves the current music playing. The callback
// captures only the volume, so it does not depend on this object.
void TalkGameManager::LoadBGM(const std::string& link, float volume) {
    if (link.empty()) return;
    Quor::Loader::LoadAudioClipAsync(link, engine::AudioType::MPEG, kMusicTries, kMusicTimeOut,
                                     [volume](std::shared_ptr<engine::AudioClip> clip) {
                                         if (SoundManager* sounds = SoundManager::Instance(); sounds && clip)
                                             sounds->PlayMusic(clip, volume, true);
                                     });
}

void TalkGameManager::SetWordDict() { Fetch(0); }

// Calls itself again after each reply, with `fetched` counting the rounds. It ends at exactly
// kWordCount words or after kMaxFetches rounds, so OnStart can be raised with a short or even
// empty list. A template that already carries five words causes no request. Repeated words are not
// filtered out.
void TalkGameManager::Fetch(int fetched) {
    if (talkGameData.word_data.size() == kWordCount || fetched == kMaxFetches) {
        OnStart = true;
        return;
    }
    LoadDicData(kWordTag, kFetchAmount, engine::BindTo(this, [this, fetched](std::vector<DicPhonicsData> words) {
                    std::vector<DicPhonicsData>& list = talkGameData.word_data;
                    for (DicPhonicsData& word : words) {
                        // Stopping here keeps the size test at the top of Fetch reachable: with 3
                        // words held and 10 received, 2 are added and 8 dropped, giving exactly 5.
                        if (list.size() >= kWordCount) break;
                        list.push_back(std::move(word));
                    }
                    Fetch(fetched + 1);
                }));
}

// `done` gets an empty list when the reply cannot be parsed, which lets Fetch count the round and
// move on. The school edition's request takes no tag, so `tag` matters only on the other branch.
void TalkGameManager::LoadDicData(const std::string& tag, std::int32_t amount,
                                  std::function<void(std::vector<DicPhonicsData>)> done) {
    auto read = [done](std::string reply) {
        auto words = engine::JsonUtility::FromJson<std::vector<DicPhonicsData>>(reply);
        done(words ? std::move(*words) : std::vector<DicPhonicsData>{});
    };
    if (LocalDataPlayer::ActiveWexa()) return WexaNetworkManager::Instance()->GetDicSpkTag(amount, std::move(read));
    VorlexNetworkManager::Instance()->GetDicSpkTag(tag, amount, std::move(read));
}

// requested_ advances when a picture is asked for, not when it answers, so calls made in quick
// succession ask for different words. Once each word has been requested, further calls do nothing.
// A word without an address opens a dialog and does not raise imageCount.
void TalkGameManager::LoadImage() {
    const std::vector<DicPhonicsData>& words = talkGameData.word_data;
    if (requested_ >= words.size()) return;
    // Copied because the callback needs the word later, whatever has happened to the list by then.
    const DicPhonicsData word = words[requested_++];
    if (word.img_uri.empty())
        return ShowDialog(StringExtension::Translate("Word : " + word.word + " img_uri Null!!"),
                          [] { GoTo(SceneName::ZereZore3V); });
    DownloadFuntion::Instance()->LoadSprite(
        word.img_uri, engine::BindTo(this, [this, word](std::shared_ptr<engine::Sprite> picture) {
            // A picture that does not come still answers: its word is shown without one.
            if (picture) {
                // Counts only pictures that arrived, while imageCount counts all answers: five
                // requests with one failure give 4 and 5.
                ++wordDictCount;
                if (word.is_Sprite_Sheet) {
                    // Only the first frame of a sheet is shown; if slicing yields none, the whole
                    // sheet is kept.
                    const auto frames = SpriteSlice::Slice(*picture, kSheetSide, kSheetSide, 0, 0, 0);
                    if (!frames.empty()) picture = frames.front();
                }
                // The first picture stored for a word stays; a repeated word does not replace it.
                wordDict.try_emplace(word.word, picture);
            }
            ++imageCount;
            if (sttV2Object) sttV2Object->SetActive(true);
        }));
}
