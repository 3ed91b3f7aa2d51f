/*
 * Plays one spoken-word question, from the raw game data to the step that follows it. The reply is
 * read into content sets and one is drawn; its background, picture and question sound then load
 * side by side, and a coroutine waits until isGameReady sees all three flags. After that,
 * callbacks drive the flow: the picture grows, the question plays, the microphone slides up, and
 * the speak button's event leads to the score and the stars. AfterStars is the one branching
 * point: ask again, jump to another video, or finish. The members filled by PrepareSet are read
 * much later in that chain, so they have to be in place before the wait starts.
 */
#include "activities/conversation/talk/TalkActivity.h"
#include "activities/frame/ActivityFrame.h"
#include "activities/frame/RectMapperHandler.h"

#include "learning/ResultStarReward.h"
#include "learning/rewards/HomeButton.h"
#include "learning/video/LessonActivity.h"
#include "learning/video/SubTitleManager.h"

#include "seams/school/WexaAnalytics.h"
#include "speechscreens/buttons/SttButton.h"
#include "speech/recognition/SttManager.h"

#include "backend/net/ValidateData.h"
#include "backend/scenes/SceneName.h"
#include "backend/storage/DownloadFuntion.h"
#include "backend/storage/PlayerDataManager.h"
#include "foundation/files/Loader.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Color.h"
#include "engine/media/AudioClip.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {

constexpr const char* kStarPopup = "Popups/RewardStar";
// The music: many long tries, as it is not waited for.
constexpr int kMusicTries = 60;
constexpr int kMusicTimeOut = 15;
constexpr float kMusicVolume = 1.0f;
constexpr float kPictureGrowSeconds = 0.8f;
constexpr float kButtonSlideSeconds = 0.6f;
// The button clears the bottom edge by this much besides its offset.
constexpr float kButtonMargin = 20.0f;
// Compared with tryCount, which starts at 0: the first failure passes 0 < 1 and asks again, the
// second stops at 1 < 1.
constexpr std::int32_t kRepeats = 1;

std::string Point(engine::Vector2 point) {
    return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
}

} // namespace

void TalkActivity::Prepare() {
    if (const std::optional<GameData> game = ActivityFrame::GameToPlay())
        engine::Debug::Log("Game : " + game->game_type + " " + game->game_id);
}

void TalkActivity::Asking() {
    engine::Debug::Log("Start Init Talk Activity");
    if (SpeakButton) {
        sttBtn = SpeakButton->rectTransform();
        // Unsubscribe removes these by position, so the order here (finished, start, stop) and the
        // count of three must match it.
        listeners_ = {SpeakButton->OnSpeakFinisedArray.Add(
                          this, [this](const std::vector<std::string>& texts) { OnSpeakEvent(texts); }),
                      SpeakButton->OnSpeakStart.Add(this, [this] { OnStartSpeak(); }),
                      SpeakButton->OnSpeakStop.Add(this, [this] { OnFinishSpeak(); })};
    }
    // The lesson holds this hook and runs it as the child leaves, which drops the speak button's
    // listeners.
    if (LessonActivity* lesson = Lesson()) lesson->OnExitScene = engine::BindTo(this, [this] { DestroyPrefab(); });
}

// Returns a reference into sets, so the caller must copy the result if it is to outlive the list.
// Neither list may be empty: at() needs an id to pick and front() needs a set to fall back on;
// ReadSets rejects both cases first.
const MicPopData& TalkActivity::ChooseSet(const std::vector<MicPopData>& sets, const std::vector<std::string>& ids) {
    const std::string& drawn = ids.at(static_cast<std::size_t>(ActivityFrame::DrawPosition(ids.size())));
    // Searching from the back lets the last duplicate win: with sets b1, a, b2 and the drawn id b,
    // the result is b2.
    const auto found =
        std::find_if(sets.rbegin(), sets.rend(), [&](const MicPopData& set) { return set._id == drawn; });
    return found != sets.rend() ? *found : sets.front();
}

// The variant holds either a usable list or the text of the first fault found. A list that comes
// back has at least one set, and ids has at least one entry, which is what ChooseSet relies on.
std::variant<std::vector<MicPopData>, std::string> TalkActivity::ReadSets(const std::string& reply,
                                                                          const std::vector<std::string>& ids) {
    auto sets = engine::JsonUtility::FromJson<std::vector<MicPopData>>(reply);
    if (!sets) return std::string("Game data is not a list of content sets");
    if (sets->empty()) return std::string("No content set in the game data");
    if (ids.empty()) return std::string("Empty sub_id_list");
    // The optional's content is an lvalue, so without the move the whole list would be copied into
    // the variant.
    return std::move(*sets);
}

