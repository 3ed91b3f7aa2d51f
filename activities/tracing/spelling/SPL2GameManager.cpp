/*
 * Runs the spelling game from loading to its end. Loading is a chain of callbacks: the words,
 * their pictures, the introduction, and only then StartGame and the first SetWord. From there the
 * game loops with the player: a placed tile reaches CheckCharDrop, the word is presented, the
 * player runs, and CheckNextWord chooses between another word and the end before the player clears
 * the clones and calls SetWord again. IsVideMode picks the word source, gameData.word_data or the
 * deck. wordIndex counts the words already built, so the word on show is at wordIndex - 1.
 */
#include "activities/tracing/spelling/SPL2GameManager.h"
#include "activities/tracing/spelling/EasySpellingGameManager.h"
#include "activities/tracing/spelling/SPL2DragAndDrop.h"
#include "activities/tracing/spelling/SPL2Player.h"
#include "activities/tracing/spelling/SPL2SlotDrop.h"
#include "activities/tracing/spelling/SPL2UIManager.h"

#include "activities/frame/ActivityFrame.h"

#include "learning/download/VideoDownloader.h"

#include "backend/localization/StringExtension.h"
#include "backend/net/ValidateData.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Services.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/QuorShuffleListExtensions.h"
#include "speech/tts/SpeechManager.h"
#include "speech/tts/TtsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

[[maybe_unused]] const engine::PerEngineStatics spl2GameManagerStatics(SPL2GameManager::IsVideMode);

constexpr const char* kVideoTag = "easy";
constexpr std::int32_t kVideoWords = 5;
constexpr int kSoundTries = 60;
constexpr int kSoundTimeOut = 15;
constexpr float kMusicVolume = 0.4f;
constexpr float kFinishBeyond = 1.0f;
constexpr float kRunDelay = 1.0f;

} // namespace

void SPL2GameManager::Start() {
    if (bgPhonicSpelling) bgPhonicSpelling->SetActive(false);
    // The shapes are shuffled before the first word can be built.
    QuorShuffleListExtensions::Shuffle(shapeData);
    // Video mode starts two independent jobs: the video download, which reports through
    // OnVideoDownloaded, and the request for words, which leads into the game. Neither waits for
    // the other, so the download may finish before, during or after a word.
    if (IsVideMode) {
        if (LoadingPanel* loading = LoadingPanel::Instance()) loading->Show(true, LoadingPanel::Mode::Progess);
        VideoDownloader* videos = VideoDownloader::Instance();
        videos->OnProgress.Add(this, [](float progress) {
            if (LoadingPanel* loading = LoadingPanel::Instance()) loading->Progress(progress);
        });
        videos->LoadVideo(engine::BindTo(this, [this](bool success) { OnVideoDownloaded(success); }));
        InitWordPhonic(kVideoTag);
        return;
    }
    if (!isUseDataTest) deck = MixAndMatch::EasySpellingGameManager::Deck;
    DownloadWordSprite();
}

void SPL2GameManager::InitWordPhonic(const std::string& tag) {
    gameData.word_data.clear();
    VorlexNetworkManager::Instance()->GetDicSpkTag(
        tag, kVideoWords, engine::BindTo(this, [this](std::string text) {
            auto words = engine::JsonUtility::FromJson<std::vector<DicPhonicsData>>(text);
            if (!words) return;
            // One word without blanks and no longer than the shapes go: the others are left out.
            std::erase_if(*words, [](const DicPhonicsData& word) { return !SPL2WordRow::Playable(word.word); });
            // A list left empty by the filter is still passed on: DownloadWordSprite sees a total
            // of 0 and raises the dialog that leads home.
            gameData.word_data = std::move(*words);
            DownloadWordSprite();
        }));
}

std::size_t SPL2GameManager::WordTotal() const { return IsVideMode ? gameData.word_data.size() : deck.cards.size(); }

