/*
 * Checks how the camera brain picks a virtual camera and carries its pose and field of view over
 * to the real camera. MakeMainCamera builds the real camera with its brain, MakeVcam adds
 * candidates, and each Step lets the brain choose by priority and then cut or blend. The tests
 * read the result from the real camera, since that is where following, damping, extensions and
 * blending all come together. Two small helper components act from inside the frame: one edits the
 * camera state, the other moves or raises a virtual camera late.
 */
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/CameraBrain.h"
#include "engine/ui/VirtualCamera.h"
#include "engine/ui/VirtualCameraExtension.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace engine;

class VirtualCameraTest : public testing_support::EngineFixture {
protected:
    VirtualCameraTest() { MakeMainCamera(); }

    // Kept apart from the constructor so that a test can destroy the main camera and build
    // another, which also points camera and brain at the new objects.
    void MakeMainCamera() {
        GameObject* main = GameObject::Create("Main Camera");
        camera = main->AddComponent<Camera>();
        brain = main->AddComponent<CameraBrain>();
        brain->defaultBlendTime(1.0f);
        // The outgoing camera is null on the first activation, so a missing camera is recorded as
        // an empty name.
        brain->cameraActivatedEvent.Add([this](VirtualCamera* incoming, VirtualCamera* outgoing) {
            activations.emplace_back(incoming ? incoming->name() : "", outgoing ? outgoing->name() : "");
        });
    }

    VirtualCamera* MakeVcam(const std::string& name, Vector3 position, int priority, float fieldOfView) {
        GameObject* go = GameObject::Create(name);
        go->transform()->position(position);
        auto* vcam = go->AddComponent<VirtualCamera>();
        vcam->Priority(priority);
        vcam->m_Lens.FieldOfView = fieldOfView;
        return vcam;
    }

    Vector3 CameraAt() const { return camera->transform()->position(); }

    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    std::vector<std::pair<std::string, std::string>> activations;
};

TEST_F(VirtualCameraTest, TheHigherPriorityIsLiveAndSwitchingPrioritiesBlendsBack) {
    VirtualCamera* near = MakeVcam("Near", {0.0f, 0.0f, -5.0f}, 10, 40.0f);
    VirtualCamera* far = MakeVcam("Far", {10.0f, 0.0f, -5.0f}, 20, 60.0f);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), far);
    EXPECT_FALSE(brain->IsBlending()); // the first live camera is cut to
    EXPECT_EQ(CameraAt(), (Vector3{10.0f, 0.0f, -5.0f}));
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f);

    near->Priority(20);
    far->Priority(10);
    // The blend starts in this frame with no progress yet: the 12 and 13 frames that follow make
    // 25 of 50, exactly half way.
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), near);
    EXPECT_TRUE(brain->IsBlending());
    Step(12); // about a quarter of the 50 frames of the blend: eased, so less than a quarter of the way
    // Twelve of 50 frames would put a linear blend at 10 - 2.4 = 7.6. Easing starts slower, so x
    // must still be above that.
    EXPECT_GT(CameraAt().x, 7.5f);
    EXPECT_LT(CameraAt().x, 10.0f);
    Step(13); // half way
    EXPECT_NEAR(CameraAt().x, 5.0f, 0.01f);
    EXPECT_NEAR(camera->fieldOfView(), 50.0f, 0.01f);
    Step(24);
    // Frame 49 of 50 is still blending; two more frames pass the end.
    EXPECT_TRUE(brain->IsBlending());
    Step(2);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(CameraAt(), (Vector3{0.0f, 0.0f, -5.0f}));
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.0f);

    // One event per switch, recorded when the new camera takes over and not again when the blend
    // ends.
    const std::vector<std::pair<std::string, std::string>> expected{{"Far", ""}, {"Near", "Far"}};
    EXPECT_EQ(activations, expected);
}

