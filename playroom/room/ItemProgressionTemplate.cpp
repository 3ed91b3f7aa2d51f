// The bar above a character using an item: the need's icon at its left, the bar filling over
// the use, the button of the item's game at its right and the coin badge above it.
#include "playroom/room/ItemProgression.h"

#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"

namespace Zerezore3V {
// Its own namespace: the names differ from those of the display's template in the unity build.
namespace progression_look {
namespace {

using QuorUI::RectLayout;

// The row adds up to this width: the icon and the button, 48 wide and centred at -86 and 86, reach
// exactly to -110 and 110, and the 112-wide track between them leaves a gap of 6 on either side.
// Changing one of these sizes means moving its neighbours.
constexpr engine::Vector2 kSize{220.0f, 56.0f};
constexpr RectLayout kIcon = QuorUI::At({-86.0f, 0.0f}, {48.0f, 48.0f});
constexpr RectLayout kTrack = QuorUI::At({0.0f, 0.0f}, {112.0f, 24.0f});
constexpr RectLayout kGame = QuorUI::At({86.0f, 0.0f}, {48.0f, 48.0f});
constexpr RectLayout kGameIcon = QuorUI::At({0.0f, 0.0f}, {32.0f, 32.0f});
// Centred at 50 and 40 high, the badge starts at 30, just clear of the bar's top edge at 28.
constexpr RectLayout kBadge = QuorUI::At({0.0f, 50.0f}, {110.0f, 40.0f});
constexpr RectLayout kCoin = QuorUI::At({-32.0f, 0.0f}, {36.0f, 36.0f});
constexpr RectLayout kCoinText = QuorUI::At({18.0f, 0.0f}, {70.0f, 40.0f});
constexpr int kFont = 26;
constexpr engine::Color kBackColour{0.1f, 0.1f, 0.15f, 0.6f};
constexpr engine::Color kTrackColour{1.0f, 1.0f, 1.0f, 0.35f};
constexpr engine::Color kFillColour{0.35f, 0.8f, 0.3f, 1.0f};

engine::Image* Picture(const std::string& name, engine::Transform* parent, const RectLayout& layout, const char* sprite,
                       engine::Color colour = engine::Color::white()) {
    engine::Image* image = QuorUI::MakeImage(name, parent, layout);
    image->sprite(engine::Resources::Load<engine::Sprite>(sprite));
    image->color(colour);
    // Pictures take no taps, so the play icon lying on the game button doesn't keep the tap from
    // it.
    image->raycastTarget(false);
    return image;
}

engine::GameObject* BuildBar() {
    engine::RectTransform* root = QuorUI::MakeRect("ItemProgression", nullptr, kSize);
    auto* bar = root->gameObject()->AddComponent<ItemProgression>();
    Picture("Back", root, QuorUI::Fill(), "UI/Button", kBackColour);
    // The star stands in until ShowNeedIcon finds the sprite of the need.
    bar->iconImage = Picture("NeedIcon", root, kIcon, "UI/Icons/star");
    Picture("Track", root, kTrack, "UI/Button", kTrackColour);
    // Shares the track's layout and is created after it, so the fill is drawn exactly over the
    // track.
    engine::Image* fill = Picture("Progress", root, kTrack, "UI/Button", kFillColour);
    // The fill amount that Update sets shows only on an image of the Filled type; with the left
    // origin it grows from left to right.
    fill->type(engine::Image::Type::Filled);
    fill->fillMethod(engine::Image::FillMethod::Horizontal);
    fill->fillOrigin(static_cast<std::int32_t>(engine::Image::OriginHorizontal::Left));
    fill->fillAmount(0.0f);
    bar->progressImage = fill;
    engine::Button* game = QuorUI::MakeButton("GameButton", root, kGame);
    static_cast<engine::Image*>(game->targetGraphic())->sprite(engine::Resources::Load<engine::Sprite>("UI/Button"));
    Picture("Icon", game->transform(), kGameIcon, "UI/Icons/play");
    bar->gameButton = game;
    engine::RectTransform* badge = QuorUI::MakeRect("CoinBadge", root, kBadge);
    Picture("Coin", badge, kCoin, "UI/Icons/coin");
    // The label must stay a direct child of the badge, because SetupCoinText shows and hides the
    // label's parent.
    bar->coinText = QuorUI::MakeCentredLabel("CoinText", badge, kCoinText, kFont, {});
    return root->gameObject();
}

} // namespace
} // namespace progression_look

// Hands over the builder itself, registered under kTemplate, instead of building a bar here.
engine::ObjectTemplate ItemProgression::Template() {
    return engine::ObjectTemplate::FindOrRegister(kTemplate, progression_look::BuildBar);
}

} // namespace Zerezore3V
