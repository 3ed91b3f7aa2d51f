#pragma once
#include "seams/dictionary/DicPhonicsData.h"
#include "seams/playroom/CharacterType.h"

#include "engine/core/Ref.h"
#include "engine/json/JsonUtility.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
class AudioClip;
} // namespace engine

namespace Trampoline {

// One address of the game's music list.
struct BgmList {
    std::string bgm_uri;
};

// What the trampoline plays when the playroom opens it: the words (the fetched ones are
// appended), a music list one address of which is picked, the introduction's clip or message and
// the message's voice.
struct Data {
    std::vector<DicPhonicsData> word_data;
    std::vector<BgmList> bgmlist_uri;
    std::string music_intro_uri;
    std::string tts_message;
    std::string voicename;

    // Every word's picture address, then the introduction's; empty ones dropped. The music list
    // is not checked.
    std::vector<std::string> GetURI() const {
        std::vector<std::string> links;
        for (const DicPhonicsData& word : word_data)
            for (const std::string& link : word.GetURI())
                if (!link.empty()) links.push_back(link);
        if (!music_intro_uri.empty()) links.push_back(music_intro_uri);
        return links;
    }
};

} // namespace Trampoline

// A character the trampoline can play with: its object in the scene, the smoke of a boosted jump
// and its own boost sound.
struct TrampolineCharacter {
    bool active = false;
    CharacterType character = CharacterType::Pira;
    engine::Ref<engine::GameObject> characterObj;
    engine::Ref<engine::ParticleSystem> smokeSFX;
    std::shared_ptr<engine::AudioClip> boostJumpSFX;
};

ENGINE_JSON(Trampoline::BgmList, bgm_uri)
ENGINE_JSON(Trampoline::Data, word_data, bgmlist_uri, music_intro_uri, tts_message, voicename)
