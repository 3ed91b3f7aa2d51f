/*
 * Runs one tap question from the drawn content set to the way out of the game. Play links the
 * set's files, PlaySet turns the set into _gameSetting, and the loading steps read only that copy,
 * so the conversion must come first. The answer buttons live in the handler: this class feeds it
 * rectangles and flags, and hears of taps and of completion through its events. Finishing then
 * passes the follow-up clip held in CorrectIndex on to the handler and the lesson.
 */
#include "activities/cards/tap/TapActivity.h"
#include "activities/frame/ActivityFrame.h"
#include "activities/frame/RectMapperHandler.h"
#include "activities/frame/TTSDADButton.h"

#include "learning/Effect2DManager.h"

#include "speech/tts/TtsManager.h"

#include "backend/net/ValidateData.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Services.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/text/NumberParse.h"
#include "engine/text/Strings.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace {

// The music plays under the question and the answers.
constexpr float kMusicVolume = 0.25f;
constexpr int kMusicTries = 60;
constexpr int kMusicTimeOut = 15;
// After the lesson's first clip starts again, the buttons come back this much later.
constexpr float kButtonsBackSeconds = 1.0f;

} // namespace

// The handler is reset for a new question and the lesson's clips are followed.
void TapActivity::Prepare() {
    RectMapperHandler* handler = RectMapperHandler::Instance();
    rectMapperHandler = handler;
    // The handler can have served an earlier question, so its flags are cleared before anything
    // loads; QuestionAsked raises the first two again.
    handler->isQuestionEnd = false;
    handler->is_repeat_able = false;
    handler->specialCondition = false;
    handler->InitRepeatButton(engine::BindTo(this, [this] { RepeatQuestion(); }));
    if (handler->lessonActivity) {
        handler->lessonActivity->OnVideoStart =
            engine::BindTo(this, [this](std::int32_t index) { OnStartVideo(index); });
        // Remembered so that OnDestroy takes back the video callback only if this activity
        // installed it.
        watchingVideo_ = true;
    }
}

// Returns the message for the first set that cannot be played, or nothing when all can. Spare
// objects are fine, missing ones are not: three rectangles with two objects are refused, two
// rectangles with three objects pass.
std::optional<std::string> TapActivity::Faulty(const std::vector<TapGameData>& sets) const {
    // Without rectangles no button could ever complete the question.
    for (const TapGameData& set : sets) {
        if (set.rectEvent.empty()) return "No rectangle in content set " + set._id;
        if (set.objects.size() < set.rectEvent.size()) return "Fewer objects than rectangles in content set " + set._id;
    }
    return std::nullopt;
}

void TapActivity::Play(std::vector<TapGameData> sets) {
    const TapGameData set = ActivityFrame::DrawSet(sets, Game().sub_id_list);
    // Without clips the index is -1, which later makes Leave go on to the next game.
    const std::int32_t nextIndex = Game().video_data.empty() ? -1 : Game().video_data.front().nextIndex;
    // The set is captured by value because linking can end after this method has returned.
    ValidateData::Instance()->Link(set.GetURI(),
                                   engine::BindTo(this, [this, set, nextIndex] { PlaySet(set, nextIndex); }));
}

void TapActivity::PlaySet(const TapGameData& set, std::int32_t nextIndex) {
    ConverttoOldStruc(set, nextIndex);
    LoadQuestion(false, engine::BindTo(this, [this, set] { RectEventCheck(set); }));
    // The listener is added once per activity, even if PlaySet runs again; a second one would run
    // CompleteEvent twice for one completion.
    if (!completing_) rectMapperHandler->OnEventCompleted.Add(this, [this] { CompleteEvent(); });
    completing_ = true;
    MainEventSet();
    Generate(set);
}

void TapActivity::ConverttoOldStruc(const TapGameData& set, std::int32_t nextIndex) {
    // Starting from an empty setting matters because the words and rectangles below are appended;
    // those of an earlier set would otherwise stay in front.
    _gameSetting = TapGameSetting{};
    _gameSetting.CorrectIndex = nextIndex;
    _gameSetting.Question = set.question;
    _gameSetting.background_uri = set.img_uri;
    _gameSetting.Question_ac = set.sound_uri;
    _gameSetting.bgm_uri = set.bgm_uri;
    _gameSetting.is_hide = set.is_hide;
    for (const RawWord& word : set.objects) _gameSetting.WordList.push_back(word.ToGameWord());
    for (const RectEvent& rect : set.rectEvent) {
        // An edge that is no number becomes 0 instead of stopping the set.
        auto edge = [](const std::string& text) { return engine::TryParseDouble(text).value_or(0.0); };
        _gameSetting.rectEvent.push_back(
            {edge(rect.startX), edge(rect.startY), edge(rect.endX), edge(rect.endY), rect.nextIndex});
    }
}

