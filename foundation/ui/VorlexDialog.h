#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/text/EnumNames.h"

#include <functional>
#include <optional>
#include <string>

namespace VorlexService {
class DialogHandleUI;
}

// The one way the app puts a modal message in front of the user. A call names
// the kind of message (title and sound), the already translated text, one or
// two buttons and the callbacks of the buttons. While the box is up the game's
// time scale is 0.
class VorlexDialog : public engine::MonoBehaviour {
public:
    enum class Type { System = 0, Success = 1, Fail = 2, NoneTitle = 3 };
    enum class ButtonType { SubmitOnly = 0, OKCancel = 1 };
    // The name of a value is the translation key of the button label.
    enum class Txt { OK = 0, Cancel = 1, Confirm = 2 };
    ENGINE_NESTED_ENUM_NAMES(Txt, {Txt::OK, "OK"}, {Txt::Cancel, "Cancel"}, {Txt::Confirm, "Confirm"})

    static VorlexDialog* Instance() { return instance.get(); }
    // The view, created from dialogObj on first use; nullptr without a facade.
    static VorlexService::DialogHandleUI* Dialog();

    // With one button every negative path runs the positive callback. An
    // out-of-range type raises std::out_of_range before anything is shown.
    static void Show(Type type, const std::string& message, ButtonType buttonType,
                     std::function<void()> positive, std::function<void()> negative);
    // Positive label = translation of the value's name; the negative label stays.
    static void SetButtonLabel(Txt positive);
    static void SetButtonLabel(Txt positive, Txt negative);
    // The labels as given; an absent or empty negative leaves that label as it is.
    static void SetButtonLabel(const std::string& positive, const std::optional<std::string>& negative);
    static void Dismiss();

    // Run the stored callback when there is one, then clear it.
    static void OnPositive(const std::string& unused);
    static void OnNegative(const std::string& unused);

    engine::ObjectTemplate dialogObj;  // set in the scene
    std::function<void()> positiveDelegate;
    std::function<void()> negativeDelegate;
    engine::Ref<VorlexService::DialogHandleUI> dialog;

protected:
    void Awake() override;

private:
    static void RunAndClear(std::function<void()> VorlexDialog::*slot);

    static inline engine::Ref<VorlexDialog> instance;
};
