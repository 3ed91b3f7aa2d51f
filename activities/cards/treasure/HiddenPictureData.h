#pragma once
#include "activities/frame/TapToSayType.h"
#include "activities/cards/treasure/CardLabel.h"

#include "speech/tts/TTSConfig.h"

#include <memory>
#include <string>

namespace engine {
class AudioClip;
class Sprite;
} // namespace engine

// What the treasure hunt keeps of one card once its pictures and sound are in.
struct HiddenPictureData {
    std::string _id;
    std::string name;
    bool clickAble = false;
    std::string treasureSecondSpriteUri;
    bool treasureIsSpriteSheet = false;
    TapSpriteSheet treasureSpriteSheetData;
    float treasureSecondSpriteSize = 1.0f;
    std::shared_ptr<engine::Sprite> treasureCoverSprite;
    std::shared_ptr<engine::Sprite> treasureFirstSprite;
    CardRectEvent cardRectEvent;
    std::shared_ptr<engine::AudioClip> foundAudio;
    std::string foundTts;
    TTSConfig::VoiceName foundTtsVoiceName = TTSConfig::VoiceName::enUSGuyNeural;
    std::string treasureSecondSoundUri;
};
