#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

// Base of scene components whose shared instance survives scene changes.
// Once an instance is destroyed, Instance yields nullptr for the rest of the run.
template <typename T>
class MonoSingleton : public engine::MonoBehaviour {
public:
    static T* Instance() {
        static_cast<void>(registered_);
        if (s_IsDestroyed) return nullptr;
        if (s_Instance) return s_Instance.get();
        T* found = engine::Object::FindObjectOfType<T>();
        if (!found) {
            engine::GameObject* obj = engine::GameObject::Create(engine::ShortTypeName<T>());
            engine::Object::DontDestroyOnLoad(obj);
            found = obj->AddComponent<T>();
        }
        s_Instance = found;
        return found;
    }

    static bool IsLive() {
        static_cast<void>(registered_);
        return !s_IsDestroyed;
    }

protected:
    // Subclasses that override it call the base.
    void OnDestroy() override {
        s_Instance.reset();
        s_IsDestroyed = true;
    }

private:
    static inline engine::Ref<T> s_Instance;
    static inline bool s_IsDestroyed = false;
    // A new engine starts without the previous engine's instance.
    static inline const bool registered_ = engine::ResetPerEngine("MonoSingleton", [] {
        s_Instance.reset();
        s_IsDestroyed = false;
    });
};
