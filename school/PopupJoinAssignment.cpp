/*
 * Joins an assignment by its code. The typed code and the scanned QR result both end in
 * JoinAssignmentWithCode, which covers the screen, asks the server and takes the cover down again.
 * A good answer goes to OnJoinSuccess, which adds the assignment to the home and closes the popup;
 * a failed one goes through ErrorOf to a dialog.
 */
#include "school/PopupJoinAssignment.h"
#include "school/WaitingCover.h"
#include "school/WexaHome.h"
#include "school/WexaNetworkManager.h"

#include "backend/localization/StringExtension.h"
#include "foundation/ui/QRScan.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace WEXA {

void PopupJoinAssignment::Start() {
    if (acceptBtn)
        acceptBtn->onClick().AddListener(this, [this] {
            SoundClick("Click");
            // A missing input field counts as an empty code, which the coroutine answers with a
            // dialog.
            StartTask(JoinAssignmentWithCode(input ? input->text() : std::string()));
        });
    if (closeBtn)
        closeBtn->onClick().AddListener(this, [this] {
            SoundClick("Click");
            Hide();
        });
    if (qrScan)
        qrScan->onResult.AddListener(this,
                                     [this](const std::string& result) { StartTask(JoinAssignmentWithCode(result)); });
}

// The code is taken by value because the coroutine is still using it after the listener that
// passed it, and the scanner's string reference, are gone.
engine::Task<void> PopupJoinAssignment::JoinAssignmentWithCode(std::string code) {
    if (code.empty()) {
        PopupDialog(kEmptyCode);
        co_return;
    }
    WaitingCover(true);
    engine::Debug::Log("code" + code);
    // The success callback uses this popup and is therefore bound to it; the error callback
    // captures nothing, as PopupDialog and ErrorOf are static.
    co_await WexaNetworkManager::Instance()->JoinAssignmentWithCode(
        code, engine::BindTo(this, [this](const std::string& json) { OnJoinSuccess(json); }),
        [](const std::string& error) { PopupDialog(ErrorOf(error).value_or(kJoinFailed)); });
    WaitingCover(false);
}

void PopupJoinAssignment::OnJoinSuccess(const std::string& json) {
    engine::Debug::Log(json);
    auto assignment = engine::JsonUtility::FromJson<AssignmentData>(json);
    // An answer that cannot be parsed leaves the popup open, so the student can try again.
    if (!assignment) {
        engine::Debug::LogError("PopupJoinAssignment: the joined assignment cannot be read: " + assignment.error());
        PopupDialog(kJoinFailed);
        return;
    }
    // The adding task is started on the home, not on this popup, which hides right after.
    if (WexaHome* home = WexaHome::Instance()) home->StartTask(home->AddAssignment(*assignment));
    Hide();
}

void PopupJoinAssignment::PopupDialog(const std::string& message) {
    VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
    VorlexDialog::Show(VorlexDialog::Type::Success, StringExtension::Translate(message),
                       VorlexDialog::ButtonType::SubmitOnly, {}, {});
}

// Cuts the JSON out of surrounding text: from `400 {"error":"used"}` it returns used. The cut ends
// at the first closing brace, so an object with another one nested in it before its end does not
// parse and gives nullopt, and the caller then shows kJoinFailed.
std::optional<std::string> PopupJoinAssignment::ErrorOf(const std::string& errorText) {
    const auto open = errorText.find('{');
    if (open == std::string::npos) return std::nullopt;
    const auto close = errorText.find('}', open);
    if (close == std::string::npos) return std::nullopt;
    auto parsed = engine::JsonUtility::Parse(errorText.substr(open, close - open + 1));
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const auto error = parsed->find("error");
    // A number or object under "error" is refused here, as get<std::string> would throw on it.
    if (error == parsed->end() || !error->is_string()) return std::nullopt;
    return error->get<std::string>();
}

} // namespace WEXA
