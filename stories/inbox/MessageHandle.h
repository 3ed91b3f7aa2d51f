#pragma once
#include "stories/inbox/MsgInfo.h"
#include "stories/inbox/PartElement.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace KMInbox {

// The sender's picture beside a row: shown at the top left for the left
// side, hidden for the right side.
class Avatar : public engine::MonoBehaviour {
public:
    enum class AlignmentType { Left = 0, Right = 1 };

    AlignmentType Alignment() const { return m_alignment; }
    void Alignment(AlignmentType value) {
        m_alignment = value;
        Calculate();
    }
    void Calculate();

    engine::Vector2 alignLeftPosition{-95.0f, 0.0f};
    engine::Vector2 alignRightPosition{90.0f, 0.0f};
    engine::Ref<engine::Image> Img;

private:
    AlignmentType m_alignment = AlignmentType::Left;
};

// One chat row: a group of messages of one sender, one bubble per message
// with text. A bubble is plain text, or a stack of parts, one per element of
// its markup; a message whose markup does not read is shown as plain text,
// and the bubbles after it are made all the same.
class MessageHandle : public PartBehaviour {
public:
    // Set on the template: the hidden bubble (whose colour the bubbles made
    // take), the template they are made from (its first child is the date
    // label), the sender's name (unset in the inbox) and the avatar.
    engine::Ref<engine::GameObject> m_bubbleTemp;
    engine::ObjectTemplate bubbleTemplate;
    engine::Ref<engine::Text> nameText;
    engine::Ref<Avatar> avatar;
    // The bubble made last.
    engine::Ref<engine::GameObject> m_bubbleTempClone;

    // The colour of the bubbles made from now on.
    void BubbleColor(const std::string& hex);
    void Setup(const std::vector<MsgInfo>& msgList);
    void SetAlignment(TextAlignment value) override;
    engine::GameObject* CreateBubbleMessage();
    engine::GameObject* CreateNonCommandMessage(const std::string& str);
    // Raises MarkupError when an element's arguments do not read.
    engine::GameObject* CreateCommandMessage(const std::vector<KMXML::Element>& command);
    // "d/M/yy H:m"; empty for a text that is not a date.
    static std::string FormatSendDate(const std::string& send_date);

protected:
    void Start() override;
};

} // namespace KMInbox
