#pragma once
#include "backend/startup/VorlexVersions.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Text;
class Transform;
} // namespace engine

namespace newUI {

// The terms-and-privacy acceptance panel: says whether the terms are new or
// updated, opens the terms and the privacy policy behind the parent gate and
// records the acceptance, which closes it for good.
class TermAndPrivacyPanel : public engine::MonoBehaviour {
public:
    // The panel's layout under parent. Sizes suit a landscape phone screen.
    static TermAndPrivacyPanel* Build(engine::Transform* parent);

    // Fills the panel for the policy state and wires its buttons; callback
    // runs after the acceptance.
    void TermInit(VorlexVersions::UserType userType, std::function<void()> callback);

    // Localisation keys.
    std::string term = "Term Condition";
    std::string privacy = "Privacy Policy";
    std::string updateTerms = "updateTerms";
    std::string newTerms = "newTerms";

    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Text> termText;
    engine::Ref<engine::Text> privacyText;
    engine::Ref<engine::Button> termBtn;
    engine::Ref<engine::Button> privacyBtn;
    engine::Ref<engine::Button> acceptBtn;

private:
    // Sends the current policy version as the accepted one and destroys the panel.
    void AcceptAndClose();
};

} // namespace newUI
