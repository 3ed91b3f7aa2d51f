/*
 * Requests the active game's content sets from the server and, in the reply, passes the word data
 * of each set listed in sub_id_list to DailyLessonDataManager. A bad index, a failed type or id
 * check, or an unparsable reply ends the work without recording anything.
 */
#include "learning/video/LeaningMedia.h"

#include "learning/ActivityDataManager.h"
#include "learning/DailyLessonDataManager.h"

#include "backend/net/ValidateData.h"
#include "backend/net/VorlexNetworkManager.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonUtility.h"

#include <algorithm>
#include <vector>

void LeaningMedia::Init(ActivityInfo activityInfo) {
    const std::int32_t index = ActivityDataManager::Instance()->GetActiveIndex().gameIndex;
    if (index < 0 || index >= static_cast<std::int32_t>(activityInfo.game_data.size())) return;
    const GameData game = activityInfo.game_data[static_cast<std::size_t>(index)];
    if (!ValidateData::ValidateGame_Type_And_ID(game.game_type, game.game_id)) return;
    // The callback owns a copy of the id list and does not capture this, so it relies on neither
    // the local game nor this component still existing.
    VorlexNetworkManager::Instance()->GetGameDataById(game.game_type, game.game_id, [wanted = game.sub_id_list](std::string reply) {
        engine::Debug::Log(" LeaningMedia Start " + reply);
        engine::Debug::Log("listId : " + engine::JsonUtility::ToJson(wanted));
        auto sets = engine::JsonUtility::FromJson<std::vector<MediaData>>(reply);
        if (!sets) return;
        for (const MediaData& set : *sets)
            if (std::find(wanted.begin(), wanted.end(), set._id) != wanted.end())
                DailyLessonDataManager::Instance()->SetLearnedData(set.learned_words, set.incidental_words, set.reward,
                                                                   set.sentence, set.phonic);
    });
}
