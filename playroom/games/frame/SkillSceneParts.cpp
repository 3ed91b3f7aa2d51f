#include "playroom/games/frame/SkillSceneParts.h"
#include "playroom/games/frame/SkillTutorial.h"

#include "activities/tracing/playroomgames/GameParts.h"

#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/components/Animator.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace SkillSceneParts {
namespace {

constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.45f};
constexpr engine::Vector2 kCoin{48.0f, 48.0f};

} // namespace

std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    return engine::Resources::Load<engine::Sprite>(name);
}

std::shared_ptr<engine::AudioClip> Sound(const std::string& name) {
    return engine::Resources::Load<engine::AudioClip>("Sounds/" + name);
}

engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                    int font, const std::string& text) {
    engine::Text* label = QuorUI::MakeCentredLabel(name, parent, QuorUI::At(at, size), font, text);
    label->color(engine::Color::white());
    return label;
}

engine::GameObject* Panel(const std::string& name, engine::Transform* root) {
    engine::Image* panel = QuorUI::MakeImage(name, root, QuorUI::Fill());
    panel->color(kDim);
    panel->gameObject()->SetActive(false);
    return panel->gameObject();
}

engine::ObjectTemplate CoinPicture(const std::string& game, const std::string& name) {
    return engine::ObjectTemplate::FindOrRegister(game + "/" + name, [name] {
        engine::Image* coin = QuorUI::MakeImage(name, nullptr, QuorUI::At({}, kCoin));
        coin->sprite(Picture("UI/Icons/coin"));
        coin->raycastTarget(false);
        return coin->gameObject();
    });
}

engine::GameObject* TutorialParts(SkillTutorial& tutorial, const TutorialLook& look) {
    engine::Transform* holder = tutorial.transform();
    tutorial.alphaPanel = Panel("Alpha", holder);
    engine::GameObject* blocker = Panel("Blocker", holder);
    blocker->GetComponent<engine::Image>()->color(engine::Color::clear());
    tutorial.blocker = blocker;
    tutorial.textCommand = Label("Command", holder, look.commandAt, look.hint, look.font, look.command);
    engine::Text* skillHint = Label("BuySkill", holder, look.hintAt, look.hint, look.font);
    skillHint->gameObject()->SetActive(false);
    tutorial.textBuySkill = skillHint;
    engine::Image* hand = QuorUI::MakeImage("Step-1", holder, QuorUI::At(look.handAt, look.hand));
    hand->sprite(Picture(look.finger));
    hand->raycastTarget(false);
    tutorial.step1Anim = GameParts::AddStateAnimator(hand->gameObject(), {"Idle", "FingerAnimation"});
    engine::Image* point = QuorUI::MakeImage("FingerStep3", holder, QuorUI::At(look.pointAt, look.point));
    point->sprite(Picture(look.finger));
    point->raycastTarget(false);
    point->gameObject()->SetActive(false);
    tutorial.fingerStep3 = point->gameObject();
    return hand->gameObject();
}

} // namespace SkillSceneParts
