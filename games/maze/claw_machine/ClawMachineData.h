#pragma once
#include "seams/dictionary/DicPhonicsData.h"

#include "engine/json/JsonMapping.h"

#include <string>
#include <vector>

namespace ClawMachine {

// The claw machine's game data (type "CLAW_MACHINE"): the introduction spoken before the game,
// and its music (an address, MPEG; empty: the scene's own) at a volume written as a decimal
// number. The background is carried but not shown.
struct ClawMachineData {
    std::string intro_voice;
    std::string background_uri;
    std::string bgm_uri;
    std::string bgm_volume;
};
ENGINE_JSON(ClawMachineData, intro_voice, background_uri, bgm_uri, bgm_volume)

// The dictionary words the game plays with.
struct ClawMachineDict {
    std::vector<DicPhonicsData> word_data;

    // Every word's picture address, empty ones dropped.
    std::vector<std::string> GetURI() const {
        std::vector<std::string> links;
        for (const DicPhonicsData& word : word_data)
            for (const std::string& link : word.GetURI())
                if (!link.empty()) links.push_back(link);
        return links;
    }
};

} // namespace ClawMachine
