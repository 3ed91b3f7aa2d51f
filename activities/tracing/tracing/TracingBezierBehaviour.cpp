/*
 * Runs the curve tracing game one letter at a time. Play queues the letters whose links pass, and
 * the first one starts PlaySubGame, which requests music, pictures and sounds together and waits
 * until the round is ready. StartDraw then has the question spoken and builds the lines before the
 * hand drawing may begin. The drawing's finish event leads through OnCompleteRound and
 * FinishDrawed to the next letter or to the end. Callbacks that touch this object are bound to it,
 * since most of them arrive later.
 */
#include "activities/tracing/tracing/TracingBezierBehaviour.h"
#include "activities/tracing/tracing/BezierDrawer.h"
#include "activities/tracing/tracing/BezierHandDraw.h"
#include "activities/tracing/tracing/TracingGameData.h"

#include "activities/frame/ActivityFrame.h"

#include "learning/DailyLessonDataManager.h"
#include "learning/TrainerCtrl.h"
#include "learning/rewards/HomeButton.h"
#include "learning/video/SoundSubtitleManager.h"
#include "learning/video/SubTitleManager.h"

#include "speech/tts/TTSUtility.h"
#include "speech/tts/TtsManager.h"

#include "backend/net/ValidateData.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/DownloadFuntion.h"

#include "foundation/files/Loader.h"
#include "foundation/files/Services.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteRendererAnimate.h"
#include "foundation/ui/SpriteSlice.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/utility/QuorFunction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/Image.h"

namespace {

// The music is fetched with many patient tries, the letter's sounds with fewer and longer ones.
constexpr int kMusicTries = 60;
constexpr int kMusicTimeOut = 15;
constexpr int kSoundTries = 15;
constexpr int kSoundTimeOut = 60;
// How long the ending lasts when no clip length is known: for the celebration sound, and for a
// recorded ending whose clip did not load.
constexpr float kFinishSeconds = 2.0f;
constexpr int kStepsPerPathSound = 4;

// Gives null both when no object has the name and when the object lacks the component, so callers
// test just once.
template <typename T>
T* FoundByName(const char* name) {
    engine::GameObject* found = engine::GameObject::Find(name);
    return found ? found->GetComponent<T>() : nullptr;
}

void OpenHome() {
    if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
}

// A missing clip or sound manager means silence, so callers may pass a null clip.
void PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
    if (auto* sounds = SoundManager::Instance(); sounds && clip) sounds->PlaySound(clip);
}

} // namespace

TracingBezierBehaviour::TracingBezierGameData
TracingBezierBehaviour::TracingBezierGameData::From(const BezierTracingAphabet& blueprint) {
    TracingBezierGameData letter;
    letter.Word = blueprint.text;
    letter.SimpleImage = blueprint.img_uri;
    letter.background_uri = blueprint.background_uri;
    // The strokes are kept as JSON text because StartDraw hands them to the drawer's LoadJson in
    // that form.
    letter.lineDot = engine::JsonUtility::ToJson(blueprint.lines);
    letter.tts_message = blueprint.tts_message;
    letter.voice_name = blueprint.voice_name;
    letter.question_uri = blueprint.sound_uri;
    letter.node_sound_uri = blueprint.node_sound_uri;
    letter.finish_image_uri = blueprint.finish_image_uri;
    letter.disable_img_on_finish = blueprint.disable_img_on_finish;
    letter.is_sprite_sheet = blueprint.is_sprite_sheet;
    letter.sprite_sheet_data = blueprint.sprite_sheet_data;
    letter.finish_tts_message = blueprint.finish_tts_message;
    letter.finish_voice_name = blueprint.finish_voice_name;
    letter.finish_audio_uri = blueprint.finish_audio_uri;
    letter.bgm_uri = blueprint.bgm_uri;
    letter.is_popup = blueprint.is_popup;
    letter.line_bg_color = blueprint.line_bg_color;
    letter.line_bg_size = blueprint.line_bg_size;
    letter.line_color = blueprint.line_color;
    letter.line_size = blueprint.line_size;
    letter.type = blueprint.type;
    return letter;
}

