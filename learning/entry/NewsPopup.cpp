/*
 * Fills the news panel with a translated message and wires its two buttons, one to the live class
 * scene and one to Hide, which adds a click sound to the base behaviour.
 */
#include "learning/entry/NewsPopup.h"

#include "backend/localization/StringExtension.h"
#include "backend/scenes/LoadingSceneManager.h"

void NewsPopup::Start() {
    if (text) text->text(StringExtension::Translate("message_news_paid"));
    if (btn)
        btn->onClick().AddListener([this] {
            SoundClick();
            if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::VorlexLiveClass);
        });
    if (close) close->onClick().AddListener([this] { Hide(); });
}

void NewsPopup::Hide() {
    SoundClick();
    UIPanelBehaviour::Hide();
}
