#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace DicSpeaking {

// One letter, or letter run, of the speaking game's phonics panel: a group letter knows its
// group (slotPhonice), a whole-word letter has -1. It shows its letters plain or in the
// colour markup of its last score, and bounces while its sound plays.
class DicSpkPhonicItem : public engine::MonoBehaviour {
public:
    static inline const std::string kHighlight = "#FFBD29";

    engine::Ref<engine::Text> txtMain;
    engine::Ref<engine::Text> txtUnder; // not used
    engine::Ref<engine::Button> showVideoBtn;
    engine::Vector2 scale{15.0f, 100.0f};
    engine::Vector2 orginVector{};
    int slotPhonice = -1;
    std::string colorCode;
    std::string phonic;
    std::string phonic_color; // the text shown at rest

    // A letter of group `slot`.
    void SetupDataItem(const std::string& text, int slot);
    // A letter of the whole word.
    void SetupDataItem(const std::string& text);
    // The score colour of `percent`; hasUnderLine learns whether the score is in the red band.
    void ChangeTxtColor(int percent, const std::function<void(bool)>& hasUnderLine);
    // The highlight colour while the letter's sound plays, with its bounce.
    void ChangeColorTxtToUsedAlphabet();
    void ChangeColorTxtToOriginal();
    void ShowVideoPopup();
    void SetActiveObj(bool active);
    void EndWord();
    void ResetSpace();

    const std::string& Shown() const;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::IEnumerator WordAnimation();
    engine::IEnumerator FitSize(bool group);
    engine::IEnumerator MoveOverSeconds(engine::Vector2 target, float seconds);
    void SetText(const std::string& value);
};

} // namespace DicSpeaking
