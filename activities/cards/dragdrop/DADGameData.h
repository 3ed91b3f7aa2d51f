#pragma once
#include "activities/frame/TapToSayType.h"

#include "engine/math/Vector2.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class Sprite;
} // namespace engine

// A drag-and-drop set with its pictures and sounds loaded, as the board plays it.
using DADSprites = std::vector<std::shared_ptr<engine::Sprite>>;

struct DADCardResource {
    std::int32_t CardTarget = 0;
    std::string CardText;
    DADSprites CardImage; // the picture, or the frames of its sheet
    std::string tts_message;
    std::string voice_name;
    std::shared_ptr<engine::AudioClip> CardSound; // the pick-up sound
    std::string correct_tts_message;
    std::string correct_voice_name;
    std::string correct_sfx_uri; // the key of the correct sound in the manager's cache
    bool is_sprite_sheet = false;
    TapSpriteSheet sprite_sheet_data;
    DADSprites drag_img_uri; // the held picture, or its frames
    bool is_drag_sprite_sheet = false;
    TapSpriteSheet drag_sprite_sheet_data;
};

struct DADDropAreaResource {
    std::int32_t DropIndex = 0;    // the match key
    std::int32_t DropAreaName = 0; // not used
    std::vector<std::shared_ptr<engine::AudioClip>> CorrectSounds;
    std::vector<DADSprites> DropAreaImages; // by fill state
    std::vector<std::string> tts_message;
    std::vector<std::string> voice_name;
    engine::Vector2 StartPosition; // percent of the play area
    engine::Vector2 EndPosition;
    std::vector<DADCardResource> CardList;
    std::vector<bool> is_container_sprite_sheet_data;
    std::vector<TapSpriteSheet> container_sprite_sheet_data;
};

struct DADGameData {
    std::string ActivityName;
    std::shared_ptr<engine::AudioClip> audio_uri;
    std::vector<DADDropAreaResource> DropAreaList;
};
