#pragma once
#include "playroom/room/Dragable3D.h"
#include "playroom/room/UnpickableItem3D.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/components/Animator.h"

#include <string>
#include <vector>

namespace Zerezore3V {

class CharacterBehaviour;

// A piece of the room's furniture: a tap says its English name in the word pop-up and aloud,
// flashes its model and plays its animators; it cannot be dragged. It links to the station
// item characters use at it (none when it has no station), and hears when a character
// starts and ends such a use.
class EnvironmentInteractive : public Dragable3D {
public:
    static constexpr float kClickSeconds = 2.0f;
    static constexpr float kFlashSeconds = 0.4f;
    static constexpr float kPopupHeight = -40.0f;
    static constexpr const char* kEmission = "_EmissionColor";
    static constexpr const char* kPlayState = "play";
    static constexpr const char* kTapSound = "MicPopup";

    std::string item_name_eng;
    std::string item_name_chi;
    engine::Ref<engine::GameObject> object3D;
    engine::Ref<engine::Animator> anim;
    std::vector<engine::Ref<engine::Animator>> animList;
    engine::Ref<UnpickableItem3D> unpickableItem;
    bool isClick = false;

    UnpickableItem3D* UnpickObject() const { return unpickableItem.get(); }
    // "play" on anim and on every animator of animList.
    void PlayAnimation();

    void OnMouseDrag() override {}
    void OnMouseClick() override;
    virtual void Pick(CharacterBehaviour& character);
    virtual void Unpick(CharacterBehaviour& character);

    // Nothing while the room is zoomed out or the selected character talks or must not be
    // disturbed.
    static bool TapAllowed();

protected:
    void Awake() override;

private:
    engine::IEnumerator ClickWindow();
    engine::IEnumerator Flash();
};

} // namespace Zerezore3V
