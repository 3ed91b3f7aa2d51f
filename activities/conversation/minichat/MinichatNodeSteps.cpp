// The steps the dispatched nodes run: the mascot's talk, questions and the
// scoring of the spoken answer, pictures, videos, sounds, taps and items.
#include "activities/frame/ActivityFrame.h"
#include "activities/conversation/minichat/MiniChatActivity.h"
#include "activities/conversation/minichat/MinichatImageManager.h"
#include "activities/conversation/minichat/MinichatItemManager.h"
#include "activities/conversation/minichat/MinichatManager.h"

#include "learning/AnimationController.h"
#include "learning/Effect2DManager.h"
#include "learning/ResultStarReward.h"
#include "learning/video/SoundSubtitleManager.h"
#include "learning/video/SubTitleManager.h"
#include "learning/characters/MinichatCharacter.h"

#include "backend/storage/PlayerDataManager.h"
#include "seams/school/WexaAnalytics.h"
#include "speechscreens/buttons/SttButton.h"
#include "speech/recognition/SttManager.h"
#include "speech/tts/TtsManager.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UIPanelBehaviour.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

using CharacterAnimation::State;
using MinichatContentData::Node;
using MinichatContentData::NodeType;
using MinichatContentData::VideoEndType;

namespace {

// The bound is inclusive: a best score of 0.5 counts as right, 0.49 as wrong.
constexpr float kRightFrom = 0.5f;
// Seconds a right answer's animation gets before the question closes when no star panel is shown
// to fill that time.
constexpr float kNoStarWait = 3.5f;
constexpr float kDefaultTapWindow = 10.0f;
constexpr float kTapSoundVolume = 0.25f;
constexpr const char* kTapSound = "OnTap_01";
// Timings in seconds of one drag hint pass: hold 1, move 2, hold 1, move 2, then 3 before the next
// pass, so a repeated hint starts over every 9 seconds.
constexpr float kHintHold = 1.0f;
constexpr float kHintMove = 2.0f;
constexpr float kHintAgain = 3.0f;
constexpr engine::Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

// A list holding only empty strings counts as having no pictures, so callers then hide the shown
// images instead of showing blank ones.
bool HasPictures(const Node& node) {
    return std::ranges::any_of(node.image_uri, [](const std::string& uri) { return !uri.empty(); });
}

// The word list must not be empty, because the result is a reference into it. Both callers test
// the list before they call.
const std::string& RandomWord(const Node& node) {
    return node.word[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(node.word.size())))];
}

} // namespace

// Without player data the answer is false, so the pause control is then hidden and shown around
// questions as outside a live class.
bool MinichatManager::InLiveClass() {
    const PlayerDataManager* player = PlayerDataManager::Instance();
    return player && player->unitInfoType == ActivityUnitInfoType::LIVE_CLASS;
}

// --- talk ---------------------------------------------------------------

void MinichatManager::Talk(const Node& node, std::function<void(bool)> said) {
    // The callback gets true once a clip or a synthesized voice has finished, and false at once
    // when there is nothing to say or nobody to say it. Either way it is called, so the caller's
    // chain goes on.
    if (!AnimController) return said(false);
    // A loaded clip wins over the words. An address that is missing from soundDict, or has an
    // empty entry there, falls through to speech made from the words.
    if (const auto clip = soundDict.find(node.audio_uri);
        !node.audio_uri.empty() && clip != soundDict.end() && clip->second) {
        AnimController->SpeakWithAudioClip(clip->second, [said] { said(true); });
        return;
    }
    if (!IsNullOrEmptyStringArray(&node.word)) {
        AnimController->SpeakWtihTTS(RandomWord(node), node.voice_name, [said] { said(true); });
        return;
    }
    said(false);
}