// The introduction waits for one answer per word, a picture or none, so that
// two words of one picture or a picture that fails cannot hold it back.
void SPL2GameManager::DownloadWordSprite() {
    const std::size_t total = WordTotal();
    if (total == 0) return FailDialog("No Data for Download");
    // Reset before the first request, so that an answer that comes at once is counted too. With
    // three words of which two share a link, three answers are awaited while wordSpriteDict ends
    // up with two entries.
    picturesAnswered = 0;
    for (std::size_t i = 0; i < total; ++i) {
        const std::string link = IsVideMode ? gameData.word_data[i].img_uri : deck.cards[i].img_uri;
        DownloadFuntion::Instance()->LoadSprite(link, engine::BindTo(this, [this, link, total](SpriteRef picture) {
                                                    if (picture)
                                                        wordSpriteDict.insert_or_assign(link, std::move(picture));
                                                    if (++picturesAnswered == total) CheckSoundIntroVoice();
                                                }));
    }
}

// Three ways lead to StartGame. A recorded introduction comes first in rank and plays for its full
// length before the music and the game. Otherwise the music is requested, and the game starts from
// the speech's callback or, without a text, at once. A recording that cannot be loaded raises the
// dialog instead of starting the game.
void SPL2GameManager::CheckSoundIntroVoice() {
    const std::string intro = IsVideMode ? gameData.music_intro_uri : deck.introduction_voice_uri;
    if (!intro.empty()) {
        Quor::Services::LoadAudioClipParseTypeAsync(
            intro, kSoundTries, kSoundTimeOut, engine::BindTo(this, [this](Clip clip) {
                if (!clip) return FailDialog("Download Intro_Voice Audio Failed");
                isIntroVoice = true;
                introVoiceSfx = clip;
                SoundManager::Instance()->PlaySound(clip);
                StartCoroutine(WaitIntroAudio(clip->length(), engine::BindTo(this, [this] {
                                                  DownLoadBackgroundMusic();
                                                  StartGame();
                                              })));
            }));
        return;
    }
    const std::string text = IsVideMode ? gameData.tts_message : deck.tts_message;
    const std::string voice = IsVideMode ? gameData.voice_name : deck.voice_name;
    DownLoadBackgroundMusic();
    const auto start = engine::BindTo(this, [this] { StartGame(); });
    if (text.empty()) return start();
    WaitTTSReady([text, voice, start] { TtsManager::Instance()->Speak(text, voice, start); });
}

engine::IEnumerator SPL2GameManager::WaitIntroAudio(float seconds, std::function<void()> action) {
    return ActivityFrame::After(seconds, std::move(action));
}

// The speech service is ready once it holds its access token: the wait asks
// for one, since nothing else may have yet. Without a token the speech
// fails and its callback still comes.
void SPL2GameManager::WaitTTSReady(std::function<void()> action) {
    TtsManager::Instance()->speech->Authentication(engine::BindTo(this, [action](bool) { action(); }));
}

void SPL2GameManager::DownLoadBackgroundMusic() {
    if (gameData.bgm_uri.empty()) return;
    Quor::Services::LoadAudioClipParseTypeAsync(gameData.bgm_uri, kSoundTries, kSoundTimeOut,
                                                engine::BindTo(this, [this](Clip clip) {
                                                    if (!clip) return FailDialog("Download Audio Failed");
                                                    soundBgm = clip;
                                                    isBGM = true;
                                                    LoadCheckBGM();
                                                }));
}

void SPL2GameManager::LoadCheckBGM() {
    // No index can be drawn from an empty list, so without clips in it nothing is played.
    if (soundBgmList.empty()) return;
    const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(soundBgmList.size())));
    SoundManager::Instance()->PlayMusic(soundBgmList[pick], kMusicVolume, true);
}

