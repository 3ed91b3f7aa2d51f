/*
 * Feeds mouse and touch input to scenes seen through a camera and checks which object hears of the
 * pointer, and in what order. World points are projected to the screen, set as the pointer
 * position and followed by a frame, in which the engine finds the collider under the pointer and
 * calls the handlers. The recorders write to the shared Journal, and whole lists of entries are
 * compared, so an extra, missing or misplaced message fails a test. The last test goes through the
 * event system and a PhysicsRaycaster instead of the mouse messages.
 */
#include "tests/engine/physics3d/PhysicsScene.h"

#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics3d/MouseOnColliders.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "tests/support/SceneBuilders.h"

#include <gtest/gtest.h>

namespace physics_test {
namespace {

using namespace engine;
using testing_support::Journal;

// Each entry holds only the object's own name and a short event name, with no other object in
// brackets as ContactRecorder writes it.
class MouseRecorder : public MonoBehaviour, public IMouseHandler {
public:
    void OnMouseEnter() override { Journal::Add(name() + ".Enter"); }
    void OnMouseExit() override { Journal::Add(name() + ".Exit"); }
    void OnMouseDown() override { Journal::Add(name() + ".Down"); }
    void OnMouseDrag() override { Journal::Add(name() + ".Drag"); }
    void OnMouseUp() override { Journal::Add(name() + ".Up"); }
    void OnMouseUpAsButton() override { Journal::Add(name() + ".UpAsButton"); }
};

// The main camera at (0, 0, -10) looking along +z.
Camera* MakeMainCamera(bool orthographic) {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag("MainCamera");
    go->transform()->position({0.0f, 0.0f, -10.0f});
    auto* camera = go->AddComponent<Camera>();
    camera->orthographic(orthographic);
    return camera;
}

class MouseOnCollidersTest : public PhysicsTest, public ::testing::WithParamInterface<bool> {
protected:
    // The frame is part of the move: two positions set without a step between them would count as
    // one, and the enter or exit in between would be lost.
    void MoveTo(Vector2 point) {
        Input::SetMousePosition(point);
        Step();
    }
};

TEST_P(MouseOnCollidersTest, PressDragAndReleaseReachTheColliderUnderThePointer) {
    Camera* camera = MakeMainCamera(GetParam());
    GameObject* card = MakeBox("Card", {2.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.2f});
    card->AddComponent<MouseRecorder>();
    const Vector2 onCard = camera->WorldToScreenPoint(card->transform()->position());
    const Vector2 beside = camera->WorldToScreenPoint({-2.0f, -1.0f, 0.0f});
    // Makes sure the projection works at all: a point at x = 2 must land in the right half of the
    // screen, or the later moves would prove nothing.
    ASSERT_GT(onCard.x, Screen::width() / 2.0f);

    MoveTo(beside);
    MoveTo(onCard);
    Input::PressMouseButton(0);
    Step();
    // Three pixels keep the pointer on the card, so this frame adds a drag and neither an exit nor
    // a new enter.
    MoveTo(onCard + Vector2{3.0f, 3.0f});
    MoveTo(beside);  // dragged off the card: the drag goes on
    Input::ReleaseMouseButton(0);
    Step();
    // Down comes without a drag in its own frame. Leaving the card while the button is held gives
    // the exit first and then another drag, because the press still belongs to the card. The
    // release beside it brings Up but no UpAsButton.
    EXPECT_EQ(Journal::Entries(), (std::vector<std::string>{"Card.Enter", "Card.Down", "Card.Drag", "Card.Exit",
                                                           "Card.Drag", "Card.Up"}));

    Journal::Clear();
    MoveTo(onCard);
    Input::PressMouseButton(0);
    Step();
    Input::ReleaseMouseButton(0);
    Step();
    MoveTo(beside);
    // Released on the card where it was pressed, the button also gives UpAsButton, straight after
    // Up. The press is over within one frame, so no drag appears.
    EXPECT_EQ(Journal::Entries(),
              (std::vector<std::string>{"Card.Enter", "Card.Down", "Card.Up", "Card.UpAsButton", "Card.Exit"}));

    // The first touch stands for the mouse.
    Journal::Clear();
    // The mouse was left beside the card, so the enter can only come from the touch. A touch that
    // begins on the card gives Enter and Down within the same frame.
    Input::SetTouches({Touch{0, onCard, {}, TouchPhase::Began, 1}});
    Step();
    Input::SetTouches({Touch{0, onCard, {}, TouchPhase::Ended, 1}});
    Step();
    EXPECT_EQ(Journal::Entries(),
              (std::vector<std::string>{"Card.Enter", "Card.Down", "Card.Up", "Card.UpAsButton"}));
}

TEST_P(MouseOnCollidersTest, A2DColliderTakesThePointerWhenItIsNearerThanThe3DOneBehindIt) {
    Camera* camera = MakeMainCamera(GetParam());
    MakeBox("Wall", {0.0f, 0.0f, 5.0f}, {20.0f, 20.0f, 0.2f})->AddComponent<MouseRecorder>();
    GameObject* card = GameObject::Create("Card2D");
    card->transform()->position({2.0f, 1.0f, 0.0f});
    card->AddComponent<BoxCollider2D>()->size({1.0f, 1.0f});
    card->AddComponent<MouseRecorder>();
    // The point is off the card's centre but inside its square, which spans 1.5 to 2.5 in x and
    // 0.5 to 1.5 in y. The wall lies behind the same spot.
    MoveTo(camera->WorldToScreenPoint({2.3f, 1.2f, 0.0f}));
    Input::PressMouseButton(0);
    Step();
    Input::ReleaseMouseButton(0);
    Step();
    MoveTo(camera->WorldToScreenPoint({-3.0f, -2.0f, 0.0f}));
    // The wall hears nothing while the card covers it. When the pointer moves on, the card's exit
    // comes before the wall's enter.
    EXPECT_EQ(Journal::Entries(), (std::vector<std::string>{"Card2D.Enter", "Card2D.Down", "Card2D.Up",
                                                           "Card2D.UpAsButton", "Card2D.Exit", "Wall.Enter"}));
}

// A card destroyed between frames counts as gone at once, though its collider stays in the world
// until the next frame ends: the pointer passes over it to the wall behind.
TEST_P(MouseOnCollidersTest, ACardDestroyedUnderThePointerLeavesItToTheWallBehind) {
    Camera* camera = MakeMainCamera(GetParam());
    MakeBox("Wall", {0.0f, 0.0f, 5.0f}, {20.0f, 20.0f, 0.2f})->AddComponent<MouseRecorder>();
    GameObject* card = MakeBox("Card", {2.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.2f});
    card->AddComponent<MouseRecorder>();
    MoveTo(camera->WorldToScreenPoint(card->transform()->position()));
    Object::Destroy(card);
    Step();
    // The destroyed card gets no exit; the wall's enter simply follows in the next frame.
    EXPECT_EQ(Journal::Entries(), (std::vector<std::string>{"Card.Enter", "Wall.Enter"}));
}

// True makes the camera orthographic and false perspective, so every test of this suite runs under
// both projections.
INSTANTIATE_TEST_SUITE_P(Cameras, MouseOnCollidersTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Orthographic" : "Perspective"; });

TEST_F(PhysicsTest, PointerReachesTheNearerColliderAndTheBodysObject) {
    Camera* camera = MakeMainCamera(false);
    GameObject* back = MakeBox("Back", {0.0f, 0.0f, 5.0f}, {3.0f, 3.0f, 0.2f});
    back->AddComponent<MouseRecorder>();
    GameObject* car = GameObject::Create("Car");
    // Kinematic, so that gravity does not pull the car away from the pointer.
    car->AddComponent<Rigidbody>()->isKinematic(true);
    car->AddComponent<MouseRecorder>();
    GameObject* hull = MakeBox("Hull", Vector3::zero(), Vector3::one());
    hull->transform()->SetParent(car->transform());
    hull->AddComponent<MouseRecorder>();
    Input::SetMousePosition(camera->WorldToScreenPoint(Vector3::zero()));
    Input::PressMouseButton(0);
    Step();
    // The pointer strikes the hull, yet the message goes to the object with the Rigidbody: Hull
    // has a recorder of its own and stays silent. Back lies behind and is not reached. The button
    // is already down when the pointer arrives, so both messages fall into one frame.
    EXPECT_EQ(Journal::Entries(), (std::vector<std::string>{"Car.Enter", "Car.Down"}));
}

// Handles the event system's pointer events on a scene object.
class PointerRecorder : public MonoBehaviour, public IPointerDownHandler, public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override { Journal::Add(name() + ".PointerDown"); }
    void OnPointerClick(PointerEventData&) override { Journal::Add(name() + ".PointerClick"); }
};

TEST_F(PhysicsTest, PhysicsRaycasterBringsEventSystemPointersToSceneObjects) {
    Camera* camera = MakeMainCamera(false);
    auto* raycaster = camera->gameObject()->AddComponent<PhysicsRaycaster>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* near = MakeBox("Near", {0.0f, 0.0f, 0.0f}, Vector3::one());
    near->AddComponent<PointerRecorder>();
    MakeBox("Far", {0.0f, 0.0f, 4.0f}, {3.0f, 3.0f, 1.0f})->AddComponent<PointerRecorder>();
    Step();

    const Vector2 point = camera->WorldToScreenPoint(Vector3::zero());
    PointerEventData data(EventSystem::current());
    data.position(point);
    std::vector<RaycastResult> results;
    raycaster->Raycast(data, results);
    // The raycaster returns every box along the ray, with the nearer one first, even though Near
    // covers Far.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].gameObject(), near);
    // From the near plane, 0.3 in front of the camera, to the box face at z = -0.5.
    EXPECT_NEAR(results[0].distance, 9.2f, 1e-3f);
    EXPECT_EQ(results[0].module.get(), raycaster);

    // The same point now goes through the event system instead of a direct call to the raycaster.
    // Only the front object is given the events, and the click comes with the release over the
    // object that was pressed.
    Input::SetMousePosition(point);
    Input::PressMouseButton(0);
    Step();
    Input::ReleaseMouseButton(0);
    Step();
    EXPECT_EQ(Journal::Entries(), (std::vector<std::string>{"Near.PointerDown", "Near.PointerClick"}));

    // Clears bit 0, the layer both boxes are on, and so leaves nothing for the raycaster to hit.
    raycaster->eventMask(~1);
    // Without this the two earlier hits could still be in the vector and spoil the check for
    // emptiness.
    results.clear();
    raycaster->Raycast(data, results);
    EXPECT_TRUE(results.empty());
}

} // namespace
} // namespace physics_test