// Runs one talk node as a chain of callbacks: start animation, speech, end animation, next node.
// The setting skip_legacy_process picks between two versions of the chain, which differ in where
// the audio comes from and in what NextNode is told.
void MinichatManager::doAnimationNode(const Node& node) {
    const float d = getDelay(&node);
    currentQuestionNode = node;
    // Has to come before the talkNext values below, since they look at nextNode to see whether the
    // talk carries on.
    PrepareNextNode(node);
    const auto next = engine::BindTo(this, [this](bool talk) { NextNode(talk); });
    // Without a mascot both helpers call the continuation directly, so the node still advances,
    // only without animation or its delay.
    const auto endThen = engine::BindTo(this, [this, node](float wait, std::function<void()> then) {
        if (!AnimController) return then();
        AnimController->PlayAnimation(node.end_animation, wait, std::move(then), false);
    });
    const auto start = engine::BindTo(this, [this, node, d](std::function<void()> then) {
        if (!AnimController) return then();
        AnimController->PlayAnimation(node.start_animation, d, std::move(then), false);
    });

    if (!currentMinichatGameSetting.skip_legacy_process) {
        if (node.type == NodeType::ImageNode && minichatImageManager) {
            if (HasPictures(node)) minichatImageManager->ShowAllImage(node);
            else minichatImageManager->HideAllImage(nullptr);
        }
        // A node with neither words nor audio skips its start and end animations altogether and
        // moves on at once.
        if (node.word.empty() && node.audio_uri.empty()) {
            NextNode(true);
            return;
        }
        const bool talkNext = nextNode && CheckNodeHasWord(*nextNode);
        const bool byClip = MinichatContentData::IsRemote(node.audio_uri);
        start(engine::BindTo(this, [this, node, d, talkNext, byClip, next, endThen] {
            // After a talk with a remote audio address the end animation gets no extra delay;
            // otherwise it gets the node's own. With a delay of 2, a remote clip is followed by 0
            // and a synthesized voice by 2.
            Talk(node, [d, talkNext, byClip, next, endThen](bool said) {
                endThen(said && byClip ? 0.0f : d, [next, said, talkNext] { next(said && talkNext); });
            });
        }));
        return;
    }

    // The talk runs on into the next node only if this one has no end animation to play in
    // between.
    const bool talkNext = CharacterAnimation::AnimationController::IsNoAnimation(node.end_animation) && nextNode &&
                          isContinueTalk(*nextNode);
    start(engine::BindTo(this, [this, node, d, talkNext, next, endThen] {
        // Common exit of the three speech cases below. The talk flag only decides whether the
        // mascot's state is reset; NextNode gets false in this version of the chain.
        const auto end = engine::BindTo(this, [this, d, next, endThen](bool talk) {
            if (SubTitleManager* subtitle = SubTitleManager::Instance()) subtitle->EndSub();
            if (!talk && AnimController) AnimController->ResetAnimState();
            endThen(d, [next] { next(false); });
        });
        const std::optional<SoundSubtitleData> subtitle =
            SoundSubtitleManager::Instance()->GetSubtitleData(node.audio_uri);
        if (subtitle && subtitle->audio) {
            if (!subtitle->subtitle.empty())
                if (SubTitleManager* shown = SubTitleManager::Instance())
                    shown->StartSubTitle(subtitle->subtitle, nullptr, -1.0f);
            // The exit runs from the clip's callback, so the subtitle started above stays up until
            // the speech is over.
            if (AnimController) AnimController->SpeakWithAudioClip(subtitle->audio, [end, talkNext] { end(talkNext); });
            else end(talkNext);
            return;
        }
        if (!IsNullOrEmptyStringArray(&node.word) && AnimController) {
            AnimController->SpeakWtihTTS(RandomWord(node), node.voice_name, [end, talkNext] { end(talkNext); });
            return;
        }
        end(false);
    }));
}

// --- questions ----------------------------------------------------------

std::vector<std::string> MinichatManager::AnswerSet(const Node& question) const {
    std::vector<std::string> answers;
    for (const std::string& name : question.goto_node) {
        const auto answer = AnswerNode.find(name);
        if (answer == AnswerNode.end()) continue;
        if (IsNullOrEmptyStringArray(&answer->second.word)) {
            engine::Debug::Log(name + " : no answer detect");
            continue;
        }
        for (const std::string& word : answer->second.word)
            if (!word.empty() && std::ranges::find(answers, word) == answers.end()) answers.push_back(word);
    }
    return answers;
}

