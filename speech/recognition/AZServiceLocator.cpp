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

void AZServiceLocator::InitServices() {
    for (auto& [type, service] : _services) service->Init();
}

void AZServiceLocator::Update() {
    for (auto& [type, service] : _services) service->Update();
}

void AZServiceLocator::Dispose() {
    for (auto& [type, service] : _services) service->Dispose();
}

IService* AZServiceLocator::Find(std::type_index type) const {
    for (const auto& [registered, service] : _services)
        if (registered == type) return service.get();
    return nullptr;
}

} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
