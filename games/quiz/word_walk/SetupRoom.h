#pragma once
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace WordWalk {

// The character picker of a free-play race: one toggle per character, the
// shadow scaled for the one chosen, and the quick-play button.
class SetupRoom : public engine::MonoBehaviour {
public:
    enum class GameMode { quick = 0 };
    using Submit = std::function<void(std::int32_t gameMode, std::int32_t characterIndex, std::string pin)>;

    std::vector<engine::Ref<engine::Toggle>> toggles; // set in the scene, in character order
    std::vector<float> scaleShadow;                   // set in the scene, one per character
    engine::Ref<engine::Button> quickPlayBtn;         // set in the scene
    engine::Ref<engine::Transform> shadow;            // set in the scene
    bool isInit = false;
    // The character turned on, by index.
    engine::Event<std::int32_t> OnSelectionCharacter;

    // The stored character choice.
    static std::int32_t CharacterIndex();

    // Opens the picker on the stored character; quick play submits it.
    void Show(Submit submit);
    void Close();
    void OnSelect(bool isOn, std::int32_t index);
};

} // namespace WordWalk