void MinichatManager::doQuestionNode(const Node& node) {
    // A popup question goes straight to listening and leaves currentQuestionNode alone, so a later
    // replay returns to the node stored before it.
    if (node.type == NodeType::QuestionPopup) {
        Listen(node);
        return;
    }
    currentQuestionNode = node;
    currentHideStarState = node.hide_correct_star;
    const auto speak = engine::BindTo(this, [this, node] {
        const auto listen = engine::BindTo(this, [this, node] { Listen(node); });
        const auto clip = soundDict.find(node.audio_uri);
        // The mascot speaks the clip only if the address is remote and the clip is loaded.
        // Otherwise the first word is read out, not a random one as in a talk node, and with
        // neither the listening starts at once.
        if (MinichatContentData::IsRemote(node.audio_uri) && clip != soundDict.end() && clip->second &&
            AnimController) {
            AnimController->SpeakWithAudioClip(clip->second, listen);
            return;
        }
        if (!node.word.empty() && !node.word.front().empty()) {
            TtsManager::Instance()->Speak(node.word.front(), node.voice_name, listen);
            return;
        }
        listen();
    });
    if (AnimController) AnimController->PlayAnimation(node.start_animation, 0.0f, speak, false);
    else speak();
}

// Opens the listening phase. What it changes is undone in two places: OnSpeakFinish hides the mic
// panel and restores the music, and CloseQuestion brings back the pause control.
void MinichatManager::Listen(const Node& node) {
    // A hidden mascot stays hidden, as when a question pops up while a video is playing.
    if (AnimController && !AnimController->IsAnimActive(CharacterAnimation::AnimationParameter::IsHide))
        AnimController->StartListenAnimation();
    if (minichatMicManager) minichatMicManager->Show();
    const std::vector<std::string> answers = AnswerSet(node);
    engine::Debug::Log("Answer set : " + engine::JsonUtility::ToJson(answers));
    // An empty answer set is reported but does not stop the question: recording is still prepared,
    // and any reply then scores 0 and counts as wrong.
    if (answers.empty()) ActivityFrame::ShowFaultyContent("No answer node to check\n Node name : " + node.node_name);
    SttManager::Instance()->SetReferenceTexts(answers);
    // Music already at the video volume is left there, so a question over a video does not change
    // it. MusicBack makes the same test, which keeps the two in step.
    if (SoundManager* sound = SoundManager::Instance(); sound && sound->GameMusicVolum() != musicVolumeVideo)
        FadeVolume(musicVolumeQuestion, 0.75f * fadeDelay);
    if (!InLiveClass()) UniversalPause::Instance()->Hide();
    if (mic) {
        mic->Delay(node.MicDuration());
        mic->PrepareRecord();
    }
}

// Scores the reply against each word of each answer node, sets where the flow goes next, then
// starts the reaction. The recognized texts are not used here; the scores come from SttManager.
void MinichatManager::OnSpeakFinish(const std::vector<std::string>& /*texts*/) {
    if (!currentNode) return;
    const Node question = *currentNode;
    float best = 0.0f;
    const SttManager* stt = SttManager::Instance();
    for (const std::string& name : question.goto_node) {
        const auto answer = AnswerNode.find(name);
        if (answer == AnswerNode.end()) continue;
        for (const std::string& word : answer->second.word) {
            const float p = stt->GetPercentVerification(word);
            engine::Debug::Log(word + " : " + std::to_string(p));
            // The comparison is strict, so the first of equal scores wins: with 0.4, 0.7 and 0.7
            // the second word's node is kept. A score of 0 picks no node.
            if (p > best) {
                best = p;
                nextNode = answer->second;
            }
        }
    }
    const bool right = best >= kRightFrom;
    if (WEXA::WexaAnalytics::TrackWord && stt->ResponseData())
        WEXA::WexaAnalytics::TrackWord("minichat", !right, *stt->ResponseData(), "");
    // The picked answer is copied out of nextNode first, because the reaction below still needs it
    // after the following node has been prepared.
    const std::optional<Node> chosen = nextNode;
    // A right answer continues from the answer node's own links, a wrong one from the question's.
    PrepareNextNode(right && chosen ? *chosen : question);
    if (minichatMicManager) minichatMicManager->Hide(true, nullptr);
    MusicBack();
    const float d = getDelay(&question);
    const bool newer = currentMinichatGameSetting.skip_legacy_process;
    if (right) {
        // In the newer process an answer node may bring its own start animation, which then
        // replaces the celebration, and its own star flag. The older process uses the flag that
        // doQuestionNode stored from the question.
        const bool ownStart =
            newer && chosen && !CharacterAnimation::AnimationController::IsNoAnimation(chosen->start_animation);
        if (AnimController)
            AnimController->PlayAnimation(ownStart ? chosen->start_animation : State::Celebrate, d, nullptr, false);
        const bool hideStar = newer ? chosen && chosen->hide_correct_star : currentHideStarState;
        // Only a right answer can skip the panel; a wrong one shows it whatever the flag says.
        if (hideStar) {
            CloseQuestion(kNoStarWait, d);
            return;
        }
    } else if (AnimController) {
        AnimController->PlayAnimation(State::Incorrect, d, nullptr, false);
    }
    ShowStarPanel(best, d);
}

