#pragma once
#include "backend/scenes/SceneName.h"
#include "playroom/characters/CharacterDailyLife.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>

namespace Zerezore3V {

class CharacterBehaviour;
class InteractableObject3D;

// The bar of one character's use of an item: it fills by the engine's game clock (so a
// stepped or sped-up run fills it as fast as its frames go) over the use's duration and,
// full, reports the end of the use and goes. A duration of 0 never fills.
class ItemProgression : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "Zerezore3V/ItemProgression";
    // The bar's look: the need's icon, the filling bar, the game button and the coin badge above.
    static engine::ObjectTemplate Template();

    // When set, the bar stands above it (a station) instead of above the character.
    engine::Ref<engine::Transform> referenceTransform;
    // Its fill amount, 0 to 1, shows how far the use has come.
    engine::Ref<engine::Image> progressImage;
    // Shows the icon of the need the use serves.
    engine::Ref<engine::Image> iconImage;
    // The text of the coin badge; the badge is its parent.
    engine::Ref<engine::Text> coinText;
    // Opens the item's scene for this bar's character.
    engine::Ref<engine::Button> gameButton;

    void Show(SceneName targetScene, CharacterBehaviour* character, CharacterDailyLife::NeedType needType,
              float duration, std::function<void()> callback, InteractableObject3D* item, std::int32_t rewardAmount);
    // Removes the bar: it is deactivated and destroyed.
    void Hide();
    // The coin badge shows "x amount" exactly when the amount is above 0.
    void SetupCoinText(std::int32_t amount);
    // Stands the bar 3 units above its station (or its character) at the character's depth,
    // through the room's camera, in its parent rectangle.
    void UpdatePosition();

    float Fill() const { return fill_; }
    float Duration() const { return progressDuration_; }
    CharacterBehaviour* Character() const { return character_.get(); }
    std::int32_t RewardAmount() const { return rewardAmount_; }

protected:
    void Update() override;

private:
    // A second after the bar appears the badge hides and the coin panel pays the reward, so a
    // use stopped within its first second pays nothing.
    engine::IEnumerator GiveCoin(std::int32_t amount);
    void OpenGame();
    // The icon of the need, as the display keeps it; unchanged when it keeps none.
    void ShowNeedIcon();

    SceneName targetScene_ = SceneName{0};
    engine::Ref<CharacterBehaviour> character_;
    CharacterDailyLife::NeedType needType_ = CharacterDailyLife::NeedType::Bladder;
    float progressDuration_ = 0.0f;
    std::function<void()> callback_;
    engine::Ref<InteractableObject3D> item_;
    std::int32_t rewardAmount_ = 0;
    // The game clock's seconds when the use began.
    double startTime_ = 0.0;
    float fill_ = 0.0f;
};

} // namespace Zerezore3V