// Judges the reply with the same reader that PlayAnswer uses, so both agree on what is faulty. An
// empty result means no fault was found.
std::optional<std::string> TalkActivity::CheckContent(const std::string& reply, const GameData& game) const {
    const auto sets = ReadSets(reply, game.sub_id_list);
    if (const std::string* fault = std::get_if<std::string>(&sets)) return *fault;
    return std::nullopt;
}

void TalkActivity::PlayAnswer(const std::string& reply) {
    const auto sets = ReadSets(reply, Game().sub_id_list);
    if (const std::string* fault = std::get_if<std::string>(&sets)) return ActivityFrame::ShowFaultyContent(*fault);
    // A copy, not a reference: the callback below needs the set after the local list it came from
    // is gone.
    const MicPopData set = ChooseSet(std::get<std::vector<MicPopData>>(sets), Game().sub_id_list);
    ActivityFrame::RecordLearnedWords(std::vector<MicPopData>{set});
    // The loading starts in the callback of Link, so no sound or picture of the set is requested
    // before that.
    ValidateData::Instance()->Link(set.GetURI(), engine::BindTo(this, [this, set, reply] {
                                       engine::Debug::Log(reply);
                                       PrepareSet(set);
                                   }));
}

// Starts all loads without waiting for one another, then waits for the three ready flags. The
// music has no flag and cannot hold the game up.
void TalkActivity::PrepareSet(const MicPopData& set) {
    LoadMusic(set.bgm_uri);
    LoadBackground(set.background_image_uri);
    // The trimmed word serves twice: as the recogniser's reference text here and as the word
    // OnSpeakEvent asks the score for. Both must be the same string.
    CompareWord = engine::Trim(set.word);
    SttManager::Instance()->SetReferenceTexts({CompareWord});
    // Zero in the set means it names no video, so the value already in the member stays. If that
    // is zero too, AfterStars finishes the game.
    if (set.nextIndex != 0) nextIndex = set.nextIndex;
    soundUri_ = set.sound_uri;
    // A question sound that does not load counts as ready: the microphone opens without it.
    ActivityFrame::LoadQuestionSound(set.sound_uri, engine::BindTo(this, [this] { isQuestionReady = true; }));
    LoadQuestionImage(set.img_uri);
    StartCoroutine(ActivityFrame::When(engine::BindTo(this, [this] { return isGameReady(); }),
                                       engine::BindTo(this, [this] { OnGameReady(); })));
}

void TalkActivity::LoadMusic(const std::string& link) {
    if (link.empty()) return;
    Quor::Loader::LoadAudioClipAsync(link, engine::AudioType::MPEG, kMusicTries, kMusicTimeOut,
                                     [](std::shared_ptr<engine::AudioClip> clip) {
                                         // The clip may arrive late, so the sound manager is
                                         // looked up now and not when the load began. Nothing of
                                         // this activity is captured.
                                         if (SoundManager* sounds = SoundManager::Instance(); sounds && clip)
                                             sounds->PlayMusic(clip, kMusicVolume, true);
                                     });
}

void TalkActivity::LoadBackground(const std::string& link) {
    if (link.empty()) {
        // With no link there is nothing to wait for; leaving the flag down would keep isGameReady
        // false.
        isBackgroundImageReady = true;
        return;
    }
    const auto shown = engine::BindTo(this, [this](std::shared_ptr<engine::Sprite> picture) {
        // Raised before the checks, so a background that fails to load does not stop the game.
        isBackgroundImageReady = true;
        if (!picture || !backgroundImage) return;
        // The image's parent is switched on, so the whole background holder appears, and only once
        // there is a picture for it.
        backgroundImage->transform()->parent()->gameObject()->SetActive(true);
        backgroundImage->sprite(picture);
    });
    DownloadFuntion::Instance()->LoadSprite(link, shown);
}

