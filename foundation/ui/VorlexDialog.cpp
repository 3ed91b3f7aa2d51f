#include "foundation/ui/VorlexDialog.h"

#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/DialogTexts.h"
#include "foundation/ui/UiSound.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <stdexcept>
#include <utility>

void VorlexDialog::Awake() {
    if (!instance) instance = this;
}

VorlexService::DialogHandleUI* VorlexDialog::Dialog() {
    VorlexDialog* facade = Instance();
    if (!facade) {
        engine::Debug::LogError("[VorlexDialog] no dialog facade has woken");
        return nullptr;
    }
    if (!facade->dialog) {
        engine::GameObject* view = engine::Object::Instantiate(facade->dialogObj);
        facade->dialog = view->GetComponent<VorlexService::DialogHandleUI>();
        if (!facade->dialog) {
            engine::Debug::LogError("[VorlexDialog] the dialog template holds no DialogHandleUI");
            return nullptr;
        }
        facade->dialog->SetDelegate(&VorlexDialog::OnPositive, &VorlexDialog::OnNegative);
    }
    return facade->dialog.get();
}

void VorlexDialog::Show(Type type, const std::string& message, ButtonType buttonType,
                        std::function<void()> positive, std::function<void()> negative) {
    VorlexDialog* facade = Instance();
    if (!facade) {
        engine::Debug::LogError("[VorlexDialog] no dialog facade has woken");
        return;
    }
    facade->negativeDelegate = buttonType == ButtonType::OKCancel ? std::move(negative) : positive;
    facade->positiveDelegate = std::move(positive);

    std::string title;
    const char* sound = "SoundNarmal";
    switch (type) {
    case Type::System: title = VorlexService::DialogTexts::Translate("System"); break;
    case Type::Success:
        title = VorlexService::DialogTexts::Translate("Success");
        sound = "SoundSuccess";
        break;
    case Type::Fail:
        title = VorlexService::DialogTexts::Translate("Fail!!");
        sound = "SoundFail";
        break;
    case Type::NoneTitle: break;
    default: throw std::out_of_range("type");
    }
    QuorUI::PlayNamedSound(sound);
    if (auto* view = Dialog()) view->Show(title, message, buttonType);
}

void VorlexDialog::SetButtonLabel(Txt positive) {
    SetButtonLabel(VorlexService::DialogTexts::Translate(engine::EnumName(positive)), std::nullopt);
}

void VorlexDialog::SetButtonLabel(Txt positive, Txt negative) {
    SetButtonLabel(VorlexService::DialogTexts::Translate(engine::EnumName(positive)),
                   VorlexService::DialogTexts::Translate(engine::EnumName(negative)));
}

void VorlexDialog::SetButtonLabel(const std::string& positive, const std::optional<std::string>& negative) {
    if (auto* view = Dialog()) view->SetButtonLabel(positive, negative.value_or(""));
}

void VorlexDialog::Dismiss() {
    if (auto* view = Dialog()) view->Dismiss();
}

void VorlexDialog::OnPositive(const std::string&) { RunAndClear(&VorlexDialog::positiveDelegate); }

void VorlexDialog::OnNegative(const std::string&) { RunAndClear(&VorlexDialog::negativeDelegate); }

void VorlexDialog::RunAndClear(std::function<void()> VorlexDialog::*slot) {
    VorlexDialog* facade = Instance();
    if (!facade) return;
    QuorSafetyAction::SafeInvoke(facade->*slot);
    if (Instance()) Instance()->*slot = nullptr;
}
