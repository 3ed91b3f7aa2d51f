#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>

namespace engine {
class AudioClip;
class Button;
class CanvasGroup;
class GameObject;
class InputField;
class RectTransform;
class Slider;
class Text;
} // namespace engine

// The parent gate: a small arithmetic question, or a slider to push to its
// end, that keeps a young child away from adult functions. It reports to its
// caller whether it was passed. One gate object per scene, hidden between
// openings; one built on demand lays out its own screen.
class ParentVerify : public Singleton<ParentVerify> {
public:
    enum class Type { FillUpSlide = 0, Multiply = 1, Plus = 2, Minus = 3, Random = 4 };
    using Callback = std::function<void(bool)>;

    // Opens the gate for one question; the callback receives true when it was
    // passed and false when it was closed. With `immediate` false, a gate
    // passed less than a minute ago reports true at once and shows nothing.
    static void Show(bool immediate, Callback callbackSuccess);
    static void Show(Callback callbackSuccess) { Show(true, std::move(callbackSuccess)); }

    // Fades the gate out and then reports isSuccess to the caller.
    void Hide();
    // A correct answer passes the gate and closes it; false does nothing.
    void SendAnswers(bool isCorrect);
    // Picks the kind of this opening and shows its control.
    void Init();
    // Puts up a fresh question of the current kind.
    engine::IEnumerator DisplayQuiz();
    // A new question's text; sets `result` for the arithmetic kinds.
    std::string GetContentText();

    static std::string FillUpTranslate();
    static std::string MultiplyTranslate();
    static std::string PlusTranslate();
    static std::string MinusTranslate();

    // Set in the scene (a gate without them builds its own layout).
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::RectTransform> parentFill;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::CanvasGroup> tryAgainAlpha;
    engine::Ref<engine::Button> closeBtn;
    std::shared_ptr<engine::AudioClip> soundWin;
    Type selectType = Type::Random;

    Callback _callbackSuccess;
    bool isSuccess = false;
    // Until when, in seconds of real time, a passed gate may be skipped.
    float delayTime = std::numeric_limits<float>::lowest();
    int32_t result = 0;
    Type playType = Type::FillUpSlide;

protected:
    void Start() override;

private:
    void Open(bool immediate, Callback callbackSuccess);
    // Builds the missing layout and connects the controls, once.
    void Prepare();
    void BuildView();
    void OnSliderChanged(float value);
    void OnAnswerSubmitted(const std::string& text);

    bool prepared_ = false;
};
