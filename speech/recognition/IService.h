#pragma once

namespace TarnDevelopment::Plugins::AZSpeechRecognition {

// One service of the speech plug-in, driven by its service locator: set up
// once, stepped once per frame, released when the plug-in goes.
class IService {
public:
    virtual ~IService() = default;
    virtual void Init() = 0;
    virtual void Update() = 0;
    virtual void Dispose() = 0;
};

} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
