#pragma once
#include "home/playground/SocialContentData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

// One playground card: its title and cover; a tap opens the card's game, or
// shows the card's message in a dialog.
class PlaygroundContentDisplay : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> name_txt;
    engine::Ref<engine::Button> selectBtn;
    std::int32_t subIndex = -1;

    engine::Image* img() const { return _img.get(); }
    void img(engine::Image* value) { _img = value; }
    const Playground::CardData& cardData() const { return _cardData; }
    void cardData(const Playground::CardData& value) { _cardData = value; }

    // Finds the title text, the cover image (the child "Image") and the button.
    void FindComponent();
    // Prepares the card and shows it.
    void Display();
    void Preparing();
    void OnClickPlay();

private:
    engine::Ref<engine::Image> _img;
    Playground::CardData _cardData;
};
