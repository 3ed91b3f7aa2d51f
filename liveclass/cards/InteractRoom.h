#pragma once
#include "seams/liveclass/LiveClassRecords.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/json/JsonMapping.h"
#include "engine/text/DateTime.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Button;
class GameObject;
class RawImage;
class Text;
class Texture2D;
class Transform;
} // namespace engine

namespace LiveClass {

// The answer of a stream class's join request.
struct StreamingData {
    std::optional<std::string> streaming_id;
};
ENGINE_JSON(StreamingData, streaming_id)

// The base class card of the lobby: cover and teacher pictures, the teacher's name, the title,
// the tags and the description, and a join button. A stream-class card (`isLiveStream`) is open
// from its start for its duration and joins through the stream client.
class InteractRoom : public engine::MonoBehaviour {
public:
    enum class LiveStatus { Pending = 0, Available = 1, End = 2 };

    // Set on the card's template.
    engine::Ref<engine::RawImage> coverImage;
    engine::Ref<engine::RawImage> profileImage;
    engine::Ref<engine::Text> profileText;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText; // optional
    engine::Ref<engine::Transform> tagParent;
    engine::ObjectTemplate tagPrefab; // one tag with a text
    engine::Ref<engine::Button> joinButton;
    engine::Ref<engine::Text> buttonTxt;
    bool isLiveStream = false;
    bool isTest = false;

    std::optional<RoomData> dataClassRoom;
    // The start of a stream-class card, in UTC: the class's `start_time`.
    engine::DateTime dateTimeStart;
    LiveStatus status = LiveStatus::Available;

    virtual void OnClickButton();
    virtual void RefreshUI();
    virtual void Setup(const RoomData& classRoom);

    void SetCoverImage(const std::shared_ptr<engine::Texture2D>& texture);
    void SetProfileImage(const std::shared_ptr<engine::Texture2D>& texture);
    void SetProfileText(const std::string& text);
    void SetTitle(const std::string& text);
    void AddTag(const std::string& tag);
    void ClearTag();

protected:
    void Start() override;
    // The card's refresh after every frame's update.
    void LateUpdate() override;

    void OnJoinClass();
    // The lobby among the card's parents takes this card off its tab.
    void TimeOut();
    // The button's caption, in the language's first font.
    void Caption(const std::string& text);

private:
    void RefreshStream();
};

} // namespace LiveClass
