#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"

#include <string>

namespace LiveClass {

// The pictures of the class by resource id: one scene object an id, under the handler's object,
// placed by the resource's rectangle in percent of the video area and owned by the pool.
class LivePoolingBehaviour : public engine::MonoBehaviour {
public:
    engine::OrderedMap<std::string, engine::Ref<engine::GameObject>> poolObjects;

    // The id's object, made when there is none; an id the class does not list raises
    // std::invalid_argument.
    engine::GameObject* GetPoolObject(const std::string& resId);
    virtual void Remove(const std::string& resId);
    virtual void Dispose();
};

} // namespace LiveClass
