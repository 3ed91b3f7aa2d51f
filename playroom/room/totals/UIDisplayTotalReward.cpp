#include "playroom/room/totals/UIDisplayTotalReward.h"

#include "playroom/room/totals/TotalRewardChecker.h"
#include "playroom/room/LocalizedLabel.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>

namespace {

using QuorUI::At;
using QuorUI::Fill;

// Above the room's display and its coin effect's own canvas.
constexpr int kCardOrder = 40;
constexpr float kCloseSeconds = 1.0f;
constexpr float kClipLength = 0.5f;
constexpr engine::Vector2 kRowSize{160.0f, 200.0f};
constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};

std::shared_ptr<const engine::AnimatorController> CardController() {
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->name = "DisplayTotalReward";
        engine::AnimatorControllerLayer layer{"Base Layer", "Show", {}, {}};
        for (const char* state : {"Show", "Hide"}) {
            made->animationClips.push_back({state, kClipLength, false, {}});
            layer.states.push_back({state, state, 1.0f, {}});
        }
        made->layers.push_back(layer);
        return std::shared_ptr<const engine::AnimatorController>(made);
    }();
    return controller;
}

engine::GameObject* BuildRow() {
    engine::RectTransform* row = QuorUI::MakeRect("RewardItem", nullptr, At({}, kRowSize));
    QuorUI::MakeImage("Icon", row, At({0.0f, 30.0f}, {120.0f, 120.0f}));
    QuorUI::MakeText("Name", row, At({0.0f, -75.0f}, {160.0f, 40.0f}));
    return row->gameObject();
}

engine::GameObject* BuildCard() {
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("DisplayTotalReward_Canvas", kCardOrder);
    engine::GameObject* object = canvas->gameObject();
    auto* card = object->AddComponent<UIDisplayTotalReward>();
    engine::Image* shade = QuorUI::MakeImage("Shade", canvas->transform(), Fill());
    shade->color(kShade);
    engine::Image* panel = QuorUI::MakeImage("Panel", canvas->transform(), At({}, {760.0f, 480.0f}));
    PlayRoom::LocalizedLabel("Title", panel->transform(), At({0.0f, 180.0f}, {700.0f, 60.0f}))->Key =
        "total_reward_title";
    engine::RectTransform* rows = QuorUI::MakeRect("Rewards", panel->transform(), At({0.0f, 10.0f}, {700.0f, 220.0f}));
    auto* layout = rows->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->childAlignment(engine::TextAnchor::MiddleCenter);
    layout->spacing(20.0f);
    card->itemParent = rows;
    card->itemPf = engine::ObjectTemplate::FindOrRegister("Prefabs/DisplayTotalReward_Item", &BuildRow);
    card->claimBtn = QuorUI::MakeButton("ClaimButton", panel->transform(), At({0.0f, -180.0f}, {240.0f, 70.0f}));
    PlayRoom::LocalizedLabel("Label", card->claimBtn->transform(), Fill())->Key = "total_reward_claim";
    auto* animator = object->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(CardController());
    card->anim = animator;
    return object;
}

} // namespace

void UIDisplayTotalReward::Register() {
    engine::ObjectTemplate::FindOrRegister(TotalRewardChecker::kCardTemplate, &BuildCard);
}

void UIDisplayTotalReward::Start() {
    if (!claimBtn) return;
    claimBtn->onClick().AddListener(engine::BindTo(this, [this] {
        onClaimReward.Invoke();
        Close();
    }));
}

void UIDisplayTotalReward::SetReward(const std::vector<Zerezore3V::RewardData>& rewards) {
    for (const Zerezore3V::RewardData& reward : rewards) {
        engine::GameObject* row = engine::Object::Instantiate(itemPf, itemParent.get());
        row->SetActive(true);
        row->AddComponent<Item>()->Setup(reward.icon_uri, reward.name);
    }
}

void UIDisplayTotalReward::Show() {
    if (anim) anim->Play("Show");
}

void UIDisplayTotalReward::Close() {
    if (anim) anim->Play("Hide");
    engine::Object::Destroy(gameObject(), kCloseSeconds);
}

void UIDisplayTotalReward::Item::Setup(const std::string& icon_uri, const std::string& displayName) {
    engine::Transform* row = transform();
    if (row->childCount() < 2) return;
    if (auto* name = row->GetChild(1)->GetComponent<engine::Text>()) name->text(displayName);
    auto* icon = row->GetChild(0)->GetComponent<engine::Image>();
    if (!icon) return;
    icon->color({0.0f, 0.0f, 0.0f, 0.0f});
    if (icon_uri.empty()) return;
    const engine::Ref<engine::Image> shown(icon);
    DownloadFuntion::Instance()->LoadSprite(icon_uri,
                                            engine::BindTo(this, [shown](std::shared_ptr<engine::Sprite> sprite) {
                                                if (!shown) return;
                                                shown->sprite(std::move(sprite));
                                                shown->color({1.0f, 1.0f, 1.0f, 1.0f});
                                            }));
}
