/*
 * Registers the plug-in's three services under their interfaces; the recorder comes last and is
 * handed this locator, which by then already holds the assessment client and the voice detector.
 */
#include "speech/recognition/AZServiceLocator.h"

#include "speech/recognition/AZSpeechVerificationManager.h"
#include "speech/recognition/MediaManager.h"
#include "speech/recognition/VoiceDetectionManager.h"

namespace TarnDevelopment::Plugins::AZSpeechRecognition {

AZServiceLocator::AZServiceLocator() {
    AddService<ISpeechVerificationManager>(std::make_unique<AZSpeechVerificationManager>());
    AddService<IVoiceDetectionManager>(std::make_unique<VoiceDetectionManager>());
    AddService<IMediaManager>(std::make_unique<MediaManager>(*this));
}

} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
