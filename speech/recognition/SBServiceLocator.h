#pragma once
#include "speech/recognition/ServiceLocator.h"

namespace TarnDevelopment::Plugins::SBSpeechRecognition {

// The services of the second verification plug-in: its client, the voice
// detector and the recorder, whose talks end on the first voiceless window.
class SBServiceLocator : public AZSpeechRecognition::ServiceLocator {
public:
    SBServiceLocator();
};

} // namespace TarnDevelopment::Plugins::SBSpeechRecognition
