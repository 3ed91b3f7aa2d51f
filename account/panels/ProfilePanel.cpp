/*
 * Edits one child record through a panel of controls. Setup picks the mode and the record, Show
 * copies the record into the controls, and Save copies the controls back and sends the record off.
 * Until then the chosen avatar and date live in avatarIndex and birthDate_, so closing the panel
 * without saving leaves the record as it was. The pickers and the account deletion are reached
 * through static functions shared by all panels, and a picker's choice returns through a callback
 * bound to the panel that asked.
 */
#include "account/panels/ProfilePanel.h"

#include "account/Avatar.h"
#include "account/onboarding/DatePickerPanel.h"
#include "account/panels/PanelLayout.h"
#include "backend/localization/StringExtension.h"
#include "backend/localization/UILocalizationExtension.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/ui/UiSound.h"
#include "foundation/utility/QuorEngineEventExtensions.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/platform/Clipboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/core/PerEngine.h"

#include <array>
#include <memory>
#include <optional>

namespace newUI {

ProfilePanel* ProfilePanel::Build(engine::Transform* parent) {
    using namespace PanelLayout;
    engine::RectTransform* root = QuorUI::MakeRect("ProfilePanel", parent, {1280, 720});
    auto* panel = root->gameObject()->AddComponent<ProfilePanel>();
    panel->profile_Image = QuorUI::MakeImage("ProfileImage", root, QuorUI::At({-400, 120}, {200, 200}));
    panel->selectAvatarBtn = MakeButton("SelectAvatar", root, {200, 60}, {-400, -20});
    panel->nameInput = MakeInput("NameInput", root, {420, 70}, {100, 200});
    auto* guides = QuorUI::MakeWith<engine::ToggleGroup>("Guides", root, QuorUI::At({100, 100}, {420, 80}));
    // Both guides may be off at once, which is how LoadData leaves them for a new child.
    guides->allowSwitchOff(true);
    panel->piraToggle = MakeToggle("PiraToggle", guides->transform(), {-100, 0}, guides);
    panel->dovoToggle = MakeToggle("DovoToggle", guides->transform(), {100, 0}, guides);
    panel->ageText = QuorUI::MakeText("AgeText", root, QuorUI::At({50, 0}, {300, 60}));
    panel->editAgeBtn = MakeButton("EditAge", root, {80, 60}, {260, 0});
    panel->copyInput = QuorUI::MakeText("CopyInput", root, QuorUI::At({50, -100}, {300, 60}));
    panel->copyCode = MakeButton("CopyCode", root, {80, 60}, {260, -100});
    panel->confirmEditBtn = MakeButton("ConfirmEdit", root, {220, 70}, {200, -250});
    panel->cancelProfileEditBtn = MakeButton("CancelEdit", root, {220, 70}, {-100, -250});
    panel->deleteAccount = MakeButton("DeleteAccount", root, {220, 50}, {-450, -280});
    panel->closeBtn = MakeButton("Close", root, {80, 80}, {580, 300});
    root->gameObject()->SetActive(false);
    return panel;
}

void ProfilePanel::UseDatePicker(Onboarding::DatePickerPanel* picker) {
    // The id is held through a shared pointer because a std::function may be copied: all copies
    // must see the same last listener.
    auto listener = std::make_shared<std::optional<engine::ListenerId>>();
    showDatePicker = [panel = engine::Ref<Onboarding::DatePickerPanel>(picker),
                      listener](std::function<void(engine::DateTime)> picked) {
        if (!panel) return;
        // The listener of the previous opening goes first; otherwise a picker opened twice would
        // report one date to both callers.
        if (*listener) panel->OnSubmit.Remove(**listener);
        *listener = panel->OnSubmit.Add(std::move(picked));
        panel->Show();
    };
}

void ProfilePanel::Setup(std::shared_ptr<ChildrenProfile> profile) {
    // Read before the move on the next line empties the pointer. In Create mode info stays null
    // until LoadData makes a record.
    mode = profile ? Mode::Update : Mode::Create;
    info = std::move(profile);
}

void ProfilePanel::Show() {
    UIPanelBehaviour::Show();
    LoadData();
}

void ProfilePanel::LoadData() {
    // Setup chooses Update only when it was given a record, so info can be read here.
    if (mode == Mode::Update) {
        (info->guideTour != 0 ? dovoToggle : piraToggle)->isOn(true);
    } else {
        // A new record at each opening, so a second child does not start with the values saved for
        // the first.
        info = std::make_shared<ChildrenProfile>();
        piraToggle->isOn(false);
        dovoToggle->isOn(false);
    }
    avatarIndex = info->avatarIndex;
    // A stored 0 means no date and becomes the default DateTime, not a day in 1970. Other values
    // are UTC seconds and are turned to local time, the reverse of BirthDateSeconds.
    OnSubmitDate(info->birthdate != 0 ? engine::DateTime::FromUnixTimeSeconds(info->birthdate).ToLocalTime()
                                      : engine::DateTime());
    profile_Image->sprite(Avatar::GetSpriteIndex(avatarIndex));
    nameInput->text(info->firstname);
}

std::string ProfilePanel::GetMonth(engine::DateTime date) {
    static constexpr std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",
                                                            "May",     "June",     "July",      "August",
                                                            "September", "October", "November", "December"};
    // Month counts from 1 and the array from 0: March, month 3, reads element 2. An index outside
    // the array makes at() throw.
    return kMonths.at(static_cast<size_t>(date.Month() - 1));
}

