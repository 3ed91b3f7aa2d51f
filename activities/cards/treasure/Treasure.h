#pragma once
#include "activities/cards/treasure/HiddenPictureData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

#include <memory>
#include <vector>

namespace engine {
class Animator;
class AudioClip;
class Image;
class ParticleSystem;
class Sprite;
class Transform;
} // namespace engine
class SpriteAnimate;
class TreasureHint;

// One placed picture of the treasure hunt over its rectangle of the page. A
// tap on a clickable one, while the game plays, finds it: its sound or word,
// its hint fading, a bounce, its found picture settling, then it disappears
// and counts. A found one tapped again replays its found sound; a decoration
// lets taps through. The game hears of its taps and its find through events.
class Treasure : public engine::MonoBehaviour, public engine::IPointerClickHandler {
public:
    float xMin = 0.0f;
    float yMin = 0.0f;
    float xMax = 0.0f;
    float yMax = 0.0f;
    bool tabAble = false;
    float bounceValue = 1.5f;
    float bounceTime = 1.0f;
    float destroyFade = 1.5f;
    bool isSpeak = false;
    bool canClick = false;
    bool clicked = false;
    bool IsCheck = false;
    // Set on the template.
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::ParticleSystem> particleStar;
    engine::Ref<engine::Animator> animator;
    std::shared_ptr<engine::AudioClip> soundClicked;
    engine::Ref<engine::Image> treasureImage;
    // Given by the manager.
    engine::Ref<TreasureHint> hintObj;
    engine::Ref<engine::Transform> foundLayer; // the found picture changes over the pages, under this
    HiddenPictureData data;
    engine::Event<Treasure&> OnTapped; // a tap that may find it: the game answers with Find
    engine::Event<> OnSettled;         // the found picture has settled
    engine::Event<> OnFound;           // found, counted by the page and about to hide

    std::vector<std::shared_ptr<engine::Sprite>> secondImg;
    std::shared_ptr<engine::AudioClip> secondAudio;

    void Initiate();
    void UpdateRect();
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // The found sequence, from the found sound on.
    void Find();
    SpriteAnimate* sheetAnimate();

protected:
    void Start() override;

private:
    engine::IEnumerator ShowDelay();
    engine::IEnumerator FadeAndDestroy(float waitTime);
    void Settle();
    engine::Ref<SpriteAnimate> sheetAnimate_;
};
