/*
 * Shows a parent's children in a fixed row of slots where one can be chosen, edited, added or
 * removed. GetChildren is the hub: it runs when the screen opens and after a profile is saved or a
 * child deleted, and refills the slots from the server's list. A filled slot raises OnClick with
 * its child as JSON; OnConfirmChild then asks for that child's token, and its arrival runs the
 * callback given to Show. The edit mode is kept in SelectChild and pushed out to the slots, which
 * also read it when they are refilled.
 */
#include "account/panels/SelectChild.h"

#include "account/Avatar.h"
#include "account/panels/PanelLayout.h"
#include "account/panels/ProfilePanel.h"
#include "backend/localization/LocalizationService.h"
#include "backend/localization/StringExtension.h"
#include "backend/localization/UILocalizationExtension.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Tutorial.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/ui/UiSound.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "learning/ActivityDataManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Account {
namespace {

using Localization::LocalizationService;

// A slot: the picture, the empty-slot picture over it, the name below, the
// edit and remove buttons in its top corner.
ChildHandle* BuildSlot(engine::Transform* parent, int index, SelectChild* picker) {
    using namespace PanelLayout;
    // Slots stand 250 apart: index 0 at -375, 1 at -125 and 3 at 375, which centres a row of four
    // on the parent.
    engine::Button* slot = MakeButton("Child" + std::to_string(index), parent, {220, 300},
                                      {-375.0f + 250.0f * static_cast<float>(index), 20});
    auto* handle = slot->gameObject()->AddComponent<ChildHandle>();
    handle->myButton = slot;
    handle->profileImg = QuorUI::MakeImage("ProfileImage", slot->transform(), QuorUI::At({0, 30}, {180, 180}));
    handle->defaultImage =
        QuorUI::MakeImage("DefaultImage", slot->transform(), QuorUI::At({0, 30}, {180, 180}))->gameObject();
    handle->childName = QuorUI::MakeText("ChildName", slot->transform(), QuorUI::At({0, -110}, {210, 50}));
    // Both buttons take the same spot, which works because ChangeEditMode shows at most one of
    // them.
    handle->settingBtn = MakeButton("Setting", slot->transform(), {60, 60}, {90, 130});
    handle->removeBtn = MakeButton("Remove", slot->transform(), {60, 60}, {90, 130});
    handle->SelectChild = picker;
    return handle;
}

// The step tutorial that points at the first slot of a parent without children.
Tutorial* BuildTutorial(engine::Transform* parent, ChildHandle* firstSlot) {
    using namespace PanelLayout;
    engine::RectTransform* root = QuorUI::MakeRect("TutorialCreateChild", parent, {1280, 720});
    auto* tutorial = root->gameObject()->AddComponent<Tutorial>();
    QuorUI::MakeWith<engine::Image>("Shade", root, {1280, 720})->color({0, 0, 0, 0.5f});
    engine::RectTransform* step = QuorUI::MakeRect("Step0", root, {1280, 720});
    tutorial->steps.emplace_back(step->gameObject()->AddComponent<TutorialStep>());
    step->gameObject()->SetActive(false);
    // Fills the whole 1280 by 720 area, so a tap nearly anywhere moves on. Close is made after it
    // and so lies on top.
    tutorial->nextStepBtn = MakeButton("Next", root, {1280, 720}, {0, 0});
    tutorial->closeBtn = MakeButton("Close", root, {80, 80}, {580, 300});
    // Ties the slot to step 0, the one step built above.
    firstSlot->gameObject()->AddComponent<TutorialTag>()->stepIndexs = {0};
    root->gameObject()->SetActive(false);
    return tutorial;
}

engine::GameObject* BuildSelectChild() {
    using namespace PanelLayout;
    // The cast is unchecked and relies on a canvas object having a RectTransform as its transform.
    auto* root = static_cast<engine::RectTransform*>(QuorUI::MakeCanvas("SelectChild", {1280, 720}, 20)->transform());
    auto* picker = root->gameObject()->AddComponent<SelectChild>();
    QuorUI::MakeWith<engine::Image>("Background", root, {1280, 720});
    engine::RectTransform* slots = QuorUI::MakeRect("Slots", root, {1100, 320});
    for (int i = 0; i < SelectChild::kSlots; ++i) picker->childHandles.emplace_back(BuildSlot(slots, i, picker));
    engine::Button* mode = MakeTextButton("ModeButton", root, {260, 60}, {480, -300});
    // Button and label share an object: the text is found from the button here, and the button
    // from the text in SelectChild::Start.
    picker->modeText = mode->GetComponent<engine::Text>();
    picker->modeSymbol = QuorUI::MakeImage("ModeSymbol", mode->transform(), QuorUI::At({-150, 0}, {50, 50}));
    // Must follow the loop, since front() is valid only once the slots have been added.
    picker->tutorialCreateChild = BuildTutorial(root, picker->childHandles.front().get());
    picker->profilePanel = newUI::ProfilePanel::Build(root);
    return root->gameObject();
}

} // namespace

