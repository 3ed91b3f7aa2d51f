#pragma once
#include "foundation/ui/FlashCardAnimation3D.h"

#include "engine/media/components/AnimationEventReceiver.h"

#include <string>

// On a mini-chat mascot model: the props its animation clips name are
// created from their built-in templates, attached to the model's bone and
// taken away again, one at a time by name.
class MiniChatCharacterSpawnItem : public FlashCardCharacterScipte, public engine::AnimationEventReceiver {
public:
    MiniChatCharacterSpawnItem() {
        RegisterAnimationEvent("OnAnimationSpawnObject",
                               [this](const std::string& name) { OnAnimationSpawnObjectStart(name); });
        RegisterAnimationEvent("OnAnimationSpawnObjectEnd",
                               [this](const std::string& name) { OnAnimationSpawnObjectEnded(name); });
    }

    void OnAnimationSpawnObjectStart(const std::string& name) { OnAnimationSpawnObject(name); }
    void OnAnimationSpawnObjectEnded(const std::string& name) { OnAnimationSpawnObjectEnd(name); }
};
