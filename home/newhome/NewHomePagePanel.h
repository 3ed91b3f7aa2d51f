#pragma once
#include "learning/HomeCellData.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
}

// The home page of the newer home layout: a fixed list of shortcut cells,
// laid out in pages like the classic home page but in list order and without
// a next-group page. The list comes from the remote configuration, or from the
// built-in list when the configuration has none.
class NewHomePagePanel : public Singleton<NewHomePagePanel> {
public:
    // Packs tempList into pages in list order (no shuffle), logs the pages,
    // shows them on the panel's layout controller and snaps to the page of
    // HomeDataCenter::LastCellIdPlayed; set by the subsystem that owns the
    // classic home page panel, whose packing this shares.
    static inline std::function<void(NewHomePagePanel&)> showPages;

    // Set in the scene.
    engine::Ref<engine::Image> mainBg;
    std::vector<std::shared_ptr<engine::Sprite>> backGrounds;
    std::vector<std::shared_ptr<engine::Sprite>> topicFrames;
    std::string tempJson;
    std::string tempJsonEng;  // the built-in shortcut cells, a JSON array of cells
    std::string tempJsonWEXA;

    std::vector<HomeCellData> tempList;
    bool isDebug = false;

    void ProcessData();
    // A random background.
    void SetupBG();
    const std::vector<std::shared_ptr<engine::Sprite>>& TopicImage() const { return topicFrames; }

protected:
    void Start() override;
};
