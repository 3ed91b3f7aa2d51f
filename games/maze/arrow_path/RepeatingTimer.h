#pragma once
#include "engine/core/MonoBehaviour.h"

namespace ArrowPath {

// A whole number of seconds drawn between two bounds, both included.
struct WholeSeconds {
    int min = 0;
    int max = 0;

    float Draw() const;
};

// Plays something now and then: first after a drawn delay, then again and
// again after another. Each run re-arms the same named call on the component,
// so the timer stops with its object.
class RepeatingTimer : public engine::MonoBehaviour {
public:
    static constexpr const char* kCall = "PlayAnimItem";

    // Starts the timer: the first run after the first delay.
    void ActivateAnimate();

protected:
    RepeatingTimer(WholeSeconds first, WholeSeconds repeat) : first_(first), repeat_(repeat) {}
    void Awake() override;
    virtual void PlayAnimItem() = 0;

private:
    WholeSeconds first_;
    WholeSeconds repeat_;
};

} // namespace ArrowPath
