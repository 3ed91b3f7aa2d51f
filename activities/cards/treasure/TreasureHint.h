#pragma once
#include "activities/cards/treasure/HiddenPictureData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// One picture of the hint panel: a treasure still to find. It fades out when
// its treasure is found, and then tells the game, which counts the hints left.
class TreasureHint : public engine::MonoBehaviour {
public:
    HiddenPictureData data;
    engine::Ref<engine::Image> image; // set on the template
    float fadeTime = 1.0f;
    engine::Event<> OnFaded;

    void Initiate();
    engine::IEnumerator DoFade();
};
