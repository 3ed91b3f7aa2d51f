/*
 * Checks particle systems, line points, renderer materials and rich-text properties by driving the
 * components directly and reading their state back. The particle tests build their systems through
 * one helper that leaves them stopped, then advance time with Step, so each expected count follows
 * from rate, lifetime and step length. The remaining tests need no time to pass: they call setters
 * and compare what the getters return, including for indexes, slots and property types that do not
 * fit.
 */
#include "engine/media/components/LineRenderer.h"
#include "engine/media/components/MeshRenderer.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/media/components/TextMesh.h"

#include "engine/core/Transform.h"
#include "engine/graphics/Material.h"
#include "engine/math/Random.h"
#include "tests/engine/media/components/MediaComponentTest.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class ParticleTest : public media_test::MediaComponentTest {
protected:
    // A stopped system emitting 10 particles a second that live 0.5 s.
    ParticleSystem* MakeSystem(const std::string& name, Transform* parent = nullptr) {
        auto* object = GameObject::Create(name);
        if (parent) object->transform()->SetParent(parent, false);
        auto* system = object->AddComponent<ParticleSystem>();
        // Stopped before it is configured, so a test begins with no particles and decides itself
        // when to call Play or Emit. The false leaves children out of the call.
        system->Stop(false);
        system->main().startLifetime = 0.5f;
        system->main().startSpeed = 2.0f;
        system->emission().rateOverTime = 10.0f;
        return system;
    }
};

TEST_F(ParticleTest, EmittedParticlesMoveAgeAndDieAfterTheirLifetime) {
    auto* system = MakeSystem("smoke");
    system->main().startLifetime = MinMaxCurve(0.3f, 0.6f);
    system->Emit(4);
    EXPECT_EQ(system->particleCount(), 4);
    EXPECT_FALSE(system->isPlaying()); // Emit does not play
    // Larger than needed on purpose: GetParticles returns how many entries it filled, so 4 of the
    // 8 are meaningful.
    std::vector<ParticleSystem::Particle> particles(8);
    ASSERT_EQ(system->GetParticles(particles), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_GE(particles[i].startLifetime, 0.3f);
        EXPECT_LE(particles[i].startLifetime, 0.6f);
    }
    // 0.25 s is below the shortest lifetime of 0.3 s, so all four are still alive, and at speed 2
    // they have moved 2 × 0.25 = 0.5.
    Step(1, 0.25f);
    system->GetParticles(particles);
    EXPECT_NEAR(particles[0].position.z, 0.5f, 1e-5); // along the forward axis at speed 2
    system->Pause();
    // 2.5 s would outlast the longest lifetime of 0.6 s; the count stays at 4 because a paused
    // system does not age its particles.
    Step(10, 0.25f);
    EXPECT_EQ(system->particleCount(), 4);
    system->Play();
    // Without this the looping system would emit again after Play and the count could not reach 0.
    // Two more steps bring the age to 0.75 s, past the 0.6 s maximum.
    system->emission().enabled = false;
    Step(2, 0.25f);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isPlaying()); // a looping system plays on with its emission off
}

TEST_F(ParticleTest, EmissionRateDurationAndStopBehaviours) {
    auto* system = MakeSystem("sparks");
    system->main().loop = false;
    system->main().duration = 1.0f;
    system->main().maxParticles = 8;
    system->emission().rateOverTime = 8.0f;
    system->Play();
    // 8 a second × 0.125 s = 1. The step is also an exact binary fraction, so eight of them add up
    // to exactly the one-second duration.
    const float dt = 0.125f; // one particle a frame
    Step(3, dt);
    EXPECT_EQ(system->particleCount(), 3);
    EXPECT_TRUE(system->isEmitting());
    // A particle lives 0.5 s, which is four frames. After frame 8 those born in frames 5 to 8
    // remain, hence 4, and each later frame removes one until the system stops by itself.
    Step(5, dt);
    EXPECT_EQ(system->particleCount(), 4); // the oldest die as new ones come
    EXPECT_FALSE(system->isEmitting());    // the one-second cycle is over
    Step(1, dt);
    EXPECT_EQ(system->particleCount(), 3);
    EXPECT_TRUE(system->isPlaying()); // while particles live
    Step(3, dt);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_TRUE(system->isStopped());

    // Long enough that no particle dies of age, so the counts below change through the cap and the
    // stop behaviours alone.
    system->main().startLifetime = 10.0f;
    system->Emit(20);
    EXPECT_EQ(system->particleCount(), 8); // maxParticles
    system->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    EXPECT_EQ(system->particleCount(), 8);
    system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleTest, ChildrenPlayStopAndClearWithTheirParent) {
    auto* parent = MakeSystem("burst");
    auto* child = MakeSystem("trail", parent->transform());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    // 0.3 s at 10 a second gives 3 particles, all younger than the 0.5 s lifetime.
    Step(3, 0.1f);
    EXPECT_EQ(child->particleCount(), 3);
    parent->Clear();
    EXPECT_EQ(child->particleCount(), 0);
    // With false the child keeps playing; the call without an argument, like Play and Clear above,
    // reaches the children too.
    parent->Stop(false);
    EXPECT_TRUE(child->isPlaying());
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());

    auto& sheet = parent->textureSheetAnimation();
    // A null sprite still takes a slot. Removing index 3, beyond that single slot, must do no harm
    // before index 0 empties the list.
    sheet.AddSprite(nullptr);
    EXPECT_EQ(sheet.spriteCount(), 1);
    sheet.RemoveSprite(3);
    sheet.RemoveSprite(0);
    EXPECT_EQ(sheet.spriteCount(), 0);
}

