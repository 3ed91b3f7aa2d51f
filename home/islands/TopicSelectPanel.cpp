/*
 * Shows the topics page by page and passes a chosen group on. Start wires the buttons and dots,
 * then ProcessTopicsData calculates the percentages, gets the rows from CalculateGroupData and
 * gives them to the layout controller. Buttons and dots only change pageIndex and run
 * ProcessTopicsData again. The layout controller reports visible indexes back, which refreshes the
 * previous and next buttons.
 */
#include "home/islands/TopicSelectPanel.h"

#include "home/islands/HomeGroupChoice.h"
#include "home/islands/TopicImgCell.h"
#include "home/islands/TopicRecords.h"
#include "home/newhome/TopicLayoutController.h"
#include "home/scene/NavigationPanel.h"

#include "foundation/ui/UiSound.h"
#include "foundation/utility/QuorEngineEventExtensions.h"
#include "learning/HomeDataCenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

TopicSelectPanel* TopicSelectPanel::Instance() {
    if (!instance_) instance_ = engine::Object::FindObjectOfType<TopicSelectPanel>();
    return instance_.get();
}

const std::vector<HomeTopicData>& TopicSelectPanel::Topics() {
    // The result is a reference, so a missing topic list needs an empty vector that outlives the
    // call.
    static const std::vector<HomeTopicData> none;
    const auto& topics = HomeDataCenter::Instance()->TopicList();
    return topics ? *topics : none;
}

void TopicSelectPanel::Start() {
    // Subscribed before ProcessTopicsData below, so an event raised while the first rows are built
    // is not missed.
    if (TemplayoutController)
        TemplayoutController->OnIndexVisible.Add(this, [this](int index) { UpdateNextPreviousButton(index); });
    topicCount = static_cast<std::int32_t>(Topics().size());
    if (auto* button = previousObj ? previousObj->GetComponent<engine::Button>() : nullptr)
        button->onClick().AddListener([this] { PreviousIndex(); });
    if (auto* button = nextObj ? nextObj->GetComponent<engine::Button>() : nullptr)
        button->onClick().AddListener([this] { NextIndex(); });

    // Has to agree with the one-page test in CalculateGroupData; otherwise dots and buttons would
    // not match the rows.
    if (MAX_PAGE >= topicCount) {
        isOnlyOnePage = true;
    } else {
        for (std::int32_t page = 0; page < MAX_PAGE; ++page) {
            engine::GameObject* dot = engine::Object::Instantiate(pageImgObj, pageShowPanel.get());
            dot->SetActive(true);
            auto* cell = dot->GetComponent<TopicImgCell>();
            // Added even when the component is missing, so that a dot's position in the list stays
            // equal to its page number.
            ImgPagelist.emplace_back(cell);
            engine::Component* target = cell && cell->imgColor ? static_cast<engine::Component*>(cell->imgColor.get())
                                                                : dot->transform();
            QuorEngineEventExtensions::EventTrigger(target, engine::EventTriggerType::PointerClick,
                                                    [this, page](engine::BaseEventData&) {
                                                        QuorUI::PlayNamedSound("Switch");
                                                        pageIndex = std::clamp(page, 0, MAX_PAGE - 1);
                                                        ProcessTopicsData();
                                                    });
        }
    }
    ProcessTopicsData();
}

void TopicSelectPanel::OnEnable() {
    // Until ProcessTopicsData has run once there are no rows to restore.
    if (!isInit || !TemplayoutController) return;
    // Copied so that Initialize is not handed a reference to the controller's own data.
    const std::vector<TopicGroupData> shown = *TemplayoutController->Data;
    TemplayoutController->Initialize(shown);
    HomeDataCenter::Instance()->CalculatePercentComplete(-1);
    TemplayoutController->Snap(currentIndex, CalculateGroupData(Topics()));
}

void TopicSelectPanel::ProcessTopicsData() {
    // Comes before the rows are made because ToTopicGroupData copies percentComplete into them.
    HomeDataCenter::Instance()->CalculatePercentComplete(-1);
    const std::vector<TopicGroupData> rows = CalculateGroupData(Topics());
    if (TemplayoutController) TemplayoutController->Initialize(rows);
    isInit = true;
    ProcessUI();
}

std::vector<TopicGroupData> TopicSelectPanel::CalculateGroupData(const std::vector<HomeTopicData>& topics) {
    const auto n = static_cast<std::int32_t>(topics.size());
    const std::int32_t current = HomeDataCenter::Instance()->FindCurrentTopicIndex();
    if (n <= MAX_PAGE) {
        activeSubIndex = current;
        return ToTopicGroupData(topics);
    }
    // The split runs only the first time and opens the page holding the current topic; later calls
    // keep the pageIndex the user chose.
    if (tempTopicGroupData.empty()) {
        pageIndex = 0;
        activeSubIndex = -1;
        std::int32_t first = 0;
        for (std::int32_t page = 0; page < MAX_PAGE; ++page) {
            // The first n % MAX_PAGE pages take one topic more. With 12 topics the sizes are 3, 3,
            // 2, 2, 2; current topic 7 falls in page 2, which starts at 6, so activeSubIndex
            // becomes 1.
            const std::int32_t size = n / MAX_PAGE + (page < n % MAX_PAGE ? 1 : 0);
            tempTopicGroupData.emplace_back(topics.begin() + first, topics.begin() + first + size);
            if (current >= first && current < first + size) {
                pageIndex = page;
                activeSubIndex = current - first;
            }
            first += size;
        }
    }
    return ToTopicGroupData(tempTopicGroupData[static_cast<std::size_t>(pageIndex)]);
}

void TopicSelectPanel::ProcessUI() {
    for (std::size_t i = 0; i < ImgPagelist.size(); ++i)
        if (ImgPagelist[i]) ImgPagelist[i]->SetImgActive(static_cast<std::int32_t>(i) == pageIndex);
    if (!lineImg) return;
    engine::RectTransform* rect = lineImg->rectTransform();
    rect->offsetMin({rect->offsetMin().x, 50.0f});
    rect->SetSiblingIndex(1);
}

// The visible index is ignored: the buttons depend on pageIndex alone. The line goes to place 1,
// previous to 2 and next to the end.
void TopicSelectPanel::UpdateNextPreviousButton(int) {
    if (lineImg) lineImg->transform()->SetSiblingIndex(1);
    if (isOnlyOnePage) {
        if (previousObj) previousObj->SetActive(false);
        if (nextObj) nextObj->SetActive(false);
        return;
    }
    if (previousObj) {
        previousObj->SetActive(canPreviousPage());
        if (canPreviousPage()) previousObj->transform()->SetSiblingIndex(2);
    }
    if (nextObj) {
        nextObj->SetActive(canNextPage());
        if (canNextPage()) nextObj->transform()->SetAsLastSibling();
    }
}

void TopicSelectPanel::NextIndex() {
    QuorUI::PlayNamedSound("SFX_ClickSelect");
    ChangePage(pageIndex + 1);
}

void TopicSelectPanel::PreviousIndex() {
    QuorUI::PlayNamedSound("SFX_ClickSelect");
    ChangePage(pageIndex - 1);
}

void TopicSelectPanel::ChangePage(std::int32_t index) {
    // Next on the last page asks for 5 and gets 4, so pageIndex stays a valid index into the split
    // pages.
    pageIndex = std::clamp(index, 0, MAX_PAGE - 1);
    ProcessTopicsData();
}

void TopicSelectPanel::OnClickGroup(const std::string& groupId) {
    HomeGroupChoice::Choose(groupId);
    if (navigationPanel) navigationPanel->Hide();
}
