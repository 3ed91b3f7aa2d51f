#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace DicLibrary {

// One tile of the phonics row: a letter, a gap, or a letter of the whole word.
class DicPhonicItem : public engine::MonoBehaviour {
public:
    static inline const std::string kUsedColour = "FFBD29"; // a letter being or already sounded
    static inline const std::string kRestColour = "000000"; // a letter at rest
    static constexpr float kEndWordSeconds = 0.3f;

    engine::Ref<engine::Text> txt;        // set in the template; absent on a gap
    engine::Vector2 scale{15.0f, 100.0f}; // the size a closing tile shrinks to

    engine::GameObject* ItemObj() { return gameObject(); }
    engine::RectTransform* ItemRect();
    void SetActiveObj(bool active) { gameObject()->SetActive(active); }
    void SetupTxt(const std::string& text);
    void ChangeColorTxtToUsedAlphabet();
    void ChangeColorTxtToOriginal();
    // Back to the size it started with.
    void ResetSpace();
    // Shrinks to `scale` in 0.3 s.
    void EndWord();
    engine::IEnumerator MoveOverSeconds(engine::Vector2 end, float seconds);

    bool IsUsedColour() const;

protected:
    void Awake() override;

private:
    engine::Vector2 orginVector{};
};

} // namespace DicLibrary
