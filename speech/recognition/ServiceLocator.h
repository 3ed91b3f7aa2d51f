#pragma once
#include "speech/recognition/IService.h"

#include "engine/core/TypeName.h"

#include <memory>
#include <stdexcept>
#include <typeindex>
#include <utility>
#include <vector>

namespace TarnDevelopment::Plugins::AZSpeechRecognition {

// A speech plug-in's services by interface type, kept in registration order:
// Init, Update and Dispose reach them in that order.
class ServiceLocator {
public:
    ServiceLocator() = default;
    virtual ~ServiceLocator() = default;
    ServiceLocator(const ServiceLocator&) = delete;
    ServiceLocator& operator=(const ServiceLocator&) = delete;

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