void SPL2GameManager::StartGame() {
    // The download's overlay covers the loading only: the words are played while the videos come.
    if (IsVideMode)
        if (LoadingPanel* loading = LoadingPanel::Instance()) loading->Hide();
    wordCount = static_cast<std::int32_t>(WordTotal());
    // CheckNextWord places the finish one word ahead, after the run before the last. A single word
    // has no such run, so the finish is switched on here and isEnd is set in advance, which makes
    // the first arrival the last.
    if (wordCount == 1 && player && finishTarget) {
        if (player->tempEndPoint) {
            player->tempEndPoint->SetParent(nullptr, true);
            player->tempEndPoint->position(finishTarget->transform()->position());
        }
        finishTarget->SetActive(true);
        player->isEnd = true;
    }
    SetWord();
}

// Every word of the deck must fit the ten shapes: the first that does not
// raises the dialog, whose OK leads home.
bool SPL2GameManager::CheckCharLength() {
    // The whole deck is tested each time a word is set, so a long word anywhere stops the game
    // before the first word is built. A size of 10 passes, 11 does not. The dialog counts from 1:
    // the card at index 4 is named as 5.
    for (std::size_t i = 0; i < deck.cards.size(); ++i) {
        if (deck.cards[i].text.size() <= SPL2WordRow::kShapeCount) continue;
        VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
        VorlexDialog::Show(VorlexDialog::Type::System,
                           " The " + std::to_string(i + 1) +
                               StringExtension::Translate("th word has more than 10 letters. "),
                           VorlexDialog::ButtonType::SubmitOnly, &SPL2GameManager::GoHome, nullptr);
        return false;
    }
    return true;
}

void SPL2GameManager::SetWord() {
    if (static_cast<std::size_t>(wordIndex) >= WordTotal()) return;
    const std::size_t at = static_cast<std::size_t>(wordIndex);
    if (IsVideMode) TtsManager::Instance()->Speak(gameData.word_data[at].word);
    const std::string word = IsVideMode ? gameData.word_data[at].word : deck.cards[at].text;
    // One slot is left empty per word, so a single placed tile completes it.
    charLength = 1;
    if (!IsVideMode && !CheckCharLength()) return;
    // Moved on only after the length check, so a refused deck leaves the index where it was. While
    // the first word is played, wordIndex is 1 and CurrentPicture reads entry 0.
    ++wordIndex;
    // A video word gets its gap at random; a deck card brings its own missing_index, which
    // MissingIndex works out against the word's length.
    const std::size_t missing = IsVideMode
                                    ? static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(word.size())))
                                    : SPL2WordRow::MissingIndex(deck.cards[at].missing_index, word.size());
    const SPL2WordRow::Row row = SPL2WordRow::Build(word, missing);
    // The slots come first: GenerateCharCorrect records the empty slot's shape in missingShape,
    // which GenerateChar then gives to the tiles.
    GenerateCharCorrect(row);
    randomChars = row.tiles;
    GenerateChar(row);
    if (uiManager) uiManager->AnimateWordPanel();
}

void SPL2GameManager::GenerateCharCorrect(const SPL2WordRow::Row& row) {
    for (std::size_t i = 0; i < row.slots.size(); ++i) {
        const SPL2WordRow::Slot& at = row.slots[i];
        // The slot's shape is an index into shapeData, not an SPL2Shape value. As Start shuffles
        // that list, index 0 may be a heart in one game and a star in the next. at() throws if the
        // list is too short for the index.
        const SPL2ShapeData& shape = shapeData.at(static_cast<std::size_t>(at.shape));
        engine::GameObject* object = engine::Object::Instantiate(tempCharCorrect, charCorrectParent.get());
        auto* slot = object->GetComponent<SPL2SlotDrop>();
        slot->OnPlaced.Add(this, [this] { CheckCharDrop(); });
        slot->shapeName = shape.name;
        if (slot->image && shape.shape_sprite) slot->image->sprite(shape.shape_sprite);
        if (i == row.missing) {
            slot->SetMissing(at.wordCorrect);
            missingShape = shape.name;
        } else if (slot->text) {
            slot->text->text(at.text);
        }
        object->name("Shape : " + std::string(engine::EnumName(shape.name)));
        object->SetActive(true);
        shapeCloneList.emplace_back(slot);
        cloneList.emplace_back(object);
    }
}

