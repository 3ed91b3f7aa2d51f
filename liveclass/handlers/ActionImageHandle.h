#pragma once
#include "liveclass/handlers/LivePoolingBehaviour.h"

#include "seams/liveclass/LiveActionRecords.h"

#include "engine/core/GameObject.h"

#include <string>

namespace LiveClass {

// The teacher's pictures over the stream ("update_image"): shown or hidden, moved by percent of
// the video area, with their effects, and answering the child's tap when interactive.
class ActionImageHandle : public LivePoolingBehaviour {
public:
    void CreateImage(const ActionImage& action);
    virtual void SetGraphicImage(engine::GameObject* obj, const ActionImage& action);

protected:
    // The steps every picture action shares, with `action_type` the type its answer names.
    void CreateImage(const ActionImage& action, const std::string& action_type);
    void OnDisable() override;

private:
    void SetAnswer(engine::GameObject* obj, const ActionImage& action, const std::string& action_type);
    void StartEffects(engine::GameObject* obj, const ActionImage& action, engine::Vector2 targetMin,
                      engine::Vector2 targetMax);
};

} // namespace LiveClass
