#pragma once
#include "learning/video/SubTitleStage.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace SubTitle {

// The subtitle-language page: one toggle per subtitle setting, indexed by the
// setting (off, English, the interface language). A tap on the page outside
// the toggles closes it.
class MenuDisplay : public engine::MonoBehaviour {
public:
    // Set in the scene, in the order of SubTitleStage.
    std::vector<engine::Ref<engine::Toggle>> toggles;

    virtual void Show();
    virtual void Hide();

    // The interface-language toggle is labelled with that language's name and
    // the toggle of `stage` is switched on; from then on switching toggle i on
    // reports i and closes the page. Every call adds one more report to each
    // toggle.
    void Setup(SubTitleStage stage, std::function<void(std::int32_t)> onValueChanged);

protected:
    void Start() override;
};

} // namespace SubTitle
