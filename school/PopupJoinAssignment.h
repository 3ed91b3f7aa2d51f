#pragma once
#include "foundation/ui/UIPanelBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

#include <optional>
#include <string>

class QRScan;
namespace engine {
class Button;
class InputField;
} // namespace engine

namespace WEXA {

// The popup where a student types an assignment's share code, or reads it from a QR code,
// and joins it. A refusal shows the server's own "error" text and keeps the popup open.
class PopupJoinAssignment : public UIPanelBehaviour {
public:
    static constexpr const char* kEmptyCode = "Empty code";
    // Shown when a failed join's answer holds no readable error.
    static constexpr const char* kJoinFailed = "message_joinAssignmentFailed";

    // Set in the scene.
    engine::Ref<engine::InputField> input;
    engine::Ref<QRScan> qrScan;
    engine::Ref<engine::Button> acceptBtn;
    engine::Ref<engine::Button> closeBtn;

    engine::Task<void> JoinAssignmentWithCode(std::string code);
    void OnJoinSuccess(const std::string& json);
    static void PopupDialog(const std::string& message);
    // The "error" text of the first flat object in a failed answer ("{" to the first "}").
    static std::optional<std::string> ErrorOf(const std::string& errorText);

protected:
    void Start() override;
};

} // namespace WEXA
