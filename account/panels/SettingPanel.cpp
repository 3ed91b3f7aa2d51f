/*
 * Lays out the settings page, connects its controls to the stored settings and handles the tester
 * choices that wait for a restart. Build makes the controls, and Start sets them and attaches the
 * listeners. Sound, volume and battery changes are passed on at once, while the server kind and
 * A/B group are held in serverIndex and testId. Show reloads those two, Hide compares them with
 * the stored values, and a difference leads through AskRestart to SaveAndRestart.
 */
#include "account/panels/SettingPanel.h"

#include "account/onboarding/LanguagePanel.h"
#include "account/onboarding/PageBuild.h"
#include "account/panels/PanelLayout.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/startup/VorlexVersions.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/OptimizeSetting.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/ui/UiSound.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/QuorEngineEventExtensions.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/core/PerEngine.h"

#include <initializer_list>
#include <tuple>
#include <utility>

namespace newUI {
namespace {

using ServerAddress = VorlexNetworkManager::ServerAddress;
constexpr int32_t kDevelopment = static_cast<int32_t>(ServerAddress::Development);
constexpr int32_t kProduction = static_cast<int32_t>(ServerAddress::Production);

// A pair of toggles in one group, side by side on a row.
std::pair<engine::Toggle*, engine::Toggle*> MakePair(const std::string& name, engine::Transform* parent, float y,
                                                     bool allowSwitchOff) {
    // Toggles are placed relative to the group: the first sits 100 to its left, the second 100 to
    // its right. Sharing the group makes turning one on turn the other off, so Start can listen to
    // just one toggle of the sound pair.
    auto* group = QuorUI::MakeWith<engine::ToggleGroup>(name, parent, QuorUI::At({150, y}, {400, 80}));
    group->allowSwitchOff(allowSwitchOff);
    return {PanelLayout::MakeToggle(name + "On", group->transform(), {-100, 0}, group),
            PanelLayout::MakeToggle(name + "Off", group->transform(), {100, 0}, group)};
}

// The stored A/B group; 0 once the player record is gone (the app is quitting).
int32_t StoredTestId() {
    PlayerDataManager* players = PlayerDataManager::Instance();
    return players ? players->AbTestId() : 0;
}

} // namespace

SettingPanel* SettingPanel::Build(engine::Transform* parent) {
    using namespace PanelLayout;
    engine::RectTransform* root = QuorUI::MakeRect("SettingPanel", parent, {1280, 720});
    auto* panel = root->gameObject()->AddComponent<SettingPanel>();
    panel->backButton = MakeButton("Back", root, {80, 80}, {-580, 300});
    // std::tie fills the fields in the order MakePair returns them, so the "On" toggle comes
    // first; in the server and A/B pairs below that is Development and A.
    std::tie(panel->soundOnToggle, panel->soundOffToggle) = MakePair("Sound", root, 260, false);
    panel->bgmSlider = MakeSlider("BgmSlider", root, {150, 180});
    panel->sfxSlider = MakeSlider("SfxSlider", root, {150, 110});
    std::tie(panel->saveBatteryOnToggle, panel->saveBatteryOffToggle) = MakePair("SaveBattery", root, 30, false);
    panel->languageButton = MakeButton("Language", root, {300, 60}, {150, -50});
    panel->parentSettingButton = MakeButton("ParentSetting", root, {300, 60}, {150, -120});
    // Stored server kinds other than Development and Production leave both off.
    std::tie(panel->devToggle, panel->proToggle) = MakePair("Server", root, -200, true);
    std::tie(panel->aToggle, panel->bToggle) = MakePair("AbGroup", root, -270, true);
    panel->versionText = QuorUI::MakeText("Version", root, QuorUI::At({-480, -320}, {300, 40}));
    panel->languagePanel = Onboarding::PageBuild::MakeLanguagePanel(root);
    root->gameObject()->SetActive(false);
    return panel;
}

// States set here go in before the matching listeners are attached, so loading a stored value does
// not write it back. The sound listeners fetch the manager anew and do nothing when there is none.
void SettingPanel::Start() {
    SoundManager* sound = SoundManager::Instance();
    // Any volume above zero counts as on: a stored 0.4 selects the On toggle and stays 0.4,
    // because the listener writes 1 or 0 only on a later change.
    const bool soundOn = sound && sound->GlobalVolum() > 0.0f;
    (soundOn ? soundOnToggle : soundOffToggle)->isOn(true);
    soundOnToggle->onValueChanged.AddListener([](bool on) {
        if (SoundManager* s = SoundManager::Instance()) s->GlobalVolum(on ? 1.0f : 0.0f);
    });

    (OptimizeSetting::Instance()->SaveMode() ? saveBatteryOnToggle : saveBatteryOffToggle)->isOn(true);
    saveBatteryOnToggle->onValueChanged.AddListener([](bool on) { OptimizeSetting::Instance()->SaveMode(on); });

    if (sound) {
        bgmSlider->SetValueWithoutNotify(sound->musicVolum());
        sfxSlider->value(sound->soundVolum());
    }
    bgmSlider->onValueChanged().AddListener([](float value) {
        if (SoundManager* s = SoundManager::Instance()) s->musicVolum(value);
    });
    sfxSlider->onValueChanged().AddListener([](float value) {
        if (SoundManager* s = SoundManager::Instance()) s->soundVolum(value);
    });

    LoadAbGroup();
    // With A on, a tap on B makes the group turn A off, so this listener gets false and testId
    // becomes 1; turning A on gives 0.
    aToggle->onValueChanged.AddListener([this](bool on) { testId = on ? 0 : 1; });
    // Only switching on counts: when Production is picked, this toggle reports off, and that must
    // not touch serverIndex, whichever toggle reports first.
    devToggle->onValueChanged.AddListener([this](bool on) {
        if (on) serverIndex = kDevelopment;
    });
    proToggle->onValueChanged.AddListener([this](bool on) {
        if (on) serverIndex = kProduction;
    });

    backButton->onClick().AddListener([this] {
        SoundClick("SFX_ClickCancel");
        Hide();
    });
    languageButton->onClick().AddListener([this] {
        if (languagePanel) languagePanel->Show();
    });
    parentSettingButton->onClick().AddListener([this] {
        SoundClick("SFX_ClickSelect");
        QuorSafetyAction::SafeInvoke(showParentSetting);
    });
    // The sound hangs on the pointer click and not on the value change, so dragging a slider does
    // not play it at every step.
    for (engine::Selectable* control : std::initializer_list<engine::Selectable*>{
             soundOnToggle.get(), soundOffToggle.get(), bgmSlider.get(), sfxSlider.get(), saveBatteryOnToggle.get(),
             saveBatteryOffToggle.get()})
        QuorEngineEventExtensions::EventTrigger(control, engine::EventTriggerType::PointerClick,
                                                [](engine::BaseEventData&) { QuorUI::PlayNamedSound("SFX_ClickSelect"); });

    versionText->text(VorlexVersions::Instance()->GetVersionText());
    if (LocalDataPlayer::ActiveWexa() || LocalDataPlayer::ChangeMode()) parentSettingButton->gameObject()->SetActive(false);

    // The stored server kind decides first; the debug answer can only add the switches, since a
    // false answer changes nothing.
    ShowTesterSwitches(LocalDataPlayer::Server() != kProduction);
    VorlexVersions::Instance()->DebugMode(engine::BindTo(this, [this](bool isDebug) {
        if (isDebug) ShowTesterSwitches(true);
    }));
}

void SettingPanel::ShowTesterSwitches(bool shown) {
    for (engine::Toggle* toggle : {aToggle.get(), bToggle.get(), devToggle.get(), proToggle.get()})
        toggle->transform()->parent()->gameObject()->SetActive(shown);
}

// Setting without notice keeps aToggle's listener from turning a stored group such as 2 into 1.
// With 2, both toggles are off and testId stays 2, so Hide sees no change.
void SettingPanel::LoadAbGroup() {
    const int32_t stored = StoredTestId();
    aToggle->SetIsOnWithoutNotify(stored == 0);
    bToggle->SetIsOnWithoutNotify(stored == 1);
    testId = stored;
}

// Reloading at each opening drops choices that were cancelled before. serverIndex takes the stored
// number itself, so a kind without a toggle also compares equal in Hide.
void SettingPanel::Show() {
    const int32_t stored = LocalDataPlayer::Server();
    devToggle->SetIsOnWithoutNotify(stored == kDevelopment);
    proToggle->SetIsOnWithoutNotify(stored == kProduction);
    serverIndex = stored;
    LoadAbGroup();
    engine::Debug::Log(std::string("Server :") + (serverIndex == kDevelopment ? "Dev" : "Production"));
    UIPanelBehaviour::Show();
}

// One question covers both choices: the server is tested first, and SaveAndRestart stores a
// changed A/B group as well.
void SettingPanel::Hide() {
    if (serverIndex != LocalDataPlayer::Server())
        AskRestart("switch server pls,restart app");
    else if (testId != StoredTestId())
        AskRestart("switch Mode pls,restart app");
    else
        UIPanelBehaviour::Hide();
}

// Cancel calls the base Hide by name, since the override would find the same difference and ask
// again.
void SettingPanel::AskRestart(const char* message) {
    VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK, VorlexDialog::Txt::Cancel);
    VorlexDialog::Show(VorlexDialog::Type::System, message, VorlexDialog::ButtonType::OKCancel,
                       engine::BindTo(this, [this] { SaveAndRestart(); }),
                       engine::BindTo(this, [this] { UIPanelBehaviour::Hide(); }));
}

// Each choice is compared again because either may have changed alone; with only the A/B group
// different, the token stays.
void SettingPanel::SaveAndRestart() {
    if (serverIndex != LocalDataPlayer::Server()) {
        LocalDataPlayer::Server(serverIndex);
        VorlexNetworkManager::removeToken();
    }
    PlayerDataManager* players = PlayerDataManager::Instance();
    if (players && testId != players->AbTestId()) players->AbTestId(testId);
    LocalDataPlayer::Save();
    LocalDataPlayer::Save();
    engine::Application::Quit();
}

} // namespace newUI

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics settingPanelStatics(newUI::SettingPanel::showParentSetting);

} // namespace