// ---- ChildHandle ----

void ChildHandle::Start() {
    // The name of an empty slot is a translated word, so it has to be written again when the
    // language changes.
    if (LocalizationService* service = LocalizationService::Existing())
        service->OnChangeLocalization.Add(this, [this] { SetText(); });
    myButton->onClick().AddListener([this] {
        QuorUI::PlayNamedSound("Click");
        // An empty slot opens the panel without a profile, which puts it in Create mode. The
        // return keeps it from the dereference of info below.
        if (isDefault()) {
            if (SelectChild) SelectChild->ShowProfile(nullptr);
            return;
        }
        OnClick.Invoke(engine::JsonUtility::ToJson(*info));
    });
    settingBtn->onClick().AddListener([this] {
        QuorUI::PlayNamedSound("Click");
        // Hands over the slot's own record, not a copy, so a save in the panel writes to this same
        // object.
        if (SelectChild) SelectChild->ShowProfile(info);
    });
    removeBtn->onClick().AddListener([this] {
        QuorUI::PlayNamedSound("Click");
        ConfirmDelete();
    });
}

void ChildHandle::ConfirmDelete() {
    if (!info) return;
    // Picker and id are copied now because the dialog is answered later, when a reload may have
    // put another child, or none, in this slot.
    engine::Ref<Account::SelectChild> picker = SelectChild;
    const std::string id = info->_id;
    VorlexDialog::Show(VorlexDialog::Type::System, StringExtension::Translate("message_ConfirmDeleteChild"),
                       VorlexDialog::ButtonType::OKCancel,
                       [picker, id] {
                           VorlexNetworkManager* network = VorlexNetworkManager::Instance();
                           if (!network) return;
                           Account::SelectChild* owner = picker.get();
                           // The slot does not clear itself: the reload after the deletion moves
                           // the remaining children up.
                           network->DeleteChild(id,
                                                engine::BindTo(owner, [owner](std::string) { owner->GetChildren(); }));
                       },
                       nullptr);
}

void ChildHandle::Setup(std::shared_ptr<ChildrenProfile> childInfo) {
    info = std::move(childInfo);
    // A null child clears the picture, so nothing of the slot's former child shows through.
    profileImg->sprite(info ? Account::SelectChild::GetSprite(info->avatarIndex) : nullptr);
    SetText();
    // A reload can turn an empty slot into a filled one or the reverse, so the corner buttons are
    // worked out again from the picker's current mode. This needs info to be set already.
    ChangeEditMode(SelectChild && SelectChild->isEditMode);
    defaultImage->SetActive(isDefault());
}

void ChildHandle::SetText() {
    childName->text(info ? info->firstname + " " + info->lastname : StringExtension::Translate("Student"));
    UILocalizationExtension::ProcessText(childName.get(), Localization::FontType::A);
}

// A filled slot shows the remove button in edit mode and the settings button outside it; an empty
// slot shows neither.
void ChildHandle::ChangeEditMode(bool isEditMode) {
    removeBtn->gameObject()->SetActive(!isDefault() && isEditMode);
    settingBtn->gameObject()->SetActive(!isDefault() && !isEditMode);
}

// ---- SelectChild ----

engine::ObjectTemplate SelectChild::Template() {
    static constexpr const char* kName = "Prefabs/SelectChild";
    // The name is the key under which the layout is found again, so no other template may use it.
    return engine::ObjectTemplate::FindOrRegister(kName, BuildSelectChild);
}

SelectChild* SelectChild::Create() {
    return engine::Object::Instantiate(Template())->GetComponent<SelectChild>();
}