void SPL2GameManager::GenerateChar(const SPL2WordRow::Row& row) {
    const auto missing = std::find_if(shapeData.begin(), shapeData.end(),
                                      [this](const SPL2ShapeData& shape) { return shape.name == missingShape; });
    // The sprite is found by name, since the shuffle separates a shape's position from its enum
    // value. Without a match it is null and the tiles keep the template's picture.
    currentSpriteMissing = missing != shapeData.end() ? missing->shape_sprite : nullptr;
    for (const std::string& letter : row.tiles) {
        engine::GameObject* object = engine::Object::Instantiate(tempChar, charParent.get());
        auto* tile = object->GetComponent<SPL2DragAndDrop>();
        // With one shape for all tiles, the shape gives no hint which letter is right.
        tile->shapeName = missingShape;
        if (tile->text) tile->text->text(letter);
        if (auto* image = object->GetComponent<engine::Image>(); image && currentSpriteMissing)
            image->sprite(currentSpriteMissing);
        object->name("Char : " + letter);
        object->SetActive(true);
        // Slots and tiles share cloneList, so DeleteObjectClone clears both in one pass.
        cloneList.emplace_back(object);
    }
}

void SPL2GameManager::CheckCharDrop() {
    // The test for equality lets a word be presented once: with charLength 1 the first tile placed
    // brings the count to 1 and goes on, while a second would make it 2 and be ignored.
    // DeleteObjectClone sets the count back to 0 for the next word.
    if (++tempCharLength != charLength) return;
    if (uiManager)
        uiManager->SetAnimateCharPanel(
            shapeCloneList, engine::BindTo(this, [this] {
                StartCoroutine(ActivityFrame::After(kRunDelay, engine::BindTo(this, [this] { OnWordPresented(); })));
            }));
}

// In video mode the finish stands beyond the next run once the videos are in.
void SPL2GameManager::OnWordPresented() {
    // isSetFinishPosition keeps this step from running again on later words. The placement has to
    // come before StartMove, which copies tempEndPoint as the target of the run.
    if (IsVideMode && !isSetFinishPosition && VideoDownloader::Instance()->IsDownloaded()) {
        isSetFinishPosition = true;
        PlaceFinish();
    }
    if (player) player->StartMove();
}

void SPL2GameManager::PlaceFinish() {
    if (!player || !finishTarget || !player->tempEndCondition) return;
    engine::Transform* finish = finishTarget->transform();
    // With tempEndCondition at x 12 the finish goes to x 13, at its own height.
    finish->position({player->tempEndCondition->position().x + kFinishBeyond, finish->position().y, 0.0f});
    finishTarget->SetActive(true);
    if (player->tempEndPoint) {
        // The run stops at the finish from now on, wherever the camera goes.
        player->tempEndPoint->SetParent(nullptr, true);
        player->tempEndPoint->position(finish->position());
    }
}

// Called on arrival, when wordIndex equals the number of words built so far. With three words, the
// second arrival finds 3 == 2 + 1 and places the finish for the last run; the third finds 3 == 3
// and sets isEnd. Each path calls the continuation, since the player's next step hangs on it, and
// isEnd must be set before that call because the player reads it there.
void SPL2GameManager::CheckNextWord(std::function<void()> continuation) {
    if (isLoaded && isSetFinishPosition) {
        if (player) player->isEnd = true;
        return continuation();
    }
    if (wordCount == wordIndex + 1) PlaceFinish();
    if (wordIndex != wordCount) return continuation();
    // The words have run out with no successful download reported, so the scene is loaded again.
    // TakeEnd claims the ending first: the EndGame that the player still calls later finds it
    // taken and leaves Gameover alone.
    if (IsVideMode && !isLoaded && TakeEnd()) {
        // A new set of words while the videos go on downloading.
        if (LoadingSceneManager* loading = LoadingSceneManager::Instance())
            loading->LoadScene(SceneName::PhonicSpelling);
    }
    if (player) player->isEnd = true;
    continuation();
}