void TalkActivity::LoadQuestionImage(const std::string& link) {
    if (link.empty()) {
        isImageReady = true;
        return;
    }
    const auto shown = engine::BindTo(this, [this](std::shared_ptr<engine::Sprite> picture) {
        if (!questionImage) return;
        // A picture that does not come counts as loaded; the game goes on without it.
        isImageReady = true;
        if (!picture) return;
        engine::Image& image = *questionImage;
        image.sprite(picture);
        image.preserveAspect(true);
        image.color(engine::Color::white());
        image.enabled(true);
        // OnGameReady uses questionImage without a test on the strength of this flag, so it is
        // raised only after the image was found and given its picture.
        pictureShown_ = true;
    });
    DownloadFuntion::Instance()->LoadSprite(link, shown);
}

void TalkActivity::OnGameReady() {
    ShowBoard();
    // Without a picture there is nothing to grow, so the question sound follows at once.
    if (!pictureShown_) return CheckSoundAndSub(soundUri_);
    QuorTweenEctensions::TweenRectTrans(questionImage->rectTransform(), Quor::Rtype::Scale,
                                        EasingType::EaseInOutElastic, {0.0f, 0.0f}, {1.0f, 1.0f}, kPictureGrowSeconds,
                                        0.0f, engine::BindTo(this, [this] { CheckSoundAndSub(soundUri_); }));
}

void TalkActivity::CheckSoundAndSub(const std::string& soundUri) {
    // Kept for RepeatQuestion, which tests the subtitle and the audio separately. When no data is
    // found, a default-constructed value replaces that of an earlier question.
    soundSubtitleData = SoundSubtitleManager::Instance()->GetSubtitleData(soundUri).value_or(SoundSubtitleData{});
    ActivityFrame::PlayIntroduction(this, soundUri, "", "",
                                    engine::BindTo(this, [this] { StartCoroutine(OnSpeakingDelay()); }));
}

engine::IEnumerator TalkActivity::OnSpeakingDelay() {
    co_await engine::WaitForEndOfFrame{};
    // The button is already up, so neither the popup sound nor a second opening is wanted.
    if (isShowBtn) co_return;
    if (SoundManager* sounds = SoundManager::Instance(); sounds && popupSound) sounds->PlaySound(popupSound);
    OpenMicrophone();
    engine::Debug::Log("Show Mic Button");
}

void TalkActivity::OpenMicrophone() {
    // The slide is not waited for: recording is prepared while the button is still on its way up.
    ShowBtn();
    ShowPause(false);
    if (SpeakButton) SpeakButton->PrepareRecord();
}

void TalkActivity::ShowBtn(std::function<void()> callback) {
    MoveDirection(sttBtn.get(), {0.0f, 1.0f}, true, callback);
}

void TalkActivity::HideBtn(std::function<void()> callback) {
    MoveDirection(sttBtn.get(), {0.0f, -1.0f}, false, callback);
}

// The sign of target gives the direction and the button's own size gives the distance. The
// isShowBtn flag changes only when the slide ends, so during the movement it still tells the old
// state.
void TalkActivity::MoveDirection(engine::RectTransform* rect, engine::Vector2 target, bool isShow,
                                 std::function<void()> callback) {
    // Without a button the callback still runs, so a flow that waits for the slide goes on.
    if (!rect) return QuorSafetyAction::SafeInvoke(callback);
    engine::Debug::Log("Moving " + Point(rect->anchoredPosition()) + "  " + Point(target));
    const engine::Rect size = rect->rect();
    // With the default offset (0, 10) and a button 100 high, showing gives y = 1 * (100 + 20 + 10)
    // = 130 and hiding gives -130. A target x of 0 makes the x position 0.
    const engine::Vector2 to{target.x * (size.width + MicOffest.x),
                             target.y * (size.height + kButtonMargin + MicOffest.y)};
    QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::AnchoredPosition, EasingType::EaseInElastic,
                                        rect->anchoredPosition(), to, kButtonSlideSeconds, 0.0f,
                                        engine::BindTo(this, [this, isShow, callback] {
                                            isShowBtn = isShow;
                                            QuorSafetyAction::SafeInvoke(callback);
                                        }));
}

