/*
 * Builds the talk activity's object tree in code and describes the activity as a game module.
 * Module hands out Register as a pointer, Register ties BuildTalk to the template name, and
 * BuildTalk makes the tree and fills the fields of TalkActivity. The template name must be the
 * same in Register and Module, which is why both use kTalkTemplate.
 */
#include "activities/conversation/talk/TalkTemplates.h"
#include "activities/conversation/talk/TalkActivity.h"

#include "learning/ResultPopups.h"
#include "speechscreens/buttons/SpeakButtonTemplates.h"
#include "speechscreens/buttons/SttButton.h"

#include "backend/scenes/SceneName.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/media/AudioClip.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace TalkTemplates {

namespace {

constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
constexpr engine::Vector2 kQuestionPicture{560.0f, 420.0f};
constexpr engine::Vector2 kQuestionAt{0.0f, 60.0f};
// The microphone waits just under the bottom edge and slides up into view.
constexpr engine::Vector2 kBottomCentre{0.5f, 0.0f};
constexpr engine::Vector2 kTopCentre{0.5f, 1.0f};
constexpr const char* kPopupSound = "Sounds/SFX/pop";
constexpr const char* kQuestion = "Listen and say it again.";
// One word is said well within this many seconds of recording.
constexpr float kRecordSeconds = 3.0f;

// Returns the root object, with TalkActivity added last because its fields point at the parts
// built before it.
engine::GameObject* BuildTalk() {
    engine::RectTransform* root = QuorUI::MakeRect("Talk", nullptr, kLayout);
    QuorUI::Stretch(root);
    engine::RectTransform* backdrop = QuorUI::MakeRect("BackgroundPanel", root, QuorUI::Fill());
    engine::Image* background = QuorUI::MakeImage("Background", backdrop, QuorUI::Fill());
    background->raycastTarget(false);
    // The whole panel is switched off, not just the image inside it. Giving backgroundImage a
    // sprite is therefore not enough to show it; its parent must be activated too.
    backdrop->gameObject()->SetActive(false);
    engine::Image* picture = QuorUI::MakeImage("QuestionImage", root, QuorUI::At(kQuestionAt, kQuestionPicture));
    picture->raycastTarget(false);
    // Only the image component is disabled here; its object stays active, unlike the background
    // panel.
    picture->enabled(false);
    SttButton* mic = SpeakButtonTemplates::MakeSttButton("SpeakButton", root, {0.0f, 0.0f});
    mic->Delay(kRecordSeconds);
    engine::RectTransform* micRect = mic->rectTransform();
    // Equal anchors tie the button to one point, the middle of the bottom edge, and the pivot is
    // its own top edge. At position 0 its top touches the screen's bottom edge, so a positive y
    // moves it into view.
    micRect->anchorMin(kBottomCentre);
    micRect->anchorMax(kBottomCentre);
    micRect->pivot(kTopCentre);
    micRect->anchoredPosition({0.0f, 0.0f});
    auto* game = root->gameObject()->AddComponent<TalkActivity>();
    game->SpeakButton = mic;
    game->questionImage = picture;
    game->backgroundImage = background;
    game->popupSound = engine::Resources::Load<engine::AudioClip>(kPopupSound);
    game->question = kQuestion;
    return root->gameObject();
}

} // namespace

// The star popup's templates are registered along with the talk template.
void Register() {
    ResultPopups::RegisterTemplates();
    engine::ObjectTemplate::FindOrRegister(kTalkTemplate, BuildTalk);
}

// Calling this registers nothing; the templates exist only after registerTemplates has been run.
GameModule Module() {
    GameModule module;
    module.name = "Talk";
    module.scene = std::string(engine::EnumName(SceneName::MovieGame));
    module.gameTypes = {"TALK"};
    module.templates = {kTalkTemplate};
    module.registerTemplates = &Register;
    return module;
}

} // namespace TalkTemplates
