#pragma once
#include "foundation/ui/VorlexDialog.h"

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class InputField;
class Sprite;
} // namespace engine

// What the onboarding pages show while they talk to the server and when a
// check or a request fails.
namespace Onboarding::PageFeedback {

void ShowLoading();
void HideLoading();
// A translated message in a dialog of that type with one OK button.
void ShowMessage(VorlexDialog::Type type, const std::string& key, std::function<void()> onOk = nullptr);
// A field rule that failed: its translated message in the System dialog,
// also logged as a warning.
void ShowFieldWarning(const std::string& key);
// A failed sign-in or registration: hides the loading panel and shows the
// server's report through the translation lookup in the Fail dialog.
void ShowServerError(const std::string& report);

// The sign-up-end analytics event with the stored user name and account.
void SendSignupEnd();

// Makes `button` switch `field` between masked and plain text, showing the
// first picture of `hideSpr` while masked and the second while plain (applied
// once now as well).
void BindShowPassword(engine::Button* button, engine::InputField* field,
                      std::vector<std::shared_ptr<engine::Sprite>> hideSpr);

} // namespace Onboarding::PageFeedback
