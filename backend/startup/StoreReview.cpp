#include "backend/startup/StoreReview.h"

#include "backend/localization/StringExtension.h"
#include "backend/storage/DeviceConfig.h"
#include "foundation/core/SingletonRegistry.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"

namespace {

// A new engine is a new launch: the run's flag starts cleared again.
void JoinRun() {
    static bool joined = false;
    SingletonRegistry::Join(joined, [] { StoreReview::isShow = false; });
}

} // namespace

void StoreReview::RateApp() {
    JoinRun();
    if (isShow) return;
    isShow = true;
    if (DeviceConfig::Instance()->RateApp()) return;

    const std::string message = StringExtension::Translate("message_rateApp");
    VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK, VorlexDialog::Txt::Cancel);
    VorlexDialog::Show(VorlexDialog::Type::NoneTitle, message, VorlexDialog::ButtonType::OKCancel, &OnConfirm,
                       nullptr);
}

void StoreReview::OnConfirm() {
    auto answered = [](bool passed) {
        if (passed) engine::Application::OpenURL("market://details?id=" + engine::Application::identifier());
        DeviceConfig::Instance()->RateApp(true);
    };
    if (!parentGate) {
        engine::Debug::LogWarning("[StoreReview] no parent gate is set");
        answered(false);
        return;
    }
    parentGate(answered);
}
