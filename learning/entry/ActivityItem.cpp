#include "learning/entry/ActivityItem.h"

#include "learning/ActivityDataManager.h"
#include "learning/ActivityManager.h"
#include "learning/download/ActivityDataDownloader.h"

#include "backend/localization/LocalizationService.h"
#include "backend/localization/StringExtension.h"
#include "backend/localization/UILocalizationExtension.h"
#include "backend/scenes/LoadingPanel.h"
#include "foundation/ui/UiSound.h"
#include "foundation/ui/VorlexDialog.h"

#include <utility>
#include <vector>

void ActivityItem::Awake() {
    if (!m_btn) return;
    engine::Ref<ActivityItem> self = this;
    m_btn->onClick().AddListener([self] {
        if (self) self->OnClickActivityItem();
    });
}

void ActivityItem::Start() {
    if (Localization::LocalizationService* service = Localization::LocalizationService::Existing())
        languageListener_ = service->OnChangeLocalization.Add([this] { OnChangeLocalization(); });
}

void ActivityItem::OnDestroy() {
    Localization::LocalizationService* service = Localization::LocalizationService::Existing();
    if (service && languageListener_) service->OnChangeLocalization.Remove(*languageListener_);
    languageListener_.reset();
}

void ActivityItem::Setup(ActivityInfo activity, std::int32_t unit, std::int32_t lesson, std::int32_t activityAt) {
    unitIndex = unit;
    lessonIndex = lesson;
    activityIndex = activityAt;
    titleKey = activity.title;
    info = std::move(activity);
    OnChangeLocalization();
}

void ActivityItem::OnChangeLocalization() {
    if (!text) return;
    text->text(StringExtension::Translate(titleKey));
    // Gives it the language's font of type A and its alignment.
    UILocalizationExtension::ProcessText(text.get(), Localization::FontType::A);
}

void ActivityItem::OnClickActivityItem() {
    QuorUI::PlayNamedSound("SFX_ClickApply");
    std::vector<VideoFile> missing;
    for (auto& link : ActivityDataManager::Instance()->GetAvaliableVideoLinks(unitIndex, lessonIndex, activityIndex))
        missing.push_back({std::move(link.uri), std::move(link.name), std::move(link.folder)});
    ActivityDataDownloader* downloader = ActivityDataDownloader::Instance();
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
    engine::Ref<ActivityItem> self = this;
    downloader->GetFilesSizeFromLink(missing, [self, missing](std::int64_t size) {
        if (LoadingPanel* loading = LoadingPanel::Instance()) loading->Hide();
        if (!self) return;
        ActivityDataDownloader::Instance()->RegisterDownload(self->unitIndex, self->lessonIndex, self->activityIndex,
                                                             missing, size);
        self->DownloadVideo();
    });
}

void ActivityItem::DownloadVideo() { QuorUI::PlayNamedSound("ClickGo"); }

void ActivityItem::ProcessActivityItem() {
    ActivityDataManager* store = ActivityDataManager::Instance();
    if (!store->isPlayableActivity(unitIndex, lessonIndex, activityIndex)) {
        VorlexDialog::Show(VorlexDialog::Type::System, StringExtension::Translate("Under Construction!"),
                           VorlexDialog::ButtonType::SubmitOnly, nullptr, nullptr);
        return;
    }
    store->SetActiveIndex(unitIndex, lessonIndex, activityIndex);
    ActivityManager::Instance()->StartActivity(false);
    QuorUI::PlayNamedSound("ClickGo");
}
