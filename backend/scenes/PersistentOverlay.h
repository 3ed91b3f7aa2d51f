#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// The registration the loading overlays share: the first one made becomes the
// shared instance and is kept across scene changes; a later one destroys its
// own object while the first still lives.
template <typename T>
void RegisterPersistentOverlay(engine::Ref<T>& instance, T* self) {
    if (instance && instance.get() != self) {
        engine::Object::Destroy(self->gameObject());
        return;
    }
    instance = self;
    engine::Object::DontDestroyOnLoad(self->gameObject());
}
