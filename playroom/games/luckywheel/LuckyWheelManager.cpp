// The lucky wheel's way in: where it was opened from, its content and words, the downloads and
// their join, the mascot and the introduction.
#include "playroom/games/luckywheel/LuckyWheelManager.h"
#include "playroom/games/luckywheel/Slot.h"

#include "playroom/characters/ChatAiController.h"
#include "playroom/world/GameControllerSeam.h"

#include "activities/tracing/playroomgames/TagWordList.h"
#include "speechscreens/buttons/SttButtonV2.h"

#include "activities/frame/ActivityFrame.h"
#include "backend/net/ValidateData.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorShuffleListExtensions.h"
#include "learning/WaitExtention.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

constexpr float kSpinnerAfterStart = 1.5f;

} // namespace

// Prepares the wheel's values and listeners before CheckPath, which sets the loading going.
void LuckyWheelManager::Start() {
    if (sttBtnV2)
        sttBtnV2->OnVerificationSuccess =
            engine::BindTo(this, [this](TarnDevelopment::Plugins::AZSpeechRecognition::VerificationResponse response) {
                Verified(response);
            });
    // Each round uses up one segment, so there can't be more rounds than segments: a limit of 10
    // on 8 segments becomes 8.
    roundLimit = std::min(roundLimit, slotCount);
    IsSpinning = false;
    // With eight segments each takes 360 / 8 = 45 degrees; RotateWheel aims by this value.
    angleOfOneSlot = Circle / static_cast<float>(slotCount);
    // -1 stands for "no segment landed on" and keeps Update from pulsing one.
    rewardNumber = -1;
    if (spinner) spinner->onClick().AddListener(this, [this] { StartSpin(); });
    if (yesBtn) yesBtn->onClick().AddListener(this, [this] { YesButton(); });
    if (noBtn) noBtn->onClick().AddListener(this, [this] { NoButton(); });
    sliceSpriteData.word_data.clear();
    if (maxRoundText) maxRoundText->text("/" + std::to_string(roundLimit));
    // Shuffled once for the whole game. GetIndex then takes from the front, which gives a random
    // order without repeats.
    QuorShuffleListExtensions::Shuffle(slotIndex);
    CheckPath();
    if (PlayroomGameFrame::SchoolMode() && canvasCoin) canvasCoin->SetActive(false);
}

// Chooses between two ways in: from a home cell the record is fetched by its id first, while from
// the playroom the scene's own presentation is used and the words are loaded at once.
void LuckyWheelManager::CheckPath() {
    if (auto* loading = LoadingSceneManager::Instance()) loading->Hide();
    // Kept for the whole game, since the introduction, the failure path and the scene loaded at
    // the end all depend on it. It must be set before the exit is installed.
    entry_ = PlayroomGameFrame::OpenedFrom();
    PlayroomGameFrame::InstallExit(PlayroomGameFrame::ReturnScene(entry_.fromHomeCell));
    if (entry_.fromHomeCell) {
        if (entry_.gameId) GetLuckyWheelDataByID(*entry_.gameId);
        return;
    }
    StartTask(InitWord());
    PlayroomGameFrame::TrackStart(SceneName::LuckyWheel);
}

// Only the record's presentation is played: its words give way to words by tag.
void LuckyWheelManager::GetLuckyWheelDataByID(const std::string& gameID) {
    PlayroomGameFrame::FetchById(
        this, kGameKey, gameID,
        [this](std::string reply) {
            auto record = engine::JsonUtility::FromJson<LuckyWheelData>(reply);
            if (!record) return ActivityFrame::ShowFaultyContent("Game data is not a lucky wheel set");
            // Replaces the scene's whole presentation, so a field the record leaves out doesn't
            // fall back to the scene's value.
            gameData = std::move(*record);
            ValidateData::Instance()->Link(gameData.GetURI(), engine::BindTo(this, [this] { StartTask(InitWord()); }));
        },
        PlayroomGameFrame::ReturnScene(true));
}