void TapActivity::LoadQuestion(bool, std::function<void()> callback) {
    // The picture, the question and the music load side by side; the last one in releases the game.
    RectMapperHandler* handler = rectMapperHandler.get();
    // Each of the three loaders must call its callback exactly once: the count goes 3, 2, 1, 0 and
    // only the last call goes on. The counter is shared because every loader holds its own copy of
    // the callback. With nothing to load, all three calls happen before this method returns.
    auto pending = std::make_shared<int>(3);
    auto loaded = engine::BindTo(handler, [handler, pending, callback] {
        if (--*pending != 0) return;
        handler->specialCondition = true;
        QuorSafetyAction::SafeInvoke(callback);
    });
    LoadBackground(loaded);
    LoadSpokenOrRecordedQuestion(loaded);
    LoadMusic(loaded);
}

void TapActivity::LoadBackground(std::function<void()> done) {
    // A link of blanks only counts as no picture: image and panel are hidden and the step is done
    // at once.
    const bool shown = !engine::IsNullOrWhiteSpace(_gameSetting.background_uri);
    if (backgroundImage) backgroundImage->enabled(shown);
    if (rectMapperHandler && rectMapperHandler->backgroundPanel) rectMapperHandler->backgroundPanel->SetActive(shown);
    if (!shown) return done();
    DownloadFuntion::Instance()->LoadSprite(_gameSetting.background_uri,
                                            engine::BindTo(this, [this, done](std::shared_ptr<engine::Sprite> picture) {
                                                // A null picture keeps the image as it was but still
                                                // reports done, since the count would otherwise
                                                // never reach zero.
                                                if (backgroundImage && picture) {
                                                    backgroundImage->sprite(picture);
                                                    backgroundImage->color(engine::Color::white());
                                                }
                                                done();
                                            }));
}

void TapActivity::LoadSpokenOrRecordedQuestion(std::function<void()> done) {
    // A recorded question is played once the buttons are there; a question
    // text is said now, while the game loads.
    if (!_gameSetting.Question_ac.empty()) return ActivityFrame::LoadQuestionSound(_gameSetting.Question_ac, done);
    // With neither a recording nor a text there is nothing to wait for.
    if (_gameSetting.Question.empty()) return done();
    TtsManager::Instance()->Speak(_gameSetting.Question, std::move(done));
}

void TapActivity::LoadMusic(std::function<void()> done) {
    SoundManager* sounds = SoundManager::Instance();
    if (_gameSetting.bgm_uri.empty()) {
        if (!soundDefault.empty() && sounds) {
            // The pick is used as an index, so it must stay below the list's size; with two clips
            // it is 0 or 1. An empty entry plays no music.
            const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(soundDefault.size())));
            if (soundDefault[pick]) sounds->PlayMusic(soundDefault[pick], kMusicVolume, true);
        }
        return done();
    }
    // Music that does not come counts as loaded: the game plays without it.
    Quor::Services::LoadAudioClipParseTypeAsync(
        DownloadFuntion::ReplaceCoundsFrontSound(_gameSetting.bgm_uri), kMusicTries, kMusicTimeOut,
        engine::BindTo(this, [this, done](std::shared_ptr<engine::AudioClip> clip) {
            if (clip) {
                BGM = clip;
                if (SoundManager* music = SoundManager::Instance()) music->PlayMusic(clip, kMusicVolume, true);
            }
            done();
        }));
}

// Needs ConverttoOldStruc to have run for the same set: the handler gets the set's own rectangles
// together with the converted words and the follow-up clip.
void TapActivity::RectEventCheck(const TapGameData& set) {
    if (_gameSetting.rectEvent.empty() || !rectMapperHandler) return;
    RectMapperHandler& handler = *rectMapperHandler;
    handler.isHideObject = set.is_hide;
    handler.LoadingDataSpawn(set.rectEvent, transform(), true, _gameSetting.WordList, 0, _gameSetting.CorrectIndex,
                             _gameSetting.Incorrectinex);
}

void TapActivity::MainEventSet() {
    // Like completing_, this flag keeps a repeated call from adding the tap listener twice.
    if (clicking_ || !rectMapperHandler) return;
    rectMapperHandler->OnClickButton.Add(this, [this] { OnClickButton(); });
    clicking_ = true;
}

