/*
 * Plays one picture whose answers lie over its rectangles. Prepare resets the shared
 * RectMapperHandler, Play draws a set and links its files, and PlaySet has Generate spawn the
 * answers and start the loads; once they are in, the board shows and the question is asked. The
 * handler's completion event leads through CompleteEvent to Finish. The set is kept here, while
 * the flags for loading, repeating and the question's end sit on the handler, so both objects must
 * be kept in step.
 */
#include "activities/frame/FrameTestActivity.h"
#include "activities/frame/ActivityFrame.h"
#include "activities/frame/RectMapperHandler.h"
#include "activities/frame/TTSDADButton.h"

#include "learning/Effect2DManager.h"

#include "backend/net/ValidateData.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Services.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/math/Color.h"
#include "engine/text/Strings.h"
#include "engine/ui/Image.h"

namespace {

// The music plays under the question and the answers.
constexpr float kMusicVolume = 0.25f;
// The music counts among the loads the game waits for, so its single try limits how long a missing
// track can hold up the start.
constexpr int kMusicTries = 1;
constexpr int kMusicTimeOut = 15;

} // namespace

void FrameTestActivity::Prepare() {
    RectMapperHandler* handler = RectMapperHandler::Instance();
    handler->ResetRect();
    // Stays false until an introduction has ended; the callback in AskQuestion sets it.
    handler->is_repeat_able = false;
    handler->InitRepeatButton(engine::BindTo(this, [this] { AskQuestion(); }));
}

std::optional<std::string> FrameTestActivity::RectangleFault(const FrameTestData& set) {
    if (set.rectEvent.empty()) return "No rectangle in content set " + set._id;
    return std::nullopt;
}

std::optional<std::string> FrameTestActivity::Faulty(const std::vector<FrameTestData>& sets) const {
    // One faulty set among the kept ones stops the whole game, although Play draws just one of
    // them.
    for (const FrameTestData& set : sets)
        if (auto fault = RectangleFault(set)) return fault;
    return std::nullopt;
}

void FrameTestActivity::Play(std::vector<FrameTestData> sets) {
    // Copied, because the callback below may run after the list is gone. The draw goes over the
    // ids, so for a, a, b the set a comes up two times in three; an id without a set gives the
    // first set.
    const FrameTestData set = ActivityFrame::DrawSet(sets, Game().sub_id_list);
    ValidateData::Instance()->Link(set.GetURI(), engine::BindTo(this, [this, set] { PlaySet(set); }));
}

void FrameTestActivity::PlaySet(const FrameTestData& set) {
    RectMapperHandler* handler = RectMapperHandler::Instance();
    // Added once per activity: a second listener would run CompleteEvent twice for one completion.
    if (!listening_) handler->OnEventCompleted.Add(this, [this] { CompleteEvent(); });
    listening_ = true;
    // The result can be ignored here: on failure Generate has shown the dialog and does not use
    // this callback.
    Generate(*handler, set, engine::BindTo(this, [this] {
        ShowBoard();
        AskQuestion();
        RectMapperHandler* shown = RectMapperHandler::Instance();
        if (!set_.is_show) return;
        for (const auto& button : shown->buttonList)
            if (button) shown->CreateImageInRect(button->transform(), EffectKey::FingerPoint);
        shown->isCreateFinger = true;
    }));
}

