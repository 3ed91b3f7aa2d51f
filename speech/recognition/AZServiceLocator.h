#pragma once
#include "speech/recognition/ServiceLocator.h"

namespace TarnDevelopment::Plugins::AZSpeechRecognition {

// The services of the pronunciation-assessment plug-in: the assessment
// client, the voice detector, the recorder.
class AZServiceLocator : public ServiceLocator {
public:
    AZServiceLocator();
};

} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