// Shows the stars for the best score and closes the question when the panel reports back.
// isSkipStopSound is true just for the time the panel is up, and is cleared before the question
// closes.
void MinichatManager::ShowStarPanel(float best, float d) {
    const engine::ObjectTemplate star = engine::Resources::Load<engine::ObjectTemplate>(starPath);
    ResultStarReward* panel = nullptr;
    if (star)
        if (engine::GameObject* made = engine::Object::Instantiate(star, transform()->parent()))
            panel = made->GetComponent<ResultStarReward>();
    if (!panel) {
        // Without the panel the question closes as after its stars.
        CloseQuestion(0.0f, d);
        return;
    }
    isSkipStopSound = true;
    panel->Show(best, engine::BindTo(this, [this, d](bool) {
                    isSkipStopSound = false;
                    CloseQuestion(0.0f, d);
                }));
}

// Shows the pause control immediately, but holds the question's end animation and the step to the
// next node until the wait is over.
void MinichatManager::CloseQuestion(float wait, float d) {
    if (!InLiveClass()) UniversalPause::Instance()->Show();
    // Copied now, so the end animation belongs to this question even if currentNode changes during
    // the wait.
    const std::optional<Node> question = currentNode;
    Delay(wait, engine::BindTo(this, [this, question, d] {
              const auto next = engine::BindTo(this, [this] { NextNode(false); });
              if (AnimController && question) AnimController->PlayAnimation(question->end_animation, d, next, false);
              else next();
          }));
}

void MinichatManager::MusicBack() {
    if (SoundManager* sound = SoundManager::Instance(); sound && sound->GameMusicVolum() != musicVolumeVideo)
        FadeVolume(musicVolumeNormal, 0.75f * fadeDelay);
}

// --- videos -------------------------------------------------------------

void MinichatManager::doVideoNode(const Node& node) {
    // An empty address marks a node that closes the running video instead of starting one;
    // OnVideoFinish recognizes it by the same test.
    if (node.video_uri.empty()) {
        OnVideoFinish();
        return;
    }
    const std::int32_t index = minichatActivity ? minichatActivity->SearchVideoIndex(node.video_uri) : -1;
    currentVideo = node;
    if (index < 0) {
        // Played as a closing video node: the surface cleared, the mascot and background back.
        engine::Debug::Log("null video");
        currentVideo->video_uri.clear();
        currentVideo->close_video_in_the_end = true;
        OnVideoFinish();
        return;
    }
    if (AnimController) AnimController->PlayAnimation(State::Hide, 0.0f, nullptr, false);
    FadeVolume(musicVolumeVideo, 0.75f * fadeDelay);
    // The video surface becomes visible only when the background has faded out. If the node does
    // not wait for the end, OnVideoFinish is called right away so that the conversation moves on
    // while the video plays.
    FadeImage(Background.get(), transparentWhite, fadeDelay,
              engine::BindTo(this, [this, index, wait = node.wait_video_end] {
                  if (videoObj) videoObj->color(kOpaqueWhite);
                  if (minichatActivity) minichatActivity->GotoVideoIndex(index, false);
                  if (!wait) OnVideoFinish();
              }));
}

