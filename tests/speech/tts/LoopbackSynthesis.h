#pragma once
#include "tests/support/LoopbackServer.h"

#include "foundation/files/WavFile.h"

#include "engine/app/BuildSettings.h"

#include <atomic>
#include <string>
#include <vector>

namespace speech_testing {

// One utterance as the speech service received it.
struct Utterance {
    std::string text;  // unescaped
    std::string voice; // the voice's member name ("enUSGuyNeural")
    int pitch = 0;
    bool operator==(const Utterance&) const = default;
};

// A loopback speech service for the text-to-speech facades (the token comes from the
// fixture's product server, RequestFixture's speech token route, or from this one where the
// test has no REST server): every synthesis answers a silent 24 kHz mono WAV of `seconds` (or, with `fail`, an error text).
// Points the build settings of the speech service at itself.
class LoopbackSynthesis {
public:
    explicit LoopbackSynthesis(float clipSeconds = 0.5f);
    ~LoopbackSynthesis();
    LoopbackSynthesis(const LoopbackSynthesis&) = delete;
    LoopbackSynthesis& operator=(const LoopbackSynthesis&) = delete;

    // The synthesis requests received, in order.
    std::vector<Utterance> Spoken() const;

    std::atomic<float> seconds;
    std::atomic<bool> fail = false;
    testing_support::LoopbackServer server;
};

} // namespace speech_testing
