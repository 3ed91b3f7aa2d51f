/*
 * Fills one group cell and handles its clicks and picture. SetupCell copies the group into the
 * cell, and the later calls work from that copy: OnClick decides from it whether the group opens
 * and hands its id to TopicSelectPanel, and RemoveTexture takes from it the address of the picture
 * to release.
 */
#include "home/islands/TopicCellData.h"

#include "home/islands/TopicSelectPanel.h"

#include "backend/storage/DownloadFuntion.h"
#include "foundation/ui/UiSound.h"
#include "foundation/utility/ColorExtensions.h"
#include "learning/HomeDataCenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/core/PerEngine.h"

void TopicCellData::SetupRow(engine::GameObject* row, const HomeGroupData& group, std::int32_t groupIndex,
                             float percentTopic) {
    if (auto* cell = row ? row->GetComponent<TopicCellData>() : nullptr) cell->SetupCell(group, groupIndex, percentTopic);
}

void TopicCellData::SetupCell(const HomeGroupData& groupData, std::int32_t groupIndex, float percentTopic) {
    cellGroupData = groupData;
    hasGroup = true;
    m_groupIndex = groupIndex;
    if (groupData.is_quiz) {
        if (bg) bg->color(ColorExtensions::HexToColor("E6E6E6"));
        // Stored for quiz groups only; OnClick reads it only when is_quiz is set, so a value left
        // by an earlier quiz does no harm.
        m_percentTopic = percentTopic;
        if (progressTopic) {
            progressTopic->gameObject()->SetActive(true);
            // The fill runs from 0 to 1, so 60 percent becomes 0.6.
            progressTopic->fillAmount(percentTopic / 100.0f);
            engine::Color bar = ColorExtensions::HexToColor(
                percentTopic < HomeDataCenter::PERCENT_PASS_STANDARD ? "C0C0C0" : "71FD7E");
            if (percentTopic < HomeDataCenter::PERCENT_PASS_STANDARD) bar.a = 0.5f;
            progressTopic->color(bar);
        }
        if (content_txt) content_txt->text("Quiz");
    } else {
        if (bg) bg->color(engine::Color::white());
        if (content_txt) content_txt->text(groupData.title);
        if (progressTopic) progressTopic->gameObject()->SetActive(false);
    }
    // The gauge shows the group's own completion, unlike the progress bar, which shows the whole
    // topic's.
    if (setScorePercent && dicScore) setScorePercent(dicScore.get(), groupData.percentComplete);
    if (auto* button = GetComponent<engine::Button>()) {
        button->transition(engine::Selectable::Transition::None);
        // A cell can be set up again for another group; without this, one click would run OnClick
        // once per setup.
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([this] { OnClick(); });
    }
    if (!groupData.img_uri.empty()) {
        if (aspectRatio) aspectRatio->aspectMode(engine::AspectRatioFitter::AspectMode::EnvelopeParent);
        DownloadFuntion::Instance()->LoadTexture(
            groupData.img_uri, engine::BindTo(this, [this](std::shared_ptr<engine::Texture2D> texture) {
                if (!texture || !img) return;
                img->texture(texture);
                // Both sides are cast to float because integer division would cut 300 by 200 down
                // to 1 instead of 1.5.
                if (aspectRatio)
                    aspectRatio->aspectRatio(static_cast<float>(texture->width()) /
                                             static_cast<float>(texture->height()));
            }));
    }
}

void TopicCellData::OnClick() {
    if (cellGroupData.is_quiz && m_percentTopic < HomeDataCenter::PERCENT_PASS_STANDARD) {
        QuorUI::PlayNamedSound("Whoop");
        return;
    }
    QuorUI::PlayNamedSound("SFX_ClickOk");
    if (TopicSelectPanel* panel = TopicSelectPanel::Instance()) panel->OnClickGroup(cellGroupData._id);
}

void TopicCellData::RemoveTexture() {
    // Call this before SetupCell puts another group in the cell, since the address to release
    // comes from the stored group.
    if (!hasGroup || !img || cellGroupData.img_uri.empty()) return;
    DownloadFuntion::Instance()->RemoveAsset(cellGroupData.img_uri);
    img->texture(nullptr);
}

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics topicCellDataStatics(TopicCellData::setScorePercent);

} // namespace
