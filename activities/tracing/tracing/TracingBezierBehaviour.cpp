#include "activities/tracing/tracing/TracingBezierBehaviour.h"
#include "activities/tracing/tracing/BezierDrawer.h"
#include "activities/tracing/tracing/BezierHandDraw.h"
#include "activities/tracing/tracing/TracingGameData.h"

#include "activities/frame/ActivityFrame.h"

#include "learning/ActivityManager.h"
#include "learning/DailyLessonDataManager.h"
#include "learning/TrainerCtrl.h"
#include "learning/rewards/HomeButton.h"
#include "learning/video/SoundSubtitleManager.h"
#include "learning/video/SubTitleManager.h"

#include "speech/tts/TTSUtility.h"
#include "speech/tts/TtsManager.h"

#include "backend/net/ValidateData.h"
#include "backend/net/VorlexNetworkManager.h"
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
constexpr float kFinishSeconds = 2.0f;
constexpr int kStepsPerPathSound = 4;

template <typename T>
T* FoundByName(const char* name) {
    engine::GameObject* found = engine::GameObject::Find(name);
    return found ? found->GetComponent<T>() : nullptr;
}

void OpenHome() {
    if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
}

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

void TracingBezierBehaviour::Init(ActivityInfo) {
    countRound = 0;
    if (!handDraw) handDraw = engine::Object::FindObjectOfType<BezierHandDraw>();
    engine::Ref<TracingBezierBehaviour> self(this);
    if (handDraw && finishListener == 0) {
        finishListener = handDraw->OnFinish.Add([self] {
            if (self) self->OnCompleteRound();
        });
        endLineListener = handDraw->OnEndLine.Add([self] {
            if (self) self->NodeLine();
        });
        stepListener = handDraw->OnDragingStep.Add([self] {
            if (self) self->NodePathSound();
        });
    }
    if (!finishParticle) finishParticle = FoundByName<engine::ParticleSystem>("FinishParticle");
    if (!finishImg) finishImg = FoundByName<engine::SpriteRenderer>("FinishImage");
    if (!GuideImage) GuideImage = FoundByName<engine::SpriteRenderer>("ImgHolder");
    if (SoundManager* sounds = SoundManager::Instance(); !soundWin && sounds && sounds->sFXData)
        soundWin = sounds->sFXData->GetSound("Celebrate");
    const std::optional<GameData> game = ActivityFrame::GameToPlay();
    if (!game) return ActivityFrame::ShowFaultyContent("No game to play");
    if (!ValidateData::ValidateGame_Type_And_ID(game->game_type, game->game_id)) return;
    if (UniversalPause* pause = UniversalPause::Instance()) {
        pause->SetEvent(OpenHome, nullptr, nullptr);
        pause->Show();
    }
    VorlexNetworkManager::Instance()->GetGameDataById(game->game_type, game->game_id,
                                                      [self, played = *game](std::string reply) {
                                                          if (self) self->Play(reply, played);
                                                      });
}

void TracingBezierBehaviour::Play(const std::string& reply, const GameData& game) {
    const auto data = TracingContent::ReadGameData<BezierTracingGameData>(reply);
    if (!data) return ActivityFrame::ShowFaultyContent("Game data is not a curve tracing content set");
    // An empty sub_id_list selects no letter here.
    const std::vector<BezierTracingAphabet> letters = game.sub_id_list.empty()
                                                          ? std::vector<BezierTracingAphabet>{}
                                                          : TracingContent::Select(data->blueprints, game.sub_id_list);
    if (letters.empty()) return ActivityFrame::ShowFaultyContent("No letter of sub_id_list in the game data");
    for (const BezierTracingAphabet& letter : letters) {
        const std::string fault = BezierContent::Fault(letter);
        if (!fault.empty()) return ActivityFrame::ShowFaultyContent(fault);
    }
    engine::Ref<TracingBezierBehaviour> self(this);
    for (const BezierTracingAphabet& letter : letters)
        ValidateData::Instance()->Link(letter.GetURI(), [self, letter] {
            if (!self) return;
            DailyLessonDataManager::Instance()->SetLearnedData(letter.learned_words, letter.incidental_words,
                                                               letter.reward, letter.sentence, letter.phonic);
            self->gameDataTB.push_back(TracingBezierGameData::From(letter));
            if (self->gameDataTB.size() == 1) self->PlaySubGame();
        });
}

