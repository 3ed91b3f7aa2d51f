/*
 * Runs one activity button, from showing its title and icon to fetching its videos and starting
 * it. Setup stores the activity and its three indices, which later calls use to ask the data
 * manager for missing videos and the downloader for its status. A tap then leads to DownloadVideo
 * or ProcessActivityItem, both virtual so that derived entries can change them. Progress is left
 * to a VideoProgressTracker on the same object, which reports completion through a callback.
 */
#include "learning/entry/ActivityItem.h"

#include "learning/ActivityDataManager.h"
#include "learning/ActivityManager.h"
#include "learning/download/ActivityDataDownloader.h"
#include "learning/download/VideoProgressTracker.h"

#include "backend/localization/LocalizationService.h"
#include "backend/localization/StringExtension.h"
#include "backend/localization/UILocalizationExtension.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/ui/UiSound.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

// Where the download badge sits on an entry.
constexpr float kBadgeOffsetY = 75.4f;
constexpr float kBadgeDrop = 10.0f;

} // namespace

void ActivityItem::Awake() {
    if (!m_btn) return;
    // The lambda calls the virtual method, so a derived entry's own tap handling runs without
    // another listener.
    m_btn->onClick().AddListener(this, [this] { OnClickActivityItem(); });
}

void ActivityItem::Start() {
    if (Localization::LocalizationService* service = Localization::LocalizationService::Existing())
        service->OnChangeLocalization.Add(this, [this] { OnChangeLocalization(); });
}

void ActivityItem::ShowDownloadBadge(std::function<void()> onFinish) {
    // The tracker is reused when the entry is set up again, so an object carries one at most
    // through this path.
    auto* tracker = GetComponent<VideoProgressTracker>();
    if (!tracker) tracker = gameObject()->AddComponent<VideoProgressTracker>();
    // A badge left from the activity the entry showed before is that activity's.
    if (tracker->progressObj && (tracker->unitIndex != unitIndex || tracker->lessonIndex != lessonIndex ||
                                 tracker->activityIndex != activityIndex)) {
        engine::Object::Destroy(tracker->progressObj->gameObject());
        // Setup leaves early while progressObj is set, so it must be emptied here or the new
        // activity would get no badge.
        tracker->progressObj = {};
    }
    tracker->Setup(unitIndex, lessonIndex, activityIndex, 0.0f, kBadgeOffsetY, false, 1.0f);
    if (tracker->progressObj)
        if (auto* badge = dynamic_cast<engine::RectTransform*>(tracker->progressObj->transform()))
            badge->anchoredPosition(badge->anchoredPosition() - engine::Vector2{0.0f, kBadgeDrop});
    // This replaces the callback of an earlier call, and it is stored even when Setup made no
    // badge.
    tracker->OnDownloadFinish = std::move(onFinish);
}

void ActivityItem::ShowPlayOnceDownloaded(engine::Ref<engine::Image> playImage) {
    if (playImage)
        playImage->enabled(
            ActivityDataManager::Instance()->GetAvaliableVideoLinks(unitIndex, lessonIndex, activityIndex).empty());
    ShowDownloadBadge(engine::BindTo(this, [this, playImage] {
        // The binding covers the item, not the play sign, so the sign has its own check when the
        // download ends.
        if (playImage) playImage->enabled(true);
        if (m_btn) m_btn->interactable(true);
    }));
}

void ActivityItem::LoadIcon() {
    if (info.icon.empty() || !iconImg) return;
    iconImg->color(engine::Color::white());
    // The load may finish after the image is gone, so the callback holds a Ref to the image and
    // tests it instead of using the item.
    engine::Ref<engine::Image> icon = iconImg;
    DownloadFuntion::Instance()->LoadSprite(info.icon, [icon](std::shared_ptr<engine::Sprite> sprite) {
        if (icon) icon->sprite(std::move(sprite));
    });
}