using SceneDataTest = media_test::MediaComponentTest;

TEST_F(SceneDataTest, LineRendererPoints) {
    auto* line = AddTo<LineRenderer>("line");
    const Vector3 points[] = {{0, 0, 0}, {1, 2, 3}, {4, 5, 6}};
    line->SetPositions(points);
    EXPECT_EQ(line->positionCount(), 3);
    line->SetPosition(1, {7, 7, 7});
    line->SetPosition(5, {9, 9, 9}); // out of range: ignored
    EXPECT_EQ(line->GetPosition(1), (Vector3{7, 7, 7}));
    EXPECT_EQ(line->GetPosition(-1), Vector3::zero());
    // Shrinking cuts points off the end and keeps the earlier ones; growing again fills the new
    // places with zero.
    line->positionCount(2);
    EXPECT_EQ(line->GetPositions(), (std::vector<Vector3>{{0, 0, 0}, {7, 7, 7}}));
    line->positionCount(4);
    EXPECT_EQ(line->GetPosition(3), Vector3::zero());
}

TEST_F(SceneDataTest, RendererMaterialsAreCopiedOnFirstUseAndSharedOnesStayUntouched) {
    auto shared = std::make_shared<Material>("Standard");
    shared->name("Skin");
    shared->SetFloat("_Glossiness", 0.5f);
    auto eyes = std::make_shared<Material>("Standard");
    eyes->name("Eyes");
    auto* first = AddTo<SkinnedMeshRenderer>("first");
    auto* second = AddTo<MeshRenderer>("second");
    // The empty middle slot and the second filled one show whether a copy is made per slot. The
    // other renderer uses the same Skin material and would reveal a change leaking through it.
    first->sharedMaterials({shared, nullptr, eyes});
    second->sharedMaterial(shared);

    auto own = first->material();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->name(), "Skin (Instance)");
    EXPECT_EQ(first->material(), own); // copied once
    EXPECT_EQ(first->sharedMaterials()[2], eyes); // material() copies the first slot only
    own->SetFloat("_Glossiness", 1.0f);
    own->color(Color::red());
    EXPECT_FLOAT_EQ(shared->GetFloat("_Glossiness"), 0.5f);
    EXPECT_EQ(second->sharedMaterial(), shared);

    // Copies the slots that material() left alone. From here on sharedMaterials() returns the
    // copies as well, since they have taken the originals' places.
    const auto all = first->materials();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], own);     // the copy already made is kept
    EXPECT_EQ(all[1], nullptr); // an empty slot stays empty
    ASSERT_NE(all[2], eyes);
    EXPECT_EQ(all[2]->name(), "Eyes (Instance)");
    EXPECT_EQ(first->materials(), all); // copied once
    EXPECT_EQ(first->sharedMaterials(), all);

    first->sharedMaterial(shared); // assigning a slot drops the renderer's copy of it
    EXPECT_EQ(first->sharedMaterial(), shared);
    // The test still holds own, so its address cannot be reused and a different pointer proves a
    // new copy. Slot 2 was not assigned and keeps its earlier one.
    EXPECT_NE(first->material(), own);
    EXPECT_EQ(first->materials()[2], all[2]);
}

TEST_F(SceneDataTest, RichTextIsDrivenByPropertyNames) {
    auto* rich = AddTo<RichText3D>("label");
    auto font = std::make_shared<Font>("DejaVuSans.ttf");
    EXPECT_TRUE(rich->SetProperty("text", std::string("<b>Hi</b>")));
    EXPECT_TRUE(rich->SetProperty("font", font));
    // A value of the wrong type is refused with false and leaves the stored text as it was, which
    // the check of text() below confirms.
    EXPECT_FALSE(rich->SetProperty("text", font));
    EXPECT_FALSE(rich->SetProperty("color", std::string("red")));
    EXPECT_EQ(rich->text(), "<b>Hi</b>");
    EXPECT_EQ(std::get<std::shared_ptr<Font>>(*rich->GetProperty("font")), font);
    EXPECT_FALSE(rich->GetProperty("size"));
}

} // namespace
} // namespace engine
