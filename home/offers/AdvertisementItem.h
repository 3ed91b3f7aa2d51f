#pragma once
#include "home/offers/CurvedCarousel.h"

#include "engine/core/Event.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Welcome::UI {

// One card of the advertisement carousel: the localisation keys of its title
// and description.
struct ItemData {
    std::string title;
    std::string description;

    const std::string& Title() const { return title; }
    const std::string& Description() const { return description; }
};

using ItemContext = CarouselContext;

// A card of the advertisement carousel: the translated title and description
// of its item; a tap selects it.
class AdvertisementItem : public AnimatedCurvedCell<ItemData> {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Button> button;
    ItemData info;

    void UpdateContent(const ItemData& itemData) override;
    void SetText();
    void OnChangeLocalization() { SetText(); }

protected:
    void Start() override;
    void OnDestroy() override;
};

} // namespace Welcome::UI
