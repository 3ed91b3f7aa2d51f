#pragma once
#include "activities/cards/whackamole/WhackAMoleData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/EventTrigger.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CharacterEvent;
class SpriteAnimate;

namespace engine {
class Animator;
class AudioClip;
class Image;
} // namespace engine

namespace WhackAMole {

class HoleController;
class WhackAMoleState;

// The built-in mole kinds, also the order of a hole's mole children.
enum class Mole : std::int32_t { GemQuibb = 0, Quibb = 1, Pira = 2, Dovo = 3 };
ENGINE_ENUM_NAMES(Mole, {Mole::GemQuibb, "GemQuibb"}, {Mole::Quibb, "Quibb"}, {Mole::Pira, "Pira"},
                  {Mole::Dovo, "Dovo"})

// One character inside a hole: its look (built-in, a content picture or a
// sprite sheet), its sounds when it comes up and when it is tapped, and the tap.
class MoleController : public engine::MonoBehaviour {
public:
    // Set on the mole.
    engine::Ref<WhackAMoleState> game; // the content moles, their media and the tap count
    engine::Ref<engine::Image> tap_area_Image;
    engine::Ref<engine::EventTrigger> tap_area_Trigger;
    engine::Ref<engine::Animator> m_Animator; // trigger "hit"; the hit clip ends with the event "hit"
    engine::Ref<CharacterEvent> m_CharacterEvent;
    engine::Ref<SpriteAnimate> m_SpriteAnimate;
    engine::Ref<engine::Image> m_Image;

    bool isClicked = false;
    engine::Ref<HoleController> m_HoleController;
    std::int32_t mole_index = -1; // the content mole with a picture at this position, else -1
    std::int32_t index = -1;      // the position among the hole's moles: the kind
    bool isGem = false;
    bool isSheet = false;

    // Renews the mole for a show.
    void Init();
    void ShowSound();
    void OnClick();
    // Replaces the tap area's entries by one of the type that runs the callback.
    void AddListener(engine::EventTriggerType type, std::function<void()> callback);

private:
    // The content mole at the position, or none.
    const MoleData* ContentAt(std::int32_t position) const;
    // The loaded clip of the link (none when its download failed); else, with a
    // text, the text spoken and no clip; else the named sound effect.
    std::shared_ptr<engine::AudioClip> ChooseSound(const std::string& soundLink, const std::string& text,
                                                   const std::string& voice, const std::string& effect) const;

    bool listening_ = false;
};

} // namespace WhackAMole
