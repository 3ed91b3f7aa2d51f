#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/text/EnumNames.h"

#include <cstdint>

namespace engine {
class GameObject;
class RectTransform;
class Text;
} // namespace engine

namespace WhackAMole {

class WhackAMoleState;

enum class BonusPanelType : std::int32_t { start = 0, end = 1 };
ENGINE_ENUM_NAMES(BonusPanelType, {BonusPanelType::start, "start"}, {BonusPanelType::end, "end"})

// The panel at the start of the instant game and at the end of every game
// (with the gems won); its effect turns while it shows.
class WhackAMoleBonusPanelController : public engine::MonoBehaviour {
public:
    // Set in the scene.
    engine::Ref<WhackAMoleState> game; // the gems won, shown at the end
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::GameObject> start_part;
    engine::Ref<engine::GameObject> end_part;
    engine::Ref<engine::Text> bonus_end_Text;
    engine::Ref<engine::RectTransform> effect_Image;

    bool isShow = false;

    void Show(BonusPanelType type);
    void Hide();

protected:
    void Update() override;
};

} // namespace WhackAMole
