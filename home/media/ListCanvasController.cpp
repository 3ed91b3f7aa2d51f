/*
 * Runs the media library scene along one of two paths, chosen by isRedirect_. A redirect fetches
 * one video and plays it; otherwise the category's videos are fetched, cached in mediaData and
 * built into rows. A tap on a row's description button moves the single bubble below that row,
 * with IsShow and selectInfo recording what is open. The grid path also pairs a start and an end
 * analytics event through playing_, closed when the video canvas calls back.
 */
#include "home/media/ListCanvasController.h"
#include "home/media/FrameComponent.h"

#include "learning/HomeDataCenter.h"
#include "learning/rewards/HomeButton.h"
#include "learning/video/MediaDataManager.h"
#include "learning/video/VideoCanvasController.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/net/ValidateData.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/UiSound.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/Tween.h"
#include "seams/school/WexaAnalytics.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Vector2.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kSingAlong = "sing_along";

void ShowLoadingOverlay() {
    if (LoadingPanel* loading = LoadingPanel::Instance()) loading->Show(false, LoadingPanel::Mode::Normal);
}

void HideLoadingOverlay() {
    if (LoadingPanel* loading = LoadingPanel::Instance()) loading->Hide();
}

void HideSceneLoading() {
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->Hide();
}

} // namespace

void ListCanvasController::Awake() {
    // The video canvas tells the library when its player closes.
    VideoCanvasController::closeLibraryVideo = []() -> std::optional<bool> {
        // Without a live library the canvas gets no value; otherwise it learns whether the video
        // came from a redirect.
        if (!IsLive()) return std::nullopt;
        ListCanvasController* library = Instance();
        library->CloseVideoFinish();
        return library->IsRedirect();
    };
}

// The hook is static and would outlive this scene's controller if it were left set.
void ListCanvasController::OnDestroy() { VideoCanvasController::closeLibraryVideo = nullptr; }

void ListCanvasController::Start() {
    isRedirect_ = HomeDataCenter::Instance()->IsRedirect();
    UniversalBack::Instance()->ShowButton([] {
        QuorUI::PlayNamedSound("SFX_ClickSelect");
        if (LoadingSceneManager* loading = LoadingSceneManager::Instance())
            loading->LoadScene(SceneName::newLearningPath);
    });
    // This is the bubble's video: selectInfo is read at the click, so it is the one
    // ShowDescription stored last.
    if (playButton) playButton->onClick().AddListener([this] { PlayVideoFromUri(selectInfo); });
    Process();
}

void ListCanvasController::Process() {
    // This path never loads a category, so categoryInfo stays empty.
    if (isRedirect_) {
        PlayRedirectCell();
        return;
    }
    MediaDataManager::Instance()->LoadData(engine::BindTo(this, [this] {
        categoryInfo = MediaDataManager::Instance()->GetData();
        CloneMediaItem();
        HideSceneLoading();
    }));
}

void ListCanvasController::PlayRedirectCell() {
    const HomeCellData* cell = HomeDataCenter::Instance()->GetActiveCellData();
    const std::optional<HPgGame> game = cell ? cell->MapData<HPgGame>() : std::nullopt;
    if (!game) {
        engine::Debug::LogError("ListCanvasController: the active home cell carries no playground game");
        return;
    }
    if (game->game_id.empty() || !ValidateData::ValidateGame_Type_And_ID("VIDEO", game->game_id)) return;
    VorlexNetworkManager::Instance()->GetGameDataById(
        "VIDEO", game->game_id, engine::BindTo(this, [this](const std::string& text) {
            auto info = engine::JsonUtility::FromJson<MediaInfo>(text);
            if (!info) {
                engine::Debug::LogError("ListCanvasController: " + info.error());
                return;
            }
            HideSceneLoading();
            HomeButton::Instance()->Show();
            PlayVideoFromUri(*info);
        }));
}

