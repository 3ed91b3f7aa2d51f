#pragma once
#include "playroom/characters/CharacterDailyLife.h"
#include "seams/playroom/CharacterType.h"

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Zerezore3V {

class Character_Helper;

// The character card of the 3D playroom: the selected character's icon, a tap that brings the
// camera to it, and its two most urgent needs as bars with their names.
class CharacterShortHelper : public engine::MonoBehaviour {
public:
    // Set on the card.
    engine::Ref<engine::Image> icon;
    std::vector<engine::Ref<engine::Image>> progressImages;
    std::vector<engine::Ref<engine::Text>> progressTexts;
    engine::Ref<engine::Button> selectCharacterButton;
    // The need panel, which keeps the characters' icons.
    engine::Ref<Character_Helper> charHelper;

    engine::Ref<CharacterDailyLife> activeDailyLife;

    // Starts and stops listening to the selected character's needs.
    void Show();
    void Hide();

    // The two slots of the card for the needs in notification order: the first need below the
    // alert threshold (else the first need), then the second one below it (else the first need
    // that is not in the first slot). Fewer than two needs give fewer slots.
    static std::vector<std::size_t> Slots(const std::vector<float>& progresses);

protected:
    void Awake() override;

private:
    void ShowIcon(CharacterType type);
    void OnNeedProgress(const std::vector<CharacterDailyLife::NeedType>& types, const std::vector<float>& progresses);

    engine::ListenerId needListener_ = 0;
};

} // namespace Zerezore3V
