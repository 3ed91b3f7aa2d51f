#pragma once
#include "foundation/ui/DialogTexts.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace VorlexService {

// The dialog's view: one object kept across scene changes holding the title,
// the message, the two buttons and the popup box it pops in and out.
class DialogHandleUI : public engine::MonoBehaviour {
public:
    using Callback = std::function<void(const std::string&)>;

    void Show(const std::string& title, const std::string& message, VorlexDialog::ButtonType type);
    void Show(const std::string& message, VorlexDialog::ButtonType type) { Show("", message, type); }
    // Wires the buttons; called once, when the view is created. Each tap pops
    // the box out, then calls its callback with an empty text and dismisses.
    void SetDelegate(Callback onPositive, Callback onNegative);
    void SetButtonLabel(const std::string& positive, const std::string& negative);
    // Hidden at once; the time scale goes back to what it was when the box
    // was shown, so a game paused under the box stays paused.
    void Dismiss();
    void FadeIn(std::function<void()> callback);
    void FadeOut(std::function<void()> callback);
    // Grows the popup by what its parts' texts need beyond their minimum height.
    void CalculateLayout();

    engine::Ref<engine::Text> hearderText;
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::Button> positiveBtn;
    engine::Ref<engine::Button> negativeBtn;
    engine::Ref<engine::RectTransform> rect_popup;
    std::vector<engine::Ref<engine::RectTransform>> targetChild;
    float tweenSpeed = 0.3f;

protected:
    void Awake() override;
    // Follows the interface language from now on: its texts take the new language's font.
    void Start() override;
    void OnDestroy() override;

private:
    void OnChangeLanguage();
    void Scale(float from, float to, std::function<void()> callback);
    void WireButton(engine::Button* button, Callback callback, const char* sound);

    // The time scale in force when the box went up; empty while hidden.
    std::optional<float> timeScaleBeforeShow_;
    DialogTexts::Unsubscribe languageListener_;
};

} // namespace VorlexService