void TracingBezierBehaviour::Prepare() {
    countRound = 0;
    if (!handDraw) handDraw = engine::Object::FindObjectOfType<BezierHandDraw>();
    // The stored id guards all three subscriptions. Without it a second Prepare would subscribe
    // again, and one finished drawing would complete two rounds.
    if (handDraw && finishListener == 0) {
        finishListener = handDraw->OnFinish.Add(this, [this] { OnCompleteRound(); });
        handDraw->OnEndLine.Add(this, [this] { NodeLine(); });
        handDraw->OnDragingStep.Add(this, [this] { NodePathSound(); });
    }
    // References already set are kept; only empty ones are looked up by name.
    if (!finishParticle) finishParticle = FoundByName<engine::ParticleSystem>("FinishParticle");
    if (!finishImg) finishImg = FoundByName<engine::SpriteRenderer>("FinishImage");
    if (!GuideImage) GuideImage = FoundByName<engine::SpriteRenderer>("ImgHolder");
    if (!imgBG) imgBG = FoundByName<engine::Image>(kBackground);
    if (!setBgAni) setBgAni = engine::GameObject::Find(kBackgroundGlow);
    if (SoundManager* sounds = SoundManager::Instance(); !soundWin && sounds && sounds->sFXData)
        soundWin = sounds->sFXData->GetSound("Celebrate");
    if (UniversalPause* pause = UniversalPause::Instance()) {
        pause->SetEvent(OpenHome, nullptr, nullptr);
        pause->Show();
    }
}

// An empty sub_id_list selects no letter here.
TracingBezierBehaviour::Checked TracingBezierBehaviour::Letters(const std::string& reply, const GameData& game) const {
    return TracingContent::Letters<BezierTracingGameData>(
        reply, game.sub_id_list, true, "Game data is not a curve tracing content set", &BezierContent::Fault);
}

// Each letter joins the game once its links pass, its words recorded then;
// the first to join starts the game.
void TracingBezierBehaviour::Play(std::vector<BezierTracingAphabet> letters) {
    // Letters join in the order their checks answer, which may differ from the list's. Each
    // callback holds its own copy of the letter, because the list passed in is gone once Play
    // returns.
    for (const BezierTracingAphabet& letter : letters)
        ValidateData::Instance()->Link(letter.GetURI(), engine::BindTo(this, [this, letter] {
                                           DailyLessonDataManager::Instance()->SetLearnedData(
                                               letter.learned_words, letter.incidental_words, letter.reward,
                                               letter.sentence, letter.phonic);
                                           gameDataTB.push_back(TracingBezierGameData::From(letter));
                                           // The size is 1 only for the first letter to join.
                                           // Later ones just wait in the list for their round.
                                           if (gameDataTB.size() == 1) PlaySubGame();
                                       }));
}

void TracingBezierBehaviour::PlaySubGame() {
    const TracingBezierGameData& letter = Letter();
    if (drawer) drawer->SetupLineColor(letter.line_bg_color, letter.line_color);
    // The flags are cleared before anything is requested, because CheckBGM and LoadSounds answer
    // at once when they have nothing to load. Clearing them afterwards would wipe out that answer
    // and the round would never start.
    isLoadBgmEnd = false;
    isQuestionReady = false;
    isImageReady = false;
    CheckBGM(letter.bgm_uri, engine::BindTo(this, [this] { isLoadBgmEnd = true; }));
    std::vector<std::string> sounds;
    for (const std::string* sound : {&letter.node_sound_uri, &letter.finish_audio_uri})
        if (!sound->empty()) sounds.push_back(*sound);
    // A letter of type "image" does not load its question as a sound. With a node sound and a
    // finish sound set, such a letter loads two clips, and another type with a question loads
    // three.
    if (letter.type != "image" && !letter.question_uri.empty()) sounds.push_back(letter.question_uri);
    LoadImg();
    LoadSounds(sounds);
    if (drawer) drawer->Unload();
    StartCoroutine(WaitforGameReady(engine::BindTo(this, [this] {
        // Reset once the round is ready, so that nothing of this letter counts for the next.
        isQuestionReady = isImageReady = isLoadBgmEnd = false;
        if (auto* loading = LoadingSceneManager::Instance()) loading->Hide();
        StartCoroutine(StartDraw());
    })));
}