void ActivityItem::ReleaseIcon() {
    if (!iconImg || !iconImg->sprite() || !iconImg->sprite()->texture()) return;
    // The cache entry is found by the texture's name, so it has to be read before the sprite is
    // cleared. With no live cache the sprite is still cleared.
    if (DownloadFuntion::IsLive()) DownloadFuntion::Instance()->RemoveAsset(iconImg->sprite()->texture()->name());
    iconImg->sprite(nullptr);
}

void ActivityItem::Setup(ActivityInfo activity, std::int32_t unit, std::int32_t lesson, std::int32_t activityAt) {
    unitIndex = unit;
    lessonIndex = lesson;
    activityIndex = activityAt;
    // The title is copied before the move on the next line, which may leave the parameter's
    // strings empty.
    titleKey = activity.title;
    info = std::move(activity);
    // This comes last because it translates the titleKey just stored; the same method runs again
    // on each language change.
    OnChangeLocalization();
}

void ActivityItem::OnChangeLocalization() {
    if (!text) return;
    text->text(StringExtension::Translate(titleKey));
    // Gives it the language's font of type A and its alignment.
    UILocalizationExtension::ProcessText(text.get(), Localization::FontType::A);
}

// Picks one of three paths. With two videos missing, the first tap asks for their size and
// registers the download, a tap while it runs only repeats DownloadVideo, and a tap after both are
// saved starts the activity.
void ActivityItem::OnClickActivityItem() {
    QuorUI::PlayNamedSound("SFX_ClickApply");
    std::vector<VideoFile> missing;
    for (auto& link : ActivityDataManager::Instance()->GetAvaliableVideoLinks(unitIndex, lessonIndex, activityIndex))
        missing.push_back({std::move(link.uri), std::move(link.name), std::move(link.folder)});
    ActivityDataDownloader* downloader = ActivityDataDownloader::Instance();
    // The running download is checked before the list of missing files, because files still being
    // fetched may be listed as missing and would otherwise be registered a second time.
    if (downloader->GetDownloadStatus(unitIndex, lessonIndex, activityIndex) ==
        ActivityDataDownloader::DownloadStatus::Downloading) {
        DownloadVideo();
        return;
    }
    if (missing.empty()) {
        ProcessActivityItem();
        return;
    }
    QuorUI::PlayNamedSound("ClickGo");
    if (LoadingPanel* loading = LoadingPanel::Instance()) loading->Show(false, LoadingPanel::Mode::Normal);
    // The loading cover goes whether or not the item is still there.
    auto download = engine::BindTo(this, [this, missing](std::int64_t size) {
        ActivityDataDownloader::Instance()->RegisterDownload(unitIndex, lessonIndex, activityIndex, missing, size);
        DownloadVideo();
    });
    downloader->GetFilesSizeFromLink(missing, [download](std::int64_t size) {
        // The cover is hidden outside the bound callback, which is tied to this item's lifetime.
        if (LoadingPanel* loading = LoadingPanel::Instance()) loading->Hide();
        download(size);
    });
}

void ActivityItem::DownloadVideo() { QuorUI::PlayNamedSound("ClickGo"); }

void ActivityItem::ProcessActivityItem() {
    ActivityDataManager* store = ActivityDataManager::Instance();
    // An activity that is not playable leaves the active index untouched.
    if (!store->isPlayableActivity(unitIndex, lessonIndex, activityIndex)) {
        VorlexDialog::Show(VorlexDialog::Type::System, StringExtension::Translate("Under Construction!"),
                           VorlexDialog::ButtonType::SubmitOnly, nullptr, nullptr);
        return;
    }
    // StartActivity receives no indices, so the active activity must be set before it is called.
    store->SetActiveIndex(unitIndex, lessonIndex, activityIndex);
    ActivityManager::Instance()->StartActivity(false);
    QuorUI::PlayNamedSound("ClickGo");
}