// Serves three moments: a closing node, the end of a video the flow waited for, and a video that
// runs alongside later nodes. For the last it can run twice, once to move on at the start and
// again when the video ends.
void MinichatManager::OnVideoFinish() {
    std::optional<Node> v = currentVideo;
    if (currentNode && currentNode->type == NodeType::VideoNode && currentNode->video_uri.empty()) v = currentNode;
    if (!v) return;
    // False when the flow has already left the video's node. The next node must then not be
    // prepared again, or the conversation would jump back.
    const bool current = currentNode && currentNode->node_name == v->node_name;
    if (current) PrepareNextNode(*v);
    const auto next = engine::BindTo(this, [this] { NextNode(false); });
    const bool popup = currentNode && currentNode->type == NodeType::QuestionPopup;
    const float musicAfter = popup ? musicVolumeQuestion : musicVolumeNormal;
    if (v->video_uri.empty() && v->close_video_in_the_end) {
        if (videoObj) videoObj->color(kClear);
        if (AnimController) AnimController->ResetAnimState();
        FadeVolume(musicAfter, 0.75f * fadeDelay);
        currentVideo.reset();
        // With the background already fully shown there is nothing to fade, so the flow goes on
        // without losing fadeDelay.
        if (Background && Background->color() == kOpaqueWhite) next();
        else FadeImage(Background.get(), kOpaqueWhite, fadeDelay, next);
        return;
    }
    if (v->wait_video_end) {
        // Between two videos in a row the music stays at the video volume, so it does not swell up
        // in the gap.
        if (!(nextNode && isContinueVideo(*nextNode))) FadeVolume(musicVolumeNormal, 0.75f * fadeDelay);
        AfterVideo(*v, next);
        return;
    }
    // The video has only just started and plays on: currentVideo is kept, so that the later call
    // still finds it.
    if (current) {
        next();
        return;
    }
    // Reached when a video in the background ends after the flow has left its node. It only tidies
    // up; the null callback keeps it from advancing a second time.
    FadeVolume(musicAfter, 0.75f * fadeDelay);
    AfterVideo(*v, nullptr);
}

void MinichatManager::AfterVideo(const Node& video, Callback next) {
    if (video.close_video_in_the_end && videoObj) videoObj->color(kClear);
    // The video parameter stays valid here because OnVideoFinish passes its own copy, not
    // currentVideo itself.
    currentVideo.reset();
    const bool hidden = AnimController && AnimController->IsAnimActive(CharacterAnimation::AnimationParameter::IsHide);
    switch (video.after_video_action) {
    case VideoEndType::None: Delay(fadeDelay, next); return;
    case VideoEndType::FadeinChar:
        if (hidden) AnimController->ResetAnimState();
        Delay(fadeDelay, next);
        return;
    case VideoEndType::FadeinCharBG:
        if (hidden) AnimController->ResetAnimState();
        FadeImage(Background.get(), kOpaqueWhite, fadeDelay, next);
        return;
    }
    engine::Debug::Log(std::to_string(static_cast<int>(video.after_video_action)) + " : no case handler");
    // An action outside the three cases still calls the continuation, so the conversation does not
    // get stuck on unexpected content.
    QuorSafetyAction::SafeInvoke(next);
}

// --- sounds -------------------------------------------------------------

void MinichatManager::doSoundNode(const Node& node) {
    const float d = getDelay(&node);
    PrepareNextNode(node);
    const std::optional<SoundSubtitleData> subtitle = SoundSubtitleManager::Instance()->GetSubtitleData(node.audio_uri);
    if (subtitle && subtitle->audio) {
        if (!subtitle->subtitle.empty())
            if (SubTitleManager* shown = SubTitleManager::Instance())
                shown->StartSubTitle(subtitle->subtitle, nullptr, -1.0f);
        if (AnimController) AnimController->PlaySoundNode(subtitle->audio, 1.0f, false);
        if (node.wait_sound_end) {
            // A waiting node lasts its delay plus the clip's length: delay 1 and a clip of 3
            // seconds give 4. Without audio, or without the wait flag, the node finishes at once.
            Delay(d + subtitle->audio->length(), engine::BindTo(this, [this] { OnSoundFinish(); }));
            return;
        }
    }
    OnSoundFinish();
}

void MinichatManager::OnSoundFinish() {
    if (SubTitleManager* subtitle = SubTitleManager::Instance()) subtitle->EndSub();
    NextNode(false);
}

// --- taps, items and pictures ---------------------------------------------

void MinichatManager::SetTapArea(bool enabled) {
    if (AnimController && AnimController->minichatCharacter && AnimController->minichatCharacter->tapArea)
        AnimController->minichatCharacter->tapArea->gameObject()->SetActive(enabled);
}

