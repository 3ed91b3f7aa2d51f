#pragma once
#include "speechscreens/lab/DicVovodeGameSeam.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine {
class Animator;
}

namespace SpeechLeb {

// The speaking game's header bar: shown on the main and end stages, hidden on the others,
// left alone while the school edition runs an assignment.
class SpeechLebHeaderBar : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Animator> anim; // bool "isShow"
    engine::Ref<engine::GameObject> calendarImage;
    bool isShow = false;

    void OnStageChange(DicVovodeGame::StageDictGame stage);
    void Show();
    void Hide();
    void SetText(const std::string& message);
    // The daily practice's title with its calendar, or the speech lab's translated title.
    void SetHeadDailyText(bool isActiveDaily);

protected:
    void Start() override;

private:
    void Shown(bool value);
};

// The set's title bar: the tag's name, or the translated "random" text without one; the
// school edition shows neither the title nor its symbol.
class SpeechLebGamePanel : public engine::MonoBehaviour {
public:
    static constexpr const char* TAG_EMPTY = "tag_random_translate";

    engine::Ref<engine::Text> tagText;
    engine::Ref<engine::GameObject> symbolObject;

    void SetupMode();
    void SetTag(const std::string& tagName);

protected:
    void Start() override { SetupMode(); }
};

} // namespace SpeechLeb