void ProfilePanel::OnSubmitDate(engine::DateTime date) {
    BirthDate(date);
    // The English month name serves as the translation key: a date in March 2015 gives the
    // translation of "March", a space and "2015".
    ageText->text(date == engine::DateTime() ? StringExtension::Translate("Select Age")
                                             : StringExtension::Translate(GetMonth(date)) + " " +
                                                   std::to_string(date.Year()));
    UILocalizationExtension::ProcessText(ageText.get(), Localization::FontType::A);
}

void ProfilePanel::OnSelectedAvatar(int32_t index) {
    // Only the pending choice and the picture change here; the record gets the index in Save.
    avatarIndex = index;
    profile_Image->sprite(Avatar::GetSpriteIndex(index));
}

void ProfilePanel::Start() {
    // Off until a code is found: without an account, or with an empty code, the button stays off
    // and gets no listener.
    copyCode->interactable(false);
    auto account = LocalDataPlayer::UserData();
    if (account && !account->invitation_code.empty()) {
        copyInput->text(account->invitation_code);
        copyCode->interactable(true);
        copyCode->onClick().AddListener([this] {
            SoundClick("SFX_Writing");
            engine::Clipboard::systemCopyBuffer(copyInput->text());
        });
    }
    selectAvatarBtn->onClick().AddListener([this] {
        SoundClick("SFX_ClickSelect");
        QuorSafetyAction::SafeInvoke(showAvatarPicker, info ? info->avatarIndex : 0,
                                     engine::BindTo(this, [this](int32_t index) { OnSelectedAvatar(index); }));
    });
    closeBtn->onClick().AddListener([this] {
        SoundClick("SFX_ClickCancel");
        Hide();
    });
    cancelProfileEditBtn->onClick().AddListener([this] {
        SoundClick("SFX_SlideOut");
        engine::Debug::Log("Hide");
        Hide();
    });
    confirmEditBtn->onClick().AddListener([this] {
        SoundClick("SFX_ClickApply");
        Save();
    });
    editAgeBtn->onClick().AddListener([this] {
        SoundClick("SFX_Writing");
        // The picker keeps this callback after the call has returned, so it is bound to the panel
        // and does not rest on a bare `this`.
        QuorSafetyAction::SafeInvoke(showDatePicker,
                                     engine::BindTo(this, [this](engine::DateTime date) { OnSubmitDate(date); }));
    });
    deleteAccount->onClick().AddListener([this] {
        SoundClick("SFX_ClickSelect");
        QuorSafetyAction::SafeInvoke(deletionAccount);
    });
    // Makes a click handler for one sound name. It captures only the pointer, which is enough for
    // string literals because they last as long as the program.
    const auto sound = [](const char* key) {
        return [key](engine::BaseEventData&) { QuorUI::PlayNamedSound(key); };
    };
    QuorEngineEventExtensions::EventTrigger(nameInput.get(), engine::EventTriggerType::PointerClick,
                                            sound("SFX_Writing"));
    // The sound hangs on the pointer click and not on a change of value, so the toggles that
    // LoadData sets stay silent.
    for (engine::Toggle* toggle : {piraToggle.get(), dovoToggle.get()})
        QuorEngineEventExtensions::EventTrigger(toggle, engine::EventTriggerType::PointerClick,
                                                sound("SFX_ClickSelect"));
    if (nameInput->textComponent())
        UILocalizationExtension::ProcessText(nameInput->textComponent(), Localization::FontType::A);
}

int32_t ProfilePanel::BirthDateSeconds() const {
    // The default date has to be caught first: it lies in year 1, about 62 billion seconds before
    // 1970, which does not fit in 32 bits.
    if (birthDate_ == engine::DateTime()) return 0;
    // Marking the date as local makes the conversion take the zone into account: midnight at UTC+2
    // gives a value 7200 smaller than midnight UTC.
    return static_cast<int32_t>(engine::DateTime::SpecifyKind(birthDate_, engine::DateTimeKind::Local)
                                    .ToUnixTimeSeconds());
}

void ProfilePanel::Save() {
    // An empty name ends the save before the record is touched, and the panel stays open.
    if (nameInput->text().empty()) {
        engine::Debug::LogWarning("Validate Input");
        return;
    }
    // In Update mode this is the caller's own record, so other holders of the pointer see the new
    // values before the answer comes.
    info->firstname = nameInput->text();
    info->guideTour = piraToggle->isOn() ? 0 : 1;
    info->birthdate = BirthDateSeconds();
    info->avatarIndex = avatarIndex;
    VorlexNetworkManager* network = VorlexNetworkManager::Instance();
    if (!network) return;
    auto saved = engine::BindTo(this, [this](std::string) {
        // Runs when the request is answered. SelectChild listens to OnUpdateData and reloads its
        // slots from it.
        Hide();
        OnUpdateData.Invoke();
    });
    // An update is sent as the record alone; a new child also needs the id of the parent it is
    // added to.
    if (mode == Mode::Update)
        network->UpdateChild(*info, saved);
    else
        network->AddChild(LocalDataPlayer::ParentID(), *info, saved);
}

} // namespace newUI

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics profilePanelStatics(newUI::ProfilePanel::showDatePicker,
                                                                    newUI::ProfilePanel::showAvatarPicker,
                                                                    newUI::ProfilePanel::deletionAccount);

} // namespace
