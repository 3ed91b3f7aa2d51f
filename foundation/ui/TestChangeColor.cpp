/*
 * Reads a starting colour from the mesh, then lets the slider replace only its hue on m_Renderer.
 */
#include "foundation/ui/TestChangeColor.h"

#include "engine/graphics/Material.h"
#include "engine/math/Color.h"

void TestChangeColor::Start() {
    if (mesh)
        if (auto material = mesh->material()) engine::Color::RGBToHSV(material->color(), m_Hue, m_Saturation, m_Value);
    if (!slider) return;
    // The slider takes the starting hue silently, so nothing is recoloured until its value
    // changes.
    slider->SetValueWithoutNotify(m_Hue);
    slider->onValueChanged().AddListener([this](float value) { OnHue(value); });
}

void TestChangeColor::OnHue(float hue) {
    m_Hue = hue;
    if (!m_Renderer) return;
    if (auto material = m_Renderer->material()) material->color(engine::Color::HSVToRGB(m_Hue, m_Saturation, m_Value));
}