void TapActivity::Generate(const TapGameData& set) {
    // Copied out because the callback may run when the caller's set is already gone.
    const bool fingers = set.is_show;
    rectMapperHandler->WaitForGameReady(engine::BindTo(this, [this, fingers] {
        // The handler is looked at again, as it can vanish during the wait.
        if (!rectMapperHandler) return;
        RectMapperHandler& handler = *rectMapperHandler;
        ShowBoard();
        soundSubtitleData = SoundSubtitleManager::Instance()->GetSubtitleData(_gameSetting.Question_ac);
        // Only a recorded question is heard now; a spoken one was said while loading.
        RectMapperHandler* asked = &handler;
        ActivityFrame::PlayIntroduction(this, _gameSetting.Question_ac, "", "",
                                        engine::BindTo(asked, [asked] { QuestionAsked(*asked); }));
        if (!fingers) return;
        // Fingers go over every button that exists by now, which is why this waits for the game to
        // be ready.
        for (const auto& button : handler.buttonList)
            if (button) handler.CreateImageInRect(button->transform(), EffectKey::FingerPoint);
        handler.isCreateFinger = true;
    }));
}

// Ends both the first asking and each repeat. It is static and takes the handler, so a callback
// bound to the handler needs nothing from the activity.
void TapActivity::QuestionAsked(RectMapperHandler& handler) {
    handler.is_repeat_able = true;
    handler.isQuestionEnd = true;
    handler.ShowRepeat(true);
}

void TapActivity::RepeatQuestion() {
    // A repeat is refused while the handler is speaking, so two voices do not overlap.
    if (!rectMapperHandler || rectMapperHandler->isSpeaking) return;
    RectMapperHandler& handler = *rectMapperHandler;
    // The question counts as open again and the repeat button is away until QuestionAsked runs.
    // Unlike the first asking, the question text is passed too, so a set without a recording can
    // be repeated.
    handler.isQuestionEnd = false;
    handler.ShowRepeat(false);
    RectMapperHandler* asked = &handler;
    ActivityFrame::PlayIntroduction(this, _gameSetting.Question_ac, _gameSetting.Question, "",
                                    engine::BindTo(asked, [asked] { QuestionAsked(*asked); }));
}

// Reacts only to clip 0. The buttons return after the delay unless enough correct taps were made
// in the meantime, which is why the requirement is tested inside the delayed action.
void TapActivity::OnStartVideo(std::int32_t index) {
    if (index != 0 || !rectMapperHandler) return;
    rectMapperHandler->OnChecking.Invoke();
    RectMapperHandler* handler = rectMapperHandler.get();
    Delay(kButtonsBackSeconds, engine::BindTo(handler, [handler] {
              if (handler->isTapRequireMet()) return;
              handler->ActiveButton(true);
              handler->ShowRepeat(true);
          }));
}

// Stops every routine of this activity, so an action still waiting in Delay is dropped by a tap.
void TapActivity::OnClickButton() { StopAllCoroutines(); }

void TapActivity::CompleteEvent() {
    // A completion reported after the game has finished is ignored, so the end sound and Finish do
    // not run again.
    if (Finished()) return;
    RectMapperHandler& handler = *rectMapperHandler;
    handler.ShowRepeat(false);
    if (SoundManager* sounds = SoundManager::Instance(); sounds && soundComplete)
        sounds->PlaySound(soundComplete, false);
    handler.ActivityTargetIndex = _gameSetting.CorrectIndex;
    handler.isCreateFinger = false;
    Finish();
}

void TapActivity::OnEnd() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopAllMusic();
    RectMapperHandler& handler = *rectMapperHandler;
    // The same values as in CompleteEvent, so the handler is left alike when the end did not come
    // through there.
    handler.ActivityTargetIndex = _gameSetting.CorrectIndex;
    handler.isCreateFinger = false;
}

void TapActivity::Leave() {
    // With CorrectIndex 3 the lesson jumps to clip 3; with -1 or 0, or without a lesson, the base
    // class leads on.
    if (_gameSetting.CorrectIndex >= 1 && rectMapperHandler->lessonActivity) {
        // The lesson goes on with the clip that follows the game; its end leads on.
        rectMapperHandler->lessonActivity->GotoVideoIndex(_gameSetting.CorrectIndex, false);
        return;
    }
    GameFlow::Leave();
}

void TapActivity::Delay(float delay, std::function<void()> action) {
    // A negative delay is raised to 0.
    StartCoroutine(DelayRoutine(std::max(delay, 0.0f), std::move(action)));
}

// The parameters are taken by value because the coroutine goes on after its caller has returned;
// references would dangle after the wait.
engine::IEnumerator TapActivity::DelayRoutine(float delay, std::function<void()> action) {
    co_await engine::WaitForSeconds(delay);
    QuorSafetyAction::SafeInvoke(action);
}

// The handler may outlive this activity, so its buttons, the video callback and the panel are all
// taken back here.
void TapActivity::OnDestroy() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopAllMusic();
    if (!rectMapperHandler) return;
    RectMapperHandler& handler = *rectMapperHandler;
    handler.clearGameContent(true);
    if (watchingVideo_ && handler.lessonActivity) handler.lessonActivity->OnVideoStart = nullptr;
    if (handler.backgroundPanel) handler.backgroundPanel->SetActive(false);
}
