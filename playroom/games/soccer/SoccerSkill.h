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

namespace SoccerGame {
class SoccerGameManager;
} // namespace SoccerGame

// What the five jewel skills of the soccer game share: a price, a use button that runs the skill
// for its duration while the cool-down clock runs on it, a buy button whose animation plays the
// purchase, and the greying of both while the skill cannot be used or bought.
class SoccerSkill : public engine::MonoBehaviour {
public:
    // Set in the scene.
    std::int32_t price = 1;
    engine::Ref<engine::Text> textPrice;
    engine::ObjectTemplate coinIcon; // the coin picture copied when buying
    engine::Ref<ButtonManager> btnMng;
    engine::Ref<CoolDownTimer> coolDownTimer;
    std::int32_t duration = 3;
    engine::Ref<engine::RectTransform> groupCD;
    engine::Ref<engine::Button> skillBtn;
    engine::Ref<engine::Button> buyBtn;
    engine::Ref<engine::Image> iconSkill;
    engine::Ref<SoccerGame::SoccerGameManager> manager;

    std::int32_t Price() const { return price; }

    // Pays the price with its coin animation.
    virtual void Buy();
    virtual void SkillDisable();
    virtual void SkillEnable();
    virtual void BuyDisable();
    virtual void BuyEnable();
    // Whether the skill's effect is on.
    virtual bool Active() const = 0;
    // Whether the skill may be used at all, the wallet aside (the slow skill: stock left).
    virtual bool Usable() const { return true; }
    // Whether using it costs its price in this mode.
    virtual bool PaidOnUse() const;

protected:
    void Start() override;
    // The skill itself, once it may be used and is paid.
    virtual void Use() = 0;
    // Whether disabling greys the use button's image too (the speed, glasses and size skills).
    virtual bool GreysButton() const { return true; }
    // A click on the use button: the wallet's balance must cover the price.
    void Clicked();
};