engine::Task<void> LuckyWheelManager::InitWord() {
    gameData.word_data.clear();
    const SceneName back = PlayroomGameFrame::ReturnScene(entry_.fromHomeCell);
    gameData.word_data = co_await TagWordList::LoadWords("easy", amount, PlayroomGameFrame::BackAfterFailure(back));
    // Checked after the words are in, because GetURI collects the addresses of their pictures; the
    // downloads start from the callback.
    ValidateData::Instance()->Link(gameData.GetURI(), engine::BindTo(this, [this] { DownLoad(); }));
}

// A sound that does not come counts as loaded: the scene's own music plays, or no introduction.
void LuckyWheelManager::DownLoad() {
    // All four flags are cleared before the first load starts. Cleared one by one, a flag left
    // from before could let SetupData through while a load is still running.
    loadMusicIntro = loadBgm = loadBg = loadItemImg = false;
    PlayroomGameFrame::LoadSound(this, gameData.music_intro_uri, [this](Clip clip) {
        introVoice = std::move(clip);
        loadMusicIntro = true;
        SetupData();
    });
    PlayroomGameFrame::LoadSound(this, gameData.bgm_uri, [this](Clip clip) {
        if (clip) bgm = std::move(clip);
        loadBgm = true;
        SetupData();
    });
    PlayroomGameFrame::LoadPicture(this, gameData.bg_uri, [this](PlayroomGameFrame::SpriteRef picture) {
        // May be empty; SetupData then leaves the background the scene already has.
        mainBgSprite = std::move(picture);
        loadBg = true;
        SetupData();
    });
    pictures.Load(this, gameData.word_data, [this] {
        // Each load stores its result before raising its flag and calling SetupData, so whichever
        // finishes last finds everything in place.
        sliceSpriteData.word_data = pictures.arrived;
        loadItemImg = true;
        SetupData();
    });
}

// True means "keep waiting", not "loaded": with three of the four flags set it is still true.
bool LuckyWheelManager::LoadCheck() const { return !(loadMusicIntro && loadBgm && loadBg && loadItemImg); }

// With fewer filled segments than rounds the game plays one round a filled segment, and with
// none it ends at once.
void LuckyWheelManager::SetupData() {
    // Called after each of the four loads; the first three calls stop here.
    if (LoadCheck()) return;
    SetupCharacter();
    if (mainBg && mainBgSprite) mainBg->sprite(mainBgSprite);
    // Must come before the count below, which looks at the segments and not at the word list. If
    // five of eight words got a picture, the limit drops from 8 to 5 and the label reads "/5".
    PlaceWords();
    roundLimit = std::min(roundLimit, FilledSegments());
    if (maxRoundText) maxRoundText->text("/" + std::to_string(roundLimit));
    // CheckEndGame finds 0 finished rounds against a limit of 0 and ends the game, without music
    // or introduction. The mascot is set up by then, so it can play its closing animation.
    if (roundLimit == 0) return CheckEndGame();
    CheckBGM();
    PlayIntroduction();
}

void LuckyWheelManager::SetupCharacter() {
    const CharacterType type = Zerezore3V::GameControllerSeam::SelectedCharacterType;
    // The voice follows the selected character even when another mascot is shown, by the fallback
    // or in debug mode.
    const CharacterVoiceConfig voice = ChatAiController::GetCharacterTtsConfig(type);
    currentVoiceName = voice.voice_name;
    currentPitch = voice.pitch;
    LuckyWheelCharacter* used = nullptr;
    for (LuckyWheelCharacter& entry : charactersList) {
        // In debug mode the first entry marked active in the scene wins, whatever character is
        // selected.
        if (DebugMode) {
            if (entry.active) {
                used = &entry;
                break;
            }
            continue;
        }
        // The two enums are separate types that share their numbers, so renumbering either one
        // would pick the wrong mascot.
        if (static_cast<int>(entry.character) != static_cast<int>(type)) continue;
        entry.active = true;
        if (!used) used = &entry;
    }
    // A character with no mascot of its own on the wheel is shown as the first mascot.
    if (!used && !charactersList.empty()) used = &charactersList.front();
    if (!used) return;
    if (used->animCharacter) used->animCharacter->gameObject()->SetActive(true);
    // A copy, so later changes to `charactersList` don't reach it. It must be set before Animate,
    // which does nothing without it.
    currentCharacter = *used;
    Animate("RunIn");
}

