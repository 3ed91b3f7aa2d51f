#pragma once
#include "activities/conversation/minichat/MinichatManager.h"
#include "learning/characters/MinichatCharacter.h"
#include "learning/AnimationController.h"
#include "tests/backend/RequestFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneBuilders.h"
#include "tests/support/TestFiles.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class SoundManager;

namespace minichat_testing {

// The mini-chat player in a scene of its own with a mascot controller (nine
// slots at x = 0 … 8, the game's mascots and models), a background image and a
// sound manager, against the loopback server: pictures (".png"), sounds
// (".wav") and music (".mp3", a committed half-second tune) under /media/ are
// made on request, and a path with "missing" in it answers 404. The player's
// three events are counted.
class MinichatFixture : public backend_testing::RequestFixture {
protected:
    MinichatFixture();

    // The address of a medium of the loopback server.
    std::string Media(const std::string& name) const;

    // Reads the mini-chat, "@" standing for the media folder's address, and starts it.
    void Play(std::string json);

    // Once the microphone listens: the recognition scores each answer text, and
    // the speak button reports the end of the recording.
    bool Answer(const std::vector<std::pair<std::string, double>>& scores);
    int listens() const;

    // The names a node table holds, in filing order.
    static std::vector<std::string> Keys(const MinichatManager::NodeTable& table);

    // How often the server was asked for the medium.
    std::size_t Fetches(const std::string& name) const;

    // The names of the nodes played so far, in order.
    std::vector<std::string> Played() const;

    // The faulty-content dialog is up with the message (and its localised title
    // and button), no node has played, and its OK leads to the home scene.
    void ExpectRefused(const std::string& message);

    static std::string Png();
    static std::string Wav();
    static std::string Tune();

    testing_support::LogCapture log;
    SoundManager* sound = nullptr;
    CharacterAnimation::AnimationController* mascot = nullptr;
    MinichatManager* player = nullptr;
    int started = 0, finished = 0, exited = 0, answered = 0;
    // The scenes the way back has loaded, by name.
    std::vector<std::string> scenes;
};

} // namespace minichat_testing
