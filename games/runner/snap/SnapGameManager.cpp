/*
 * Runs the snap game round by round. DownLoad asks for a round's pictures, and each arrival calls
 * ProcessUI, which builds the reels once they are all in. Closing the example image spins the
 * reels, and after that a reel that settles on its right piece is locked by Snapped. When all
 * three are right, EndGame advances roundIndex and NextStage leads to the next-round popup or the
 * end. The round flags (built_, roundPlayable_, correctArrived_, roundDone_) keep late or repeated
 * callbacks from acting twice.
 */
#include "games/runner/snap/SnapGameManager.h"
#include "games/runner/snap/SnapReels.h"

#include "learning/IntroPopUp.h"
#include "learning/WaitExtention.h"
#include "learning/rewards/HomeButton.h"
#include "speech/tts/TtsManager.h"

#include "backend/localization/StringExtension.h"
#include "backend/net/ValidateData.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/SceneName.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Loader.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/ScrollRectSnapLoop.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Random.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

#include <charconv>

namespace SnapGame {
namespace {

constexpr int kBottom = 2;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void GoHome() {
    if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
}

void HideLoadingPanel() {
    if (auto* panel = LoadingPanel::Instance()) panel->Hide();
}

// The handler is a plain function pointer, so only functions and lambdas without captures fit.
void Fail(const std::string& translated, void (*ok)()) {
    VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
    VorlexDialog::Show(VorlexDialog::Type::System, translated, VorlexDialog::ButtonType::SubmitOnly, ok, nullptr);
}

// A round that cannot be built: the overlay goes and the child goes home.
void FailRound(const std::string& translated) {
    Fail(translated, [] {
        HideLoadingPanel();
        ValidateData::OpenHome();
    });
}

float Volume(const std::string& text) {
    float volume = GameManager::kMusicVolume;
    const char* end = text.data() + text.size();
    // The whole text must be a number: "0.5" gives 0.5, while "0.5x" or an empty text gives the
    // default. A number too large for a float leaves the variable untouched, so it also ends as
    // the default.
    if (std::from_chars(text.data(), end, volume).ptr != end || text.empty()) return GameManager::kMusicVolume;
    return volume;
}

void Scrolls(Quor::Core::Component::ScrollRectSnapLoop& reel, bool on) {
    if (reel.scrollRect) reel.scrollRect->horizontal(on);
}

} // namespace

void GameManager::Start() {
    for (int reel = 0; reel < ReelPieces::kReels; ++reel) {
        if (!snaps[reel]) continue;
        // The lambda keeps the reel's number, because the event itself tells only the index of the
        // piece.
        snaps[reel]->OnLoopSnaped = engine::BindTo(this, [this, reel](int32_t index) { Snapped(reel, index); });
        snaps[reel]->OnLoopEndDrag = engine::BindTo(this, [this] { LetGo(); });
    }
    // Only the bottom reel clicks while it spins: three clicks at once would be noise.
    if (snaps[kBottom])
        snaps[kBottom]->OnLoopSnaping = engine::BindTo(this, [this](int32_t) {
            if (spinSfx) SoundManager::Current().PlaySound(spinSfx);
        });
    if (replaygame) replaygame->onClick().AddListener(this, [this] { ReplaySnapGame(); });
    if (playBtn) playBtn->onClick().AddListener(this, [this] { CloseExampleImage(); });
    if (nextRoundButton) nextRoundButton->onClick().AddListener(this, [this] { GoNextRound(); });
    // Drawn once, 0, 1 or 2, so the popup and the cheer belong to the same character in each
    // round.
    character = engine::Random::Range(0, 3);
}

void GameManager::Play(MapSnapGameData set, std::function<void()> boardUp, std::function<void()> ended) {
    gameData = std::move(set);
    boardUp_ = std::move(boardUp);
    ended_ = std::move(ended);
    // The round's loading starts before boardUp_ is called, so the loading overlay is already
    // asked for when the board is shown.
    ValidateData::Instance()->Link(gameData.GetURI(), engine::BindTo(this, [this] {
                                       DownLoad();
                                       if (boardUp_) boardUp_();
                                   }));
    // The introduction sound is the game's, not a round's: it is asked for once, and its arrival
    // builds nothing (a round built without it goes on without it).
    if (!gameData.music_intro_uri.empty())
        Quor::Loader::LoadAudioClipAsync(gameData.music_intro_uri, engine::AudioType::MPEG, kIntroTries, kIntroTimeOut,
                                         engine::BindTo(this, [this](std::shared_ptr<engine::AudioClip> clip) {
                                             if (!clip) return engine::Debug::Log("Missing Introvoice");
                                             intro_voice = std::move(clip);
                                         }));
}

void GameManager::DownLoad() {
    // The flags and the picture lists are reset before any picture is requested, so that what
    // arrives is counted for this round alone.
    IsLoadFailed = false;
    built_ = false;
    roundDone_ = false;
    if (auto* panel = LoadingPanel::Instance()) panel->Show(false, LoadingPanel::Mode::Normal);
    // EndGame has already advanced roundIndex, so the finished round is the one before it. Its
    // pictures are released here, before the new ones are requested.
    if (roundIndex > 0) {
        const SnapGameData& previous = Round(roundIndex - 1);
        DownloadFuntion::Instance()->RemoveAsset(previous.correct_img_url);
        for (const std::string& uri : previous.incorrect_img_url) DownloadFuntion::Instance()->RemoveAsset(uri);
    }
    mSpriteCorrect.reset();
    listSpriteIncorrect.clear();
    correctArrived_ = false;
    const SnapGameData& round = Round(roundIndex);
    // Needs the round's picture and at least three others. When it is false, ProcessUI refuses to
    // build, even if the pictures that were requested do arrive.
    roundPlayable_ = !round.correct_img_url.empty() && round.incorrect_img_url.size() >= 3;
    if (round.correct_img_url.empty()) FailRound(StringExtension::Translate("Please enter you picture."));
    else
        DownloadFuntion::Instance()->LoadSprite(round.correct_img_url,
                                                engine::BindTo(this, [this](std::shared_ptr<engine::Sprite> sprite) {
                                                    CorrectArrived(std::move(sprite));
                                                }));
    if (round.incorrect_img_url.size() < 3)
        return FailRound(StringExtension::Translate("Please include at least 3 images."));
    for (const std::string& uri : round.incorrect_img_url)
        DownloadFuntion::Instance()->LoadSprite(uri,
                                                engine::BindTo(this, [this](std::shared_ptr<engine::Sprite> sprite) {
                                                    IncorrectArrived(std::move(sprite));
                                                }));
}

void GameManager::CorrectArrived(std::shared_ptr<engine::Sprite> sprite) {
    // A failed picture still counts as arrived. Otherwise ProcessUI would wait for it without end
    // and the overlay would stay up instead of giving way to the failure message.
    if (!sprite) IsLoadFailed = true;
    mSpriteCorrect = std::move(sprite);
    correctArrived_ = true;
    ProcessUI();
}

void GameManager::IncorrectArrived(std::shared_ptr<engine::Sprite> sprite) {
    if (!sprite) IsLoadFailed = true;
    // A null is stored too, because ProcessUI compares the list's size with the number requested:
    // with 3 asked for and 1 failed, the size still reaches 3 and the failure is reported.
    listSpriteIncorrect.push_back(std::move(sprite));
    ProcessUI();
}

void GameManager::ProcessUI() {
    // A round is built once, when its pictures are all in; a round that lacks pictures never is.
    if (built_ || !roundPlayable_ || !correctArrived_ ||
        listSpriteIncorrect.size() != Round(roundIndex).incorrect_img_url.size())
        return;
    built_ = true;
    HideLoadingPanel();
    // This must come before BuildReels, which dereferences the round's picture and hands on the
    // others, any of which may be null after a failure.
    if (IsLoadFailed) return Fail(StringExtension::Translate("Download Failed"), &ValidateData::OpenHome);
    BuildReels();
    CreatePopup();
    if (exampleSpriteCorrect) exampleSpriteCorrect->sprite(mSpriteCorrect);
    Show(headExImage, true);
    if (auto* home = HomeButton::Instance()) home->Show();
    if (auto* pause = UniversalPause::Instance()) pause->SetEvent([] { GoHome(); }, nullptr, nullptr);
    Introduction();
}

void GameManager::BuildReels() {
    ReelPieces reels = ComposeReels(*mSpriteCorrect, listSpriteIncorrect);
    // These are the indexes that Snapped compares with the piece a reel settles on, so the pieces
    // below are added in the order ComposeReels gave them.
    correctIndex = reels.correctIndex;
    random = std::move(reels.random);
    // The reels count their children at Init, so the last round's pieces go now, not at the frame's end.
    for (const engine::Ref<engine::GameObject>& piece : activeObject)
        if (piece) engine::Object::DestroyImmediate(piece.get());
    activeObject.clear();
    for (int reel = 0; reel < ReelPieces::kReels; ++reel) {
        if (!snaps[reel]) continue;
        for (const std::shared_ptr<engine::Sprite>& third : reels.pieces[reel]) {
            engine::GameObject* piece = engine::Object::Instantiate(elementPrefab, snaps[reel]->Content());
            piece->SetActive(true);
            if (auto* image = piece->GetComponent<engine::Image>()) image->sprite(third);
            piece->name("Image " + third->name());
            // Remembered so that the next round can remove them.
            activeObject.emplace_back(piece);
        }
    }
    // The locks of the last round must go, since Snapped ignores a reel already marked as right.
    isCorects = {};
    isAllCorrect = false;
    for (const auto& reel : snaps)
        if (reel) reel->Init();
}

void GameManager::CreatePopup() {
    engine::GameObject* parent = engine::GameObject::FindWithTag(kPopupTag);
    // One popup on the screen: the last round's goes with the new one.
    if (currentPopup) engine::Object::Destroy(currentPopup.get());
    // The at() call throws if the list holds no popup for the drawn character.
    currentPopup = engine::Object::Instantiate(popups.at(static_cast<std::size_t>(character)),
                                               parent ? parent->transform() : nullptr);
    isLoadAnimatorDone = true;
}

void GameManager::Introduction() {
    // Reads and clears the flag in one step, so the introduction belongs to the first round built,
    // and a clip that arrives later is not played.
    const bool firstRound = std::exchange(IsFirstRound, false);
    if (intro_voice && firstRound) {
        Show(alphaTntroPanel, true);
        SoundManager::Current().PlaySound(intro_voice);
        // The music waits for the length of the clip, so the two do not overlap.
        return WaitExtention::Wait(this, intro_voice->length(), [this] {
            Show(alphaTntroPanel, false);
            CheckBGM();
        });
    }
    CheckBGM();
    if (gameData.tts_message.empty() || !firstRound) return Show(alphaTntroPanel, false);
    // Without a clip the first round's text is spoken while the music already plays, and the panel
    // is hidden when the speech reports back.
    TtsManager::Instance()->Speak(gameData.tts_message, gameData.voice_name,
                                  engine::BindTo(this, [this] { Show(alphaTntroPanel, false); }));
}

void GameManager::CheckBGM() {
    const float volume = Volume(gameData.bgm_volume);
    if (gameData.bgm_uri.empty()) {
        // A set without its own music gets a random default track, drawn again for each round
        // since Introduction calls this every time. With no defaults either, nothing is started.
        if (soundDefault.empty()) return;
        const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(soundDefault.size())));
        SoundManager::Current().PlayMusic(soundDefault[pick], volume);
        return;
    }
    Quor::Loader::LoadAudioClipAsync(gameData.bgm_uri, engine::AudioType::MPEG, kIntroTries, kIntroTimeOut,
                                     engine::BindTo(this, [volume](std::shared_ptr<engine::AudioClip> clip) {
                                         // If the download fails, no music is started and the
                                         // round goes on.
                                         if (clip) SoundManager::Current().PlayMusic(std::move(clip), volume, true);
                                     }));
}

