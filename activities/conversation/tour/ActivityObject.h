#pragma once
#include "activities/conversation/tour/NpcController.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

// A town object that starts a character's steps when tapped.
class ActivityObject : public engine::MonoBehaviour {
public:
    std::vector<std::string> _scripts;
    engine::Ref<NpcController> _controledNpc;

    void OnClick() {
        if (_controledNpc) _controledNpc->ProcessScript(_scripts);
    }
};