// Works in two passes. When the category is not cached it requests the videos and returns; the
// answer is stored and the method runs again, this time building the rows. Failed parsing stores
// nothing and ends there.
void ListCanvasController::CloneMediaItem() {
    if (!categoryInfo || !content) return;
    const std::string category = categoryInfo->category_id;
    const auto videos = mediaData.find(category);
    if (videos == mediaData.end()) {
        ShowLoadingOverlay();
        if (!ValidateData::ValidateGame_Type_And_ID("MEDIA", category)) {
            HideLoadingOverlay();
            return;
        }
        // The loading overlay goes whether or not the list is still there.
        auto show = engine::BindTo(this, [this, category](const std::string& text) {
            auto answer = engine::JsonUtility::FromJson<MediaCategoryVideos>(text);
            if (!answer) {
                engine::Debug::LogError("ListCanvasController: " + answer.error());
                return;
            }
            // Stored even when the list is empty, so the second pass finds the key and does not
            // request again.
            mediaData.insert_or_assign(category, std::move(answer->videos));
            CloneMediaItem();
        });
        VorlexNetworkManager::Instance()->GetGameDataById("MEDIA", category, [show](const std::string& text) {
            // Hidden first, because show runs CloneMediaItem, which may put the overlay up again
            // for a request of its own.
            HideLoadingOverlay();
            show(text);
        });
        return;
    }
    for (const auto& row : subContentList)
        if (row) engine::Object::Destroy(row.get());
    subContentList.clear();
    engine::GameObject* row = nullptr;
    std::int32_t count = 0;
    for (const MediaInfo& video : videos->second) {
        // Starts a row at every third video: 7 videos open rows at counts 0, 3 and 6, holding 3, 3
        // and 1.
        if (count % kFramesPerRow == 0 || !row) {
            row = engine::Object::Instantiate(frameLayout, content.get());
            row->SetActive(true);
            subContentList.emplace_back(row);
        }
        engine::GameObject* item = engine::Object::Instantiate(frame, row->transform());
        item->SetActive(true);
        if (auto* component = item->GetComponent<FrameComponent>()) component->SetUp(video);
        ++count;
    }
    // New rows are added behind the bubble. Moving it to the end makes each row's place under
    // content match its RowIndex, which ShowDescription relies on.
    if (descriptionBubble) descriptionBubble->transform()->SetAsLastSibling();
}

std::int32_t ListCanvasController::RowIndex(const engine::GameObject* row) const {
    const auto found = std::find_if(subContentList.begin(), subContentList.end(),
                                    [row](const engine::Ref<engine::GameObject>& built) { return built.get() == row; });
    return found == subContentList.end() ? -1 : static_cast<std::int32_t>(found - subContentList.begin());
}

void ListCanvasController::ShowDescription(std::int32_t rowIndex, MediaInfo info, std::shared_ptr<engine::Sprite> cover,
                                           std::function<void()> callback) {
    if (IsShow) {
        HideDescription(engine::BindTo(this, [this, rowIndex, info = std::move(info), cover = std::move(cover),
                                              callback = std::move(callback)]() mutable {
            // HideDescription has cleared IsShow by now, so this call takes the opening path. The
            // same id means the user tapped the open video again, and the bubble just stays
            // closed.
            if (selectInfo._id != info._id)
                ShowDescription(rowIndex, std::move(info), std::move(cover), std::move(callback));
        }));
        return;
    }
    QuorUI::PlayNamedSound("Select");
    IsShow = true;
    if (descriptionImage) descriptionImage->sprite(cover);
    if (descriptionTitle) descriptionTitle->text(info.title);
    if (descriptionText) descriptionText->text(info.description);
    selectInfo = std::move(info);
    if (!descriptionBubble) return;
    descriptionBubble->gameObject()->SetActive(true);
    // The bubble is last among the children here, so the rows above it count from 0 and row 0 puts
    // it at 1. Were it still above the row, this would be one place too far.
    descriptionBubble->transform()->SetSiblingIndex(rowIndex + 1);
    TweenBubble(true, [callback = std::move(callback)] {
        engine::Debug::Log(">>>TweenSuccess");
        QuorSafetyAction::SafeInvoke(callback);
    });
}

void ListCanvasController::HideDescription(std::function<void()> callback) {
    // The bubble stays active until the tween ends, so that the closing can be seen.
    TweenBubble(false, engine::BindTo(this, [this, callback = std::move(callback)] {
                    if (descriptionBubble) {
                        descriptionBubble->transform()->SetAsLastSibling();
                        descriptionBubble->gameObject()->SetActive(false);
                    }
                    // Has to come before the callback, which may open the bubble for another
                    // video; with IsShow still true that would start another close.
                    IsShow = false;
                    QuorSafetyAction::SafeInvoke(callback);
                }));
}

