/*
 * Passes each lifecycle call on to the registered services and looks them up for AddService and
 * Get.
 */
#include "speech/recognition/ServiceLocator.h"

namespace TarnDevelopment::Plugins::AZSpeechRecognition {

void ServiceLocator::InitServices() {
    for (auto& [type, service] : _services) service->Init();
}

void ServiceLocator::Update() {
    for (auto& [type, service] : _services) service->Update();
}

void ServiceLocator::Dispose() {
    for (auto& [type, service] : _services) service->Dispose();
}

// Compares exact types, so a service registered under its interface is not found under its
// concrete class.
IService* ServiceLocator::Find(std::type_index type) const {
    for (const auto& [registered, service] : _services)
        if (registered == type) return service.get();
    return nullptr;
}

} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