// The recognised texts are ignored. The score comes from the speech manager, which compares its
// own result with CompareWord.
void TalkActivity::OnSpeakEvent(const std::vector<std::string>&) {
    const SttManager* stt = SttManager::Instance();
    const float score = stt->GetPercentVerification(CompareWord);
    // TrackWord is itself tested because it can be unset, and the response is dereferenced below,
    // so both are needed before the word is reported.
    if (WEXA::WexaAnalytics::TrackWord && stt->ResponseData())
        WEXA::WexaAnalytics::TrackWord(engine::ToLowerInvariant(engine::EnumName(SceneName::MovieGame)), false,
                                       *stt->ResponseData(), "");
    engine::Debug::Log("Percent of same word " + std::to_string(score));
    ResultStarReward* stars = nullptr;
    if (const auto popup = engine::Resources::Load<engine::ObjectTemplate>(kStarPopup))
        if (engine::GameObject* made = engine::Object::Instantiate(popup, transform()->root()))
            stars = made->GetComponent<ResultStarReward>();
    HideBtn();
    // Without the popup the answer goes on as the popup would have let it.
    if (!stars) return AfterStars(ResultStarReward::GetStarCount(score) == 0);
    // The popup's answer decides what comes next: true means the try counts as failed.
    stars->Show(score, engine::BindTo(this, [this](bool keepRetry) { AfterStars(keepRetry); }));
}

void TalkActivity::AfterStars(bool keepRetry) {
    ShowPause(true);
    // A repeat needs a failed try, a question text and a try left. With a question set, the first
    // failure raises tryCount to 1 and asks again; a second one falls through to the code below.
    if (keepRetry && !question.empty() && tryCount < kRepeats) {
        ++tryCount;
        return RepeatQuestion();
    }
    if (nextIndex == 0) {
        // Set before Finish, because OnEnd reads it to decide whether the home button appears.
        succeeded_ = !keepRetry;
        return Finish();
    }
    if (LessonActivity* lesson = Lesson()) lesson->GotoVideoIndex(nextIndex, true);
}

void TalkActivity::OnEnd() {
    if (!succeeded_) return;
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Show();
}

// OnSpeakEvent has already started the button downwards. Hiding it again gives a callback for the
// moment it is out of view, and only then is the question asked.
void TalkActivity::RepeatQuestion() {
    HideBtn(engine::BindTo(this, [this] {
        const SoundSubtitleData& asked = soundSubtitleData;
        // The subtitle stays up while the child speaks.
        if (auto* subtitles = engine::Object::FindObjectOfType<SubTitleManager>(); subtitles && !asked.subtitle.empty())
            subtitles->StartSubTitle(asked.subtitle, nullptr, -1.0f);
        // No recording to play back, so the child can speak at once.
        if (!asked.audio) return OpenMicrophone();
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(asked.audio);
        // PlaySound does not report its end here, so the clip's length serves as the wait. It
        // keeps the microphone closed while the question is heard.
        StartCoroutine(ActivityFrame::After(asked.audio->length(), engine::BindTo(this, [this] { OpenMicrophone(); })));
    }));
}

void TalkActivity::OnStartSpeak() { engine::Debug::Log("Start Speak"); }

void TalkActivity::OnFinishSpeak() { engine::Debug::Log("Finish Speak"); }

// Destroys nothing itself: it only logs and drops the listeners.
void TalkActivity::DestroyPrefab() {
    engine::Debug::Log("destory");
    Unsubscribe();
}

// Can run more than once: after the first call the list is empty, so the size test skips the
// removal.
void TalkActivity::Unsubscribe() {
    if (SpeakButton && listeners_.size() == 3) {
        SpeakButton->OnSpeakFinisedArray.Remove(listeners_[0]);
        SpeakButton->OnSpeakStart.Remove(listeners_[1]);
        SpeakButton->OnSpeakStop.Remove(listeners_[2]);
    }
    listeners_.clear();
}

// Without player data the answer is false, and the pause button is then handled as outside a live
// class.
bool TalkActivity::InLiveClass() {
    const PlayerDataManager* player = PlayerDataManager::Instance();
    return player && player->unitInfoType == ActivityUnitInfoType::LIVE_CLASS;
}

// In a live class the pause button is left as it is, neither shown nor hidden.
void TalkActivity::ShowPause(bool shown) {
    if (InLiveClass()) return;
    if (UniversalPause* pause = UniversalPause::Instance()) shown ? pause->Show() : pause->Hide();
}

// May return null when no lesson is set, so callers test the result.
LessonActivity* TalkActivity::Lesson() { return RectMapperHandler::Instance()->lessonActivity.get(); }
