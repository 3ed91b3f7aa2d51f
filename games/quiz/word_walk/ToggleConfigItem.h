#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <cstdint>
#include <functional>
#include <string>

namespace WordWalk {

// One choice of the room settings pop-up: a toggle with its value as text,
// white while on, in its off colour while off, one of its parent's group.
class ToggleConfigItem : public engine::MonoBehaviour {
public:
    static constexpr std::int32_t kNoLimit = 3000;
    static constexpr std::int32_t kSymbolSize = 48;
    static constexpr std::int32_t kValueSize = 20;

    engine::Ref<engine::Toggle> Toggle;
    engine::Ref<engine::Text> m_Text;
    engine::Color color = engine::Color::black(); // the text's colour while off

    engine::ToggleGroup* Group() const { return Toggle ? Toggle->group() : nullptr; }
    // Shows `value` ("∞" for a time of kNoLimit), starts off and tells `callback` every change.
    void SetUp(const std::string& kind, std::int32_t value, std::function<void(bool)> callback);
};

} // namespace WordWalk
