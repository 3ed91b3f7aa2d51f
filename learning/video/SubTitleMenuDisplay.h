#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace SubTitle {

// The subtitle-language page: one toggle per subtitle setting, in the
// setting's order (off, English, the interface language). The page the
// stories subsystem makes of it later takes the same calls.
class MenuDisplay : public engine::MonoBehaviour {
public:
    // Set in the scene.
    std::vector<engine::Ref<engine::Toggle>> toggles;
    engine::Ref<engine::Text> otherLabel; // the label of the interface-language toggle

    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }

    // The toggle of `current` is on; the interface-language toggle shows
    // `otherName`; turning toggle i on closes the page and reports i.
    void Setup(std::int32_t current, const std::string& otherName, std::function<void(std::int32_t)> callback) {
        if (otherLabel) otherLabel->text(otherName);
        chosen_ = std::move(callback);
        for (std::size_t i = 0; i < toggles.size(); ++i) {
            engine::Toggle* toggle = toggles[i].get();
            if (!toggle) continue;
            toggle->SetIsOnWithoutNotify(static_cast<std::int32_t>(i) == current);
            toggle->onValueChanged.RemoveAllListeners();
            toggle->onValueChanged.AddListener(this, [this, i](bool on) {
                if (!on) return;
                Hide();
                if (chosen_) chosen_(static_cast<std::int32_t>(i));
            });
        }
    }

private:
    std::function<void(std::int32_t)> chosen_;
};

} // namespace SubTitle
