#pragma once
#include "speech/tts/TTSConfig.h"

#include "engine/media/AudioClip.h"
#include "engine/text/EnumNames.h"

#include <memory>
#include <string>
#include <variant>

enum class AnimAction { Talk = 0, Clap = 1 };
ENGINE_ENUM_NAMES(AnimAction, {AnimAction::Talk, "Talk"}, {AnimAction::Clap, "Clap"})

// What a trainer command waits for before the next one starts.
enum class AnimCmdType { OneTime = 0, WaitTTS = 1, WaitTime = 2, WaitAudioClip = 3 };
ENGINE_ENUM_NAMES(AnimCmdType, {AnimCmdType::OneTime, "OneTime"}, {AnimCmdType::WaitTTS, "WaitTTS"},
                  {AnimCmdType::WaitTime, "WaitTime"}, {AnimCmdType::WaitAudioClip, "WaitAudioClip"})

// One command of the trainer. objData holds the text to speak (WaitTTS), the
// seconds to wait (WaitTime) or the clip to play (WaitAudioClip).
struct AnimCmdData {
    using Payload = std::variant<std::monostate, std::string, float, std::shared_ptr<engine::AudioClip>>;

    AnimAction act = AnimAction::Talk;
    AnimCmdType type = AnimCmdType::OneTime;
    Payload objData;
    TTSConfig::VoiceName voice_name = TTSConfig::VoiceName::enUSJessaNeural;
};
