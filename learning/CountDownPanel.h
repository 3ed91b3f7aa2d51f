#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Vector2.h"
#include "engine/text/EnumNames.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CharacterSoundManager;

namespace engine {
class GameObject;
class Image;
class RectTransform;
} // namespace engine

// The full-screen countdown before a timed game: number images pop in one
// after another with a tick, the start image comes with a spinning burst and
// a start sound, then the game is called back. Three numbers and the start
// image take about 4.35 s.
class CountDownPanel : public Singleton<CountDownPanel> {
public:
    // Chooses the start sound: "startNormal" or "startWhackAMole".
    enum class CountSFX : std::int32_t { Normal = 0, WhackAMole = 1 };
    ENGINE_NESTED_ENUM_NAMES(CountSFX, {CountSFX::Normal, "Normal"}, {CountSFX::WhackAMole, "WhackAMole"})

    // Shows the panel and counts from the last image down to the start image
    // (entry 0); `callback` (may be empty) runs once the panel is hidden.
    void StartCountDown(CountSFX type, std::function<void()> callback);

    // Set in the scene.
    engine::Ref<engine::GameObject> countdownPanel;
    engine::Ref<engine::Image> countdownNumberImage;
    engine::Ref<engine::RectTransform> countdownNumberRect;
    engine::Ref<engine::Image> countdownEffectImage;
    engine::Ref<engine::RectTransform> countdownEffectRect;
    std::vector<std::shared_ptr<engine::Sprite>> countdownImg;
    std::vector<std::shared_ptr<engine::Sprite>> countdownImgChinese;  // indexed like countdownImg
    engine::Ref<CharacterSoundManager> sfx_CharacterSoundManager;
    engine::Vector2 popoutSize{1.2f, 1.2f};

protected:
    // Spins the burst 2 degrees a frame while it is shown.
    void Update() override;

private:
    engine::IEnumerator Counting(int first, CountSFX type, std::function<void()> callback);
    // The school edition and Chinese use their own images.
    const std::vector<std::shared_ptr<engine::Sprite>>& ImageSet() const;
    void Pop();
    void PlayNamed(const std::string& name);
    void ShowBurst(bool shown);
};
