/*
 * Builds the trophy view in code, offers it as a template under a fixed name, and lets Setup fill
 * an instance and schedule its removal. The builder sets both references that Setup uses without a
 * null check.
 */
#include "learning/CelebrateTrophy.h"

#include "foundation/ui/UiBuild.h"

#include "engine/core/Object.h"

namespace {

// Sizes are a plausible layout for a trophy with its caption; the art is content.
engine::GameObject* BuildTrophy() {
    engine::RectTransform* root = QuorUI::MakeRect("CelebrateTrophy", nullptr, {1366, 768});
    auto* trophy = root->gameObject()->AddComponent<CelebrateTrophy>();
    trophy->m_img = QuorUI::MakeWith<engine::RawImage>("Trophy", root, {320, 320});
    trophy->m_text = QuorUI::MakeWith<engine::Text>("Message", root, {900, 120});
    return root->gameObject();
}

} // namespace

engine::ObjectTemplate CelebrateTrophy::Template() {
    static constexpr const char* kName = "Prefabs/CelebrateTrophy";
    return engine::ObjectTemplate::FindOrRegister(kName, BuildTrophy);
}

void CelebrateTrophy::Setup(const std::string& message, std::shared_ptr<engine::Texture> texture) {
    // The texture must be tested before the next line moves it away; afterwards the pointer is
    // empty and the image would turn transparent.
    m_img->color(texture ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f} : engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    m_img->texture(std::move(texture));
    m_text->text(message);
    engine::Object::Destroy(gameObject(), kShowSeconds);
}
