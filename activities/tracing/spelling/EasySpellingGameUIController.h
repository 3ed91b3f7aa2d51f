#pragma once
#include "activities/tracing/spelling/ChoiceData.h"

#include "learning/Deck.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Vector2.h"
#include "engine/media/AudioClip.h"
#include "engine/text/EnumNames.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class EasySpellingIconController;

namespace engine {
class Animator;
class GameObject;
class GridLayoutGroup;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace MixAndMatch {

class EasySpellingCardController;
class EasySpellingGameManager;
class EasySpellingWordHolderController;

// What the easy spelling game shows: the word's picture and its row of slots,
// the four letter cards, one progress icon per word, the background, the hint
// finger and the touch overlay of the celebrations.
class EasySpellingGameUIController : public engine::MonoBehaviour {
public:
    enum class WordSize : std::int32_t { xs = 3, s = 4, m = 6, l = 8, xl = 10 };
    ENGINE_NESTED_ENUM_NAMES(WordSize, {WordSize::xs, "xs"}, {WordSize::s, "s"}, {WordSize::m, "m"}, {WordSize::l, "l"},
                             {WordSize::xl, "xl"})
    static constexpr engine::Vector2 kCellSize{170.0f, 170.0f};

    WordSize wordSize = WordSize::s;
    bool isFingered = false;
    // Set in the scene.
    engine::Ref<EasySpellingGameManager> gameManager;
    std::array<engine::Ref<EasySpellingCardController>, 4> choices;
    engine::Ref<engine::RectTransform> WordPanel;
    engine::Ref<engine::GridLayoutGroup> layout;
    engine::ObjectTemplate WordHolder;
    engine::Ref<engine::Image> cardImage;
    engine::Ref<engine::GameObject> cardContainer;
    engine::ObjectTemplate cardIcon;
    engine::Ref<engine::RectTransform> iconContainer;
    std::vector<engine::Ref<EasySpellingIconController>> iconList;
    engine::Ref<engine::Image> bgImage;
    std::vector<std::shared_ptr<engine::Sprite>> bgImageList;
    engine::Ref<engine::GameObject> bgBlurImage;
    engine::Ref<engine::Animator> CardAnimation;
    std::shared_ptr<engine::AudioClip> ShowWordSound;
    engine::Ref<engine::RectTransform> fingerObj;
    engine::Ref<engine::GameObject> BlockRaycast;
    engine::Ref<engine::GameObject> PopupPanel;
    engine::Ref<engine::GameObject> SettingPanel;
    engine::Ref<engine::GameObject> InitPanel;
    engine::Ref<engine::Animator> StartPanelAnimation;
    std::shared_ptr<engine::AudioClip> CorrectSound;
    engine::Ref<engine::Text> StartPanelText;
    engine::Ref<engine::GameObject> ObjectInputHelperUI;
    engine::Ref<engine::Text> SettingInputDisplay;

    static WordSize GetWordSize(std::size_t length);
    static std::int32_t FontSizeOf(WordSize size);
    std::int32_t GetFontSize() const { return FontSizeOf(wordSize); }
    engine::Vector2 GetCeSizing() const;
    void SetSize();

    void DisplayIcons(const ::Deck& deck);
    void DisplayChoices(const std::array<ChoiceData, 4>& data);
    void DisplayWord(WordCard& card, std::int32_t index);
    void DisplayMatchHolder(const std::string& letter);
    void SetRewardIcon(std::int32_t index);
    void NextWord();
    void CorrectWordEffect();
    void SetupEnable(bool enabled);
    void SetRandomBgImg(std::shared_ptr<engine::Sprite> sprite);
    void ShowCard();
    // The scene's buttons and panels.
    static constexpr const char* kPanelShow = "isShow";
    static constexpr const char* kPanelReady = "isReady";
    static constexpr float kDelayNextSeconds = 2.0f;
    // Starts the game from the start panel once it is ready; before that only logs.
    void StartGame();
    void ShowInitPanel(bool show);
    void ShowStartBTN(bool ready);
    void ShowPopup(bool show);
    void ToggleSetting();
    // Shows or hides the object-input panel; the label names the mode in force.
    void ToggleObjectHelper();
    void DelayNext();

    // The slots of the word row, in letter order.
    std::vector<EasySpellingWordHolderController*> Slots() const;

private:
    engine::IEnumerator BuildSlots(WordCard card);
    engine::IEnumerator Hint();
    engine::IEnumerator SlotEffects();
    void ClearSlots();
};

} // namespace MixAndMatch
