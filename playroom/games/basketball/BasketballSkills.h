#pragma once
#include "playroom/games/basketball/BasketballSkill.h"

#include <vector>

namespace engine {
class Animator;
class Cloth;
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

namespace Basketball {

class BasketballBoard;

// Holds the board where it is: a goal does not move it while the skill lasts.
class FreezeBoard : public BasketballSkill {
public:
    engine::Ref<engine::GameObject> tutorial;
    std::vector<engine::Ref<engine::Animator>> snows; // the frost on the board
    engine::Ref<engine::ParticleSystem> particle;
    bool isFreeze = false;

    bool IsFreeze() const { return isFreeze; }
    void SetActiveSnowGroup(bool status);

protected:
    void Effect() override;
};

// Every goal counts twice while the skill lasts.
class BonusTime : public BasketballSkill {
public:
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::GameObject> textX2;
    bool isBonusTime = false;

    engine::ParticleSystem* ParticleFX() const;
    engine::GameObject* TextX2() const;
    bool IsBonusTime() const { return isBonusTime; }
    void Buy() override;

protected:
    void Effect() override;
};

// Makes the board bigger while the skill lasts; its net's cloth is off while it is resized.
class ScaleUp : public BasketballSkill {
public:
    static constexpr float kBigScale = 900.0f, kBigY = -17.0f;
    static constexpr float kScale = 700.0f, kY = -10.0f;

    engine::Ref<BasketballBoard> board;
    engine::Ref<engine::Cloth> frameBoard;
    engine::Ref<engine::ParticleSystem> smoke;
    bool isScaleUp = false;

    bool IsScaleUp() const { return isScaleUp; }

protected:
    void Effect() override;
};

} // namespace Basketball
