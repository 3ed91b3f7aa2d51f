#pragma once
#include "backend/storage/ChildrenGameData.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/files/Services.h"
#include "foundation/utility/HelperExtension.h"
#include "playroom/characters/CharacterNames.h"
#include "seams/playroom/CharacterNeedProgress.h"

#include <string>
#include <vector>

namespace testing_support {

// Stores the character's five needs at 0 of 100, not draining, where the edition keeps them:
// the child's game data, or the needs' own file in the school edition.
inline void StoreEmptyNeeds(CharacterType type) {
    const std::vector<Zerezore3V::HealthProgress> needs(
        5, {._value = 0,
            ._timestamp = std::to_string(HelperExtension::CurrentTimestamp()),
            ._valueMax = 100,
            ._fillSpeed = 0});
    if (!LocalDataPlayer::ActiveWexa()) {
        LocalDataPlayer::ChildrenGameData()->needProgress.characters[Zerezore3V::CharacterName(type)] = needs;
        return;
    }
    Zerezore3V::CharacterNeedProgress state;
    state.characters[Zerezore3V::CharacterName(type)] = needs;
    Quor::Services::WriteJson(state, "CharacterDailyLife", "Resources/Save/");
}

} // namespace testing_support
