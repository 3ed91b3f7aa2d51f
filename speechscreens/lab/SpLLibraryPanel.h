#pragma once
#include "speechscreens/lab/SpLLibraryGridController.h"

#include "seams/dictionary/SpeechLabTag.h"

#include "foundation/ui/UIPanelBehaviour.h"

#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace SpeechLabAddOn {

// The library of word tags inside the speech lab: its tags are asked for once
// while it lives (again after a failed request), the hidden ones left out.
class SpLLibraryPanel : public UIPanelBehaviour {
public:
    engine::Ref<SpLLibraryGridController> gridController; // set in the template
    bool isInit = false;
    std::shared_ptr<std::vector<SpeechLab_Tag>> tagDataList = std::make_shared<std::vector<SpeechLab_Tag>>();

    void Show() override;
    void InitSpeechLabTag();

private:
    bool requesting_ = false;
};

} // namespace SpeechLabAddOn
