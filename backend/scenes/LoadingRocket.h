#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <vector>

// An animated rocket that leaves smoke puffs behind it. Its animation raises
// OnEventTrigger; each puff shrinks and fades for 2 s and then returns to a
// pool of idle puffs, oldest first, so puffs are made only when none is idle.
class LoadingRocket : public engine::MonoBehaviour {
public:
    class SmokeBehaviour : public engine::MonoBehaviour {
    public:
        using KeepBackCallback = std::function<void(SmokeBehaviour*)>;

        // Shrinks the puff from scale 1 to 0 and fades its image from 1 to 0
        // (on unscaled time) over 2 s; EndJob at the end.
        void Setup(KeepBackCallback keepBack);
        // Hands the puff back; also run when the puff is disabled.
        void EndJob();

        engine::Ref<engine::Image> img;
        KeepBackCallback keepBack;

    protected:
        void Awake() override;
        void OnDisable() override { EndJob(); }
    };

    void OnEventTrigger() { Release(); }
    // Places a puff at target and starts it.
    void Release();
    // An idle puff, or a new one when the pool is empty.
    SmokeBehaviour* GetSmoke();
    // Deactivates the puff and puts it at the end of the pool, once.
    void KeepBack(SmokeBehaviour* puff);

    engine::Ref<engine::RectTransform> target;  // set on the template
    engine::Ref<engine::Transform> parent;      // set on the template
    engine::ObjectTemplate smokePf;             // set on the template
    std::vector<engine::Ref<SmokeBehaviour>> poolList;
    std::vector<engine::Ref<SmokeBehaviour>> active;
};