void SelectChild::Start() {
    if (profilePanel) profilePanel->OnUpdateData.Add(this, [this] { GetChildren(); });
    // Subscribed once here: GetChildren refills these same handles and never replaces them, so a
    // reload needs no new listeners.
    for (const auto& handle : childHandles)
        handle->OnClick.Add(this, [this](const std::string& json) { OnConfirmChild(json); });
    if (auto* button = modeText->GetComponent<engine::Button>())
        button->onClick().AddListener([this] {
            QuorUI::PlayNamedSound("Click");
            ToggleMode(!isEditMode);
        });
}

void SelectChild::Show(std::function<void()> callback) {
    // Only stored here; it runs once a child has been picked and its token has arrived.
    onSuccess = std::move(callback);
    gameObject()->SetActive(true);
    if (soundSelectPlayer)
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(soundSelectPlayer);
    GetChildren();
    // Each opening starts outside edit mode, even if the screen was last left in it.
    ToggleMode(false);
}

void SelectChild::GetChildren() {
    VorlexNetworkManager* network = VorlexNetworkManager::Instance();
    // Checked before the loading cover goes up, since without a request no answer would come to
    // hide it.
    if (!network) return;
    if (LoadingPanel* loading = LoadingPanel::Instance()) loading->Show(false, LoadingPanel::Mode::Normal);
    network->GetChildren(
        LocalDataPlayer::ParentID(),
        engine::BindTo(this,
                       [this](std::string answer) {
                           auto children = engine::JsonUtility::FromJson<std::vector<ChildrenProfile>>(answer);
                           if (!children) engine::Debug::LogError("Can't read the children: " + children.error());
                           // An answer that can't be read is logged and counts as no children, so
                           // the slots are emptied and not left with old data.
                           const size_t count = children ? children->size() : 0;
                           // Goes over the slots, not the children. With 4 slots and 2 children,
                           // slots 0 and 1 are filled and 2 and 3 get null; children beyond the
                           // last slot are not shown.
                           for (size_t i = 0; i < childHandles.size(); ++i)
                               childHandles[i]->Setup(i < count ? std::make_shared<ChildrenProfile>((*children)[i])
                                                                : nullptr);
                           if (LoadingPanel* loading = LoadingPanel::Instance()) loading->Hide();
                           if (count == 0 && tutorialCreateChild) tutorialCreateChild->Show();
                           modeText->gameObject()->SetActive(!childHandles.empty());
                       }),
        {});
}

void SelectChild::ToggleMode(bool editMode) {
    isEditMode = editMode;
    // Symbol and label tell what the next press does: leave edit mode while it is on, enter it
    // while it is off.
    modeSymbol->sprite(isEditMode ? closeSpr : binSpr);
    modeText->text(StringExtension::Translate(isEditMode ? "Cancel" : "button_DeleteChildProfile"));
    UILocalizationExtension::ProcessText(modeText.get(), Localization::FontType::A);
    for (const auto& handle : childHandles) handle->ChangeEditMode(isEditMode);
}

void SelectChild::OnConfirmChild(const std::string& jsonChild) {
    auto child = engine::JsonUtility::FromJson<ChildrenProfile>(jsonChild);
    VorlexNetworkManager* network = VorlexNetworkManager::Instance();
    if (!child || !network) return;
    // Comes after the checks, so a tap that can't go on leaves the saved activity data alone, and
    // before the request, so the data is gone by the time the callback runs.
    ActivityDataManager::Instance()->ClearSaveData();
    // The answer's text is ignored here; its arrival alone is the signal to go on.
    network->GetChildToken(child->_id,
                           engine::BindTo(this, [this](std::string) { QuorSafetyAction::SafeInvoke(onSuccess); }));
}

std::shared_ptr<engine::Sprite> SelectChild::GetSprite(int32_t avatarIndex) {
    return Avatar::GetSprByAvatarEnum(static_cast<AvatarIcon>(avatarIndex));
}

void SelectChild::ShowProfile(std::shared_ptr<ChildrenProfile> profile) {
    if (!profilePanel) return;
    // Setup has to come first: Show fills the controls from the mode and record it sets, and in
    // the other order the panel would open with the former ones.
    profilePanel->Setup(std::move(profile));
    profilePanel->Show();
}

} // namespace Account
