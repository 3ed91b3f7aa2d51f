#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Button.h"

#include <memory>
#include <vector>

namespace LiveClass {

// The classroom's reaction buttons: button n sends reaction n + 1 to the class, plays the click
// and shows its effect over the button.
class InterracEmotion : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::Button>> enoList;
    std::vector<engine::ObjectTemplate> effectList;
    std::shared_ptr<engine::AudioClip> soundClick;

protected:
    void Start() override;

private:
    void React(engine::Button* button);
};

} // namespace LiveClass
