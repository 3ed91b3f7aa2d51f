/*
 * Runs one character's needs from Start to OnDestroy over two kinds of storage. In the main
 * edition gameData_ is shared and its array is changed in place; in the school edition local_ is a
 * working copy beside a JSON file. Start picks the storage and brings the values up to date with
 * the settings, Update chooses the active need and raises the events, and OnDestroy stores or
 * uploads the result. The static operations work on the stored state alone, so they need no live
 * character.
 */
#include "playroom/characters/CharacterDailyLife.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/ChildrenGameData.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/files/Services.h"
#include "playroom/characters/CharacterNames.h"
#include "playroom/characters/NeedValue.h"
#include "playroom/world/GameControllerSeam.h"

#include "engine/core/PerEngine.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

#include <cmath>
#include <functional>

namespace Zerezore3V {

namespace {

[[maybe_unused]] const engine::PerEngineStatics dailyLifeStatics(CharacterDailyLife::IsSaved);

constexpr const char* kFile = "CharacterDailyLife";
constexpr const char* kFolder = "Resources/Save/";

bool SchoolEdition() { return LocalDataPlayer::ActiveWexa(); }

// A file that cannot be read counts as a state with no characters.
CharacterNeedProgress ReadFile() {
    return Quor::Services::ReadJson<CharacterNeedProgress>(kFile, kFolder).value_or(CharacterNeedProgress{});
}

// Runs the action on the stored need state: the file's (written back by the action's own
// saves) in the school edition, the child's game data otherwise.
void WithStored(const std::function<void(CharacterNeedProgress&)>& action) {
    if (SchoolEdition()) {
        // This is a local copy, so pointers into it must not be kept after the action returns.
        CharacterNeedProgress state = ReadFile();
        action(state);
        return;
    }
    action(LocalDataPlayer::ChildrenGameData()->needProgress);
}

// The stored value of the type's need, or null.
HealthProgress* Stored(CharacterNeedProgress& state, const std::string& type, CharacterDailyLife::NeedType need) {
    // Uses find, not the index operator, so that asking about a character without an entry does
    // not create one.
    const auto found = state.characters.find(type);
    if (found == state.characters.end()) return nullptr;
    const auto index = static_cast<std::size_t>(need);
    return index < found->second.size() ? &found->second[index] : nullptr;
}

// The result is cut toward zero: 25 percent of a full value of 50 is 12.5 and gives 12.
std::int32_t PercentOf(const HealthProgress& need, float percent) {
    return static_cast<std::int32_t>(static_cast<float>(need._valueMax) * percent * 0.01f);
}

} // namespace

std::vector<CharacterDailyLife::NeedData> CharacterDailyLife::DefaultNeeds() {
    std::vector<NeedData> needs(kNeedCount);
    // The position in the list equals the enum's number; GetPercent, Add and Stored rely on this
    // when they use a NeedType as an index.
    for (int i = 0; i < kNeedCount; ++i) needs[static_cast<std::size_t>(i)].type = static_cast<NeedType>(i);
    return needs;
}

// After Start, a set gameData_ marks the main edition. The index operator then creates an empty
// entry for a character that has none, so callers check the size before indexing.
std::vector<HealthProgress>& CharacterDailyLife::healthProgresses() {
    return gameData_ ? gameData_->needProgress.characters[characterType] : local_;
}

void CharacterDailyLife::Start() {
    IsSaved = false;
    // This name is the key of the stored values, so it must be set before any of them is looked
    // up.
    characterType = CharacterName(charType);
    CharacterNeedProgress school;
    if (SchoolEdition()) school = ReadFile();
    else gameData_ = LocalDataPlayer::ChildrenGameData();
    CharacterNeedProgress& state = gameData_ ? gameData_->needProgress : school;
    if (isReset) state.characters.clear();
    std::vector<HealthProgress>& values = state.characters[characterType];
    // An entry of another length than the needs is not this character's layout: it starts full.
    if (values.size() != needDatas.size()) values.assign(needDatas.size(), HealthProgress{});
    for (std::size_t i = 0; i < needDatas.size(); ++i) {
        HealthProgress& value = values[i];
        // Must be read before the limit is written below, which would hide that the entry is new.
        // A new entry is filled; an existing one keeps its amount and time and takes only the
        // current limit and rate.
        const bool empty = value._timestamp.empty() && value._valueMax == 0;
        value._valueMax = needDatas[i].limit;
        value._fillSpeed = needDatas[i].valuePerSec;
        if (empty) NeedValue::Fullfill(value);
    }
    // SaveLocal writes local_, so the copy has to be made first.
    if (!gameData_) local_ = values;
    SaveLocal();
    // Comes last because in the school edition it writes the whole state, with any reset, over the
    // file SaveLocal has just merged into.
    Save(characterType, state);
}

void CharacterDailyLife::Update() {
    std::vector<HealthProgress>& values = healthProgresses();
    // Also covers the time before the values are set up; the loops below index both lists with the
    // same number.
    if (values.size() != needDatas.size()) return;
    // A need that rises from 38 to 60 percent stays active until alertDuration reaches 20 seconds,
    // and falling back to 40 or less restarts that wait.
    if (activeNeedIndex >= 0) {
        const float percent = NeedValue::Percent(values[static_cast<std::size_t>(activeNeedIndex)]);
        if (percent <= StartPercentAlert) {
            alertDuration = 0.0f;
        } else if (alertDuration < DelayDuration) {
            alertDuration += engine::Time::deltaTime();
        } else {
            activeNeedIndex = -1;
            alertDuration = 0.0f;
        }
    }
    // Taken before the loop so that a need already active cannot be displaced by another low one.
    // When none is held, the first low need is taken and each later one replaces it with an even
    // chance: three low needs are chosen with chances 1/4, 1/4 and 1/2.
    const bool held = activeNeedIndex >= 0;
    for (std::size_t i = 0; i < needDatas.size(); ++i) {
        if (needDatas[i].disable) NeedValue::Fullfill(values[i]);
        if (NeedValue::Percent(values[i]) > StartPercentAlert) continue;
        if (activeNeedIndex < 0) activeNeedIndex = static_cast<int>(i);
        else if (!held && engine::Random::Range(0, 10) >= 5) activeNeedIndex = static_cast<int>(i);
    }
    if (!OnNeedProgress.Empty()) {
        std::vector<NeedType> types;
        std::vector<float> percents;
        for (const NeedData& need : needDatas) types.push_back(need.type);
        for (const HealthProgress& value : values) percents.push_back(NeedValue::Percent(value));
        OnNeedProgress.Invoke(types, percents);
    }
    if (!OnNeedActive.Empty() && !needDatas.empty()) {
        // With no active need the first one is reported. Its percent is then above
        // StartPercentAlert, since the loop would have picked it otherwise.
        const auto index = static_cast<std::size_t>(std::max(activeNeedIndex, 0));
        OnNeedActive.Invoke(needDatas[index], NeedValue::Percent(values[index]));
    }
}

void CharacterDailyLife::OnDestroy() {
    // An empty name means Start has not run and there is nothing to store. In the school edition
    // SaveLocal writes the file and ends the work here; otherwise IsSaved lets only the first
    // character destroyed go on to the upload, which carries the game data of all characters.
    if (characterType.empty() || SaveLocal() || IsSaved) return;
    IsSaved = true;
    if (auto* network = VorlexNetworkManager::Instance(); network && gameData_)
        network->UpdateChildGameData(*gameData_, {});
}

float CharacterDailyLife::GetPercent(NeedType type) {
    const auto index = static_cast<std::size_t>(type);
    std::vector<HealthProgress>& values = healthProgresses();
    return index < values.size() ? NeedValue::Percent(values[index]) : 0.0f;
}

void CharacterDailyLife::AddPercent(NeedType type, float percent) {
    const auto index = static_cast<std::size_t>(type);
    std::vector<HealthProgress>& values = healthProgresses();
    if (index < values.size()) Add(type, PercentOf(values[index], percent));
}

void CharacterDailyLife::Add(NeedType type, std::int32_t volume) {
    const auto index = static_cast<std::size_t>(type);
    std::vector<HealthProgress>& values = healthProgresses();
    if (index >= values.size()) return;
    NeedValue::Add(values[index], volume);
    // In the school edition local_ and the file are separate, so the same volume is applied to the
    // file as well.
    if (gameData_) Save(characterType, gameData_->needProgress); // the stored array is this one
    else Add(charType, type, volume);
}

void CharacterDailyLife::Add(CharacterType chType, NeedType type, std::int32_t volume) {
    const std::string name = CharacterName(chType);
    WithStored([&](CharacterNeedProgress& state) {
        HealthProgress* need = Stored(state, name, type);
        if (!need) return;
        NeedValue::Add(*need, volume);
        Save(name, state);
    });
}

void CharacterDailyLife::Save(const std::string& type, CharacterNeedProgress& state) {
    const auto found = state.characters.find(type);
    if (found == state.characters.end()) return;
    // Every need of the character is baked, not just the changed one, so all of them get a fresh
    // time.
    for (HealthProgress& value : found->second) NeedValue::Save(value);
    if (SchoolEdition()) Quor::Services::WriteJson(state, kFile, kFolder);
}

bool CharacterDailyLife::SaveLocal() {
    if (!SchoolEdition()) return false;
    // The file is read again and only this character's entry replaced, which keeps the entries of
    // the others.
    CharacterNeedProgress state = ReadFile();
    state.characters[characterType] = local_;
    Quor::Services::WriteJson(state, kFile, kFolder);
    return true;
}

void CharacterDailyLife::AddNeedPercent(NeedType needType, float percent) {
    const std::string name = CharacterName(GameControllerSeam::SelectedCharacterType);
    std::int32_t volume = 0;
    bool found = false;
    // This pass only reads the full value to work out the volume. Add opens and stores the state
    // itself, so it is called after this pass has ended.
    WithStored([&](CharacterNeedProgress& state) {
        if (const HealthProgress* need = Stored(state, name, needType)) {
            volume = PercentOf(*need, percent);
            found = true;
        }
    });
    if (found) Add(GameControllerSeam::SelectedCharacterType, needType, volume);
}

float CharacterDailyLife::GetNeedPercent(NeedType needType) {
    const std::string name = CharacterName(GameControllerSeam::SelectedCharacterType);
    // Stays −1 when no value is found, which keeps "nothing stored" apart from an empty need at 0.
    float percent = -1.0f;
    WithStored([&](CharacterNeedProgress& state) {
        if (const HealthProgress* need = Stored(state, name, needType)) percent = NeedValue::Percent(*need);
    });
    return percent;
}

} // namespace Zerezore3V
