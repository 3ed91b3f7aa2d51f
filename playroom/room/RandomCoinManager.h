#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class GameObject;
class Text;
} // namespace engine

class RandomCoinManager;

// The day of the last new coin set, as today's date text, and whether coins were placed that day.
struct DateData {
    std::string checkIn;
    bool isPlay = false;
};
ENGINE_JSON(DateData, checkIn, isPlay)

// The spot numbers of the day's coins still to pick up.
struct ActiveIndex {
    std::vector<std::int32_t> active_index;
};
ENGINE_JSON(ActiveIndex, active_index)

// One spot of the room, shown while its coin is on the day's set: the selected character coming
// within the manager's pick-up distance of `interacItem` takes the coin.
class ItemCoin : public engine::MonoBehaviour {
public:
    // The spot number: its position among its parent's children, taken when the coin is made.
    std::int32_t index = 0;
    engine::Ref<RandomCoinManager> randomCoinManager;
    engine::Ref<engine::GameObject> coin;
    engine::Ref<engine::GameObject> interacItem;
    float distance = 0.0f;
    bool isTouch = false;

    // Credits one jewel, plays the pick-up and hides the coin.
    void CheckTouch();

protected:
    void Update() override;
};

// Scatters `itemsAmount` coins over its children (the spots) once a day; the coins not yet
// picked up stay for the rest of the day, across restarts.
class RandomCoinManager : public engine::MonoBehaviour {
public:
    static constexpr const char* kFolder = "Resources/Save/";
    static constexpr const char* kCheckInFile = "CheckInData";
    static constexpr const char* kActiveFile = "ActiveIndexJson";

    ActiveIndex activeIndex;
    DateData dateData;
    engine::ObjectTemplate smokeFX;
    engine::ObjectTemplate textPopupFX;
    // The coin counter; holds an integer text.
    engine::Ref<engine::Text> coinText;
    std::int32_t itemsAmount = 0;
    std::shared_ptr<engine::AudioClip> touchCoinSFX;
    std::vector<engine::Ref<ItemCoin>> activeList;
    std::vector<std::int32_t> indexList;
    std::vector<engine::Ref<engine::GameObject>> positionList;

    float Length() const { return length; }
    void Length(float value) { length = value; }

    // Today's date text: the local date at midnight in the general date-and-time pattern.
    static std::string TodayText();

    void SetupNewCoin();
    void ReuseCoin();
    void TouchCoin(engine::GameObject* target, std::int32_t index);
    void PlayCoinSFX();
    void PlaySmoke(engine::GameObject* target);
    void PlayTextPopup(engine::GameObject* target);
    void TextUpdate();
    void RemoveItem(std::int32_t index);
    void SaveIndex();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // positionList = the children, in child order.
    void CollectSpots();
    void Show(ItemCoin* coin);
    void Spawn(const engine::ObjectTemplate& effect, engine::GameObject* target);

    float length = 0.0f;
};