void GameManager::CloseExampleImage() {
    SoundManager::Current().PlaySound("ButtonFX");
    Show(headExImage, false);
    // Blocks the reels until SpinEnded takes the blocker away, so that no drag disturbs the spin.
    Show(snapBlocker, true);
    StartCoroutine(SpinAway());
}

engine::IEnumerator GameManager::SpinAway() {
    co_await engine::WaitForEndOfFrame{};
    for (int reel = 0; reel < ReelPieces::kReels; ++reel) {
        if (!snaps[reel]) continue;
        std::function<void()> ended;
        // Only the bottom reel reports its end, so SpinEnded runs once for a spin and not three
        // times. The other reels get an empty function.
        if (reel == kBottom) ended = engine::BindTo(this, [this] { SpinEnded(); });
        snaps[reel]->SpinAround(0, kSpinRounds, kSpinVelocity[reel], std::move(ended));
    }
}

void GameManager::SpinEnded() {
    // The exchange shows the tutorial after the first spin only; LetGo hides it at the first drag.
    if (!std::exchange(isFirstSnap, true)) Show(tutorial, true);
    Show(snapBlocker, false);
}

void GameManager::LetGo() {
    SoundManager::Current().PlaySound("Snap");
    if (tutorial && tutorial->activeSelf()) tutorial->SetActive(false);
}