void TracingBezierBehaviour::CheckBGM(const std::string& address, std::function<void()> callback) {
    if (address.empty()) return callback();
    Quor::Loader::LoadAudioClipAsync(address, engine::AudioType::MPEG, kMusicTries, kMusicTimeOut,
                                     [callback](std::shared_ptr<engine::AudioClip> clip) {
                                         // A failed download only means no new music: the callback
                                         // runs either way, so the round is not held up.
                                         if (clip && SoundManager::Instance())
                                             SoundManager::Instance()->PlayMusic(clip, 1.0f, true);
                                         callback();
                                     });
}

void TracingBezierBehaviour::LoadSounds(const std::vector<std::string>& sounds) {
    // With no sounds there is no download to report back, so the flag is set here.
    if (sounds.empty()) {
        isQuestionReady = true;
        return;
    }
    // The clips are filed with the subtitles also when this game has left; only the readiness is its own.
    const auto ready = engine::BindTo(this, [this] { isQuestionReady = true; });
    // The clips are requested only once the subtitle call has answered, and are then filed under
    // their address, where GetSubtitleData finds subtitle and audio together.
    SoundSubtitleManager::Instance()->LoadSoundSubtitle(sounds, [ready, sounds] {
        // Counts the answers and runs ready after the last one. With two sounds, the second call
        // of loaded sets the flag.
        const auto loaded = ActivityFrame::AfterAll(sounds.size(), ready);
        for (const std::string& sound : sounds)
            Quor::Services::LoadAudioClipParseTypeAsync(
                sound, kSoundTries, kSoundTimeOut, [sound, loaded](std::shared_ptr<engine::AudioClip> clip) {
                    if (clip) SoundSubtitleManager::Instance()->AssignAudioClip(sound, std::move(clip));
                    // Called for a failed clip as well, since a missing count would keep the round
                    // waiting forever.
                    loaded();
                });
    });
}

// Requests the letter's pictures without waiting for them. Each one is put in place when it
// arrives, and a failed download leaves what was shown before.
void TracingBezierBehaviour::LoadImg() {
    const TracingBezierGameData& letter = Letter();
    if (letter.background_uri.empty()) {
        if (imgBG) imgBG->sprite(sprDefault);
        // The glow belongs to the default background and is switched off only once a letter's own
        // background has arrived.
        if (setBgAni) setBgAni->SetActive(true);
    } else {
        DownloadFuntion::Instance()->LoadSprite(letter.background_uri,
                                                engine::BindTo(this, [this](std::shared_ptr<engine::Sprite> sprite) {
                                                    if (!sprite) return;
                                                    if (imgBG) imgBG->sprite(sprite);
                                                    if (setBgAni) setBgAni->SetActive(false);
                                                }));
    }
    if (letter.SimpleImage.empty()) {
        // The holder is made transparent, not disabled; the next picture to arrive sets it back to
        // opaque white.
        if (GuideImage) GuideImage->color({1.0f, 1.0f, 1.0f, 0.0f});
    } else {
        DownloadFuntion::Instance()->LoadSprite(letter.SimpleImage,
                                                engine::BindTo(this, [this](std::shared_ptr<engine::Sprite> sprite) {
                                                    if (!sprite || !GuideImage) return;
                                                    GuideImage->sprite(sprite);
                                                    GuideImage->color(engine::Color::white());
                                                }));
        if (!letter.finish_image_uri.empty())
            DownloadFuntion::Instance()->LoadSprite(
                letter.finish_image_uri, engine::BindTo(this, [this, letter](std::shared_ptr<engine::Sprite> sprite) {
                    // The letter was captured by value, because gameDataTB may grow and move its
                    // entries while the picture loads.
                    if (sprite) ShowFinishPicture(sprite, letter);
                }));
    }
    // Marks the pictures as requested, not as arrived, so a slow picture does not delay the start.
    isImageReady = true;
}

