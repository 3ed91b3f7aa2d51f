#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include <string>

namespace DicSpeaking {

// The class-code popup: the words of a teacher's code start a list of the speaking game; a
// code without words leaves the popup open for another try.
class DicJoinWithCode : public engine::MonoBehaviour {
public:
    static inline const std::string kInvalid = "Invaild Code";

    engine::Ref<engine::InputField> codeInput;
    engine::Ref<engine::Button> joinBtn, closeBtn;

    void ShowPanel();
    void HidePanel();
    void JoinBtn();

protected:
    void Start() override;

private:
    void Joined(const std::string& code, const std::string& text);
    static void Invalid();
};

} // namespace DicSpeaking