TEST_F(VirtualCameraTest, ABlendTimeOfZeroCuts) {
    brain->defaultBlendTime(0.0f);
    MakeVcam("A", {0.0f, 0.0f, -5.0f}, 20, 60.0f);
    VirtualCamera* b = MakeVcam("B", {10.0f, 3.0f, -5.0f}, 10, 30.0f);
    Step();
    // A was live after the first Step, so this is a real switch and not the initial cut, which
    // happens whatever the blend time.
    b->Priority(30);
    Step();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(CameraAt(), (Vector3{10.0f, 3.0f, -5.0f}));
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 30.0f);
}

TEST_F(VirtualCameraTest, EqualPrioritiesGoToTheCameraEnabledLast) {
    VirtualCamera* first = MakeVcam("First", {0.0f, 0.0f, 0.0f}, 10, 60.0f);
    VirtualCamera* second = MakeVcam("Second", {5.0f, 0.0f, 0.0f}, 10, 60.0f);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), second);
    // Switching the object off and on enables the camera anew, which makes it the latest and wins
    // the tie over the second one.
    first->gameObject()->SetActive(false);
    first->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), first);
    // Disabling just the component is enough to take a camera out of the choice.
    first->enabled(false);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), second);
}

TEST_F(VirtualCameraTest, ALiveCameraFollowingAMovingTargetCarriesTheCamera) {
    GameObject* target = GameObject::Create("Target");
    VirtualCamera* vcam = MakeVcam("Follower", {0.0f, 0.0f, 0.0f}, 10, 60.0f);
    vcam->Follow(target->transform());
    vcam->LookAt(target->transform());
    vcam->followOffset({0.0f, 2.0f, -6.0f});
    for (int frame = 1; frame <= 10; ++frame) {
        target->transform()->position({static_cast<float>(frame), 0.0f, 0.0f});
        Step();
        // Without damping the camera sits at target plus offset in the very frame the target
        // moved, so exact equality holds.
        EXPECT_EQ(CameraAt(), (Vector3{static_cast<float>(frame), 2.0f, -6.0f}));
    }
    const Vector3 forward = camera->transform()->forward();
    // The camera looks from (0, 2, -6) relative to the target towards it, along (0, -2, 6), whose
    // length is the square root of 40.
    EXPECT_NEAR(forward.y, -2.0f / std::sqrt(40.0f), 1e-4f);

    // With damping it lags behind; a forced pose drops the lag.
    vcam->damping({1.0f, 1.0f, 1.0f});
    target->transform()->position({20.0f, 0.0f, 0.0f});
    Step();
    // The target jumped from 10 to 20, and after one damped frame the camera is somewhere between.
    EXPECT_GT(CameraAt().x, 10.0f);
    EXPECT_LT(CameraAt().x, 20.0f);
    // The forced position is target plus offset, so damping has no distance left to make up in the
    // next frame.
    vcam->ForceCameraPosition({20.0f, 2.0f, -6.0f}, Quaternion::identity());
    Step();
    EXPECT_EQ(CameraAt(), (Vector3{20.0f, 2.0f, -6.0f}));
}

// Pins the camera's height at the final stage, as a camera lock does.
class HeightLock : public VirtualCameraExtension {
public:
    // Records every stage in call order, so a test can check both the order and that the stages
    // ran once.
    std::vector<CameraStage> stages;
    void PostPipelineStageCallback(VirtualCamera&, CameraStage stage, CameraState& state, float) override {
        stages.push_back(stage);
        // The state is passed by reference, so this write changes the result. It waits for the
        // last stage, as earlier stages could still have their position replaced.
        if (stage == CameraStage::Finalize) state.RawPosition.y = 1.5f;
    }
};

// In its LateUpdate, moves a virtual camera to x = the frame count, or raises its priority.
class LateMover : public MonoBehaviour {
public:
    VirtualCamera* vcam = nullptr;
    bool raise = false;

protected:
    void LateUpdate() override {
        // The frame count differs in each frame, so a brain that read the position before this ran
        // would be one frame behind and fail the comparison.
        if (raise) vcam->Priority(100);
        else vcam->transform()->position({static_cast<float>(Time::frameCount()), 0.0f, -5.0f});
    }
};