void GameManager::Snapped(int reel, int32_t index) {
    // A locked reel that settles again (a drag that could not move it) decides nothing new.
    if (roundDone_ || isCorects[reel] || index != correctIndex[reel]) return;
    isCorects[reel] = true;
    // Switching off horizontal scrolling is what locks a right reel in place while the others are
    // still being played.
    Scrolls(*snaps[reel], false);
    EndGame();
}

void GameManager::EndGame() {
    // Runs after each reel that comes right, not just the last: one or two right reels only play
    // the snap sound.
    const bool all = isCorects[0] && isCorects[1] && isCorects[2];
    if (all) {
        Show(blockPanel, true);
        // The reels are unlocked for the next round, and the block panel shown just before keeps
        // them out of reach until GoNextRound.
        for (const auto& reel : snaps)
            if (reel) Scrolls(*reel, true);
    }
    isAllCorrect = all;
    const std::shared_ptr<engine::AudioClip>& sound = isAllCorrect ? snapCorrectSfx : snapedSfx;
    if (sound) SoundManager::Current().PlaySound(sound);
    if (!isAllCorrect) return;
    // Set before the index moves on, so that a reel settling later cannot finish the round a
    // second time.
    roundDone_ = true;
    ++roundIndex;
    NextStage();
}

void GameManager::NextStage() {
    if (particleFX) particleFX->Play();
    const SnapGameData& finished = Round(roundIndex - 1);
    // The index already points past the finished round: in a set of 3 it goes from 2 to 3 after
    // the last one, and 3 >= 3 ends the game.
    const bool last = static_cast<std::size_t>(roundIndex) >= gameData.snap.size();
    if (!last) {
        if (finished.tts_message) return SaySentence(finished, [this] { BetweenRounds(); });
        return BetweenRounds();
    }
    if (finished.tts_message) return SaySentence(finished, [this] { EndOfGame(); });
    // Without a sentence the end still waits, for the same pause that SaySentence leaves after its
    // speech.
    WaitExtention::Wait(this, kAfterSpeech, [this] { EndOfGame(); });
}