// Puts word i on segment myNum[i], so the first words go to segments 0, 4, 2 and 6 and a short
// list is spread around the wheel. `myNum` has eight entries, which is the most places this
// mapping can serve.
void LuckyWheelManager::PlaceWords() {
    const std::size_t places = std::min(gameData.word_data.size(), groupSlot.size());
    for (std::size_t i = 0; i < places; ++i) {
        Slot* slot = SegmentAt(myNum[i]);
        const std::string& word = gameData.word_data[i].word;
        const auto picture = pictures.wordDict.find(word);
        // A word whose picture did not come is skipped, and the words after it keep their own
        // places.
        if (!slot || picture == pictures.wordDict.end()) continue;
        slot->slotName = word;
        if (slot->image) slot->image->sprite(picture->second);
        slot->gameObject()->SetActive(true);
    }
}

void LuckyWheelManager::CheckBGM() {
    SoundManager* sound = SoundManager::Instance();
    if (sound && bgm) sound->PlayMusic(bgm, PlayroomGameFrame::MusicVolume(gameData.bgm_volume), true);
}

// From a home cell the record's introduction; from the playroom the scene's clip in the
// presentation's language.
void LuckyWheelManager::PlayIntroduction() {
    auto start = [this] { SetStart(); };
    if (entry_.fromHomeCell)
        return PlayroomGameFrame::Introduce(this, introVoice, gameData.tts_message, gameData.voice_name, start);
    PlayroomGameFrame::Introduce(this, PlayroomGameFrame::ChinesePresentation() ? introChinese : introEng, {}, {},
                                 start);
}

// Ends the introduction: a second and a half later the spinner can be pressed and the finger
// points at it.
void LuckyWheelManager::SetStart() {
    startGame = true;
    WaitExtention::Wait(this, kSpinnerAfterStart, [this] {
        SpinnerOn(true);
        if (fingerAnimation) fingerAnimation->SetActive(true);
    });
}

// Takes a wheel index, already mapped through `myNum`. A negative index, one past the end, an
// unset entry and an image without a Slot all give null, so callers need a single test.
Slot* LuckyWheelManager::SegmentAt(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= groupSlot.size() || !groupSlot[static_cast<std::size_t>(index)])
        return nullptr;
    return groupSlot[static_cast<std::size_t>(index)]->GetComponent<Slot>();
}

// Both the round limit and the spin rely on this test. If they judged segments differently, the
// game could promise more rounds than the wheel can land on.
bool LuckyWheelManager::Filled(std::int32_t segment) const {
    const Slot* slot = SegmentAt(segment);
    return slot && slot->gameObject()->activeSelf() && slot->image && slot->image->sprite();
}

std::int32_t LuckyWheelManager::FilledSegments() const {
    std::int32_t filled = 0;
    for (std::int32_t segment = 0; segment < static_cast<std::int32_t>(groupSlot.size()); ++segment)
        filled += Filled(segment) ? 1 : 0;
    return filled;
}

void LuckyWheelManager::Animate(const char* state) {
    if (currentCharacter && currentCharacter->animCharacter) currentCharacter->animCharacter->Play(state);
}

void LuckyWheelManager::PlayClip(const Clip& clip) {
    if (SoundManager* sound = SoundManager::Instance(); sound && clip) sound->PlaySound(clip);
}

void LuckyWheelManager::SpinnerOn(bool on) {
    if (!spinner) return;
    // Disabled, the spinner stays visible but grey, so the child sees that it has to wait.
    spinner->enabled(on);
    if (auto* image = spinner->GetComponent<engine::Image>())
        image->color(on ? engine::Color::white() : engine::Color{0.5f, 0.5f, 0.5f, 1.0f});
}