TEST_F(VirtualCameraTest, ALateUpdateMovingOrRaisingTheLiveCameraIsSeenInTheSameFrameWhateverTheOrder) {
    struct Case {
        bool moverFirst; // enabled before the brain
        bool raise;
    } cases[] = {{true, false}, {false, false}, {true, true}, {false, true}};
    for (const Case& c : cases) {
        Object::DestroyImmediate(camera->gameObject());
        // Loops over a copy, because destroying a virtual camera changes the list of all cameras.
        for (VirtualCamera* vcam : std::vector<VirtualCamera*>(VirtualCamera::allCameras()))
            Object::DestroyImmediate(vcam->gameObject());
        VirtualCamera* live = MakeVcam("Live", {0.0f, 0.0f, -5.0f}, 20, 60.0f);
        VirtualCamera* other = MakeVcam("Other", {0.0f, 4.0f, -5.0f}, 10, 30.0f);
        LateMover* mover = nullptr;
        // Creating the mover before or after the main camera decides which of the two is enabled
        // first, the order the test varies.
        auto addMover = [&] {
            mover = GameObject::Create("Mover")->AddComponent<LateMover>();
            // When raising, the mover lifts the camera that is not live, from 10 to 100, past the
            // live one's 20.
            mover->vcam = c.raise ? other : live;
            mover->raise = c.raise;
        };
        if (c.moverFirst) addMover();
        MakeMainCamera();
        // A blend would show a mix of both poses in the first frame; a cut lets the new pose be
        // compared exactly.
        brain->defaultBlendTime(0.0f);
        if (!c.moverFirst) addMover();

        Step();
        const std::string label = std::string(c.moverFirst ? "first" : "last") + (c.raise ? " raises" : " moves");
        if (c.raise) {
            EXPECT_EQ(brain->ActiveVirtualCamera(), other) << label;
            EXPECT_EQ(CameraAt(), (Vector3{0.0f, 4.0f, -5.0f})) << label;
            EXPECT_FLOAT_EQ(camera->fieldOfView(), 30.0f) << label;
        } else {
            for (int frame = 0; frame < 3; ++frame) {
                EXPECT_EQ(CameraAt(), (Vector3{static_cast<float>(Time::frameCount()), 0.0f, -5.0f})) << label;
                Step();
            }
        }
        // The mover holds a raw pointer to a virtual camera that the next round destroys, so it
        // must go before another frame runs.
        Object::DestroyImmediate(mover->gameObject());
    }
}

TEST_F(VirtualCameraTest, AnExtensionRewritesTheFinalPosition) {
    GameObject* target = GameObject::Create("Target");
    target->transform()->position({3.0f, 7.0f, 0.0f});
    VirtualCamera* vcam = MakeVcam("Locked", {0.0f, 0.0f, 0.0f}, 10, 60.0f);
    auto* lock = vcam->gameObject()->AddComponent<HeightLock>();
    vcam->Follow(target->transform());
    vcam->followOffset(Vector3::zero());
    Step();
    // With a zero offset the camera lands on the target at (3, 7, 0), and the extension then
    // replaces only the height.
    EXPECT_EQ(CameraAt(), (Vector3{3.0f, 1.5f, 0.0f}));
    const std::vector<CameraStage> expected{CameraStage::Body, CameraStage::Aim, CameraStage::Noise,
                                            CameraStage::Finalize};
    EXPECT_EQ(lock->stages, expected);
    lock->enabled(false);
    Step();
    // Once disabled the extension is skipped, and the height comes from the target again.
    EXPECT_EQ(CameraAt(), (Vector3{3.0f, 7.0f, 0.0f}));
}

} // namespace
