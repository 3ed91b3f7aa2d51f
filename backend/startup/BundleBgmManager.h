#pragma once
#include "foundation/core/Singleton.h"

#include "engine/json/JsonMapping.h"
#include "engine/json/OrderedMap.h"
#include "engine/text/EnumNames.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

// A game's background music: the built-in table "Config/SoundBundleConfig"
// maps each music set to clip names (built-in under "Sounds/BGM/") and a
// volume; a random clip of the set plays as looping music.
class BundleBgmManager : public Singleton<BundleBgmManager> {
public:
    struct BgmGame {
        std::string name;
        std::vector<std::string> bgm;
        std::string volume; // a decimal number from 0 to 1
    };

    enum class BgmType {
        FG = 0, RUNNINGGAME = 1, WAM = 2, CN = 3, MC = 4, TTS = 5, DAD = 6, MNC = 7,
        SPEECHLAB_START = 8, SPEECHLAB_END = 9, MM = 10, WWA = 11, SNAP = 12, DRIVINGGAME = 13
    };
    ENGINE_NESTED_ENUM_NAMES(BgmType, {BgmType::FG, "FG"}, {BgmType::RUNNINGGAME, "RUNNINGGAME"}, {BgmType::WAM, "WAM"},
                             {BgmType::CN, "CN"}, {BgmType::MC, "MC"}, {BgmType::TTS, "TTS"}, {BgmType::DAD, "DAD"},
                             {BgmType::MNC, "MNC"}, {BgmType::SPEECHLAB_START, "SPEECHLAB_START"},
                             {BgmType::SPEECHLAB_END, "SPEECHLAB_END"}, {BgmType::MM, "MM"}, {BgmType::WWA, "WWA"},
                             {BgmType::SNAP, "SNAP"}, {BgmType::DRIVINGGAME, "DRIVINGGAME"})

    using ClipCallback = std::function<void(std::shared_ptr<engine::AudioClip>)>;

    std::optional<engine::OrderedMap<std::string, BgmGame>> soundDictConfig;
    std::int32_t randomSlotBgm = 0;

    void PlayBGMByGameType(BgmType type);
    void PlayBGMByGameType(BgmType type, float volume);
    // A set without clips answers with no clip, as a set missing from the table does.
    void CheckBGM(BgmType type, ClipCallback callback);
    // A clip missing from the built-in resources raises std::runtime_error.
    void GetSound(const std::string& soundName, ClipCallback callback);

private:
    void Play(BgmType type, std::optional<float> volume);
};

ENGINE_JSON(BundleBgmManager::BgmGame, name, bgm, volume)
