/*
 * Fills the popup with a section's title and stars and runs its two timed shows. DisplayStar calls
 * LoadStart, which takes the active level from PlayerDataManager and leaves its place in
 * SectionIndex and _subIndex. AdvanceStar reads those two fields without loading them again, so
 * LoadStart has to come first. Movement is done by tweens that call back, and the pauses between
 * by coroutines.
 */
#include "activities/conversation/tour/MissionItemPopup.h"

#include "activities/conversation/tour/TourSound.h"
#include "seams/activities/QuestDataMapper.h"
#include "backend/storage/DownloadFuntion.h"
#include "backend/storage/PlayerDataManager.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

using EStatus = MissionItem::EStatus;

namespace {

constexpr float kSlideIn = 1.0f;
constexpr float kStayAtStart = 2.0f;
constexpr float kSlideAwayAtStart = 1.0f;
constexpr float kLightAfter = 1.0f;
constexpr float kStayAtEnd = 1.0f;
constexpr float kSlideAwayAtEnd = 2.0f;

QuestDataMapper& Mapper() { return *QuestDataMapper::Instance(); }

// The section and the index there of the highest playable position (the last one).
std::pair<std::int32_t, std::int32_t> HighestPlayable() {
    // The mapper returns the section and writes the index within it through the first argument.
    // Positions count from zero, hence the total less one.
    std::int32_t index = 0;
    const std::int32_t section = Mapper().GetCurrentQuestSectionIndex(index, Mapper().GetTotalQuest() - 1);
    return {section, index};
}

} // namespace

void MissionItem::Status(EStatus value) {
    _status = value;
    // Active and Passed look the same here: only Lock shows the first image and its parent, and
    // only Lock hides the play button. The second image is hidden for every status.
    const bool locked = value == EStatus::Lock;
    if (_statusImages[0]) {
        if (engine::Transform* parent = _statusImages[0]->transform()->parent())
            parent->gameObject()->SetActive(locked);
        _statusImages[0]->gameObject()->SetActive(locked);
    }
    if (_statusImages[1]) _statusImages[1]->gameObject()->SetActive(false);
    if (_playButton) _playButton->gameObject()->SetActive(!locked);
}

void MissionItem::SetupSubMission(const std::vector<bool>& lit, int scaleIndex) {
    if (!_tempStar || !_starParent) return;
    // Runs from the last child to the first, so removing one cannot shift those still to be
    // visited. Inactive children stay; the stars made below are activated, which is how the next
    // call finds them.
    for (int i = _starParent->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = _starParent->GetChild(i)->gameObject();
        if (child->activeSelf()) engine::Object::Destroy(child);
    }
    for (std::size_t i = 0; i < lit.size(); ++i) {
        engine::GameObject* star = engine::Object::Instantiate(_tempStar, _starParent.get());
        star->name("Star(Clone)");
        star->SetActive(true);
        if (star->transform()->childCount() > 0) star->transform()->GetChild(0)->gameObject()->SetActive(lit[i]);
        // Counting starts at 0, so a scaleIndex of -1 matches no star.
        if (static_cast<int>(i) != scaleIndex) continue;
        const engine::Vector3 scale = star->transform()->localScale();
        engine::Transform* grown = star->transform();
        // Two chained tweens make the pulse: a star of scale 1 grows to 1.3 in 0.5 s, then its
        // callback shrinks it to 1 in 0.2 s. The starting scale is captured by value, so the star
        // ends at the size it began with.
        QuorTweenEctensions::TweenTranfrom(
            grown, Quor::Ttype::Scale, EasingType::Linear, scale, scale * kPulseScale, kPulseUp, 0.0f, [grown, scale] {
                QuorTweenEctensions::TweenTranfrom(grown, Quor::Ttype::Scale, EasingType::Linear, scale * kPulseScale,
                                                   scale, kPulseDown, 0.0f, nullptr);
            });
    }
}

// An unknown section counts as 0 quests, which gives the callers an empty star list instead of an
// access outside the quest list.
std::int32_t MissionItemPopup::SectionCount(std::int32_t section) const {
    const auto& list = Mapper()._questList;
    return section >= 0 && section < static_cast<std::int32_t>(list.size())
               ? static_cast<std::int32_t>(list[static_cast<std::size_t>(section)].quests.size())
               : 0;
}