void TracingBezierBehaviour::ShowFinishPicture(const std::shared_ptr<engine::Sprite>& sprite,
                                               const TracingBezierGameData& letter) {
    if (!finishImg) return;
    // The whole picture is set first and stays if the letter has no sprite sheet or slicing yields
    // no frames. Otherwise the first frame replaces it, and the animation waits for FinishDrawed
    // to play it.
    finishImg->sprite(sprite);
    finishImg->color(engine::Color::white());
    if (!letter.is_sprite_sheet) return;
    const TapSpriteSheet& sheet = letter.sprite_sheet_data;
    auto frames = SpriteSlice::Slice(*sprite, sheet.column, sheet.row, 0, 0, 0);
    if (frames.empty()) return;
    finishImg->sprite(frames.front());
    spriteAdv = QuorFunction::GetComponentExtensions<SpriteRendererAnimate>(finishImg->gameObject(), true);
    spriteAdv->Setup(std::move(frames), sheet.frame_ms, sheet.loop_count, false);
}

// Checks once a frame. If everything is ready at the first check, the callback runs without a
// frame's wait.
engine::IEnumerator TracingBezierBehaviour::WaitforGameReady(std::function<void()> callback) {
    while (!isGameReady()) co_await engine::NextFrame{};
    callback();
}

// Speaks the letter's question, then loads its lines. A recorded clip comes first, then the text
// for the speech voice, then nothing at all; each of the three ways ends by setting
// isEndSpeakStart, which the loop below waits for.
engine::IEnumerator TracingBezierBehaviour::StartDraw() {
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Show();
    // A copy: later letters may join the list while this routine waits.
    const TracingBezierGameData letter = Letter();
    if (drawer)
        drawer->Change_LineBg_DrawLine_Size(static_cast<float>(letter.line_bg_size),
                                            static_cast<float>(letter.line_size));
    // Only the mark that the speaking ended is this game's: the trainer's line also sets the pause menu
    // and ends the subtitles (checked, they may be gone) when this game has left.
    const auto spoken = engine::BindTo(this, [this] { isEndSpeakStart = true; });
    const std::optional<SoundSubtitleData> question =
        SoundSubtitleManager::Instance()->GetSubtitleData(letter.question_uri);
    // A record that has a subtitle but no audio does not count as a question clip, so the letter
    // falls back to its text.
    if (question && question->audio) {
        SubTitleManager* subtitles = engine::Object::FindObjectOfType<SubTitleManager>();
        if (subtitles && !question->subtitle.empty()) subtitles->StartSubTitle(question->subtitle, nullptr, -1.0f);
        engine::Ref<SubTitleManager> shown(subtitles);
        TrainerCtrl::Instance()->Talk(question->audio, [spoken, shown] {
            if (UniversalPause* pause = UniversalPause::Instance())
                pause->SetEvent(
                    [] {
                        if (UniversalPause* open = UniversalPause::Instance()) open->Hide();
                        OpenHome();
                    },
                    nullptr, nullptr);
            if (shown) shown->EndSub();
            spoken();
        });
    } else if (letter.tts_message.empty()) {
        isEndSpeakStart = true;
    } else {
        TtsManager::Instance()->Speak(letter.tts_message, letter.voice_name, spoken);
    }
    while (!isEndSpeakStart) co_await engine::NextFrame{};
    // Tested again because the drawer may have gone while the question was being spoken.
    if (!drawer) co_return;
    // The hand drawing is set up in the callback, since the line positions exist only after
    // loading. The flag is cleared there too; left set, it would let the next letter skip the wait
    // for its question.
    drawer->LoadJson(letter.lineDot, engine::BindTo(this, [this] {
                         if (handDraw && drawer) handDraw->Init(drawer->GetAllLinePosition());
                         isEndSpeakStart = false;
                     }));
}

