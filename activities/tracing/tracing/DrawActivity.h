#pragma once
#include "learning/ActivityBehaviour.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <cstdint>

class DrawInputHandler;

// The game component of the dot tracing template: it fetches the game's
// letters, keeps those its sub_id_list names, hands them to the tracing
// handler and, once every letter is traced, celebrates and moves the lesson on.
class DrawActivity : public ActivityBehaviour, public IActivityEvent {
public:
    engine::Ref<DrawInputHandler> tracingObject; // set on the template
    bool isHaveVid = false;
    std::int32_t nextIndex = -1;

    bool IsinScene() const { return isinScene; }
    void IsinScene(bool value) { isinScene = value; }

    void Init(ActivityInfo activityInfo) override;
    void OnCompleteEvent();
    void Init() override {}
    void OnStartEvent(std::int32_t) override {}
    void OnEndEvent(std::int32_t) override {}

private:
    void Play(const std::string& reply, const GameData& game);

    bool isinScene = false;
    engine::ListenerId finishListener = 0;
};
