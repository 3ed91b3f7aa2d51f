// The need bubble's template, registered as "Zerezore3V/BubbleQuest": a round button with the
// glow behind the icon and the game's run button beside it, and the wants it offers.
#include "playroom/room/BubbleQuestItem.h"

#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"

namespace Zerezore3V {
namespace {

constexpr QuorUI::RectLayout kBubble = QuorUI::At({0.0f, 0.0f}, {110.0f, 110.0f});
constexpr QuorUI::RectLayout kGlow = QuorUI::At({0.0f, 0.0f}, {150.0f, 150.0f});
constexpr QuorUI::RectLayout kIcon = QuorUI::At({0.0f, 0.0f}, {70.0f, 70.0f});
constexpr QuorUI::RectLayout kRun = QuorUI::At({95.0f, 0.0f}, {70.0f, 70.0f});
constexpr engine::Color kGlowColour{1.0f, 0.9f, 0.4f, 0.6f};
constexpr engine::Color kRunColour{0.2f, 0.65f, 0.3f, 1.0f};
// A food a hungry character asks for, by shop code.
BubbleQuestItem::FoodData Food(const std::string& code, std::shared_ptr<engine::Sprite> picture) {
    BubbleQuestItem::FoodData food;
    food.item_id = code;
    food.sprite = std::move(picture);
    return food;
}

engine::GameObject* BuildBubbleQuest() {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("BubbleQuest");
    static_cast<engine::RectTransform*>(root->transform())->sizeDelta(kBubble.size);
    engine::Image* glow = QuorUI::MakeImage("Effect", root->transform(), kGlow);
    glow->color(kGlowColour);
    glow->raycastTarget(false);
    auto* face = root->AddComponent<engine::Image>();
    face->sprite(engine::Resources::Load<engine::Sprite>("UI/Button"));
    root->AddComponent<engine::Button>()->targetGraphic(face);
    engine::GameObject* object = root;
    auto* item = object->AddComponent<BubbleQuestItem>();
    item->imageEffect = glow;
    item->imageIcon = QuorUI::MakeImage("Icon", object->transform(), kIcon);
    item->imageIcon->raycastTarget(false);
    // Without a picture of the need, the icon is a speech mark.
    item->imageIcon->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/chat"));
    engine::Button* run = QuorUI::MakeButton("Run", object->transform(), kRun);
    auto* runImage = static_cast<engine::Image*>(run->targetGraphic());
    runImage->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/play"));
    runImage->color(kRunColour);
    run->gameObject()->SetActive(false);
    item->gameRunButton = run;
    // The foods' pictures are the built-in tour's.
    item->foodDatas = {
        Food("FOOD_APPLE", engine::Resources::Load<engine::Sprite>("Scenes/Games/VorlexTour/Pictures/apple")),
        Food("FOOD_BANANA", engine::Resources::Load<engine::Sprite>("Scenes/Games/VorlexTour/Pictures/banana"))};
    BubbleQuestItem::GameData cards;
    cards.type = BubbleQuestItem::GameType::Prefab;
    cards.location = "Game_FlashCard";
    cards.sprite = engine::Resources::Load<engine::Sprite>("UI/Icons/play");
    item->funGameDatas = std::vector<BubbleQuestItem::GameData>{cards};
    return root;
}

} // namespace

engine::ObjectTemplate BubbleQuestItem::Template() {
    return engine::ObjectTemplate::FindOrRegister(kTemplate, &BuildBubbleQuest);
}

} // namespace Zerezore3V
