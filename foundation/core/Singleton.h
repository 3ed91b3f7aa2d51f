#pragma once
#include "foundation/utility/QuorFunction.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

// Base of scene components reached through a shared instance: the first T in
// the loaded scenes, or one created on demand. It lives and dies with its
// scene; a second T is neither destroyed nor reported.
template <typename T>
class Singleton : public engine::MonoBehaviour {
public:
    static T* Instance() {
        Join();
        if (_applicationIsQuitting) {
            engine::Debug::LogWarning("[Singleton] Instance " + engine::FullTypeName<T>() +
                                      " already destroyed on application quit.Won't create again - returning null.");
            return nullptr;
        }
        if (_instance) return _instance.get();
        T* found = engine::Object::FindObjectOfType<T>();
        if (!found) found = QuorFunction::FindObjectOfType<T>(true);
        if (!found) {
            const std::string name = engine::FullTypeName<T>();
            engine::GameObject* obj = engine::GameObject::Create("(singleton) " + name);
            found = obj->AddComponent<T>();
            engine::Debug::Log("[Singleton] An instance of " + name + " is needed in the scene, so '" + name +
                               "' was created ");
        }
        _instance = found;
        return found;
    }

    // True while the shared instance is set, its object alive and Instance()
    // would hand it out (not once the application quits); asks nothing of the
    // scene, so destruction hooks can use it before calling Instance().
    static bool IsLive() {
        Join();
        return !_applicationIsQuitting && static_cast<bool>(_instance);
    }

    // Registers Quit on the application's quitting event; runs once per type
    // in every engine, when the type is first touched.
    static void RunOnStart() {
        engine::Application::quitting.Add(&Singleton::Quit);
        if (engine::Application::isQuitting()) Quit();
    }

    static void Quit() { _applicationIsQuitting = true; }

protected:
    // Clears the shared instance whichever T is destroyed. Subclasses that
    // override it call the base.
    void OnDestroy() override { _instance.reset(); }

private:
    static void Join() {
        static_cast<void>(registered_);
        if (started_) return;
        started_ = true;
        RunOnStart();
    }

    static inline engine::Ref<T> _instance;
    static inline bool _applicationIsQuitting = false;
    // Whether the type has been touched in the running engine.
    static inline bool started_ = false;
    // A new engine starts without the previous engine's instance.
    static inline const bool registered_ = engine::ResetPerEngine("Singleton", [] {
        _instance.reset();
        _applicationIsQuitting = false;
        started_ = false;
    });
};