void SPL2GameManager::DeleteObjectClone() {
    tempCharLength = 0;
    randomChars.clear();
    for (auto& object : cloneList)
        if (object) {
            // Hidden before Destroy, so the old word is out of view even if the destruction itself
            // comes later.
            object->SetActive(false);
            engine::Object::Destroy(object.get());
        }
    cloneList.clear();
    shapeCloneList.clear();
}

bool SPL2GameManager::TakeEnd() {
    // ending is never set back, so one caller in the object's lifetime gets true.
    if (ending) return false;
    ending = true;
    return true;
}

void SPL2GameManager::EndGame() {
    if (!TakeEnd()) return;
    if (spellingGame) spellingGame->Gameover();
}

void SPL2GameManager::OnVideoDownloaded(bool success) {
    isLoaded = success;
    VorlexDialog::SetButtonLabel("Ok", std::string("Cancel"));
    // The speech stops also when this game has left; only its end is the game's.
    const auto end = engine::BindTo(this, [this] { EndGame(); });
    VorlexDialog::Show(
        VorlexDialog::Type::System, StringExtension::Translate("message_downloaded"),
        VorlexDialog::ButtonType::OKCancel,
        [end] {
            TtsManager::Instance()->Stop();
            end();
        },
        [] {});
}

void SPL2GameManager::GoHome() { ValidateData::OpenHome(); }

void SPL2GameManager::FailDialog(const std::string& key) {
    VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
    VorlexDialog::Show(VorlexDialog::Type::System, StringExtension::Translate(key),
                       VorlexDialog::ButtonType::SubmitOnly, &SPL2GameManager::GoHome, nullptr);
}

std::string SPL2GameManager::GetVoiceNameCard(std::int32_t index) const {
    return IsVideMode ? GetDictWord(index).voice_name : GetWordCard(index).voice_name;
}

// A deck card without a spoken text speaks its word, so the run can follow.
std::string SPL2GameManager::GetCurrentWord(std::int32_t index) const {
    if (IsVideMode) return GetDictWord(index).word;
    const WordCard& card = GetWordCard(index);
    return card.tts_message.empty() ? card.text : card.tts_message;
}

const WordCard& SPL2GameManager::GetWordCard(std::int32_t index) const {
    // at() throws for an index outside the deck, including a negative one, which the cast turns
    // into a very large number.
    return deck.cards.at(static_cast<std::size_t>(index));
}

const DicPhonicsData& SPL2GameManager::GetDictWord(std::int32_t index) const {
    return gameData.word_data.at(static_cast<std::size_t>(index));
}

SPL2GameManager::SpriteRef SPL2GameManager::GetSpriteFormDict(const std::string& link) const {
    const auto found = wordSpriteDict.find(link);
    return found != wordSpriteDict.end() ? found->second : nullptr;
}

SPL2GameManager::SpriteRef SPL2GameManager::CurrentPicture() const {
    // Before the first SetWord there is no current word: wordIndex is 0, and looking up index -1
    // would throw.
    if (wordIndex < 1) return nullptr;
    return GetSpriteFormDict(IsVideMode ? GetDictWord(wordIndex - 1).img_uri : GetWordCard(wordIndex - 1).img_uri);
}

bool SPL2GameManager::CurrentIsSheet() const {
    if (wordIndex < 1) return false;
    return IsVideMode ? GetDictWord(wordIndex - 1).is_Sprite_Sheet : GetWordCard(wordIndex - 1).is_sprite_sheet;
}
