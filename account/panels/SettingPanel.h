#pragma once
#include "foundation/ui/UIPanelBehaviour.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>

namespace engine {
class Button;
class Slider;
class Text;
class Toggle;
class Transform;
} // namespace engine

namespace Onboarding {
class LanguagePanel;
}

namespace newUI {

// The settings page: sound on or off, music and effect volumes, battery
// saving, the interface language, the parent settings, and two switches for
// testers (server kind and A/B group) that wait for a restart of the app.
// The tester switches are shown only in test builds: app versions the
// version record runs in test mode, or devices on a non-production server.
class SettingPanel : public UIPanelBehaviour {
public:
    // The panel's layout under parent (inactive). Sizes suit a landscape
    // phone screen; both pairs of tester switches may be all off (server
    // kinds other than Development and Production).
    static SettingPanel* Build(engine::Transform* parent);

    // Opens the parent settings. Set by the subsystem that owns them; unset, nothing opens.
    static inline std::function<void()> showParentSetting;

    // Loads the stored tester choices into their switches and slides in.
    void Show() override;
    // Asks for a restart first when a tester switch was changed.
    void Hide() override;
    using UIPanelBehaviour::Hide;
    // Stores the changed tester choices and quits. A new server kind drops
    // the stored session, so one server's credentials never reach another.
    void SaveAndRestart();

    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> languageButton;
    engine::Ref<engine::Toggle> soundOnToggle;
    engine::Ref<engine::Toggle> soundOffToggle;
    engine::Ref<engine::Slider> bgmSlider;
    engine::Ref<engine::Slider> sfxSlider;
    engine::Ref<engine::Toggle> saveBatteryOnToggle;
    engine::Ref<engine::Toggle> saveBatteryOffToggle;
    engine::Ref<engine::Button> parentSettingButton;
    engine::Ref<engine::Toggle> aToggle;
    engine::Ref<engine::Toggle> bToggle;
    engine::Ref<engine::Toggle> devToggle;
    engine::Ref<engine::Toggle> proToggle;
    engine::Ref<engine::Text> versionText;
    engine::Ref<Onboarding::LanguagePanel> languagePanel;

    // The server kind and the A/B group chosen in the panel.
    int32_t serverIndex = 0;
    int32_t testId = 0;

protected:
    void Start() override;

private:
    void ShowTesterSwitches(bool shown);
    void LoadAbGroup();
    // The restart question; OK stores and quits, Cancel only closes.
    void AskRestart(const char* message);
};

} // namespace newUI
