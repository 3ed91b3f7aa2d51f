/*
 * Fetches what a round needs: the word pictures, a background, the music and a spoken
 * introduction. The four loads run side by side, and each sets its own flag and calls SetupData,
 * which goes on only when all are set. Pictures are counted one by one and finish together in
 * WordsAnswered. If not a single picture arrives, the player gets a dialog that leads back to the
 * playroom.
 */
#include "activities/tracing/spelling/WAMCGameManager.h"
#include "activities/tracing/spelling/WAMCTimer.h"

#include "backend/scenes/LoadingPanel.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Services.h"
#include "foundation/ui/SpriteSlice.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/math/Random.h"

#include <memory>

namespace {

// Music and the introduction are fetched with many short tries.
constexpr int kSoundTries = 60;
constexpr int kSoundTimeOut = 15;
constexpr int kCardSheetCells = 2;

} // namespace

// Every download sets its flag when it answers, whatever it brought: a
// missing background or music keeps the scene's, a missing introduction is
// left out. The game starts after the last answer.
void WAMCGameManager::DownLoad() {
    if (LoadingPanel* loading = LoadingPanel::Instance()) loading->Show(false, LoadingPanel::Mode::Normal);
    // This list gathers the words whose picture arrives, and WordsAnswered later judges by it
    // whether there is anything to play.
    sliceSpriteData.word_data.clear();
    LoadWordPictures();
    LoadBackground();
    // One track is drawn at random; an empty list gives an empty link, which LoadMusic answers at
    // once, and it also keeps the draw from indexing into nothing.
    const std::string music = gameData.bgmlist_uri.empty()
                                  ? std::string()
                                  : gameData
                                        .bgmlist_uri[static_cast<std::size_t>(
                                            engine::Random::Range(0, static_cast<int>(gameData.bgmlist_uri.size())))]
                                        .bgm_uri;
    LoadMusic(music, false);
    LoadMusic(gameData.music_intro_uri, true);
}

// Words without a picture are counted first, so that a picture answering at
// once from the cache cannot finish the count early.
void WAMCGameManager::LoadWordPictures() {
    const auto words = static_cast<std::int32_t>(gameData.word_data.size());
    // With ten words of which three have no link, the count starts at 3 and the seventh picture to
    // answer brings it to 10.
    for (const DicPhonicsData& word : gameData.word_data) wordCountDict += word.img_uri.empty() ? 1 : 0;
    // Also covers an empty word list, where no download would ever come back to finish the count.
    if (wordCountDict == words) return WordsAnswered();
    for (const DicPhonicsData& word : gameData.word_data) {
        if (word.img_uri.empty()) continue;
        // The word and the total are captured by value, because the answer may come after this
        // loop and its locals are gone.
        DownloadFuntion::Instance()->LoadSprite(word.img_uri,
                                                engine::BindTo(this, [this, word, words](SpriteRef picture) {
                                                    // If a word is listed twice, the first picture to
                                                    // arrive is kept and the word enters the list once.
                                                    if (picture && !wordDict.contains(word.word)) {
                                                        wordDict.insert_or_assign(word.word, std::move(picture));
                                                        sliceSpriteData.word_data.push_back(word);
                                                    }
                                                    // Failed and duplicate pictures count as well;
                                                    // otherwise one missing picture would hold up the
                                                    // start for good.
                                                    if (++wordCountDict == words) WordsAnswered();
                                                }));
    }
}

// All pictures have answered: sheets show their top-left frame, and a list
// without any picture cannot be played.
void WAMCGameManager::WordsAnswered() {
    engine::Debug::Log("DownLoad Finish");
    for (const DicPhonicsData& word : sliceSpriteData.word_data) {
        if (!word.is_Sprite_Sheet) continue;
        // A word enters this list together with its map entry, so find succeeds here. The
        // reference lets the first frame replace the whole sheet in the map, before SetupData
        // copies the pictures to reversDict.
        auto& picture = wordDict.find(word.word)->second;
        auto frames = SpriteSlice::Slice(*picture, kCardSheetCells, kCardSheetCells, 0, 0, 0);
        // A sheet that yields no frames stays in use as it is.
        if (!frames.empty()) picture = frames.front();
    }
    // Returning from here leaves loadItemImg false, so the other downloads can still answer
    // without starting a game that has no cards.
    if (sliceSpriteData.word_data.empty()) {
        if (LoadingPanel* loading = LoadingPanel::Instance()) loading->Hide();
        const std::string message = "No word with a picture\n> Fix on Web Tools";
        engine::Debug::LogError("[WAMCGameManager] " + message);
        VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
        VorlexDialog::Show(VorlexDialog::Type::System, message, VorlexDialog::ButtonType::SubmitOnly,
                           &WAMCTimer::OpenPlayroom, nullptr);
        return;
    }
    loadItemImg = true;
    SetupData();
}

void WAMCGameManager::LoadBackground() {
    if (gameData.bglist_uri.empty()) {
        loadBg = true;
        return SetupData();
    }
    const std::string& link = gameData
                                  .bglist_uri[static_cast<std::size_t>(
                                      engine::Random::Range(0, static_cast<int>(gameData.bglist_uri.size())))]
                                  .bg_uri;
    if (link.empty()) {
        loadBg = true;
        return SetupData();
    }
    // A failed load leaves mainBgSprite null, and SetupData then keeps the background already on
    // the board.
    DownloadFuntion::Instance()->LoadSprite(link, engine::BindTo(this, [this](SpriteRef picture) {
                                                mainBgSprite = std::move(picture);
                                                loadBg = true;
                                                SetupData();
                                            }));
}

void WAMCGameManager::LoadMusic(const std::string& link, bool intro) {
    // Serves only the immediate answer below; the later callback picks the flag again from its own
    // copy of intro.
    bool& loaded = intro ? loadIntroVoice : loadBGM;
    if (link.empty()) {
        loaded = true;
        return SetupData();
    }
    Quor::Services::LoadAudioClipParseTypeAsync(link, kSoundTries, kSoundTimeOut,
                                                engine::BindTo(this, [this, intro](Clip clip) {
                                                    // A null clip leaves the field alone: the music
                                                    // keeps its built-in track, and an absent
                                                    // introduction sends PlayIntroduction to the spoken
                                                    // message.
                                                    if (clip) (intro ? introVoice : bgmDefault) = clip;
                                                    (intro ? loadIntroVoice : loadBGM) = true;
                                                    SetupData();
                                                }));
}
