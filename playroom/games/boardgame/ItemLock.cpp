/*
 * Turns a count of finished games into unlock flags in the child's stored game data, then calls
 * the caller back; from 3 games up the callback runs even when there is no data to write.
 */
#include "playroom/games/boardgame/ItemLock.h"

#include "foundation/utility/QuorSafetyAction.h"

#include "backend/storage/LocalDataPlayer.h"

#include <utility>

namespace {

// The flag at the place, the list first grown with false flags to reach it.
void Flag(std::vector<bool>& flags, std::size_t at, bool value) {
    if (flags.size() <= at) flags.resize(at + 1, false);
    flags[at] = value;
}

} // namespace

void ItemLock::UnlockItem(std::int32_t indexCount, std::function<void()> callback) {
    OnFinish = std::move(callback);
    if (indexCount >= 0 && indexCount <= 2) return;
    const auto data = LocalDataPlayer::ChildrenGameData();
    if (data) {
        if (!data->boardGame.unlocked_item) data->boardGame.unlocked_item.emplace();
        std::vector<bool>& flags = *data->boardGame.unlocked_item;
        if (indexCount >= 3 && indexCount <= 9) {
            Flag(flags, 1, false);
            Flag(flags, 2, false);
        } else if (indexCount >= 10 && indexCount <= 19) {
            // On an empty list a count of 12 gives true, false, false: place 0 makes one entry,
            // then reaching place 2 grows the list to three and fills place 1 with false.
            Flag(flags, 0, true);
            Flag(flags, 2, false);
        } else if (indexCount >= 20 && indexCount <= 24) {
            Flag(flags, 0, true);
            Flag(flags, 1, true);
        } else {
            Flag(flags, 0, true);
            Flag(flags, 1, true);
            Flag(flags, 2, true);
        }
    }
    QuorSafetyAction::SafeInvoke(OnFinish);
}
