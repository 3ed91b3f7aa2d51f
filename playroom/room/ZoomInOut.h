#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics3d/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VirtualCamera.h"

#include <functional>
#include <vector>

namespace HideAndSeek {
class HideAndSeekManager;
}

namespace Zerezore3V {

class CharacterBehaviour;

// The room's zoom control: its button zooms the room out and the next press back in;
// walking into a zoom zone zooms out (sending the character to the destination from the
// second time on) and walking out zooms back in. The button is greyed and hidden while
// the selected character stands in a zone, and the word hunt's hint panel stretched.
class ZoomInOut : public Singleton<ZoomInOut> {
public:
    static constexpr int CamFocusPriority = 20;
    static constexpr int CamLostfocusPriority = 10;

    // How the selected character walks to a place; the room's navigation fills it in.
    // Unset, the character stays where it is.
    static inline std::function<void(CharacterBehaviour& character, engine::Vector3 destination)> walkTo;

    // The scene's values.
    engine::Ref<engine::Button> zoomButton;
    engine::Ref<engine::GameObject> plusImage;
    engine::Ref<engine::GameObject> minusImage;
    engine::Ref<engine::Image> zoomButtonImage;
    engine::Ref<engine::VirtualCamera> selectedVirtualFollow;
    engine::Ref<engine::VirtualCamera> selectedVirtualZoomOut;
    std::vector<engine::Ref<engine::Collider>> zoomZone;
    engine::Ref<engine::GameObject> destinationPosition;
    engine::Ref<engine::RectTransform> canvasCoin;
    engine::Ref<HideAndSeek::HideAndSeekManager> hideAndSeekManager;

    bool isZoomOut = false;
    bool isZoomZone = false;
    bool isClickZoom = false;
    bool isFirst = true;
    bool isCanMove = false;

    // The button's press: ignored while in a zone.
    void OnZoomButton();
    void Zoom();
    void ZoomOut();
    void ZoomIn();

protected:
    void Start() override;
    // The zone test and the button's look.
    void Update() override;

private:
    void ShowIcons(bool plus);
    void SlideCoins(float y);
};

} // namespace Zerezore3V

// A new engine starts without a way to walk the character.
inline const engine::PerEngineStatics zoomInOutStatics(Zerezore3V::ZoomInOut::walkTo);
