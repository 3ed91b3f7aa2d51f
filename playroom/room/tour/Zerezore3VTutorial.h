#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <optional>
#include "engine/ui/VirtualCamera.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine

class PaperShootCelebrate;

namespace Zerezore3V {

class NavMeshController;
class NewUIDailyManager;
enum class EnvironmentEventType : std::int32_t;

// The first-visit tour of the playroom, in a copy of the room: walking the character, panning
// and zooming the view, a bubble quest at a station, the coin shop, dropping an item from the
// inventory, removing a placed item and the quests, in the order 1, 2, 3, 5, 6, 7, 4. At its
// end the tour is marked as seen ("ZereZore3VTutorial" reads "true") and the room the selected
// character was left in opens.
class Zerezore3VTutorial : public Singleton<Zerezore3VTutorial> {
public:
    static constexpr const char* kPreference = "ZereZore3VTutorial";
    // Seconds between the steps' moves, and the tour camera's pan for a pixel of drag.
    static constexpr float kStep1Walk = 2.0f;
    static constexpr float kPanStop = 2.0f;
    static constexpr float kPanPerPixel = -0.1f;
    static constexpr float kPanLimit = 15.0f;
    static constexpr float kZoomDelay = 1.25f;
    static constexpr int kDeleteCameraPriority = 50;
    static constexpr float kSlide = 0.2f;
    static constexpr float kInventoryShownY = 125.0f;
    static constexpr float kInventoryHiddenY = -200.0f;

    // Set in the scene: shared.
    engine::Ref<engine::GameObject> blockPanel;
    engine::Ref<engine::RectTransform> finger;
    engine::Ref<NavMeshController> characterNav;
    engine::Ref<PaperShootCelebrate> paperShoot;
    engine::Ref<engine::VirtualCamera> deleteCamera;
    bool isResetSave = false;
    // Step 1.
    engine::Ref<engine::GameObject> step1;
    engine::Ref<engine::RectTransform> step1Mask;
    engine::Ref<engine::Button> step1NextButton;
    engine::Ref<engine::GameObject> step1AlphaMask;
    engine::Ref<engine::GameObject> step1WalkToPosition;
    // Step 2.
    engine::Ref<engine::GameObject> step2;
    engine::Ref<engine::Image> step2AlphaDrag;
    engine::Ref<engine::GameObject> step2DragAnimation;
    engine::Ref<engine::GameObject> step2CamearaVirtual;
    engine::Ref<engine::GameObject> step2AlphaButton;
    engine::Ref<engine::GameObject> step2FingerButton;
    engine::Ref<engine::GameObject> step2TextZoomOut;
    engine::Ref<engine::GameObject> step2TextZoomIn;
    engine::Ref<engine::Button> step2ZoomInOutButton;
    // Step 3.
    engine::Ref<engine::GameObject> step3;
    engine::Ref<engine::Image> step3Alpha;
    engine::Ref<engine::GameObject> step3Finger;
    engine::Ref<engine::GameObject> step3TextTapBubbleQuest;
    engine::Ref<engine::GameObject> step3TextDrag;
    engine::Ref<engine::GameObject> step3FingerDrag;
    engine::Ref<engine::GameObject> step3FingerDragStations;
    engine::Ref<engine::GameObject> step3Block;
    engine::Ref<engine::Button> step3BubbleQuestButton;
    engine::Ref<engine::GameObject> step3BubbleQuestStations;
    // Step 4.
    engine::Ref<engine::GameObject> step4;
    engine::Ref<engine::Button> step4QuestButton;
    engine::Ref<engine::GameObject> step4Finger;
    engine::Ref<engine::GameObject> step4Text;
    engine::Ref<engine::GameObject> step4TextQuestPanel;
    engine::Ref<engine::RectTransform> step4FingerClose;
    engine::Ref<engine::RectTransform> step4QuestCloseRect;
    // The daily quest panel the quest button opens in its tutorial form.
    engine::Ref<NewUIDailyManager> dailyQuests;
    // Step 5.
    engine::Ref<engine::GameObject> step5;
    engine::Ref<engine::GameObject> step5Finger;
    engine::Ref<engine::Button> step5ShopButton;
    engine::Ref<engine::GameObject> step5Text;
    engine::Ref<engine::GameObject> step5ShopPanel;
    engine::Ref<engine::GameObject> step5Block;
    engine::Ref<engine::Text> step5CoinsValue;
    engine::Ref<engine::Button> step5ClosePanel;
    // Step 6.
    engine::Ref<engine::GameObject> step6;
    engine::Ref<engine::GameObject> step6Finger;
    engine::Ref<engine::Button> step6InventoryButton;
    engine::Ref<engine::RectTransform> step6InventoryPanelRect;
    engine::Ref<engine::RectTransform> step6InventoryContentPanel;
    engine::Ref<engine::RectTransform> step6ItemInInventory;
    engine::Ref<engine::GameObject> step6DropPanel;
    engine::Ref<engine::GameObject> step6FingerItem;
    engine::Ref<engine::GameObject> step6TextItem;
    engine::Ref<engine::GameObject> step6Text;
    engine::Ref<engine::GameObject> step6Item;
    // Step 7.
    engine::Ref<engine::GameObject> step7;
    engine::Ref<engine::Button> step7RemoveItemButton;
    engine::Ref<engine::GameObject> step7Text;
    engine::Ref<engine::GameObject> step7Finger;
    engine::Ref<engine::GameObject> step7CloseItem;
    engine::Ref<engine::GameObject> step7FingerCloseItem;

    bool isBeginDraged = false;
    bool isStopDrag = false;
    engine::Vector3 lastMousePosition;
    // Raised by the tour's inventory cell when its item is let go: true over the room.
    engine::Event<bool> OnItemDrop;

    // Bound to the step overlays.
    void Step1();
    void Step2BeginDrag();
    void Step2Drag();
    void Step4End();
    void Step7RemoveItem();
    // Whether the pointer lies on the screen, edges included.
    static bool IsMouseWithinScreen();

    // The step the tour shows (1 to 7), 0 before it starts and 8 once it ends.
    int CurrentStep() const { return current; }

protected:
    void Start() override;

private:
    engine::IEnumerator SelectPira();
    void Step2();
    void Step2ZoomInOut();
    void Step3();
    void Step3BubbleQuest();
    void OnEnvironmentEvent(EnvironmentEventType type, bool isDo);
    void Step4();
    void Step4Quest();
    void Step5();
    void Step5Shop();
    void Step5Close();
    void Step6();
    void Step6Inventory();
    void Step6OnItemDrop(bool isDrop);
    void Step7();
    void Step7Remove();
    void End();
    // Shows the item's hint and hides it again 3 s later.
    void HintItem();
    // Slides the inventory panel to the height in 0.2 s, then calls `then`.
    void SlideInventory(float y, std::function<void()> then);

    int current = 0;
    bool listening = false;
    // Where the inventory's item returns to once its cell's placeholder is gone.
    std::optional<engine::Vector3> itemHome;
};

} // namespace Zerezore3V
