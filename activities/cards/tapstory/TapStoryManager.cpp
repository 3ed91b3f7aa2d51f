/*
 * Runs a story page from its content to its finish. Initiate takes the content and LoadData
 * requests the pictures and sounds together, counting the answers down in pendingLoads_; the last
 * answer leads through OnLoaded and doSpawnItem to the routine doStartGame, which ends in
 * OpenPage. From then on UpdateImageGroup moves a group of items on, and doCheck counts the
 * finished groups until doEndGame raises OnGameFinish. The two dictionaries hold the loaded media
 * by link, and OnLoaded reads its picture and music from them.
 */
#include "activities/cards/tapstory/TapStoryManager.h"
#include "activities/frame/ActivityFrame.h"
#include "activities/cards/tapstory/TapStoryClickItem.h"

#include "learning/TrainerCtrl.h"
#include "learning/rewards/HomeButton.h"
#include "learning/video/SoundSubtitleManager.h"
#include "learning/video/SubTitleManager.h"

#include "backend/net/ValidateData.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Services.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/OwnerBound.h"
#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/media/AudioClip.h"
#include "engine/text/Strings.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace TapStory {

namespace {

constexpr int kSoundTries = 60;
constexpr int kSoundTimeOut = 15;
// The loading screen stays this long after the items are placed.
constexpr float kLoadingHoldSeconds = 1.25f;
constexpr float kFinishDelaySeconds = 0.5f;
constexpr float kMusicVolume = 1.0f;

// Collects a link once: blank links, links already answered and repeats within the list are
// dropped. LoadData expects one answer per entry, so five states that share a picture add 1 to its
// count, not 5.
template <typename Held>
void AddLink(std::vector<std::string>& links, const Held& held, const std::string& link) {
    if (engine::IsNullOrWhiteSpace(link) || held.contains(link)) return;
    if (std::find(links.begin(), links.end(), link) == links.end()) links.push_back(link);
}

// Keeps the first answer for a link, also one that delivered nothing.
template <typename Held, typename Value>
void Keep(Held& held, const std::string& link, Value value) {
    if (!held.contains(link)) held.insert_or_assign(link, std::move(value));
}

} // namespace

void TapStoryManager::Initiate(std::optional<TapStoryData> data) {
    m_TapStoryData = std::move(data);
    canvasGraphicRaycaster = gameObject()->GetComponentInParent<engine::GraphicRaycaster>();
    // Without content the page goes home and loads nothing; the methods below read m_TapStoryData
    // without testing it again, except doShowFingerAll.
    if (!m_TapStoryData) return BackToLearningPath();
    LoadData();
}

void TapStoryManager::LoadData() {
    const TapStoryData& data = *m_TapStoryData;
    std::vector<std::string> pictures;
    std::vector<std::string> sounds;
    AddLink(pictures, _imageDict, data.background_uri);
    AddLink(sounds, _soundDict, data.bgm_uri);
    for (const TapStoryImageSet& set : data.image_set)
        for (const TapStoryImage& item : set.image_group)
            for (const TapStoryImageData& state : item.image_data) {
                AddLink(pictures, _imageDict, state.image_uri);
                AddLink(sounds, _soundDict, state.sound_uri);
            }
    const bool introduction = !data.introduction_voice_uri.empty();
    // The total is set before the first request, so an answer that arrives during the request
    // itself cannot bring the count to 0 early. With 3 pictures, 2 sounds and an introduction it
    // starts at 6.
    pendingLoads_ = static_cast<std::int32_t>(pictures.size() + sounds.size()) + (introduction ? 1 : 0);
    // With nothing to fetch no answer would come to start the story, so it goes on at once.
    if (pendingLoads_ == 0) return OnLoaded();
    // Shared by all three kinds of load. It counts the answer and not the result, so a load that
    // answers with nothing still lets the story start.
    auto answered = engine::BindTo(this, [this] {
        if (--pendingLoads_ == 0) OnLoaded();
    });
    for (const std::string& link : pictures)
        DownloadFuntion::Instance()->LoadSprite(
            link, engine::BindTo(this, [this, link, answered](std::shared_ptr<engine::Sprite> picture) {
                // Stored before it is counted, because the last count runs OnLoaded, which looks
                // the picture up.
                Keep(_imageDict, link, std::move(picture));
                answered();
            }));
    for (const std::string& link : sounds)
        Quor::Services::LoadAudioClipParseTypeAsync(
            link, kSoundTries, kSoundTimeOut,
            engine::BindTo(this, [this, link, answered](std::shared_ptr<engine::AudioClip> clip) {
                Keep(_soundDict, link, std::move(clip));
                answered();
            }));
    if (introduction) ActivityFrame::LoadQuestionSound(data.introduction_voice_uri, answered);
}

