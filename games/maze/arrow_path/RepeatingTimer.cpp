/*
 * A timer that runs PlayAnimItem and then re-arms itself with a newly drawn delay; Awake must have
 * registered the call before ActivateAnimate invokes it.
 */
#include "games/maze/arrow_path/RepeatingTimer.h"

#include "engine/math/Random.h"

namespace ArrowPath {

// Range leaves out its upper bound, so bounds of 3 and 5 ask for Range(3, 6) and give 3, 4 or 5.
float WholeSeconds::Draw() const { return static_cast<float>(engine::Random::Range(min, max + 1)); }

void RepeatingTimer::Awake() {
    RegisterInvoke(kCall, [this] {
        PlayAnimItem();
        Invoke(kCall, repeat_.Draw());
    });
}

void RepeatingTimer::ActivateAnimate() { Invoke(kCall, first_.Draw()); }

} // namespace ArrowPath
