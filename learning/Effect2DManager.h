#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"
#include "engine/math/Vector3.h"
#include "engine/text/EnumNames.h"
#include "engine/graphics/Camera.h"

#include <vector>

enum class EffectKey {
    PointDown_Animation = 0,
    StarPopOut = 1,
    FingerPoint = 2,
    FingerHint = 3,
    DotHighLight = 4,
    ParticleConfettiSlow = 5,
    CardMatch = 6,
};
ENGINE_ENUM_NAMES(EffectKey, {EffectKey::PointDown_Animation, "PointDown_Animation"},
                  {EffectKey::StarPopOut, "StarPopOut"}, {EffectKey::FingerPoint, "FingerPoint"},
                  {EffectKey::FingerHint, "FingerHint"}, {EffectKey::DotHighLight, "DotHighLight"},
                  {EffectKey::ParticleConfettiSlow, "ParticleConfettiSlow"}, {EffectKey::CardMatch, "CardMatch"})

// The 2D effect templates of a game scene (hint fingers, highlights,
// confetti, card-match bursts), and the star that pops out under every tap
// with the "empty tap" sound when the tap hit no button.
class Effect2DManager : public Singleton<Effect2DManager> {
public:
    struct effect {
        EffectKey ParticleName = EffectKey::PointDown_Animation;
        engine::ObjectTemplate PartileObject;
    };

    // The template registered for the key; the key must be registered.
    const engine::ObjectTemplate& GetEffect2D(EffectKey effectName) const;
    // Instantiates the key's template at the world point under the screen
    // position (z set to 0), without rotation or parent, and forgets it.
    void SpawntoWorldPosition(engine::Vector3 ScreenPosition, EffectKey effect);
    engine::Camera* getCamera() const { return targetCamera.get(); }

    engine::Ref<engine::Camera> targetCamera;  // set in the scene, else the main camera
    std::vector<effect> Effect2DList;          // set in the scene
    bool isSpawnMousePaticle = true;
    engine::OrderedMap<EffectKey, engine::ObjectTemplate> Effect2D;

protected:
    void Awake() override;
    void Update() override;
};
