#pragma once
#include "playroom/characters/CharacterDailyLife.h"
#include "seams/playroom/CharacterType.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Color.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class Image;
class RectTransform;
} // namespace engine

namespace Zerezore3V {

class CharacterBehaviour;
class CharacterShortHelper;

// The need panel of the 3D playroom: it slides in from the left with one gauge per need of the
// selected character, steps through the room's characters with its left and right buttons and
// closes on a press outside it. It also keeps the characters' icons and slides the character
// card in and out.
class Character_Helper : public engine::MonoBehaviour {
public:
    static constexpr float kSlideSeconds = 1.0f;
    static constexpr float kMargin = 30.0f;
    static constexpr float kCardShownY = -93.0f;
    static constexpr float kCardHiddenY = 93.0f;
    static constexpr float kCanHideAfter = 0.5f;
    // The gauge frame's flash ping-pongs toward red by at most this much.
    static constexpr float kFlashDepth = 0.433f;

    // Set on the panel.
    engine::Ref<engine::Button> leftButton;
    engine::Ref<engine::Button> rightButton;
    engine::Ref<engine::RectTransform> outlinePanel;
    engine::Ref<engine::GameObject> statusPanel;
    // Gauge i shows the need at index i of the notification; its parent's image is its frame.
    std::vector<engine::Ref<engine::Image>> progressBars;
    engine::Color outlineColorDefault = engine::Color::white();
    engine::Ref<CharacterShortHelper> characterInfo;
    // One icon and one icon object per character type.
    std::vector<std::shared_ptr<engine::Sprite>> characterSpriteIcons;
    std::vector<engine::Ref<engine::GameObject>> characterObjectIcons;

    // Built at start.
    std::vector<engine::Ref<CharacterBehaviour>> characters;
    std::vector<CharacterType> currentChracterType;
    bool isClick = false;
    bool canHide = false;
    engine::Ref<CharacterDailyLife> activeDailyLife;

    // Only while the panel is active; a gauge index of -1 flashes no frame.
    void Show(float duration, int guageIndex);
    void Hide();
    void ShowHideCharacterIcon(bool isShow);
    void SetupCharacterScroll(CharacterType type);
    const std::vector<std::shared_ptr<engine::Sprite>>& CharacterSprites() const { return characterSpriteIcons; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::IEnumerator SetUp();
    engine::IEnumerator AnimateColor(engine::Ref<engine::Image> frame, float duration);
    void Step(int direction);
    void OnNeedProgress(const std::vector<CharacterDailyLife::NeedType>& types, const std::vector<float>& progresses);
    bool PressedOutside() const;

    engine::ListenerId needListener_ = 0;
};

} // namespace Zerezore3V
