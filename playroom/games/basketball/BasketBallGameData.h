#pragma once
#include "foundation/ui/HomeCellGamePlayRoomData.h"

#include "engine/json/JsonMapping.h"

#include <string>
#include <vector>

// The basketball game's content (game type "BASKETBALL"): its presentation only.
struct BasketBallGameData {
    HomeCellGamePlayRoomData data;

    // The music's and the introduction's addresses, empty ones dropped.
    std::vector<std::string> GetURI() const {
        std::vector<std::string> links;
        for (const std::string& link : {data.bgm_uri, data.music_intro_uri})
            if (!link.empty()) links.push_back(link);
        return links;
    }
};
ENGINE_JSON(BasketBallGameData, data)