void TapStoryManager::OnLoaded() {
    const TapStoryData& data = *m_TapStoryData;
    const auto page = _imageDict.find(data.background_uri);
    // When no picture was delivered the background keeps the sprite it already has.
    if (mainBackground && page != _imageDict.end() && page->second) mainBackground->sprite(page->second);
    if (coverBackground) coverBackground->gameObject()->SetActive(true);
    if (mainBackground) mainBackground->gameObject()->SetActive(true);
    // Music that did not come is held as nothing: the story plays without it.
    const auto music = _soundDict.find(data.bgm_uri);
    if (music != _soundDict.end() && music->second)
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayMusic(music->second, kMusicVolume, true);
    doSpawnItem();
}

void TapStoryManager::doSpawnItem() {
    const engine::ObjectTemplate item = engine::Resources::Load<engine::ObjectTemplate>(kItemTemplate);
    const TapStoryData& data = *m_TapStoryData;
    for (std::size_t group = 0; group < data.image_set.size(); ++group)
        for (const TapStoryImage& image : data.image_set[group].image_group) {
            engine::GameObject* created =
                item && mainBackground ? engine::Object::Instantiate(item, mainBackground->transform()) : nullptr;
            auto* script = created ? created->GetComponent<TapStoryClickItem>() : nullptr;
            // A missing template, background or script ends the placing here, and doStartGame is
            // not started.
            if (!script) {
                engine::Debug::LogError(std::string("[TapStoryManager] no item template ") + kItemTemplate);
                return;
            }
            // The fields are filled before Init runs, so that it can work from them.
            // UpdateImageGroup and CheckGroupIdClickLeft later find the item by this group number.
            script->group_id = static_cast<std::int32_t>(group);
            script->m_TapStoryImage = image;
            script->page = this;
            script->Init();
            if (data.show_finger) script->doCreateFinger();
            itemScriptList.emplace_back(script);
        }
    StartCoroutine(doStartGame());
}

// Introduces the story by a recording, else by spoken text, else not at all. Each of the three
// routes ends in OpenPage, so the page accepts taps only after the introduction.
engine::IEnumerator TapStoryManager::doStartGame() {
    // Counts groups, not items: 3 groups of 4 items give 3.
    clickItemLeftCount = static_cast<std::int32_t>(m_TapStoryData->image_set.size());
    const std::optional<SoundSubtitleData> introduction =
        SoundSubtitleManager::Instance()->GetSubtitleData(m_TapStoryData->introduction_voice_uri);
    co_await engine::WaitForSeconds(kLoadingHoldSeconds);
    if (auto* loading = LoadingSceneManager::Instance()) loading->Hide();
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Show();
    // Fetched after the wait, so the plain pointer is not carried across it. The callbacks run
    // later still, so they hold the Ref and test it.
    SubTitleManager* subtitles = SubTitleManager::Instance();
    engine::Ref<TapStoryManager> self(this);
    engine::Ref<SubTitleManager> shown(subtitles);
    if (introduction && introduction->audio) {
        if (subtitles && introduction->subtitle.empty()) subtitles->HideSubtitleButton();
        else if (subtitles) subtitles->StartSubTitle(introduction->subtitle, nullptr, -1.0f);
        TrainerCtrl::Instance()->Talk(introduction->audio, engine::BindTo(this, [this, shown] {
                                          UniversalPause::Instance()->SetEvent(
                                              engine::BindTo(this, [this] { BackToLearningPath(); }), nullptr, nullptr);
                                          // The subtitles are another object, which may be gone.
                                          if (shown) {
                                              shown->EndSub();
                                              shown->HideSubtitleButton();
                                          }
                                          OpenPage();
                                      }));
    } else if (!m_TapStoryData->tts_message.empty()) {
        // Free: the subtitles' button hides also when the story is gone; the page is the story's.
        TrainerCtrl::Instance()->Talk(m_TapStoryData->tts_message, m_TapStoryData->voice_name, [self, shown] {
            if (shown) shown->HideSubtitleButton();
            if (self) self->OpenPage();
        });
    } else {
        if (subtitles) subtitles->HideSubtitleButton();
        OpenPage();
    }
}