// Clears the drawn lines at once, then lets FinishDrawed play the ending. The next step is taken
// in its callback, so two rounds do not overlap.
void TracingBezierBehaviour::OnCompleteRound() {
    if (drawer) drawer->ClearCreatedLine();
    if (finishParticle) finishParticle->Play();
    StartCoroutine(FinishDrawed(Letter(), engine::BindTo(this, [this] {
                                    // With three letters, rounds 0 and 1 go on and round 2 ends
                                    // the game, as 2 + 1 is not below 3. The size is read when the
                                    // ending is over, so letters that joined during the round are
                                    // counted.
                                    if (countRound + 1 < static_cast<int>(gameDataTB.size())) {
                                        ++countRound;
                                        return PlaySubGame();
                                    }
                                    Finish();
                                })));
}

// The finish picture stays shown while the guide celebrates.
void TracingBezierBehaviour::OnEnd() {
    if (finishImg) finishImg->transform()->localScale({1.0f, 1.0f, 1.0f});
}

// Shows the finish picture and plays one ending: the recorded sound, else the spoken text, else
// the celebration. Letter and callback are taken by value because the routine outlives the call
// that started it.
engine::IEnumerator TracingBezierBehaviour::FinishDrawed(TracingBezierGameData letter, std::function<void()> callback) {
    // The sprite is tested as well as the address, as the download may have failed or still be
    // running.
    if (!letter.finish_image_uri.empty() && finishImg && finishImg->sprite()) {
        if (letter.disable_img_on_finish && GuideImage) GuideImage->enabled(false);
        finishImg->transform()->localScale({1.0f, 1.0f, 1.0f});
        if (spriteAdv) spriteAdv->PlayAnimate();
    }
    if (!letter.finish_audio_uri.empty()) {
        const std::shared_ptr<engine::AudioClip> clip = RecordedClip(letter.finish_audio_uri);
        PlayClip(clip);
        // Waits for the clip's own length, so the next letter does not cut it off.
        co_await engine::WaitForSeconds(clip ? clip->length() : kFinishSeconds);
    } else if (!letter.finish_tts_message.empty()) {
        // The mark is shared with the speech callback, which may come after this routine has been
        // stopped; a plain local would then be gone.
        auto spoken = std::make_shared<bool>(false);
        TtsManager::Instance()->Speak(letter.finish_tts_message, TTSUtility::ParseVoiceName(letter.finish_voice_name),
                                      [spoken] { *spoken = true; });
        while (!*spoken) co_await engine::NextFrame{};
    } else {
        PlayClip(soundWin);
        co_await engine::WaitForSeconds(kFinishSeconds);
    }
    // Paused before the callback, which may start the next letter right away.
    if (spriteAdv) spriteAdv->PauseAnimate(true);
    callback();
}

// Null stands for an empty address, an unknown one and a record whose audio did not load. Callers
// choose their fallback on that alone.
std::shared_ptr<engine::AudioClip> TracingBezierBehaviour::RecordedClip(const std::string& address) const {
    if (address.empty()) return nullptr;
    const std::optional<SoundSubtitleData> record = SoundSubtitleManager::Instance()->GetSubtitleData(address);
    return record ? record->audio : nullptr;
}

// Plays the letter's own node sound if it was loaded, otherwise the built-in one. It serves the
// end of a line and, through NodePathSound, the drag along it.
void TracingBezierBehaviour::NodeLine() {
    if (const auto clip = RecordedClip(Letter().node_sound_uri)) PlayClip(clip);
    else if (auto* sounds = SoundManager::Instance()) sounds->PlaySound("TouchingDot");
}

void TracingBezierBehaviour::NodePathSound() {
    // Three steps stay silent and the fourth plays and starts the count again, so eight steps give
    // two sounds. The end of a line does not reset the count; leftover steps carry over to the
    // next line.
    if (++countNode < kStepsPerPathSound) return;
    countNode = 0;
    NodeLine();
}