void MinichatManager::ShowFinger() {
    // At most one finger exists, and only during an InteractNode. A node of another type that
    // comes through doItemNode therefore gets the tap handling without the finger.
    if (currentFinger || !currentNode || currentNode->type != NodeType::InteractNode) return;
    if (!AnimController || !AnimController->character_body()) return;
    const auto& effects = Effect2DManager::Instance()->Effect2D;
    if (const auto finger = effects.find(EffectKey::FingerPoint); finger != effects.end() && finger->second)
        currentFinger = engine::Object::Instantiate(finger->second, AnimController->character_body());
}

void MinichatManager::RemoveFinger() {
    if (currentFinger) engine::Object::Destroy(currentFinger.get());
    currentFinger = nullptr;
}

// Lets the child tap the mascot for a limited time. Taps never end the node themselves; TapWindow
// does, after the node's delay or after 10 seconds if that is 0 or less.
void MinichatManager::doInteractNode(const Node& node) {
    const float w = getDelay(&node) > 0.0f ? getDelay(&node) : kDefaultTapWindow;
    ShowFinger();
    StartCoroutine(TapWindow(w));
    PrepareNextNode(node);
    SetTapArea(true);
    tapCount_ = 0;
    if (!AnimController) return;
    const State tapAnimation = node.tap_animation;
    AnimController->EventTriggerAddListener(engine::BindTo(this, [this, tapAnimation] {
        ++tapCount_;
        RemoveFinger();
        PlayLessonSound(kTapSound, kTapSoundVolume);
        // A new tap cancels the reset pending from the one before, so quick taps keep adding up
        // instead of starting again from 1.
        if (tapReset_) StopCoroutine(*tapReset_);
        tapReset_.reset();
        if (!AnimController) return;
        AnimController->SetInteractTabCount(tapCount_);
        // Cleared before the animation starts, so the end of an earlier one cannot satisfy the new
        // reset's wait.
        tapAnimationEnded_ = false;
        const int tap = tapCount_;
        AnimController->PlayAnimation(tapAnimation, 0.0f,
                                      engine::BindTo(this,
                                                     [this, tap] {
                                                         // Only the latest tap may report the end. After
                                                         // three quick taps the ends of the first two carry 1
                                                         // and 2, do not match the count of 3 and are
                                                         // ignored.
                                                         if (tap == tapCount_) tapAnimationEnded_ = true;
                                                     }),
                                      false);
        tapReset_ = StartCoroutine(TapReset());
    }));
}

engine::IEnumerator MinichatManager::TapWindow(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The type is checked again after the wait because the flow may have moved on. For an item
    // node the window running out only logs; OnItemFinish ends that one.
    if (currentNode && currentNode->type == NodeType::InteractNode) OnInteractFinish();
    else engine::Debug::Log("Other type : " + (currentNode ? engine::EnumName(currentNode->type) : "null"));
}

// Once the last tap's animation is over, brings the finger back and sets the count to 0, here and
// in the mascot.
engine::IEnumerator MinichatManager::TapReset() {
    const auto ended = [this] { return tapAnimationEnded_; };
    co_await engine::WaitUntil(ended);
    ShowFinger();
    tapCount_ = 0;
    if (AnimController) AnimController->SetInteractTabCount(0);
    // The handle is dropped at the end, so the next tap does not try to stop a coroutine that has
    // finished.
    tapReset_.reset();
}

void MinichatManager::OnInteractFinish() {
    RemoveFinger();
    SetTapArea(false);
    NextNode(false);
}

void MinichatManager::doItemNode(const Node& node) {
    if (minichatItemManager) minichatItemManager->ShowAllItem(node);
    doInteractNode(node);
}

// Hides the items first and closes the tap phase from that callback. Without an item manager it
// closes directly.
void MinichatManager::OnItemFinish() {
    const auto finish = engine::BindTo(this, [this] { OnInteractFinish(); });
    if (minichatItemManager) minichatItemManager->HideAllItem(finish);
    else finish();
}

void MinichatManager::doCorrectCardNode(const Node& node) {
    PrepareNextNode(node);
    if (minichatItemManager) minichatItemManager->ShowAllItem(node);
    else OnCorrectCardFinish();
}

