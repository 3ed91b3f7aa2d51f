#pragma once
#include "seams/playroom/CharacterNeedProgress.h"
#include "seams/playroom/CharacterType.h"

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct ChildrenGameData;

namespace Zerezore3V {

// The five needs of a playroom character, beside its behaviour on its object: they drain
// with time, are refilled by items, food, games and activities, and every frame the one
// low enough to ask for help is the active need. The values are stored per character type
// in the child's game data (in the school edition, in a file of their own), so they last
// beyond the scene and other scenes change them through the static operations.
class CharacterDailyLife : public engine::MonoBehaviour {
public:
    enum class NeedType { Bladder = 0, Hunger = 1, Energy = 2, Fun = 3, Hygiene = 4 };
    static constexpr int kNeedCount = 5;

    struct NeedData {
        NeedType type = NeedType::Bladder;
        std::int32_t limit = 100;
        std::int32_t valuePerSec = -2;
        bool disable = false; // kept full
        // The activities of the character's routine still allowed while this need is active.
        std::vector<std::int32_t> availableActivities;
    };

    // A need at or below this percent is low.
    static constexpr float StartPercentAlert = 40.0f;
    // The percentage of Fun's full value a finished game gives.
    static constexpr float PercentOfFunGame = 50.0f;
    // Seconds an active need stays active once above StartPercentAlert.
    static constexpr float DelayDuration = 20.0f;
    // The child's game data was uploaded in this playroom visit.
    static inline bool IsSaved = false;

    // Set on the character's template: wipe every character's stored needs at start.
    bool isReset = false;
    std::vector<NeedData> needDatas = DefaultNeeds();
    // The character's type, set on its template as on the character's behaviour.
    CharacterType charType = CharacterType::Dovo;
    std::string characterType;
    int activeNeedIndex = -1;
    float alertDuration = 0.0f;

    engine::Event<const NeedData&, float> OnNeedActive;
    engine::Event<const std::vector<NeedType>&, const std::vector<float>&> OnNeedProgress;

    // This character's stored values, one per need in need order.
    std::vector<HealthProgress>& healthProgresses();

    float GetPercent(NeedType type);
    // Changes the need by percent % of its full value.
    void AddPercent(NeedType type, float percent);
    // Changes the need by volume, clamped to 0 … full, once, and stores it.
    void Add(NeedType type, std::int32_t volume);

    // The selected playroom character's need, raised by percent % of its full value; nothing
    // when nothing is stored for it.
    static void AddNeedPercent(NeedType needType, float percent);
    // The selected playroom character's need in percent; −1 when nothing is stored for it.
    static float GetNeedPercent(NeedType needType);

    static std::vector<NeedData> DefaultNeeds();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Changes a stored need of the type by volume and stores the state.
    static void Add(CharacterType chType, NeedType type, std::int32_t volume);
    // Bakes the type's values; in the school edition writes the state's file.
    static void Save(const std::string& type, CharacterNeedProgress& state);
    // In the school edition, puts this character's values into the file; false otherwise.
    bool SaveLocal();

    std::shared_ptr<ChildrenGameData> gameData_; // holds the stored array in the main edition
    std::vector<HealthProgress> local_;          // this character's values in the school edition
};

} // namespace Zerezore3V
