#pragma once
#include "liveclass/records/LiveGameEntry.h"

#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace cards_testing {

// The live class's game host on a canvas of the open scene, with its countdown.
inline LiveClass::LiveGameEntry* MakeClassHost() {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas* canvas = QuorUI::MakeCanvas("ClassCanvas", {1280.0f, 720.0f}, 0);
    engine::RectTransform* host = QuorUI::MakeRect("GameEntry", canvas->transform(), {1280.0f, 720.0f});
    auto* entry = host->gameObject()->AddComponent<LiveClass::LiveGameEntry>();
    entry->timeAtkManager = engine::GameObject::Create("TimeAtk")->AddComponent<TimeAtkManager>();
    return entry;
}

} // namespace cards_testing
