/*
 * Prepares the subtitle-language page and turns a toggle being switched on into one report
 * followed by closing the page. A toggle's index, the number reported and the SubTitleStage value
 * are one and the same, so the order of the toggles must follow the enum.
 */
#include "learning/video/SubTitleMenuDisplay.h"

#include "backend/localization/LocalizationService.h"
#include "foundation/utility/QuorFunction.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstddef>
#include <utility>

namespace SubTitle {

void MenuDisplay::Show() { gameObject()->SetActive(true); }

void MenuDisplay::Hide() { gameObject()->SetActive(false); }

void MenuDisplay::Start() {
    auto* backdrop = QuorFunction::GetComponentExtensions<engine::Button>(gameObject(), true);
    backdrop->onClick().AddListener(this, [this] { Hide(); });
}

void MenuDisplay::Setup(SubTitleStage stage, std::function<void(std::int32_t)> onValueChanged) {
    constexpr std::size_t kOther = static_cast<std::size_t>(SubTitleStage::Other);
    if (toggles.size() > kOther && toggles[kOther])
        if (auto* label = toggles[kOther]->GetComponentInChildren<engine::Text>(true))
            label->text(Localization::LocalizationService::Localization());
    const auto current = static_cast<std::size_t>(stage);
    // Switched on before the listeners below are added, so this call's own listener does not
    // report the preselected setting as a choice.
    if (current < toggles.size() && toggles[current]) toggles[current]->isOn(true);
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        if (!toggles[i]) continue;
        toggles[i]->onValueChanged.AddListener(this, [this, i, onValueChanged](bool on) {
            // Switching a toggle off arrives here too; without this test, moving from toggle 1 to
            // toggle 2 could report both.
            if (!on) return;
            QuorSafetyAction::SafeInvoke(onValueChanged, static_cast<std::int32_t>(i));
            Hide();
        });
    }
}

} // namespace SubTitle
