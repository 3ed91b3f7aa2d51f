#pragma once
#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace engine {

// Stand-in of a feedback-effects player: a named sequence of effects (a camera
// shake, a squash, a flash) prepared on a scene object and played on request.
// It shows nothing; every request is recorded, with the object, the sequence
// and its effects, for tests to read. The record starts afresh with each engine.
class FeedbackPlayer : public Behaviour {
public:
    struct Played {
        std::string object;   // the player's object
        std::string sequence; // the sequence's name
        std::vector<std::string> effects;
        float time = 0.0f; // game time of the request
    };

    std::string sequence;             // the sequence's name (set in the scene)
    std::vector<std::string> effects; // its effects in order (set in the scene)

    // Plays the sequence from its start; a disabled player or one on an inactive object plays nothing.
    void PlayFeedbacks();

    // Every request played so far, in order.
    static const std::vector<Played>& Requests();
    // How many requests of the named sequence were played.
    static std::size_t PlayedCount(const std::string& sequence);
};

} // namespace engine
