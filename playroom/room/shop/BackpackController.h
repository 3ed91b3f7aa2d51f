#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"

#include <string>

// The backpack of the 2D playroom: the drop target into which a placed item is put away. Its
// animator opens and closes it and plays the drop; its effect marks where the item went in.
class BackpackController : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "GamePrefabs/PlayRoom/Backpack";
    // The tag of the area over which a held item is put away.
    static constexpr const char* kTag = "Backpack";
    // The backpack as a room places it: its picture, its area tagged kTag, its animator (closed,
    // open while "isOpen" holds, the drop on "isDrop") and its effect.
    static engine::ObjectTemplate Template();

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
