#pragma once
#include "foundation/ui/UIPanelBehaviour.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Button;
}

// The slide-up panel with which a parent, past the parent gate, shares an
// invitation link carrying the account's invitation code through the system
// share sheet.
class SharePopup : public UIPanelBehaviour {
public:
    struct Invitation {
        std::string title, text, url;
    };

    using UIPanelBehaviour::Hide;
    // Slides in and reports the opening to analytics.
    void Show() override;
    // Plays "SFX_ClickCancel", then slides out.
    void Hide() override;

    // The translated title, the message with every placeholder replaced by
    // the stored account's invitation code, and the link "<base>?invite=<code>".
    Invitation Compose() const;
    // Opens the parent gate, then on success the share sheet.
    void OnShare();

    engine::Ref<engine::Button> btn, close;
    std::string shareKey = "share_message";
    std::string shareUrlKey = "share_url";
    std::string shareTitleKey = "share_title";
    std::string shareCodeKey = "[invitation_code]";

protected:
    void Start() override;
};
