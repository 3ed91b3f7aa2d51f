#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <cstdint>

class ButtonManager;
class CoolDownTimer;
namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace Basketball {

class BasketballGameManager;
// The shared cool-down clock of the skills.
using CoolsDownSkillManager = ::CoolDownTimer;

// What the three jewel skills of the basketball game share: a price, a use button that buys the
// skill and runs it for its duration while the cool-down clock runs on it (all three buttons off
// meanwhile), and the greying of the button while the skill cannot be used or bought.
class BasketballSkill : public engine::MonoBehaviour {
public:
    // Set in the scene.
    std::int32_t price = 1;
    engine::Ref<engine::Text> textPrice;
    engine::Ref<engine::Text> amount;
    engine::ObjectTemplate coinIcon; // the coin picture copied when buying
    engine::Ref<ButtonManager> btnMng;
    engine::Ref<CoolsDownSkillManager> coolDownTimer;
    std::int32_t duration = 5;
    engine::Ref<engine::RectTransform> groupCD;
    engine::Ref<engine::Button> skillBtn;
    engine::Ref<engine::Button> buyBtn; // the button's object, whose animator plays the purchase
    engine::Ref<engine::Image> iconSkill;
    engine::Ref<BasketballGameManager> manager;

    std::int32_t Price() const { return price; }

    // Pays the price with its coin animation.
    virtual void Buy();
    void SkillDisable();
    void SkillEnable();
    void BuyDisable();
    void BuyEnable();

protected:
    void Start() override;
    // The skill's effect, once it is paid.
    virtual void Effect() = 0;

private:
    // A click on the use button: used only when the wallet's balance covers the price.
    void Clicked();
    void Use();
    void Colour(bool white);
};

} // namespace Basketball