void MissionItemPopup::LoadStart() {
    // In this popup the button only carries the quest's picture, so it takes no clicks.
    if (_playButton) _playButton->interactable(false);
    const std::int32_t level = PlayerDataManager::Instance()->GetActiveLevel();
    // This call also writes _subIndex, the quest's index within the section.
    SectionIndex = Mapper().GetCurrentQuestSectionIndex(_subIndex, level);
    const std::int32_t highSection = HighestPlayable().first;
    const QuestInfoMapper* quest = Mapper().GetCurrentQuestInfo(level);
    // A finished tour ignores the active level for what it shows: the last quest's name and the
    // last section with every star lit. It returns before the icon is requested.
    if (Mapper().IsFinishQuest(PlayerDataManager::Instance()->GetMaxLevel(GameType::VorlexTour))) {
        Status(EStatus::Passed);
        const QuestInfoMapper* last = Mapper().GetCurrentQuestInfo(Mapper().GetTotalQuest() - 1);
        Title(last ? last->name : std::string());
        SetupSubMission(std::vector<bool>(static_cast<std::size_t>(SectionCount(highSection)), true), -1);
        return;
    }
    Status(SectionIndex < highSection ? EStatus::Passed : EStatus::Active);
    Title(quest ? quest->name : std::string());
    if (quest && !quest->image.empty() && _playButton) {
        engine::Image* icon = _playButton->GetComponent<engine::Image>();
        DownloadFuntion::Instance()->LoadSprite(quest->image,
                                                engine::BindTo(icon, [icon](std::shared_ptr<engine::Sprite> sprite) {
                                                    // A null sprite leaves the picture that is already
                                                    // there.
                                                    if (sprite) icon->sprite(std::move(sprite));
                                                }));
    }
    // A passed section lights all its stars. Otherwise only the quests before the current one are
    // lit: with _subIndex 2 of 5, stars 0 and 1 are lit and star 2 stays dark until AdvanceStar.
    std::vector<bool> lit(static_cast<std::size_t>(SectionCount(SectionIndex)));
    for (std::size_t i = 0; i < lit.size(); ++i)
        lit[i] = _status == EStatus::Passed || static_cast<std::int32_t>(i) < _subIndex;
    SetupSubMission(lit, -1);
}

void MissionItemPopup::Slide(float y, float seconds, std::function<void()> callback) {
    auto* rect = GetComponent<engine::RectTransform>();
    // The callback must run even when there is nothing to move, because DisplayStar and
    // AdvanceStar continue their sequence from it.
    if (!rect) {
        if (callback) callback();
        return;
    }
    const engine::Vector2 from = rect->anchoredPosition();
    QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::AnchoredPosition, EasingType::Linear, from, {from.x, y},
                                        seconds, 0.0f, std::move(callback));
}

void MissionItemPopup::DisplayStar(std::function<void()> callback) {
    LoadStart();
    // The wait below starts together with this slide, not after it. The popup arrives at 1 s,
    // rests until 2 s, and is away at 3 s, when the callback runs.
    Slide(kShownY, kSlideIn, engine::BindTo(this, [this] { TourSound::Play(_missionPopdown); }));
    // The popup and the callback are parameters, not captures: a coroutine copies its parameters
    // into its frame, while captures would die with the temporary lambda at the first suspension.
    StartCoroutine([](MissionItemPopup* popup, std::function<void()> done) -> engine::IEnumerator {
        co_await engine::WaitForSeconds(kStayAtStart);
        popup->Slide(kHiddenY, kSlideAwayAtStart, std::move(done));
    }(this, std::move(callback)));
}

void MissionItemPopup::AdvanceStar(std::function<void()> callback) {
    // Here the coroutine starts only once the slide has ended. The stars change 2 s after the
    // call, the popup leaves at 3 s and is gone at 5 s.
    Slide(kShownY, kSlideIn, engine::BindTo(this, [this, callback] {
              StartCoroutine([](MissionItemPopup* popup, std::function<void()> done) -> engine::IEnumerator {
                  co_await engine::WaitForSeconds(kLightAfter);
                  const std::int32_t count = popup->SectionCount(popup->SectionIndex);
                  std::vector<bool> lit(static_cast<std::size_t>(count), true);
                  // Stars stay partly dark only in the highest section and before its last quest.
                  // With 4 quests there, _subIndex 1 lights stars 0 and 1, while _subIndex 3
                  // lights all and marks the section passed. Earlier sections are lit in full.
                  if (popup->_subIndex + 1 < count && HighestPlayable().first == popup->SectionIndex) {
                      for (std::size_t i = 0; i < lit.size(); ++i)
                          lit[i] = static_cast<std::int32_t>(i) <= popup->_subIndex;
                      TourSound::Play(popup->_blinkingClip);
                  } else {
                      popup->Status(EStatus::Passed);
                  }
                  popup->SetupSubMission(lit, popup->_subIndex);
                  // The quest lookup takes a position over the whole tour, so section and index
                  // are first turned back into one.
                  const QuestInfoMapper* quest =
                      Mapper().GetCurrentQuestInfo(Mapper().GetProgressIndex(popup->SectionIndex, popup->_subIndex));
                  popup->Title(quest ? quest->name : std::string());
                  // The callback comes before the last pause, so the caller goes on while the
                  // popup is still in view.
                  if (done) done();
                  co_await engine::WaitForSeconds(kStayAtEnd);
                  popup->Slide(kHiddenY, kSlideAwayAtEnd, nullptr);
              }(this, callback));
          }));
}