void GameManager::SaySentence(const SnapGameData& finished, std::function<void()> next) {
    // The music stays low through the speech and the pause after it, and is raised again just
    // before the next step runs.
    SoundManager::Current().LowMusicVolume();
    if (auto* caption = IntroPopUp::Instance())
        caption->PlayAnimationCommand(*finished.tts_message, kCaptionHeight, nullptr);
    TtsManager::Instance()->Speak(*finished.tts_message, finished.voice_name,
                                  engine::BindTo(this, [this, next = std::move(next)] {
                                      WaitExtention::Wait(this, kAfterSpeech, [next] {
                                          SoundManager::Current().NormalMusicVolume();
                                          next();
                                      });
                                  }));
}

// The game then rests here: the next round is loaded only when the popup's button calls
// GoNextRound.
void GameManager::BetweenRounds() {
    if (currentPopup)
        if (auto* animator = currentPopup->GetComponent<engine::Animator>()) animator->SetTrigger("Show");
    Show(nextRoundPopup, true);
    const std::shared_ptr<engine::AudioClip>& cheer = characterSfx.at(static_cast<std::size_t>(character));
    if (cheer) SoundManager::Current().PlaySound(cheer);
}

void GameManager::EndOfGame() {
    SoundManager::Current().NormalMusicVolume();
    // Comes before the closing sound, which would otherwise be paused along with the rest.
    SoundManager::Current().PauseAll();
    if (auto* home = HomeButton::Instance()) home->Hide();
    if (auto* pause = UniversalPause::Instance()) pause->Hide();
    Show(alphaEndgame, true);
    SoundManager::Current().PlaySound("Complete");
    WaitExtention::Wait(this, kCelebrateAfter, [this] {
        // The activity hears of the end only after this delay, which leaves the end screen and its
        // sound their time.
        if (ended_) ended_();
    });
}

void GameManager::GoNextRound() {
    SoundManager::Current().PlaySound("ButtonFX");
    // Loading begins first, so the overlay is asked for before the popup and the block panel go.
    DownLoad();
    Show(nextRoundPopup, false);
    Show(blockPanel, false);
}

// Replaying reloads the whole scene, so the game's state is built afresh instead of being reset
// field by field.
void GameManager::ReplaySnapGame() { engine::SceneManager::LoadScene(engine::EnumName(SceneName::SnapGame)); }

} // namespace SnapGame
