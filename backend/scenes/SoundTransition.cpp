/*
 * Tests for an empty list before drawing, so a list without clips gives null instead of an error.
 */
#include "backend/scenes/SoundTransition.h"

#include "foundation/utility/QuorShuffleListExtensions.h"

namespace LoadingScreen {

SoundTransition::Clip SoundTransition::Pick(std::vector<Clip>& list) {
    if (list.empty()) return nullptr;
    return QuorShuffleListExtensions::RandomItem(list);
}

} // namespace LoadingScreen
