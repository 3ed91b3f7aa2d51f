#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/components/MeshRenderer.h"
#include "engine/graphics/Renderer.h"
#include "engine/ui/Slider.h"

// A hue slider for a model: the slider starts at the hue of one mesh's
// colour and recolours a renderer at that saturation and value.
class TestChangeColor : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::MeshRenderer> mesh;
    engine::Ref<engine::Renderer> m_Renderer;
    float m_Hue = 0.0f;
    float m_Saturation = 0.0f;
    float m_Value = 0.0f;

protected:
    void Start() override;

private:
    void OnHue(float hue);
};
