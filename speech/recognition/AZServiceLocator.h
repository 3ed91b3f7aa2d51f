#pragma once
#include "speech/recognition/IService.h"

#include "engine/core/TypeName.h"

#include <memory>
#include <stdexcept>
#include <typeindex>
#include <utility>
#include <vector>

namespace TarnDevelopment::Plugins::AZSpeechRecognition {

// The plug-in's services by interface type, kept in registration order: the
// assessment client, the voice detector, the recorder. Init, Update and
// Dispose reach them in that order.
class AZServiceLocator {
public:
    AZServiceLocator();
    virtual ~AZServiceLocator() = default;
    AZServiceLocator(const AZServiceLocator&) = delete;
    AZServiceLocator& operator=(const AZServiceLocator&) = delete;

    // A second service under the same type raises std::logic_error.
    template <typename T>
    void AddService(std::unique_ptr<T> service) {
        if (Find(typeid(T))) throw std::logic_error(engine::FullTypeName<T>() + " already registered!");
        _services.emplace_back(std::type_index(typeid(T)), std::move(service));
    }

    // The service registered under T; std::logic_error "<type> not implemented!" otherwise.
    template <typename T>
    T& Get() const {
        if (IService* service = Find(typeid(T))) return static_cast<T&>(*service);
        throw std::logic_error(engine::FullTypeName<T>() + " not implemented!");
    }

    void InitServices();
    void Update();
    virtual void Dispose();

private:
    IService* Find(std::type_index type) const;

    std::vector<std::pair<std::type_index, std::unique_ptr<IService>>> _services;
};

} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
