#pragma once
#include "playroom/room/aichat/AiChatRecords.h"

#include "foundation/ui/PooledElement.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class RawImage;
class Text;
class Texture2D;
} // namespace engine

namespace Zerezore3V {

// One talking topic of the suggestion list: its picture and label. A tap starts a chat about the
// topic with the selected character, after the element's background has flashed.
class SuggestionItem : public Assets::Scripts::PooledScrollList::PooledElement<AiChat::SuggestionData> {
public:
    static constexpr float kFlashSeconds = 1.5f;
    // The background's flash ping-pongs toward red by at most this much.
    static constexpr float kFlashDepth = 0.433f;

    // Set on the element.
    engine::Ref<engine::RawImage> img;
    engine::Ref<engine::Text> text;

    AiChat::SuggestionData _data;

    AiChat::SuggestionData Data() const override { return _data; }
    void Data(const AiChat::SuggestionData& value) override;
    // The label, and the picture once its texture arrives (transparent until then).
    void Setup(const AiChat::SuggestionData& value);
    void OnTap();

protected:
    void Start() override;

private:
    engine::IEnumerator FlashThenTalk(AiChat::SuggestionData record);

    std::shared_ptr<engine::Texture2D> texture_;
};

} // namespace Zerezore3V
