#pragma once
#include "home/newhome/TopicGroupData.h"
#include "learning/HomeCellData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Transform;
} // namespace engine

class NavigationPanel;
class TopicImgCell;
class TopicLayoutController;

// The topic picker of the navigation panel: the child's topics as rows of
// group cells. More topics than MAX_PAGE are split once over MAX_PAGE pages,
// with page dots and previous and next buttons; choosing a group makes it the
// home page's current group and closes the navigation panel.
class TopicSelectPanel : public engine::MonoBehaviour {
public:
    static constexpr std::int32_t MAX_PAGE = 5;

    // The panel of the scene, looked up on first use and kept.
    static TopicSelectPanel* Instance();

    // Set in the scene.
    std::int32_t currentIndex = 0;
    engine::Ref<NavigationPanel> navigationPanel;
    engine::Ref<TopicLayoutController> TemplayoutController;
    engine::ObjectTemplate pageImgObj;
    engine::Ref<engine::Transform> pageShowPanel;
    engine::Ref<engine::Image> lineImg;
    engine::Ref<engine::GameObject> nextObj;
    engine::Ref<engine::GameObject> previousObj;

    std::int32_t topicCount = 0;
    std::int32_t pageIndex = 0;
    std::int32_t activeSubIndex = 0;
    bool isOnlyOnePage = false;
    bool isInit = false;
    std::vector<engine::Ref<TopicImgCell>> ImgPagelist;
    std::vector<std::vector<HomeTopicData>> tempTopicGroupData;

    bool canNextPage() const { return pageIndex + 1 < MAX_PAGE; }
    bool canPreviousPage() const { return pageIndex > 0; }

    void OnClickGroup(const std::string& groupId);
    void NextIndex();
    void PreviousIndex();
    void ChangePage(std::int32_t index);
    void ProcessTopicsData();
    // The rows of the page shown (all topics when they fit on one page).
    std::vector<TopicGroupData> CalculateGroupData(const std::vector<HomeTopicData>& topics);
    void ProcessUI();
    void UpdateNextPreviousButton(int visibleIndex);

protected:
    void Start() override;
    void OnEnable() override;

private:
    static const std::vector<HomeTopicData>& Topics();

    static inline engine::Ref<TopicSelectPanel> instance_;
};
