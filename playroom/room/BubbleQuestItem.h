#pragma once
#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/room/CharacterBubble.h"
#include "seams/playroom/CharacterType.h"

#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Zerezore3V {

// The need bubble's records, plain data set on its template.
namespace BubbleQuestRecords {

enum class GameType : std::int32_t { Prefab = 0, Scene = 1, Item = 2 };

struct Data {
    std::shared_ptr<engine::Sprite> sprite;
    bool disable = false;
};
struct GameData : Data {
    GameType type = GameType::Prefab;
    std::string location; // the scene of a scene game, and the key of the line before any game
};
struct FoodData : Data {
    std::string item_id;
};
struct ToyData : Data {
    std::string item_id;
};
struct IntroAnimationData {
    CharacterType type = CharacterType::Pira;
    std::shared_ptr<const engine::AnimatorController> animator;
};

} // namespace BubbleQuestRecords

// The need bubble: a character shows what it wants, the need's icon, a food, a toy or a game,
// and a tap acts on the want: the character walks to the need's spot and says its line, or the
// offered game starts.
class BubbleQuestItem : public CharacterBubble {
public:
    static constexpr const char* kTemplate = "Zerezore3V/BubbleQuest";
    static constexpr const char* kFlashCardTemplate = "Zerezore3V/FlashCardCanvas";
    // Seconds the game's run button stays up, and the waits of the tap.
    static constexpr float kRunButtonSeconds = 10.0f;
    static constexpr float kSpeakDelay = 1.0f;
    static constexpr float kIconGrowth = 1.3f;

    using GameType = BubbleQuestRecords::GameType;
    using Data = BubbleQuestRecords::Data;
    using GameData = BubbleQuestRecords::GameData;
    using FoodData = BubbleQuestRecords::FoodData;
    using ToyData = BubbleQuestRecords::ToyData;
    using IntroAnimationData = BubbleQuestRecords::IntroAnimationData;
    using Want = std::variant<GameData, FoodData, ToyData>;

    // The bubble's template: its button, the glow, the icon and the hidden run button.
    static engine::ObjectTemplate Template();
    // Where the characters' need bubbles go: the playroom's interface sets it; unset, none shows.
    static inline engine::Ref<engine::Transform> interfaceParent;
    // The icon of each need, by NeedType; the playroom's interface fills it. Unset, the icon stays.
    static inline std::function<std::shared_ptr<engine::Sprite>(CharacterDailyLife::NeedType)> needIcon;
    // The wants drawn so far run out before any repeats, across every need bubble.
    static inline std::vector<GameData> availableGames;
    static inline std::vector<FoodData> availableFoods;
    static inline std::vector<ToyData> availableToys;

    // The template's values.
    engine::Ref<engine::Image> imageEffect;
    engine::Ref<engine::Image> imageIcon;
    std::optional<std::vector<GameData>> funGameDatas;
    std::vector<FoodData> foodDatas;
    std::vector<ToyData> toyDatas;
    std::vector<IntroAnimationData> startAnimators;
    engine::Ref<engine::Button> gameRunButton;

    std::optional<Want> ActiveData;
    // Raised with the key of the line the character is to say.
    engine::Event<const std::string&> OnBubbleSpeakOut;

    // With the sound "CoinUp", the glow popping and turning, and the icon's pulse.
    void Show(CharacterBehaviour* character) override;
    // Fills the bubble for the need: its icon, or a drawn food, toy or game, and its two buttons' handlers.
    void Init(const CharacterDailyLife::NeedData& data);
    // Raises OnBubbleSpeakOut when the selected character has a line of that key.
    bool CallCharacterSpeak(const std::string& keyword);

    // Bag draws; nothing when the table has no enabled entry.
    std::optional<GameData> GetAvailableGame() const;
    std::optional<ToyData> GetAvailableToy() const;
    std::optional<FoodData> GetAvailaleFood() const;

private:
    void OnTap(CharacterDailyLife::NeedType need);
    void OnRun();
    void Speak(const std::string& key);
    engine::IEnumerator AnimateIcon();
    engine::IEnumerator HideRunButton();
};

} // namespace Zerezore3V

// A new engine starts with full bags and without need icons.
inline const engine::PerEngineStatics bubbleQuestItemStatics(Zerezore3V::BubbleQuestItem::needIcon,
                                                             Zerezore3V::BubbleQuestItem::availableGames,
                                                             Zerezore3V::BubbleQuestItem::availableFoods,
                                                             Zerezore3V::BubbleQuestItem::availableToys);
