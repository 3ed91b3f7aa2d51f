#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"

#include <string>

// The backpack of the 2D playroom: the drop target into which a placed item is put away. Its
// animator opens and closes it and plays the drop; its effect marks where the item went in.
class BackpackController : public engine::MonoBehaviour {
public:
    // The stored backpack, else the first in the scene (then stored); none without one.
    static BackpackController* Instance();

    std::string isOpen = "isOpen";
    std::string isDrop = "isDrop";
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ParticleSystem> effect;

    void Open();
    void Close();
    void Drop();
    void PlayEffect(engine::Vector3 position);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
