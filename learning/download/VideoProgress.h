#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The download badge of an activity entry: a start picture until the first
// progress figure, then a filled gauge with its percentage.
class VideoProgress : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplateName = "Prefabs/VideoProgress";

    engine::Ref<engine::Image> gaugeImage;
    engine::Ref<engine::Text> gaugeText;
    engine::Ref<engine::GameObject> startImage;

    // The badge template, registered on first use.
    static engine::ObjectTemplate Template();

    void UpdateProgress(float fraction);

protected:
    void Awake() override;
};
