#pragma once
#include "playroom/games/eating/EatingCharacter.h"
#include "playroom/world/ShopRecords.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/json/OrderedMap.h"
#include "engine/math/Vector3.h"
#include "engine/media/AudioClip.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class ParticleSystem;
class Transform;
} // namespace engine

namespace EatingGame {

class Plate;

// The eating game: the characters at the playroom's stations sit at a round table whose plates
// hold the child's food; each hungry character asks for a food and the child drags it from a
// plate onto the character. Every bite raises the character's Hunger by a fifth, uses up one
// item the child owns and counts for the item quests; at 95 % a character is full, and once
// every character at the table is full the game goes back to the playroom. An empty plate offers
// the playroom's shop.
class EatingGameManager : public Singleton<EatingGameManager> {
public:
    using Item = std::shared_ptr<PlayRoom::ShopitemData>;
    using Clip = std::shared_ptr<engine::AudioClip>;
    static constexpr const char* kQuestCode = "EATINGGAME";
    static constexpr std::int32_t kQuestScore = 3;
    static constexpr float kBitePercent = 20.0f;
    static constexpr float kFullPercent = 95.0f;
    static constexpr float kEndDelay = 1.5f;
    // The wait before the next request when no voice line is set.
    static constexpr float kNoClipWait = 0.15f;
    // The name of the plate that only ever offers the shop.
    static constexpr const char* kPlateShop = "PlateShop";

    // Set in the scene.
    std::vector<EatingCharacter> characterList; // one per character type, at the type's index
    std::vector<FoodData> foodDataList;         // the school mode's foods
    std::vector<engine::Ref<Plate>> plateList;  // plate 0 first; it never receives food at the start
    std::vector<FoodTemplate> foodList;         // one template per food
    std::vector<engine::Ref<engine::Transform>> platePositionsList; // the six table places
    std::vector<engine::Vector3> PositionsList;                     // the three seats
    Clip bgMusic, fullSFX;
    engine::Ref<engine::GameObject> coinPanel;

    // Set in code.
    engine::OrderedMap<std::string, Item> itemFoodDict;
    std::vector<Item> inventoryList;
    std::vector<FoodData> inventoryListWEXA;
    engine::OrderedMap<std::string, const FoodTemplate*> itemList;
    std::vector<EatingCharacter*> activeList;
    std::int32_t count = 0;
    Item currentItem;
    bool haveEmptyPlate = false;
    bool isReady = false;
    bool isEating = false;
    bool isLike = false;
    bool isFull = false;

    std::vector<EatingCharacter*>& CharactersActiveList() { return activeList; }
    std::vector<EatingCharacter>& GameDataList() { return characterList; }
    std::vector<FoodTemplate>& FoodList() { return foodList; }
    std::vector<engine::Ref<Plate>>& PlateList() { return plateList; }
    std::vector<engine::Ref<engine::Transform>>& PlatePosition() { return platePositionsList; }
    engine::OrderedMap<std::string, Item>& ItemDict() { return itemFoodDict; }
    bool Like() const { return isLike; }
    void Like(bool value) { isLike = value; }
    bool SetStatus() const { return isReady; }
    void SetStatus(bool value) { isReady = value; }
    bool Eating() const { return isEating; }
    void Eating(bool value) { isEating = value; }
    bool Full() const { return isFull; }
    void Full(bool value) { isFull = value; }

    // The owned counts refreshed from the child's items; false once the answer failed or could
    // not be read (its dialog leads back to the playroom).
    engine::Task<bool> GetUserItem();
    void GetUserItemWEXA(const std::function<void()>& callback);
    void SetupData();
    void SetupDataWEXA();
    void SetupCharacters();
    void RandomFavoriteFood(const std::vector<EatingCharacter*>& characters);
    // After a purchase: the counts refreshed and the bought foods put on the table.
    engine::Task<> UpdateFood(std::vector<std::string> itemID);
    void ResetStatus();
    void CheckEndGame();
    void ReturnToZerezore3V();
    engine::IEnumerator WaitSound(float time, std::function<void()> callback);
    void DecreaseAmount(const std::string& name);
    std::int32_t GetAmount(const std::string& name) const;
    // The entry of a character type; none for a type the scene has no entry for.
    EatingCharacter* Entry(CharacterType type);

    // The characters' animation steps.
    void AhhhAnimation(engine::Animator* anim, const Clip& openMouthSFX);
    void HungryAnimation(engine::Animator* anim);
    void FullAnimation(engine::Animator* anim);
    void TalkAnimation(engine::Animator* anim);
    void IncorrectAnimation(engine::Animator* anim, const Clip& incorrectSFX);
    void ChewAnimation(engine::Animator* anim, const Clip& chewSFX, engine::ParticleSystem* particle);
    void ChewNotFavoriteFood(engine::Animator* anim, const Clip& chewSFX, engine::ParticleSystem* particle);
    void PlayEffectFull(engine::ParticleSystem* particleSystem);
    void PlayFullSFX(const std::function<void()>& callback);

protected:
    void Start() override;

private:
    engine::Task<> StartGame();
    std::function<void(const std::string&)> Failed();
    // The foods of a list on plates 1, 2, … while foods remain.
    template <typename Food>
    void SetTable(const std::vector<Food>& foods, bool schoolMode);
    // The template of a food's name, entered in itemList (the first one wins).
    const FoodTemplate* TemplateOf(const std::string& foodName);
    // The Chinese name of the first template whose name is the food's in lower case.
    std::string ChineseName(const std::string& foodName) const;
    void SetFoodOnPlate(const std::vector<std::string>& itemID);
    void CheckPlateForSetupFood(std::int32_t amount);
    void SetDataInfo(engine::Transform* food, Plate& currentPlate, const Item& item, std::int32_t amount);
    // A food cloned onto the plate's anchor and the plate holding it with its count.
    void PutFood(Plate& plate, const FoodTemplate& food, const std::string& id, const std::string& name,
                 std::int32_t amount);
    void SetPosition(Plate& currenPlate);
    void Seat(const std::vector<EatingCharacter*>& seated);
    engine::IEnumerator RandomFood(std::vector<EatingCharacter*> characters);
    void Chew(engine::Animator* anim, const Clip& chewSFX, engine::ParticleSystem* particle, float blend);
    // What a character asks for next: a food of the templates while a plate is empty, else one on
    // plates 1 to the last.
    void PickFavorite(EatingCharacter& character);
};

} // namespace EatingGame
