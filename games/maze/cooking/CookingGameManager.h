#pragma once
#include "games/maze/cooking/CookingGameData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animator;
struct AnimatorController;
class AudioClip;
class Button;
class ParticleSystem;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Transform;
} // namespace engine

namespace CookingGame {

class Drag;
class Tutorial;

// The kitchen's spine: it downloads the set's pictures, lays out the table,
// the recipe cards and the decorations, and runs the recipes in turn. What
// lies in the microwave when the cook button is pressed makes a good dish
// exactly when it is the recipe's ingredients, each as often as listed; a
// good dish eaten moves on, and the last one ends the game.
class CookingGameManager : public engine::MonoBehaviour {
public:
    static constexpr const char* kGameKey = "COOKING_GAME";
    static constexpr float kShrinkSeconds = 1.0f;
    static constexpr float kBeforeWorking = 1.5f;
    static constexpr float kWorking = 6.0f;
    static constexpr float kBeforeBack = 2.0f;
    static constexpr float kBack = 1.0f;
    static constexpr float kBeforeCheer = 1.0f;
    static constexpr float kPopUpHeight = -100.0f;
    static constexpr float kDropAlpha = 0.5f;
    static constexpr const char* kIngredientTag = "ItemIngredient";
    static constexpr const char* kMascot = "SpriteCharacter/Pira";
    static constexpr int kIntroTries = 60;
    static constexpr int kIntroTimeOut = 15;
    // The mascot's sounds, by their place in `characterSFX`.
    enum MascotSound { Gape = 0, Chew = 1, Angry = 2, Scared = 3 };

    // Set in the scene.
    engine::Ref<engine::GameObject> alphaIntroPanel;
    engine::Ref<engine::GameObject> blockOnTable, blockOnMicrowave, blockOnCharacter, blockOnBin;
    engine::Ref<engine::GameObject> dropMicrowave;
    engine::Ref<engine::Transform> itemInMicrowave;
    engine::Ref<engine::Transform> groupItems;
    engine::Ref<engine::Transform> allRecipe;
    engine::Ref<engine::Transform> dragGroup;
    engine::Ref<engine::Transform> decorateItemGroup;
    engine::Ref<engine::Button> startCookingButton;
    engine::Ref<engine::Image> wall, table, microwave;
    engine::ObjectTemplate itemClone, productClone;
    engine::Ref<engine::Transform> parentCharacter;
    engine::Ref<engine::GameObject> alphaMicrowave;
    engine::Ref<engine::Animator> microwaveAnim; // "MicrowaveMove", "MicrowaveBack"
    engine::Ref<engine::ParticleSystem> particleFX, sparkle;
    std::vector<std::shared_ptr<engine::AudioClip>> characterSFX;
    std::shared_ptr<engine::AudioClip> machineWorkingSFX, finishSFX;
    std::shared_ptr<const engine::AnimatorController> recipeAnim; // a card's states: "RecipeAnim"
    engine::Ref<Tutorial> tutorial;
    // The bin's pictures: 0 closed, 1 open.
    std::vector<engine::Ref<engine::GameObject>> binList;
    std::shared_ptr<engine::AudioClip> putItemSFX;
    float countDown = 8.0f; // seconds between two shows of the drag

    // The game's state.
    CookingGameData data;
    std::map<std::string, std::shared_ptr<engine::Sprite>> itemDict;
    std::vector<std::shared_ptr<engine::Sprite>> listSpriteProduct;
    std::vector<std::shared_ptr<engine::Sprite>> listSpriteDecorateObj;
    std::map<std::string, std::shared_ptr<engine::Sprite>> spriteItemsObjDict;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> itemSfxDict;
    std::map<std::string, std::string> itemTTsDict;
    float timer = 0.0f;
    engine::Ref<engine::GameObject> character, characterPos; // the mascot's animated object, and the mascot
    std::shared_ptr<engine::AudioClip> introVoice, bgm;
    int round = 0;
    int countDrag = 0;
    bool isStart = false;
    bool isFully = false;
    bool cooking = false;

    // What the game's activity hands over: the set, what to run once the
    // kitchen is laid out (the loading screen goes) and the game's end.
    void Play(CookingGameData set, std::function<void()> boardUp, std::function<void()> ended);

    // Shows each blocker whose argument is true.
    void SetBlockPanel(bool onTable, bool onMicrowave, bool onCharacter, bool onBin);
    void SetDropZone(bool shown);
    // A table item of the word at the slot's place (the copy a picked-up item leaves).
    Drag* MakeItem(const std::string& word, engine::Transform* slot);
    // An ingredient put into the microwave; one taken out of it.
    void CheckRecipe(Drag& item);
    // What lands on the microwave or the mascot: the put sound, half see-through and, but for a
    // failed dish, its word ticked on the card, popped up and played or spoken.
    void Dropped(Drag& item);
    // Shows or hides the ticks of the shown card's pictures of the word; hides every tick.
    void SetItemIngredient(const std::string& word, bool shown);
    void ResetIngredientImage();
    // The open bin shown (the closed one hidden), or the closed one.
    void ShowOpenBin(bool open);
    // The mascot plays the state, with its sound when given.
    void PlayAnimation(const char* stage, std::optional<MascotSound> sound = std::nullopt);
    void StopSparkle();
    void TakenOut(const std::string& word);
    // How many objects of the word lie in the microwave.
    int InMicrowave(const std::string& word) const;
    // The cook button's listener.
    void Cook();
    // A dish fed to the mascot, or one thrown into the bin.
    void Eaten(Drag& dish);
    void Binned();
    // The current recipe's card.
    engine::GameObject* Card(int index) const;

protected:
    void Start() override;
    void Update() override;

private:
    void Download();
    void Arrived(bool ok);
    void FetchSound(const std::string& word, const std::string& uri);
    void FetchClip(const std::string& uri, std::shared_ptr<engine::AudioClip>& into);
    void Introduce();
    void CheckBGM();
    void SetupData();
    void SetCurrentRecipe();
    void SetStart();
    void SetButton(bool enabled, bool green);
    void PopoutCurrentRecipe();
    bool Matches() const;

    std::function<void()> boardUp_;
    std::function<void()> ended_;
    std::size_t awaited_ = 0;
    bool failed_ = false;
    bool setUp_ = false;
};

} // namespace CookingGame
