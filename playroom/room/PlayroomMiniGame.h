#pragma once
#include "engine/core/MonoBehaviour.h"

#include <cstdint>
#include <functional>

namespace Zerezore3V {

// A game played over the room from an object template of its own: started with the callback
// that it calls with the score when it ends. The games above the room derive from it.
class PlayroomMiniGame : public engine::MonoBehaviour {
public:
    virtual void Init(std::function<void(std::int32_t score)> onFinish) = 0;
};

} // namespace Zerezore3V
