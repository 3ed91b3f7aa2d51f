#pragma once
#include "learning/AnimCmdData.h"

#include "speech/tts/TTSConfig.h"

#include "foundation/core/Singleton.h"

#include "engine/media/AudioClip.h"
#include "engine/text/EnumNames.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

// Puts the guide character on top of whatever scene runs, each show on its
// own canvas drawn by the camera on this component's object: talks, claps
// and the end-of-game celebration. The first instance survives scene changes;
// a later one removes its own object.
class TrainerCtrl : public Singleton<TrainerCtrl> {
public:
    enum class ResultType { Fantastic = 0, Awesome = 1, GoodJob = 2, Nice = 3 };
    ENGINE_NESTED_ENUM_NAMES(ResultType, {ResultType::Fantastic, "Fantastic"}, {ResultType::Awesome, "Awesome"},
                             {ResultType::GoodJob, "GoodJob"}, {ResultType::Nice, "Nice"})

    // A random cheer and confetti panel with the music silenced; `callback`
    // runs at once. The music's volume factor comes back (the music stays
    // stopped) when the panel's show ends. Every type cheers alike.
    void Result(ResultType type, std::function<void()> callback);

    // The trainer speaks the text; `callback` runs once it has left. A voice
    // name that names no voice speaks as enUSGuyNeural.
    void Talk(const std::string& text, const std::string& voice_name, std::function<void()> callback);
    void Talk(const std::string& text, TTSConfig::VoiceName voice_name, std::function<void()> callback);
    // The trainer speaks a recorded clip.
    void Talk(std::shared_ptr<engine::AudioClip> clip, std::function<void()> callback);
    // A clap, then the text in the voice enUSJessaNeural.
    void ClapAndTalk(const std::string& text, std::function<void()> callback);
    // Shows the trainer, plays the commands, and once it has left removes its
    // canvas and runs `callback` (may be empty).
    void PlayAnimationCommand(std::vector<AnimCmdData> cmdDatas, std::function<void()> callback);

    // Silences the game music and the video player, keeping their volumes.
    void LowMusicVolume();
    void ResumeMusicVolume();

    // The placement node of a new trainer canvas.
    engine::Transform* CreateCanvas();

    float musicVolume = 1.0f;
    float playerVolun = 1.0f;

protected:
    void Awake() override;
};
