#pragma once
#include "seams/school/StudentAssignment.h"

#include "foundation/ui/UiBuild.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <string>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace WEXA {

// One assignment card: its title, its picture and a background that is darker for an archived
// assignment. A tap opens the school home's assignment panel.
class StudyItem : public engine::MonoBehaviour {
public:
    static constexpr float kArchivedDarker = 0.2f;
    static constexpr float kArchivedTint = 0.8f;

    // Set in the template; the button may be absent.
    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::Image> m_img;
    engine::Ref<engine::Button> m_btn;
    engine::Ref<engine::Image> m_bg;
    engine::Color defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    // The picture of an assignment without one: the build setting "wexa_assignment_image"
    // (none when the settings give none).
    std::string defaultUri;

    AssignmentData data;

    // A card under parent: background, picture and title, the button on the background.
    static engine::GameObject* Card(engine::Transform* parent, const QuorUI::RectLayout& layout);

    virtual void OnClick();
    virtual void Setup(const AssignmentData& data);

protected:
    void Start() override;
};

} // namespace WEXA
