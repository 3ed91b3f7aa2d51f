#pragma once
#include "games/quiz/word_walk/SoundMonster.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/json/OrderedMap.h"
#include "engine/media/AudioClip.h"
#include "engine/text/EnumNames.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace WordWalk {

// The race's sound effects, by kind.
enum class WW_SFX {
    Move = 0,
    Correct = 1,
    Wrong = 2,
    SelectCard = 3,
    ReloadBullet = 4,
    Shoot = 5,
    BulletHit = 6,
    EndGame = 7
};
ENGINE_ENUM_NAMES(WW_SFX, {WW_SFX::Move, "Move"}, {WW_SFX::Correct, "Correct"}, {WW_SFX::Wrong, "Wrong"},
                  {WW_SFX::SelectCard, "SelectCard"}, {WW_SFX::ReloadBullet, "ReloadBullet"}, {WW_SFX::Shoot, "Shoot"},
                  {WW_SFX::BulletHit, "BulletHit"}, {WW_SFX::EndGame, "EndGame"})

// The word walk's sounds: the picker's music, the game type's music, the effects and the monsters'.
class AudioPlayer : public engine::MonoBehaviour {
public:
    static constexpr const char* kLoginMusic = "bm_select_player_walkabout";

    float volume = 0.75f;
    std::vector<std::shared_ptr<engine::AudioClip>> SFXClips; // set in the scene, in WW_SFX order
    engine::OrderedMap<WW_SFX, std::shared_ptr<engine::AudioClip>> SFXDict;
    bool isInit = false;
    std::vector<SoundMonster> SoundMonsters; // set in the scene, one per monster template

    void Init();
    void PlaySoundLogin();
    // The music of the word walk's game type from the bundles.
    void PlayBGM();
    void PlaySFX(WW_SFX kind);
    void PlaySoundMonster(std::int32_t monsterIndex, const std::string& eventName);

protected:
    void Awake() override { Init(); }
};

} // namespace WordWalk
