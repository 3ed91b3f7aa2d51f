#pragma once
#include "playroom/games/soccer/SoccerSkill.h"

#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class GameObject;
class ParticleSystem;
class Text;
} // namespace engine

class SoccerTutorial;

// A bait in front of the goal that the keeper stops to look at; paid also in school mode.
class Bait : public SoccerSkill {
public:
    engine::Ref<engine::GameObject> heartPoof;
    engine::Ref<engine::GameObject> itemBait;
    bool isBait = false;

    bool IsBait() const { return isBait; }
    bool Active() const override { return isBait; }
    bool PaidOnUse() const override { return true; }
    void Baited() { Clicked(); }

protected:
    void Use() override;
    bool GreysButton() const override { return false; }
};

// A fire ball that flies with the skill's kick force; the skill the guided practice points at.
class BallSpeedUp : public SoccerSkill {
public:
    engine::Ref<SoccerTutorial> soccerTutorial;
    float speed = 2.0f;
    bool isSpeedUp = false;

    float Speed() const { return speed; }
    float GetSpeedUp() const { return speed; }
    bool StatusSkillSpeed() const { return isSpeedUp; }
    bool Active() const override { return isSpeedUp; }
    void SpeedUp() { Clicked(); }

protected:
    void Start() override;
    void Use() override;
};

// Black glasses on the keeper, which then follows or mirrors the ball by guess.
class Blind : public SoccerSkill {
public:
    std::vector<engine::Ref<engine::GameObject>> blackGlassesList; // by character type
    bool isBlind = false;

    bool IsBlind() const { return isBlind; }
    bool Active() const override { return isBlind; }
    void Blinded() { Clicked(); }
    void BlackGlasses(bool active);

protected:
    void Start() override;
    void Use() override;
};

// A keeper of half its size.
class ScaleDown : public SoccerSkill {
public:
    std::shared_ptr<engine::AudioClip> smokeSFX;
    float scale = 0.5f;
    engine::Ref<engine::ParticleSystem> smoke;
    bool isScaleDown = false;

    bool IsScaleDown() const { return isScaleDown; }
    bool Active() const override { return isScaleDown; }
    void ScaleDecrease() { Clicked(); }

protected:
    void Start() override;
    void Use() override;
};

// A slower keeper; a stock bought with the buy button and used with the use button.
class SlowDown : public SoccerSkill {
public:
    engine::Ref<engine::Text> amount; // skills in stock
    float slow = 1.0f;
    bool isSlow = false;

    std::int32_t SkillAmount() const;
    bool IsSlowDown() const { return isSlow; }
    bool Active() const override { return isSlow; }
    bool Usable() const override { return SkillAmount() >= 1; }
    bool PaidOnUse() const override { return false; }
    void Slow() { Clicked(); }
    void Buy() override;

protected:
    void Start() override;
    void Use() override;
    bool GreysButton() const override { return false; }

private:
    // The buy button: the wallet's balance must cover the price.
    void BuyClicked();
};
