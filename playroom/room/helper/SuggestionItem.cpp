/*
 * Shows one topic in a recycled list element and starts a chat about it when tapped. Data stores
 * the topic and redraws the element, with the picture following once it has loaded. A tap flashes
 * the background first, then switches the display over and hands the topic to the chat controller.
 */
#include "playroom/room/helper/SuggestionItem.h"

#include "backend/storage/DownloadFuntion.h"
#include "foundation/utility/ConvertExtensions.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/GameController.h"
#include "playroom/room/InterfaceControl.h"
#include "playroom/room/PlayRoomSoundManager.h"
#include "playroom/room/aichat/ChatAiController.h"

#include "engine/core/Time.h"
#include "engine/graphics/Texture2D.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <utility>

namespace Zerezore3V {
void SuggestionItem::Start() {
    auto* button = GetComponent<engine::Button>();
    // The element may come without a button, so one is added when none is found.
    if (!button) button = gameObject()->AddComponent<engine::Button>();
    button->onClick().AddListener(this, [this] { OnTap(); });
}

void SuggestionItem::Data(const AiChat::SuggestionData& value) {
    _data = value;
    Setup(value);
}

void SuggestionItem::Setup(const AiChat::SuggestionData& value) {
    if (text) text->text(value.label);
    // Dropping the old texture keeps a reused element from passing the previous topic's picture to
    // the display when it is tapped before its own has arrived.
    texture_ = nullptr;
    if (img) {
        // An image without a texture would draw as a plain block, so it stays transparent until
        // the picture is set.
        img->color({0.0f, 0.0f, 0.0f, 0.0f});
        img->texture(nullptr);
    }
    if (value.image.empty()) return;
    // A picture that arrives after the element was handed another topic belongs to that other
    // topic's element, not to this one.
    DownloadFuntion::Instance()->LoadTexture(
        value.image, engine::BindTo(this, [this, value](std::shared_ptr<engine::Texture2D> texture) {
            if (!texture || !img || !(_data == value)) return;
            texture_ = texture;
            img->color(engine::Color::white());
            img->texture(std::move(texture));
        }));
}

void SuggestionItem::OnTap() {
    const CharacterBehaviour* selected = GameController::LiveSelected();
    // A character that is busy or already chatting refuses the topic with a sound, and no flash
    // starts.
    if (selected && (selected->IsBusy() || selected->IsChatting())) {
        if (auto* sound = PlayRoom::PlayRoomSoundManager::Instance()) sound->PlaySound("Cancel");
        return;
    }
    if (auto* sound = PlayRoom::PlayRoomSoundManager::Instance()) sound->PlaySound("Switch");
    // The coroutine gets its own copy of the topic, so the chat concerns the one tapped even if
    // the list reuses this element during the flash.
    StartCoroutine(FlashThenTalk(_data));
}

engine::IEnumerator SuggestionItem::FlashThenTalk(AiChat::SuggestionData record) {
    auto* background = GetComponent<engine::Image>();
    float elapsed = 0.0f;
    while (elapsed < kFlashSeconds) {
        // The value swings between 0 and 0.433 and is taken from green and blue: 0.4 gives (1,
        // 0.6, 0.6).
        const float f = engine::Mathf::PingPong(engine::Time::time(), kFlashDepth);
        if (background) background->color({1.0f, 1.0f - f, 1.0f - f, 1.0f});
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    if (background) background->color(engine::Color::white());
    // The display reads expected_word before the record is moved into the chat below, so these two
    // steps cannot be swapped. A picture that has not arrived is passed as null.
    if (InterfaceControl* hud = InterfaceControl::Live())
        hud->ShowHideUIOrStatus(false, record.expected_word, texture_ ? ConvertExtensions::ToSprite(texture_) : nullptr,
                                VirtualCamType::Zoom);
    if (AiChat::ChatAiController::IsLive())
        AiChat::ChatAiController::Instance()->PlaySuggestion(std::move(record), false);
}

} // namespace Zerezore3V