bool FrameTestActivity::Generate(RectMapperHandler& handler, const FrameTestData& set, std::function<void()> ready) {
    set_ = set;
    // Checked again because the live class calls Generate directly, without passing through
    // Faulty.
    if (const auto fault = RectangleFault(set)) {
        ActivityFrame::ShowFaultyContent(*fault);
        return false;
    }
    std::vector<GameWord> words;
    for (const RawWord& word : set.objects) words.push_back(word.ToGameWord());
    handler.isHideObject = set.is_hide;
    // Closed before any load starts, since a load with an empty link answers at once and may be
    // the one that opens it.
    handler.specialCondition = false;
    if (!handler.LoadingDataSpawn(set.rectEvent, backgroundImage ? backgroundImage->transform() : transform(), true,
                                  words, 0, 0, 0)) {
        ActivityFrame::ShowFaultyContent("Fewer objects than rectangles in content set " + set._id);
        return false;
    }
    // The picture, the question and the music load side by side; the last one in releases the game.
    auto pending = std::make_shared<int>(3);
    // Each of the three loads must call this exactly once, also on failure; a missing call would
    // leave pending above 0 and the game waiting. With no picture, question link or music all
    // three calls happen right here, and specialCondition is true before WaitForGameReady is
    // reached.
    auto loaded = engine::BindTo(&handler, [&handler, pending] {
        if (--*pending == 0) handler.specialCondition = true;
    });
    if (engine::IsNullOrWhiteSpace(set.img_uri)) {
        // The component is disabled rather than its object, whose transform was just handed over
        // for the answers; deactivating the object would hide its children too.
        if (backgroundImage) backgroundImage->enabled(false);
        if (handler.backgroundPanel) handler.backgroundPanel->SetActive(false);
        loaded();
    } else {
        if (backgroundImage) backgroundImage->enabled(true);
        if (handler.backgroundPanel) handler.backgroundPanel->SetActive(true);
        DownloadFuntion::Instance()->LoadSprite(
            set.img_uri, engine::BindTo(this, [this, loaded](std::shared_ptr<engine::Sprite> picture) {
                // A picture that does not come leaves the image as it is and still counts as
                // loaded.
                if (backgroundImage && picture) {
                    backgroundImage->sprite(picture);
                    backgroundImage->color(engine::Color::white());
                }
                loaded();
            }));
    }
    ActivityFrame::LoadQuestionSound(set.sound_uri, loaded);
    LoadMusic(set.bgm_uri, loaded);
    handler.WaitForGameReady(std::move(ready));
    return true;
}

void FrameTestActivity::LoadMusic(const std::string& link, std::function<void()> done) {
    // Music is optional: none, or one that does not come, lets the game go on.
    if (link.empty()) return done();
    Quor::Services::LoadAudioClipParseTypeAsync(
        link, kMusicTries, kMusicTimeOut, engine::BindTo(this, [this, done](std::shared_ptr<engine::AudioClip> clip) {
            if (clip) {
                BGM = clip;
                if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayMusic(clip, kMusicVolume);
            }
            done();
        }));
}

void FrameTestActivity::AskQuestion() {
    RectMapperHandler* handler = RectMapperHandler::Instance();
    // A repeat during speech is dropped, so two voices do not overlap.
    if (handler->isSpeaking) return;
    handler->isQuestionEnd = false;
    // Hidden until the introduction ends, when the callback below shows it again along with the
    // two flags.
    handler->ShowRepeat(false);
    ActivityFrame::PlayIntroduction(this, set_.sound_uri, set_.question, set_.voice_name,
                                    engine::BindTo(handler, [handler] {
                                        handler->is_repeat_able = true;
                                        handler->isQuestionEnd = true;
                                        handler->ShowRepeat(true);
                                    }));
}

void FrameTestActivity::CompleteEvent() {
    RectMapperHandler* handler = RectMapperHandler::Instance();
    handler->ShowRepeat(false);
    handler->isCreateFinger = false;
    Finish();
}

void FrameTestActivity::OnEnd() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopAllMusic();
}

void FrameTestActivity::OnDestroy() {
    // Repeated from OnEnd because the activity can be destroyed before its end has run.
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopAllMusic();
    // The handler may be destroyed before this activity, so it is asked for after this test.
    if (!RectMapperHandler::IsLive()) return;
    RectMapperHandler* handler = RectMapperHandler::Instance();
    handler->clearGameContent(true);
    if (handler->backgroundPanel) handler->backgroundPanel->SetActive(false);
}
