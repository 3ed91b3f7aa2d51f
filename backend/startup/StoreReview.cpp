/*
 * Prompts for a store rating at most once per run and sends a confirmed prompt through the parent
 * gate. RateApp shows the dialog, OnConfirm hands the gate a callback, and that callback opens the
 * store page on a pass.
 */
#include "backend/startup/StoreReview.h"

#include "backend/localization/StringExtension.h"
#include "backend/storage/DeviceConfig.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/PerEngine.h"

void StoreReview::RateApp() {
    if (isShow) return;
    // Set before the device flag is read, so later calls in this run return at the top even when
    // no dialog was shown.
    isShow = true;
    if (DeviceConfig::Instance()->RateApp()) return;

    const std::string message = StringExtension::Translate("message_rateApp");
    VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK, VorlexDialog::Txt::Cancel);
    // Cancel has no handler, so it leaves the device flag alone.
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

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics storeReviewStatics(StoreReview::parentGate);
// A new run asks again.
[[maybe_unused]] const bool runRegistered = engine::ResetPerEngine("StoreReview", [] { StoreReview::isShow = false; });

} // namespace