void TracingBezierBehaviour::PlaySubGame() {
    const TracingBezierGameData& letter = Letter();
    if (drawer) drawer->SetupLineColor(letter.line_bg_color, letter.line_color);
    isLoadBgmEnd = false;
    isQuestionReady = false;
    isImageReady = false;
    engine::Ref<TracingBezierBehaviour> self(this);
    CheckBGM(letter.bgm_uri, [self] {
        if (self) self->isLoadBgmEnd = true;
    });
    std::vector<std::string> sounds;
    for (const std::string* sound : {&letter.node_sound_uri, &letter.finish_audio_uri})
        if (!sound->empty()) sounds.push_back(*sound);
    if (letter.type != "image" && !letter.question_uri.empty()) sounds.push_back(letter.question_uri);
    LoadImg();
    LoadSounds(sounds);
    if (drawer) drawer->Unload();
    StartCoroutine(WaitforGameReady([self] {
        if (!self) return;
        self->isQuestionReady = self->isImageReady = self->isLoadBgmEnd = false;
        if (auto* loading = LoadingSceneManager::Instance()) loading->Hide();
        self->StartCoroutine(self->StartDraw());
    }));
}

void TracingBezierBehaviour::CheckBGM(const std::string& address, std::function<void()> callback) {
    if (address.empty()) return callback();
    Quor::Loader::LoadAudioClipAsync(address, engine::AudioType::MPEG, kMusicTries, kMusicTimeOut,
                                     [callback](std::shared_ptr<engine::AudioClip> clip) {
                                         if (clip && SoundManager::Instance())
                                             SoundManager::Instance()->PlayMusic(clip, 1.0f, true);
                                         callback();
                                     });
}

void TracingBezierBehaviour::LoadSounds(const std::vector<std::string>& sounds) {
    if (sounds.empty()) {
        isQuestionReady = true;
        return;
    }
    engine::Ref<TracingBezierBehaviour> self(this);
    SoundSubtitleManager::Instance()->LoadSoundSubtitle(sounds, [self, sounds] {
        const auto loaded = ActivityFrame::AfterAll(sounds.size(), [self] {
            if (self) self->isQuestionReady = true;
        });
        for (const std::string& sound : sounds)
            Quor::Services::LoadAudioClipParseTypeAsync(
                sound, kSoundTries, kSoundTimeOut, [sound, loaded](std::shared_ptr<engine::AudioClip> clip) {
                    if (clip) SoundSubtitleManager::Instance()->AssignAudioClip(sound, std::move(clip));
                    loaded();
                });
    });
}

void TracingBezierBehaviour::LoadImg() {
    const TracingBezierGameData& letter = Letter();
    engine::Ref<TracingBezierBehaviour> self(this);
    if (letter.background_uri.empty()) {
        if (imgBG) imgBG->sprite(sprDefault);
        if (setBgAni) setBgAni->SetActive(true);
    } else {
        DownloadFuntion::Instance()->LoadSprite(letter.background_uri, [self](std::shared_ptr<engine::Sprite> sprite) {
            if (!self || !sprite) return;
            if (self->imgBG) self->imgBG->sprite(sprite);
            if (self->setBgAni) self->setBgAni->SetActive(false);
        });
    }
    if (letter.SimpleImage.empty()) {
        if (GuideImage) GuideImage->color({1.0f, 1.0f, 1.0f, 0.0f});
    } else {
        DownloadFuntion::Instance()->LoadSprite(letter.SimpleImage, [self](std::shared_ptr<engine::Sprite> sprite) {
            if (!self || !sprite || !self->GuideImage) return;
            self->GuideImage->sprite(sprite);
            self->GuideImage->color(engine::Color::white());
        });
        if (!letter.finish_image_uri.empty())
            DownloadFuntion::Instance()->LoadSprite(letter.finish_image_uri,
                                                    [self, letter](std::shared_ptr<engine::Sprite> sprite) {
                                                        if (self && sprite) self->ShowFinishPicture(sprite, letter);
                                                    });
    }
    isImageReady = true;
}

