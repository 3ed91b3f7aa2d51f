/*
 * Turns a card's data into a title and a button, and answers a tap with a scene or a message. The
 * data must be set and FindComponent run before Display, which prepares the card and only then
 * makes it visible.
 */
#include "home/playground/PlaygroundContentDisplay.h"

#include "backend/localization/StringExtension.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/SceneNotAvailable.h"
#include "foundation/ui/UiSound.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void PlaygroundContentDisplay::FindComponent() {
    // Cards are built inactive, so the search has to include inactive objects.
    name_txt = GetComponentInChildren<engine::Text>(true);
    if (engine::Transform* child = transform()->Find("Image")) {
        _img = child->gameObject()->GetComponent<engine::Image>();
        if (_img) _img->useSpriteMesh(true);
    }
    selectBtn = GetComponent<engine::Button>();
}

void PlaygroundContentDisplay::Display() {
    Preparing();
    gameObject()->SetActive(true);
}

void PlaygroundContentDisplay::Preparing() {
    if (name_txt) name_txt->text(StringExtension::Translate(_cardData.title));
    // Every call adds a listener, so a card is to be prepared once; after a second call one tap
    // would act twice.
    if (selectBtn) selectBtn->onClick().AddListener([this] { OnClickPlay(); });
}

void PlaygroundContentDisplay::OnClickPlay() {
    QuorUI::PlayNamedSound("SFX_ClickOk");
    // A popup card shows its message and opens no scene, whatever its game_type says.
    if (_cardData.status == Playground::CardStatus::popup) {
        VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
        VorlexDialog::Show(VorlexDialog::Type::NoneTitle, _cardData.message.text, VorlexDialog::ButtonType::SubmitOnly,
                           {}, {});
        return;
    }
    std::optional<SceneName> scene = SceneNotAvailable::SceneForKey(_cardData.game_type);
    // For a key without a scene, the tap only plays its sound.
    if (!scene) return;
    // The mini-chat is entered through its menu scene.
    if (*scene == SceneName::MiniChat) scene = SceneName::MiniChatMenu;
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->LoadScene(*scene);
}