void ListCanvasController::TweenBubble(bool open, std::function<void()> done) {
    engine::Ref<engine::Image> bubble = descriptionBubble;
    auto* rect = bubble ? dynamic_cast<engine::RectTransform*>(bubble->transform()) : nullptr;
    if (!rect) {
        // With nothing to animate, done still runs, at once, so that HideDescription resets
        // IsShow.
        QuorSafetyAction::SafeInvoke(done);
        return;
    }
    // The width is the one the layout gives the bubble when the tween starts.
    const engine::Vector2 full{rect->sizeDelta().x, kBubbleHeight};
    const engine::Vector2 from = open ? engine::Vector2{} : full;
    const engine::Vector2 to = open ? full : engine::Vector2{};
    Quor::Tween::Float(
        [bubble, from, to](float t) {
            // Checked on each step, since the bubble may be destroyed while the tween runs.
            if (auto* target = bubble ? dynamic_cast<engine::RectTransform*>(bubble->transform()) : nullptr)
                target->sizeDelta(engine::Vector2::Lerp(from, to, t));
        },
        0.0f, 1.0f, tweenTime, 0.0f, open ? EasingType::EaseOutQuart : EasingType::EaseInQuart, std::move(done));
}

float ListCanvasController::ScrollTarget(std::int32_t row, std::int32_t childCount) {
    // A single row and the bubble leave nothing to scroll: stay at the top.
    if (childCount <= 2) return 1.0f;
    // Position 1 is the top and 0 the bottom. Leaving out the bubble and counting from 0, the last
    // row is childCount - 2, which gives 0.
    float target = 1.0f - static_cast<float>(row) / static_cast<float>(childCount - 2);
    // Rows in the lower half go a little further down. With 5 children, row 1 stays at 0.667,
    // while row 2 drops from 0.333 to 0.133 and row 3 from 0 to -0.2, which the next line raises
    // to 0.
    if (target < 0.5f) target -= 1.0f / static_cast<float>(childCount);
    return std::max(target, 0.0f);
}

void ListCanvasController::SetScrollRectView(std::int32_t row) {
    if (!content || !scrollRect) return;
    const float target = ScrollTarget(row, content->childCount());
    engine::Debug::Log("NORMALIZED: " + std::to_string(row) + ": " + engine::ToString(target));
    engine::Ref<engine::ScrollRect> scroll = scrollRect;
    Quor::Tween::Float(
        [scroll, target](float t) {
            if (!scroll) return;
            // Read afresh on each step, so the scroll continues from wherever the view is now; at
            // t = 1 it lands on the target.
            const float current = scroll->verticalNormalizedPosition();
            scroll->verticalNormalizedPosition(current + t * (target - current));
        },
        0.0f, 1.0f, tweenTime, 0.0f, EasingType::EaseInQuart, nullptr);
}

void ListCanvasController::PlayVideoFromUri(const MediaInfo& info) {
    if (!videoCtrl) return;
    // A redirected video sends no freeplay events and leaves playing_ empty, so closing it sends
    // none either.
    if (!isRedirect_) {
        const std::string category = categoryInfo ? categoryInfo->category : std::string();
        AnalyticsManager::Instance()->StartFreeplayVideo(category, info.title);
        QuorSafetyAction::SafeInvoke(WEXA::WexaAnalytics::TrackStartActivity, std::string(kSingAlong), info.title);
        QuorUI::PlayNamedSound("SFX_ClickOk");
        playing_ = info;
    }
    videoCtrl->SelectLinkVideo(info.video_uri);
}

void ListCanvasController::CloseVideoFinish() {
    if (isRedirect_ || !playing_) return;
    const std::string category = categoryInfo ? categoryInfo->category : std::string();
    // Only this event needs the user data; the activity end below is sent without it.
    if (std::shared_ptr<UserData> user = LocalDataPlayer::UserData())
        AnalyticsManager::Instance()->EndFreeplayVideo(*user, category, playing_->title);
    QuorSafetyAction::SafeInvoke(WEXA::WexaAnalytics::TrackEndActivity, std::string(kSingAlong));
    // Cleared so that a second close does not send the end events again.
    playing_.reset();
}
