/*
 * Assembles the phonics panel in code: the row with its layout group, the two tile templates that
 * DicPhonic copies, and the animator it triggers at the end. The page's callbacks and entrySource
 * are left for the caller to set.
 */
#include "dictionaryscreens/browser/DicPhonicTemplate.h"

#include "foundation/ui/UiBuild.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/media/AnimatorController.h"

namespace DicLibrary {
namespace {

constexpr engine::Vector2 kPanelSize{1000.0f, 160.0f};
constexpr engine::Vector2 kLetterSize{80.0f, 120.0f};
constexpr engine::Vector2 kGapSize{40.0f, 120.0f};
constexpr const char* kLetterTemplate = "Dictionary/PhonicLetter";
constexpr const char* kGapTemplate = "Dictionary/PhonicSpace";
// The trigger has to carry the same name that DicPhonic::Update sets, OnSmoke.
constexpr const char* kEffectController =
    R"({"name":"EndWordEffect","parameters":[{"name":"OnSmoke","type":"Trigger"}],)"
    R"("layers":[{"name":"Base","states":[{"name":"Idle"}]}]})";

engine::GameObject* BuildLetter() {
    engine::RectTransform* root = QuorUI::MakeRect("Letter", nullptr, kLetterSize);
    auto* item = root->gameObject()->AddComponent<DicPhonicItem>();
    item->txt = QuorUI::MakeText("Text", root, QuorUI::Fill());
    return root->gameObject();
}

// txt stays unset here, which is what makes the text and colour calls pass over a gap.
engine::GameObject* BuildGap() {
    engine::RectTransform* root = QuorUI::MakeRect("Space", nullptr, kGapSize);
    root->gameObject()->AddComponent<DicPhonicItem>();
    return root->gameObject();
}

} // namespace

DicPhonic* BuildDicPhonic(engine::Transform* parent) {
    engine::RectTransform* root = QuorUI::MakeRect("DicPhonic", parent, kPanelSize);
    root->anchoredPosition(DicPhonic::kHiddenAt);
    auto* phonic = root->gameObject()->AddComponent<DicPhonic>();
    phonic->row = root->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    phonic->row->spacing(DicPhonic::kSpacing);
    phonic->tempObj = engine::ObjectTemplate::FindOrRegister(kLetterTemplate, BuildLetter);
    phonic->space = engine::ObjectTemplate::FindOrRegister(kGapTemplate, BuildGap);
    // Placed beside the panel, not inside it, so the row's layout does not arrange it as a tile.
    auto* effect =
        QuorUI::MakeRect("EndWordEffect", parent, kPanelSize)->gameObject()->AddComponent<engine::Animator>();
    // If the text does not parse, the animator is still assigned below but has no controller.
    if (auto controller = engine::AnimatorController::FromJson(kEffectController))
        effect->runtimeAnimatorController(std::make_shared<engine::AnimatorController>(*controller));
    phonic->endWordAnimator = effect;
    // Stays inactive until Show activates it and slides it up from kHiddenAt.
    root->gameObject()->SetActive(false);
    return phonic;
}

} // namespace DicLibrary