void TracingBezierBehaviour::ShowFinishPicture(const std::shared_ptr<engine::Sprite>& sprite,
                                               const TracingBezierGameData& letter) {
    if (!finishImg) return;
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

engine::IEnumerator TracingBezierBehaviour::WaitforGameReady(std::function<void()> callback) {
    while (!isGameReady()) co_await engine::NextFrame{};
    callback();
}

engine::IEnumerator TracingBezierBehaviour::StartDraw() {
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Show();
    // A copy: later letters may join the list while this routine waits.
    const TracingBezierGameData letter = Letter();
    if (drawer)
        drawer->Change_LineBg_DrawLine_Size(static_cast<float>(letter.line_bg_size),
                                            static_cast<float>(letter.line_size));
    engine::Ref<TracingBezierBehaviour> self(this);
    const std::optional<SoundSubtitleData> question =
        SoundSubtitleManager::Instance()->GetSubtitleData(letter.question_uri);
    if (question && question->audio) {
        SubTitleManager* subtitles = engine::Object::FindObjectOfType<SubTitleManager>();
        if (subtitles && !question->subtitle.empty()) subtitles->StartSubTitle(question->subtitle, nullptr, -1.0f);
        engine::Ref<SubTitleManager> shown(subtitles);
        TrainerCtrl::Instance()->Talk(question->audio, [self, shown] {
            if (UniversalPause* pause = UniversalPause::Instance())
                pause->SetEvent(
                    [] {
                        if (UniversalPause* open = UniversalPause::Instance()) open->Hide();
                        OpenHome();
                    },
                    nullptr, nullptr);
            if (shown) shown->EndSub();
            if (self) self->isEndSpeakStart = true;
        });
    } else if (letter.tts_message.empty()) {
        isEndSpeakStart = true;
    } else {
        TtsManager::Instance()->Speak(letter.tts_message, letter.voice_name, [self] {
            if (self) self->isEndSpeakStart = true;
        });
    }
    while (!isEndSpeakStart) co_await engine::NextFrame{};
    if (!drawer) co_return;
    drawer->LoadJson(letter.lineDot, [self] {
        if (!self) return;
        if (self->handDraw && self->drawer) self->handDraw->Init(self->drawer->GetAllLinePosition());
        self->isEndSpeakStart = false;
    });
}

void TracingBezierBehaviour::OnCompleteRound() {
    if (drawer) drawer->ClearCreatedLine();
    if (finishParticle) finishParticle->Play();
    engine::Ref<TracingBezierBehaviour> self(this);
    StartCoroutine(FinishDrawed(Letter(), [self] {
        if (!self) return;
        if (self->countRound + 1 < static_cast<int>(self->gameDataTB.size())) {
            ++self->countRound;
            return self->PlaySubGame();
        }
        if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Hide();
        TrainerCtrl::Instance()->Result(TrainerCtrl::ResultType::Fantastic, [self] {
            if (self && self->finishImg) self->finishImg->transform()->localScale({1.0f, 1.0f, 1.0f});
            if (auto* manager = engine::Object::FindObjectOfType<ActivityManager>()) manager->NextActivity(false);
        });
    }));
}

engine::IEnumerator TracingBezierBehaviour::FinishDrawed(TracingBezierGameData letter, std::function<void()> callback) {
    if (!letter.finish_image_uri.empty() && finishImg && finishImg->sprite()) {
        if (letter.disable_img_on_finish && GuideImage) GuideImage->enabled(false);
        finishImg->transform()->localScale({1.0f, 1.0f, 1.0f});
        if (spriteAdv) spriteAdv->PlayAnimate();
    }
    if (!letter.finish_audio_uri.empty()) {
        const std::shared_ptr<engine::AudioClip> clip = RecordedClip(letter.finish_audio_uri);
        PlayClip(clip);
        co_await engine::WaitForSeconds(clip ? clip->length() : kFinishSeconds);
    } else if (!letter.finish_tts_message.empty()) {
        auto spoken = std::make_shared<bool>(false);
        TtsManager::Instance()->Speak(letter.finish_tts_message, TTSUtility::ParseVoiceName(letter.finish_voice_name),
                                      [spoken] { *spoken = true; });
        while (!*spoken) co_await engine::NextFrame{};
    } else {
        PlayClip(soundWin);
        co_await engine::WaitForSeconds(kFinishSeconds);
    }
    if (spriteAdv) spriteAdv->PauseAnimate(true);
    callback();
}

std::shared_ptr<engine::AudioClip> TracingBezierBehaviour::RecordedClip(const std::string& address) const {
    if (address.empty()) return nullptr;
    const std::optional<SoundSubtitleData> record = SoundSubtitleManager::Instance()->GetSubtitleData(address);
    return record ? record->audio : nullptr;
}

void TracingBezierBehaviour::NodeLine() {
    if (const auto clip = RecordedClip(Letter().node_sound_uri)) PlayClip(clip);
    else if (auto* sounds = SoundManager::Instance()) sounds->PlaySound("TouchingDot");
}

void TracingBezierBehaviour::NodePathSound() {
    if (++countNode < kStepsPerPathSound) return;
    countNode = 0;
    NodeLine();
}

void TracingBezierBehaviour::OnDestroy() {
    if (!handDraw) return;
    handDraw->OnFinish.Remove(finishListener);
    handDraw->OnEndLine.Remove(endLineListener);
    handDraw->OnDragingStep.Remove(stepListener);
}
