#pragma once
#include "activities/tracing/tracing/TracingFlow.h"
#include "activities/tracing/tracing/TracingGameData.h"

#include "learning/IActivity.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <cstdint>

class DrawInputHandler;

// The game component of the dot tracing template: it takes the game's
// letters by its sub_id_list, hands them to the tracing handler and, once
// every letter is traced, celebrates and moves the lesson on (on a video
// lesson, to the clip its video names).
class DrawActivity : public TracingFlow<RawTracingAphabet>, public IActivityEvent {
public:
    engine::Ref<DrawInputHandler> tracingObject; // set on the template
    bool isHaveVid = false;
    std::int32_t nextIndex = -1;

    bool IsinScene() const { return isinScene; }
    void IsinScene(bool value) { isinScene = value; }

    using GameFlow::Init;
    void OnCompleteEvent() { Finish(); }
    void Init() override {}
    void OnStartEvent(std::int32_t) override {}
    void OnEndEvent(std::int32_t) override {}

protected:
    void Prepare() override;
    Checked Letters(const std::string& reply, const GameData& game) const override;
    void Play(std::vector<RawTracingAphabet> letters) override;
    bool CelebratesEnd() const override { return true; }
    void Leave() override;

private:
    bool isinScene = false;
    engine::ListenerId finishListener = 0;
};