void MinichatManager::OnCorrectCardFinish() {
    const auto next = engine::BindTo(this, [this] { NextNode(false); });
    if (minichatItemManager) minichatItemManager->HideAllItem(next);
    else next();
}

// Changes the pictures and moves on without waiting for them, so they stay up while the following
// nodes run.
void MinichatManager::doImageNode(const Node& node) {
    PrepareNextNode(node);
    if (minichatImageManager) {
        if (HasPictures(node)) minichatImageManager->ShowAllImage(node);
        else minichatImageManager->HideAllImage(nullptr);
    }
    NextNode(false);
}

// --- drag hint and replay panel -------------------------------------------

void MinichatManager::ShowFingerDragHint(engine::Vector3 start, engine::Vector3 end) {
    if (fingerHint) engine::Object::Destroy(fingerHint.get());
    fingerHint = nullptr;
    isShowDragFinger = true;
    const auto& effects = Effect2DManager::Instance()->Effect2D;
    const auto hint = effects.find(EffectKey::FingerHint);
    if (hint == effects.end() || !hint->second) return;
    fingerHint = engine::Object::Instantiate(hint->second, transform());
    if (auto* animator = fingerHint->GetComponent<engine::Animator>()) animator->SetBool("isShow", true);
    // Both ends take the finger's own depth, so the drag moves it only in x and y.
    const float z = fingerHint->transform()->position().z;
    hintStartPos = {start.x, start.y, z};
    hintEndPos = {end.x, end.y, z};
    StartCoroutine(DragHintCycle());
}

engine::IEnumerator MinichatManager::DragHintCycle() {
    // Each pass moves the finger to the start point, presses, drags to the end point and lets go.
    // fingerHint is tested after the waits inside a pass, since it may have been destroyed
    // meanwhile.
    while (fingerHint) {
        auto* rect = fingerHint->GetComponent<engine::RectTransform>();
        // Held by reference: the finger may be destroyed and another one shown while this waits.
        engine::Ref<engine::Animator> animator(fingerHint->GetComponent<engine::Animator>());
        if (rect) rect->anchoredPosition({0.0f, 0.0f});
        if (animator) animator->SetBool("isShow", true);
        co_await engine::WaitForSeconds(kHintHold);
        if (!fingerHint) co_return;
        const engine::Vector3 from = fingerHint->transform()->position();
        QuorTweenEctensions::TweenTranfrom(fingerHint->transform(), Quor::Ttype::Position, EasingType::EaseOutCubic,
                                           from, hintStartPos, kHintMove, 0.0f, nullptr);
        co_await engine::WaitForSeconds(kHintMove);
        if (!fingerHint) co_return;
        if (animator) animator->SetBool("isHold", true);
        co_await engine::WaitForSeconds(kHintHold);
        if (!fingerHint) co_return;
        QuorTweenEctensions::TweenTranfrom(fingerHint->transform(), Quor::Ttype::Position, EasingType::EaseOutCubic,
                                           hintStartPos, hintEndPos, kHintMove, 0.0f, nullptr);
        co_await engine::WaitForSeconds(kHintMove);
        if (!fingerHint) co_return;
        if (animator) {
            animator->SetBool("isHold", false);
            animator->SetBool("isShow", false);
        }
        // The flag is read only after a full pass, so clearing it lets the running drag finish.
        // The second test, after the pause, keeps a new pass from starting if it was cleared
        // during those 3 seconds.
        if (!isShowDragFinger) break;
        co_await engine::WaitForSeconds(kHintAgain);
        if (!isShowDragFinger) break;
    }
    if (fingerHint) engine::Object::Destroy(fingerHint.get());
    fingerHint = nullptr;
}

void MinichatManager::doReplayLastQuestion() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Click");
    if (questionRepeatObj) questionRepeatObj->SetActive(false);
    // With no stored node the panel just closes and the flow stays where it is.
    if (!currentQuestionNode) return;
    // Only talk nodes and full questions are ever stored, so whatever is not a Question is
    // replayed as a talk.
    if (currentQuestionNode->type == NodeType::Question) doQuestionNode(*currentQuestionNode);
    else doAnimationNode(*currentQuestionNode);
}

void MinichatManager::doNotReplayLastQuestion() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Click");
    if (questionRepeatObj) questionRepeatObj->SetActive(false);
    NextNode(false);
}
