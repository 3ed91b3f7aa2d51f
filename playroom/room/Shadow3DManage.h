#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace Zerezore3V {

class CharacterBehaviour;

// On each character: the selection shadow under the selected character, the plain shadow
// under the others.
class Shadow3DManage : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> shadow;
    engine::Ref<engine::GameObject> selectedShadow;
    engine::Color selectedColor = engine::Color::white();

protected:
    // Finds its character and colours the selected shadow.
    void Start() override;
    void Update() override;

private:
    engine::Ref<CharacterBehaviour> character;
};

} // namespace Zerezore3V
