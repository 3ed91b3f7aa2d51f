#pragma once
#include "home/page/GroupData.h"
#include "learning/HomeCellData.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
}

class LayoutController;

// The home page of the newer home layout: a fixed list of shortcut cells,
// laid out in pages like the classic home page but in list order and without
// a next-group page. The list comes from the remote configuration, or from the
// built-in list when the configuration has none.
class NewHomePagePanel : public Singleton<NewHomePagePanel> {
public:
    // Set in the scene.
    engine::Ref<LayoutController> layoutController;
    engine::Ref<engine::Image> mainBg;
    std::vector<std::shared_ptr<engine::Sprite>> backGrounds;
    std::vector<std::shared_ptr<engine::Sprite>> topicFrames;
    std::string tempJson;
    std::string tempJsonEng;  // the built-in shortcut cells, a JSON array of cells
    std::string tempJsonWEXA;

    std::vector<HomeCellData> tempList;
    // The packed pages of tempList; none: pack them again.
    std::optional<std::vector<GroupData>> currentGroupCellData;
    bool isDebug = false;

    // Packs tempList into pages in list order, logs them, shows them and
    // snaps to the page of the cell played last.
    void ProcessData();
    // A random background.
    void SetupBG();
    const std::vector<std::shared_ptr<engine::Sprite>>& TopicImage() const { return topicFrames; }

protected:
    void Start() override;
};
