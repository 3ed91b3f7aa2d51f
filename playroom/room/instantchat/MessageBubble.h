#pragma once
#include "playroom/room/instantchat/PlayroomInstantChat.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class Button;
class Graphic;
class Image;
class LayoutGroup;
class Sprite;
class Text;
} // namespace engine

namespace PlayRoom {

// One row of the chat history: a character's line on the left with its avatar, the child's on
// the right in yellow with its delete button, each with a speaker button and a tap on the
// bubble that selects it.
class MessageBubble : public engine::MonoBehaviour {
public:
    enum class TextAlignment : std::int32_t { Left = 0, Center = 1, Right = 2 };
    using Action = std::function<void(PlayroomInstantChat::ActionType, const MessageData&)>;

    static constexpr float LIMITWIDTHTEXT = 400.0f;

    // Set on the template.
    engine::Ref<engine::Image> avatarImg;
    engine::Ref<engine::Graphic> bubbleImg;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Button> skeakerBtn;
    engine::Ref<engine::Button> binBtn;
    std::shared_ptr<engine::Sprite> piraSpr, dovoSpr, frilloSpr, omblySpr;
    engine::Ref<engine::LayoutGroup> m_layoutGroup;

    TextAlignment Alignment() const { return m_alignment; }
    void Alignment(TextAlignment value);

    void Setup(const MessageData& data, Action action);
    // Caps the text's width at LIMITWIDTHTEXT: whether it had to.
    virtual bool LimitSizeText(engine::Text* text);
    virtual bool IsActive() const;

private:
    void Layout();

    TextAlignment m_alignment = TextAlignment::Left;
};

} // namespace PlayRoom
