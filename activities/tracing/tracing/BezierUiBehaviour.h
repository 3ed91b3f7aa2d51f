#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"

#include <cstdint>
#include <optional>

namespace engine {
class PointerEventData;
} // namespace engine

// The base of the editor's handles: two clicks at most 2,499,999 ticks of
// 100 ns apart (under a quarter second of the engine clock) make a double click.
class BezierUiBehaviour : public engine::MonoBehaviour, public engine::IPointerClickHandler {
public:
    static constexpr std::int64_t kDoubleClickTicks = 2'499'999;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    virtual void OnDoubleClick(engine::PointerEventData& eventData);

protected:
    std::optional<std::int64_t> _clickTime; // the first click of a pair, in ticks
};
