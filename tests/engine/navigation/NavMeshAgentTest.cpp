/*
 * Builds small scenes of floors, walls and gaps and checks the navigation mesh through path
 * queries, position samples and walking agents. Most tests follow one course: make a surface, add
 * blocks under it, place a walker, then give it a destination and step frames while watching its
 * position, velocity and remaining distance. The surfaces are not built explicitly, except where a
 * test changes which geometry one collects. Positions are compared exactly where an agent must
 * hold still or repeat a walk, and with a tolerance where it moves.
 */
#include "tests/engine/navigation/NavigationScene.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/media/components/MeshRenderer.h"
#include "engine/physics3d/BoxCollider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace navigation_test {
namespace {

using namespace engine;

// A room with a wall across its middle, from x = -6 to 6 at z = 0.
GameObject* MakeWalledRoom() {
    GameObject* room = MakeSurface("Room");
    MakeFloor(room);
    // The wall is 0.5 thick, so it fills z from -0.25 to 0.25. On the 20-wide floor it leaves a
    // passage 4 wide at each end.
    MakeBlock(room, "Wall", {0.0f, 1.0f, 0.0f}, {12.0f, 2.0f, 0.5f});
    return room;
}

TEST_F(NavigationTest, AgentWalksAroundAWallAndStopsWithinItsStoppingDistance) {
    MakeWalledRoom();
    GameObject* walker = MakeWalker("Walker", {0.0f, 0.0f, -5.0f});
    auto* agent = walker->GetComponent<NavMeshAgent>();
    agent->stoppingDistance(0.5f);
    const Vector3 target{0.0f, 0.0f, 5.0f};
    ASSERT_TRUE(agent->SetDestination(target));
    EXPECT_LT(Flat(agent->destination() - target), 1e-3f);

    // One step before the loop, because the loop ends as soon as the velocity is zero and the
    // agent must already be under way.
    Step();
    float previous = agent->remainingDistance();
    // Even hugging a wall end at x = 6, the way is 2 × √(6² + 5²), about 15.6.
    EXPECT_GT(previous, 12.0f); // around the wall, not the 10 of the straight line
    float widest = 0.0f;
    // Both flags gather over the whole walk, so a fault is reported once at the end and not for
    // each frame.
    bool fell = true;
    bool moving = true;
    for (int frame = 0; frame < 300 && Flat(agent->velocity()) > 0.0f; ++frame) {
        Step();
        const Vector3 at = walker->transform()->position();
        widest = std::max(widest, std::abs(at.x));
        // Within the wall's thickness the agent has to be beyond one of its ends.
        if (std::abs(at.z) < 0.25f) {
            EXPECT_GT(std::abs(at.x), 6.0f) << "through the wall at frame " << frame;
        }
        const float remaining = agent->remainingDistance();
        // The remaining distance may not grow from one frame to the next, apart from a small
        // rounding allowance.
        fell = fell && remaining <= previous + 1e-3f;
        previous = remaining;
        // Slowing down is accepted only inside the stopping distance; farther out, a speed of 0.1
        // or less counts as being stuck.
        moving = moving && (remaining <= 0.5f || Flat(agent->velocity()) > 0.1f);
    }
    EXPECT_TRUE(fell);
    EXPECT_TRUE(moving);
    EXPECT_GT(widest, 6.0f);
    EXPECT_EQ(Flat(agent->velocity()), 0.0f);
    const float left = Flat(walker->transform()->position() - target);
    EXPECT_LE(left, 0.5f + 1e-3f);
    EXPECT_GT(left, 0.3f); // it stopped at its stopping distance, not on the target
    EXPECT_LE(agent->remainingDistance(), 0.5f);
}

TEST_F(NavigationTest, TargetBeyondAGapGivesAPartialPathWhoseEndTheAgentWalksTo) {
    GameObject* room = MakeSurface("Room");
    MakeBlock(room, "Near", {0.0f, -0.5f, -5.0f}, {10.0f, 1.0f, 10.0f}); // z from -10 to 0
    MakeBlock(room, "Far", {0.0f, -0.5f, 7.0f}, {10.0f, 1.0f, 6.0f});    // z from 4 to 10
    GameObject* walker = MakeWalker("Walker", {0.0f, 0.0f, -5.0f});
    auto* agent = walker->GetComponent<NavMeshAgent>();

    NavMeshPath path;
    // The call returns true although the target cannot be reached: a partial path counts as a
    // result, so callers have to look at the status to tell the two apart.
    ASSERT_TRUE(NavMesh::CalculatePath(walker->transform()->position(), {0.0f, 0.0f, 7.0f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    const Vector3 end = path.corners().back();
    // The near floor ends at z = 0. The path stops on it, less than one unit before the edge.
    EXPECT_LT(end.z, 0.0f);
    EXPECT_GT(end.z, -1.0f);
    ASSERT_TRUE(agent->SetPath(path));
    // The agent's destination is the end of the path it was given, not the target beyond the gap.
    EXPECT_EQ(agent->destination(), end);

    EXPECT_TRUE(RunUntil([&] { return Flat(walker->transform()->position() - end) <= 0.08f; }, 400));
    // Another step after arrival, so that velocity and remaining distance are read once the agent
    // has settled.
    Step();
    EXPECT_EQ(Flat(agent->velocity()), 0.0f);
    EXPECT_EQ(agent->remainingDistance(), 0.0f);

    // On the far side the same target gives a complete path.
    ASSERT_TRUE(NavMesh::CalculatePath({0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 7.0f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
}

TEST_F(NavigationTest, PathsBetweenPointsOnNoMeshFail) {
    MakeWalledRoom();
    NavMeshPath path;
    const struct {
        Vector3 from;
        Vector3 to;
    } cases[] = {
        {{0.0f, 0.0f, -5.0f}, {40.0f, 0.0f, 0.0f}}, // the target is on no mesh
        {{40.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -5.0f}}, // nor is the start
        {{0.0f, 10.0f, -5.0f}, {0.0f, 0.0f, 5.0f}}, // high above the floor
    };
    // The same path object goes through all cases, and each failure must leave it invalid and
    // without corners.
    for (const auto& c : cases) {
        EXPECT_FALSE(NavMesh::CalculatePath(c.from, c.to, NavMesh::AllAreas, path));
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
        EXPECT_TRUE(path.corners().empty());
    }
    // Both points lie on the mesh, so the empty area mask alone makes this fail.
    EXPECT_FALSE(NavMesh::CalculatePath({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 5.0f}, 0, path)); // no area allowed

    NavMeshHit hit;
    // The sample point is 1 above the floor: a reach of 2 finds it, a reach of 0.5 does not. The
    // failed call also resets hit.hit, though the same object held a success before.
    EXPECT_TRUE(NavMesh::SamplePosition({3.0f, 1.0f, -5.0f}, hit, 2.0f, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.x, 3.0f, 1e-3f);
    EXPECT_NEAR(hit.position.y, 0.0f, 0.1f);
    EXPECT_EQ(hit.mask, 1);
    EXPECT_FALSE(NavMesh::SamplePosition({3.0f, 1.0f, -5.0f}, hit, 0.5f, NavMesh::AllAreas)); // one metre above it
    EXPECT_FALSE(hit.hit);
}

TEST_F(NavigationTest, ASurfaceTakesItsMeshesOrItsSolidCollidersAsAsked) {
    GameObject* room = MakeSurface("Room");
    auto* surface = room->GetComponent<NavMeshSurface>();
    GameObject* mesh = GameObject::Create("Rug");
    mesh->transform()->SetParent(room->transform(), false);
    // Each of the three shapes is 1 high and centred at y = -0.5, so its top is at y = 0, where
    // the samples are taken. They stand 20 apart, far beyond the sample reach of 0.5, so none can
    // answer for another.
    mesh->transform()->position({0.0f, -0.5f, 0.0f});
    mesh->AddComponent<MeshRenderer>()->localBounds(Bounds({}, {6.0f, 1.0f, 6.0f}));
    MakeBlock(room, "Trigger", {20.0f, -0.5f, 0.0f}, {6.0f, 1.0f, 6.0f})->GetComponent<BoxCollider>()->isTrigger(true);
    MakeBlock(room, "Solid", {40.0f, -0.5f, 0.0f}, {6.0f, 1.0f, 6.0f});
    NavMeshHit hit;
    const Vector3 onMesh{0.0f, 0.0f, 0.0f};
    const Vector3 onTrigger{20.0f, 0.0f, 0.0f};
    const Vector3 onSolid{40.0f, 0.0f, 0.0f};

    // By default the surface collects colliders: the rug has only a renderer and the trigger is
    // not solid, which leaves the third block.
    EXPECT_FALSE(NavMesh::SamplePosition(onMesh, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition(onTrigger, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition(onSolid, hit, 0.5f, NavMesh::AllAreas));

    surface->useGeometry(NavMeshCollectGeometry::RenderMeshes);
    // The changed setting is followed by an explicit rebuild. The blocks have no renderer, so now
    // the rug alone carries mesh.
    surface->BuildNavMesh();
    EXPECT_TRUE(NavMesh::SamplePosition(onMesh, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition(onSolid, hit, 0.5f, NavMesh::AllAreas));
}

TEST_F(NavigationTest, DeactivatingASurfaceRemovesItsAreaAndActivatingRestoresIt) {
    GameObject* room = MakeSurface("Room");
    MakeFloor(room);
    GameObject* other = MakeSurface("Other");
    // This floor spans x from 35 to 45, clear of the first one, which ends at 10.
    MakeBlock(other, "Floor", {40.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
    GameObject* walker = MakeWalker("Walker", {0.0f, 0.0f, 0.0f});
    auto* agent = walker->GetComponent<NavMeshAgent>();
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({1.0f, 0.0f, 1.0f}, {5.0f, 0.0f, 5.0f}, NavMesh::AllAreas, path));
    EXPECT_TRUE(agent->isOnNavMesh());

    room->SetActive(false);
    EXPECT_FALSE(NavMesh::CalculatePath({1.0f, 0.0f, 1.0f}, {5.0f, 0.0f, 5.0f}, NavMesh::AllAreas, path));
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({5.0f, 0.0f, 5.0f}));
    // The second surface has to stay usable while the first is away.
    EXPECT_TRUE(NavMesh::CalculatePath({38.0f, 0.0f, 0.0f}, {42.0f, 0.0f, 0.0f}, NavMesh::AllAreas, path));
    // Stepping must not move the agent onto the remaining mesh. It is still in its old place when
    // the room returns, and so is on the mesh again without a warp.
    Step(5);
    EXPECT_FALSE(agent->isOnNavMesh());

    room->SetActive(true);
    EXPECT_TRUE(NavMesh::CalculatePath({1.0f, 0.0f, 1.0f}, {5.0f, 0.0f, 5.0f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->SetDestination({5.0f, 0.0f, 5.0f}));
}

TEST_F(NavigationTest, AnEnabledObstacleOnTheStraightLineIsWalkedAround) {
    GameObject* room = MakeSurface("Room");
    MakeFloor(room);
    GameObject* block = GameObject::Create("Block");
    block->transform()->position({0.0f, 0.5f, 0.0f});
    auto* obstacle = block->AddComponent<NavMeshObstacle>();
    obstacle->size({2.0f, 1.0f, 2.0f});
    obstacle->enabled(false);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 5.0f}, NavMesh::AllAreas, path));
    // Two corners are just the start and the end, which means a straight line.
    EXPECT_EQ(path.corners().size(), 2u); // straight through while the obstacle is disabled

    obstacle->enabled(true);
    GameObject* walker = MakeWalker("Walker", {0.0f, 0.0f, -5.0f});
    auto* agent = walker->GetComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->SetDestination({0.0f, 0.0f, 5.0f}));
    // Starts above any distance possible on this floor, so the first frame replaces it.
    float nearest = 100.0f;
    ASSERT_TRUE(RunUntil(
        [&] {
            const Vector3 at = walker->transform()->position();
            // The larger of |x| and |z| measures distance from the centre in the shape of a
            // square, matching the box, whose sides are at 1. At (1.5, 0.2) it gives 1.5, outside;
            // at (0.9, 0.9) it gives 0.9, inside, though the straight distance is about 1.27.
            nearest = std::min(nearest, std::max(std::abs(at.x), std::abs(at.z)));
            return Flat(at - Vector3{0.0f, 0.0f, 5.0f}) <= 0.08f;
        },
        500));
    EXPECT_GE(nearest, 1.0f + agent->radius() - 0.2f); // never inside the box and its margin

    // Disabling has to free the ground again, so the way back is straight.
    obstacle->enabled(false);
    ASSERT_TRUE(NavMesh::CalculatePath({0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, -5.0f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.corners().size(), 2u);
}

TEST_F(NavigationTest, AnAgentWarpedOffTheMeshIsNotOnItAndIgnoresDestinations) {
    GameObject* room = MakeSurface("Room");
    MakeFloor(room);
    GameObject* walker = MakeWalker("Walker", {0.0f, 0.0f, 0.0f});
    auto* agent = walker->GetComponent<NavMeshAgent>();
    EXPECT_TRUE(agent->isOnNavMesh());

    // The warp reports failure but still moves the object. Afterwards the agent neither accepts a
    // destination nor drifts while frames pass.
    EXPECT_FALSE(agent->Warp({50.0f, 0.0f, 50.0f}));
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_EQ(walker->transform()->position(), (Vector3{50.0f, 0.0f, 50.0f}));
    EXPECT_FALSE(agent->SetDestination({1.0f, 0.0f, 1.0f}));
    Step(5);
    EXPECT_EQ(walker->transform()->position(), (Vector3{50.0f, 0.0f, 50.0f}));

    // Warping back onto the floor is enough to make the agent usable again.
    EXPECT_TRUE(agent->Warp({2.0f, 0.0f, 2.0f}));
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->SetDestination({4.0f, 0.0f, 2.0f}));
}

TEST_F(NavigationTest, TheAgentTurnsToWhereItWalksUnlessToldNotTo) {
    GameObject* room = MakeSurface("Room");
    MakeFloor(room);
    GameObject* turner = MakeWalker("Turner", {0.0f, 0.0f, 0.0f});
    // Walks a parallel lane three units away, so the two do not get in each other's way.
    GameObject* still = MakeWalker("Still", {0.0f, 0.0f, 3.0f});
    still->GetComponent<NavMeshAgent>()->updateRotation(false);
    ASSERT_TRUE(turner->GetComponent<NavMeshAgent>()->SetDestination({8.0f, 0.0f, 0.0f}));
    ASSERT_TRUE(still->GetComponent<NavMeshAgent>()->SetDestination({8.0f, 0.0f, 3.0f}));
    Step(20); // 0.4 s at 120 degrees a second: not yet round
    // 0.4 s × 120 = 48 degrees from +z towards +x, and sin 48° is about 0.74, between the two
    // limits. After 50 steps, one second, the full 90 degrees have been covered.
    EXPECT_LT(turner->transform()->forward().x, 0.9f);
    EXPECT_GT(turner->transform()->forward().x, 0.3f);
    Step(30);
    EXPECT_GT(turner->transform()->forward().x, 0.99f);
    EXPECT_EQ(still->transform()->rotation(), Quaternion::identity());
}

TEST_F(NavigationTest, TimeScaleZeroAStopAndADisabledAgentHoldThePlace) {
    GameObject* room = MakeSurface("Room");
    MakeFloor(room);
    GameObject* walker = MakeWalker("Walker", {0.0f, 0.0f, 0.0f});
    auto* agent = walker->GetComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->SetDestination({0.0f, 0.0f, 8.0f}));
    Step(10);
    const Vector3 reached = walker->transform()->position();
    EXPECT_GT(reached.z, 0.1f);

    // The time scale is global, so it is set back to 1 before the next part; otherwise the later
    // steps would hold the agent for the wrong reason.
    Time::timeScale(0.0f);
    Step(10);
    EXPECT_EQ(walker->transform()->position(), reached);
    Time::timeScale(1.0f);

    agent->isStopped(true);
    Step(10);
    EXPECT_EQ(walker->transform()->position(), reached);
    EXPECT_EQ(Flat(agent->velocity()), 0.0f);
    // Stopping pauses the walk without dropping the path, so clearing the flag resumes it with no
    // new destination.
    EXPECT_GT(agent->remainingDistance(), 7.0f); // it keeps its path
    agent->isStopped(false);
    Step(10);
    EXPECT_GT(walker->transform()->position().z, reached.z);

    // Disabling goes further than stopping: the agent also leaves the mesh and refuses
    // destinations.
    agent->enabled(false);
    const Vector3 held = walker->transform()->position();
    Step(10);
    EXPECT_EQ(walker->transform()->position(), held);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0.0f, 0.0f, 8.0f}));
}

// Two agents crossing paths around the wall; their positions frame by frame.
std::vector<Vector3> ScriptedWalk(const std::function<void()>& step) {
    // The stepping is passed in because Step belongs to the fixture, which this free function
    // cannot call. Two entries are added per frame, First and then Second, so 200 frames give 400
    // positions.
    GameObject* room = MakeWalledRoom();
    GameObject* first = MakeWalker("First", {-2.0f, 0.0f, -5.0f});
    GameObject* second = MakeWalker("Second", {2.0f, 0.0f, -5.0f});
    first->GetComponent<NavMeshAgent>()->SetDestination({2.0f, 0.0f, 5.0f});
    second->GetComponent<NavMeshAgent>()->SetDestination({-2.0f, 0.0f, 5.0f});
    std::vector<Vector3> positions;
    for (int frame = 0; frame < 200; ++frame) {
        step();
        positions.push_back(first->transform()->position());
        positions.push_back(second->transform()->position());
    }
    // Destroyed at once so that a second call starts without leftovers of the first; a remaining
    // floor or agent could change its paths.
    Object::DestroyImmediate(first);
    Object::DestroyImmediate(second);
    Object::DestroyImmediate(room);
    return positions;
}

TEST_F(NavigationTest, TheSameScriptedWalkGivesTheSamePositions) {
    const std::vector<Vector3> once = ScriptedWalk([&] { Step(); });
    const std::vector<Vector3> again = ScriptedWalk([&] { Step(); });
    ASSERT_EQ(once.size(), again.size());
    // Exact comparison, with no tolerance, since equal input must give equal floats. It ends at
    // the first difference, as later ones would merely follow from it. Index 37, for example, is
    // Second in frame 18.
    for (std::size_t i = 0; i < once.size(); ++i) {
        ASSERT_EQ(once[i].x, again[i].x) << i;
        ASSERT_EQ(once[i].y, again[i].y) << i;
        ASSERT_EQ(once[i].z, again[i].z) << i;
    }
}

} // namespace
} // namespace navigation_test
