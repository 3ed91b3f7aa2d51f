#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// A hint finger that blinks by itself over the nearest canvas: shown from
// 15 s to 20 s after the object starts, then for 5 s of every 15 s, on game
// time, for as long as the object lives.
class EffectFinger : public engine::MonoBehaviour {
public:
    EffectFinger();

    void ShowEffect();
    void HideEffect();

    engine::Ref<engine::GameObject> effect;

protected:
    void Start() override;
};
