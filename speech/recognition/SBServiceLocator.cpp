/*
 * Registers the client, the voice detector and the recorder under their interfaces.
 */
#include "speech/recognition/SBServiceLocator.h"

#include "speech/recognition/MediaManager.h"
#include "speech/recognition/SBSpeechVerificationManager.h"
#include "speech/recognition/VoiceDetectionManager.h"

namespace TarnDevelopment::Plugins::SBSpeechRecognition {

SBServiceLocator::SBServiceLocator() {
    using namespace AZSpeechRecognition;
    AddService<ISpeechVerificationManager>(std::make_unique<SBSpeechVerificationManager>());
    AddService<IVoiceDetectionManager>(std::make_unique<VoiceDetectionManager>());
    // The recorder only stores the locator reference here and looks up the detector in its Init,
    // by which time it is registered.
    AddService<IMediaManager>(std::make_unique<MediaManager>(*this, 0.0f));
}

} // namespace TarnDevelopment::Plugins::SBSpeechRecognition
