#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

// The trophy message shown once a unit is complete; it removes itself 4 s
// (game time) after Setup.
class CelebrateTrophy : public engine::MonoBehaviour {
public:
    static constexpr float kShowSeconds = 4.0f;

    // The template "Prefabs/CelebrateTrophy".
    static engine::ObjectTemplate Template();

    // Without a texture the image turns fully transparent.
    void Setup(const std::string& message, std::shared_ptr<engine::Texture> texture);

    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::RawImage> m_img;
};