void TapStoryManager::OpenPage() {
    isClickAble = true;
    doShowFingerAll(true);
}

// Moves the items of one group to their next state and leaves the other groups as they are. The
// fingers are worked out last, since they depend on the new states.
void TapStoryManager::UpdateImageGroup(std::int32_t group_id) {
    for (const auto& item : itemScriptList) {
        if (!item || item->group_id != group_id) continue;
        item->SetIndex();
        item->SetImage(nullptr);
    }
    isClickAble = true;
    doShowFingerAll(true);
}

// Reads the items' own isClickAble, not the page's flag of the same name. A group without live
// items gives false and so counts as finished.
bool TapStoryManager::CheckGroupIdClickLeft(std::int32_t group_id) const {
    return std::any_of(itemScriptList.begin(), itemScriptList.end(), [group_id](const auto& item) {
        return item && item->group_id == group_id && item->isClickAble;
    });
}

// Takes a group off the count once none of its items can be tapped. With 2 groups the count goes
// 2, 1, 0, and the 0 ends the game. A finished group is not remembered here, so the caller must
// report it only once.
void TapStoryManager::doCheck(std::int32_t group_id) {
    if (CheckGroupIdClickLeft(group_id)) return;
    if (--clickItemLeftCount == 0) doEndGame();
}

void TapStoryManager::doEndGame() {
    // The action can hold a plain this because it runs on the page's own routine.
    Delay(kFinishDelaySeconds, [this] { OnGameFinish.Invoke(); });
}

void TapStoryManager::doShowFingerAll(bool show) {
    // Items get a finger in doSpawnItem only when show_finger is set, so without it there is
    // nothing to switch.
    if (!m_TapStoryData || !m_TapStoryData->show_finger) return;
    for (const auto& item : itemScriptList) {
        if (!item) continue;
        const TapStoryImageData* state = item->CurrentState();
        // Hiding reaches every live item, while showing is limited to those whose current state
        // takes taps and whose picture is enabled.
        item->doShowFinger(show && state && state->is_click && item->m_Image && item->m_Image->enabled());
    }
}

void TapStoryManager::SetRaycastBlock(bool block) {
    if (canvasGraphicRaycaster) canvasGraphicRaycaster->enabled(!block);
}

void TapStoryManager::Delay(float delay, std::function<void()> action) {
    // This path runs the action before Delay returns, so a caller must be ready for its effects at
    // once.
    if (delay <= 0.0f) return QuorSafetyAction::SafeInvoke(action);
    StartCoroutine(DelayRoutine(delay, std::move(action)));
}

// The action is taken by value so that the routine owns it during the wait, after Delay has
// returned.
engine::IEnumerator TapStoryManager::DelayRoutine(float delay, std::function<void()> action) {
    co_await engine::WaitForSeconds(delay);
    QuorSafetyAction::SafeInvoke(action);
}

void TapStoryManager::BackToLearningPath() { ValidateData::OpenHome(); }

} // namespace TapStory
