/*
 * Runs small scene scripts through their start-up step and then through the events they react to:
 * background music picked from a list, props attached to a character's bone, and a slider that
 * recolours a mesh. Scripts get their fields after AddComponent and before the first Step, because
 * they read them in that step. Sound lookup and prop templates are supplied by the tests through a
 * callback and a registered builder, so no asset has to be loaded.
 */
#include "foundation/sound/Audio.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/FlashCardAnimation3D.h"
#include "foundation/ui/SetSoundMusicBundle.h"
#include "foundation/ui/TestChangeColor.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Material.h"
#include "engine/media/components/AudioSource.h"
#include "engine/ui/Slider.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vector3;

using SceneScriptsTest = testing_support::EngineFixture;

TEST_F(SceneScriptsTest, BundleMusicPlaysOneOfItsNamesLoopingAndThenRemovesItsObject) {
    auto* sound = GameObject::Create("Sound")->AddComponent<SoundManager>();
    std::vector<std::string> asked;
    SetSoundMusicBundle::getSound = [&](const std::string& name, SetSoundMusicBundle::ClipCallback done) {
        asked.push_back(name);
        done(engine::AudioClip::Create(name, 1000, 1, 1000, false));
    };
    GameObject* obj = GameObject::Create("Music");
    obj->AddComponent<SetSoundMusicBundle>()->music = {"a", "b", "c"};
    // A tracked reference, since the script destroys its own object and a raw pointer could not
    // tell that afterwards.
    engine::Ref<GameObject> alive(obj);
    Step();

    ASSERT_EQ(asked.size(), 1u);
    // The pick is random, so any of the three one-letter names is accepted; later checks use the
    // name that was really asked for.
    EXPECT_NE(std::string("abc").find(asked[0]), std::string::npos);
    ASSERT_EQ(sound->musicList.size(), 1u);
    // The audio source belongs to the sound manager's list, so it is still there after the
    // script's object is gone.
    engine::AudioSource* source = sound->musicList.front()->GetAudioSource();
    EXPECT_EQ(source->clip()->name(), asked[0]);
    EXPECT_TRUE(source->loop());
    EXPECT_EQ(source->volume(), 1.0f);
    EXPECT_FALSE(alive);
}

TEST_F(SceneScriptsTest, BundleMusicWithNoNamesFailsAndAsksForNothing) {
    testing_support::LogCapture log;
    int asked = 0;
    SetSoundMusicBundle::getSound = [&](const std::string&, SetSoundMusicBundle::ClipCallback) { ++asked; };
    GameObject::Create("Music")->AddComponent<SetSoundMusicBundle>();
    // The failure ends up in the log and does not escape from Step, so the checks below still run.
    Step();
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(log.Contains("Cannot select a random item from an empty list"));
}

// A character with a hand bone and a built-in prop template that snaps a
// quarter turn about the bone's vertical axis.
class FlashCardTest : public SceneScriptsTest {
protected:
    FlashCardTest() {
        character = GameObject::Create("Character")->AddComponent<FlashCardCharacterScipte>();
        hand = GameObject::Create("Hand_R");
        hand->transform()->SetParent(character->transform());
        hand->transform()->position({3.0f, 1.0f, 0.0f});
        // The builder sets the target and the snap rotation, so a spawned prop arrives ready to
        // attach without further setup.
        engine::ObjectTemplate::Register("Props/Card", [] {
            GameObject* obj = GameObject::Create("Card");
            auto* prop = obj->AddComponent<FlashCardAnimation3D>();
            // Written in lower case while the bone is named "Hand_R", so attaching depends on a
            // match that ignores case.
            prop->targetElement = "hand_r";
            prop->isSnap = true;
            prop->snapTransform.rotation = {0.0f, 90.0f, 0.0f};
            return obj;
        });
    }
    // Looks the prop up with find, as operator[] would add an entry for a missing name; a null
    // result means that no such prop is out.
    FlashCardAnimation3D* Prop() const {
        auto it = character->spawnAnimationItems.find("Props/Card");
        return it == character->spawnAnimationItems.end() ? nullptr : it->second.get();
    }

    FlashCardCharacterScipte* character = nullptr;
    GameObject* hand = nullptr;
};

TEST_F(FlashCardTest, ASpawnedPropSitsSnappedOnTheBoneOnceUntilItsEndEvent) {
    character->OnAnimationSpawnObject("Props/Card");
    FlashCardAnimation3D* first = Prop();
    ASSERT_NE(first, nullptr);
    character->OnAnimationSpawnObject("Props/Card");
    EXPECT_EQ(Prop(), first) << "a second spawn of a prop that is out makes none";
    character->OnAnimationSpawnObject("");

    EXPECT_EQ(first->transform()->parent(), hand->transform());
    EXPECT_TRUE(first->IsPicked());
    const Vector3 forward = first->transform()->forward();
    // Forward starts as (0, 0, 1), and 90 degrees about the vertical axis turn it to (1, 0, 0).
    // The position is the bone's, hence x = 3.
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f) << "a quarter turn about the bone's vertical axis";
    EXPECT_NEAR(forward.z, 0.0f, 1e-4f);
    EXPECT_NEAR(first->transform()->position().x, 3.0f, 1e-4f);

    engine::Ref<FlashCardAnimation3D> gone(first);
    character->OnAnimationSpawnObjectEnd("Props/Card");
    // No Step lies between the end event and this check, so the prop must be destroyed at once.
    // Its entry must go too, or the next spawn would be taken for one already out.
    EXPECT_FALSE(gone);
    EXPECT_EQ(Prop(), nullptr);
    character->OnAnimationSpawnObject("Props/Card");
    EXPECT_NE(Prop(), nullptr);
}

TEST_F(FlashCardTest, PickWithoutTheBoneRecordsTheCharacterButLeavesThePropWhereItIs) {
    auto* prop = GameObject::Create("Loose")->AddComponent<FlashCardAnimation3D>();
    // The character's one child is Hand_R, so this name finds no bone. The prop still counts as
    // picked, but its parent and position stay as they were.
    prop->targetElement = "Tail";
    prop->transform()->position({5.0f, 0.0f, 0.0f});
    EXPECT_EQ(prop->Pick(character->gameObject()), "");
    EXPECT_TRUE(prop->IsPicked());
    EXPECT_EQ(prop->transform()->parent(), nullptr);
    EXPECT_EQ(prop->transform()->position(), Vector3(5.0f, 0.0f, 0.0f));
}

TEST_F(SceneScriptsTest, HueSliderStartsAtTheMeshHueAndRecoloursAtItsSaturationAndValue) {
    GameObject* model = GameObject::Create("Model");
    auto* mesh = model->AddComponent<engine::MeshRenderer>();
    mesh->sharedMaterial(std::make_shared<engine::Material>("Standard"));
    // Saturation and value are well above zero because a grey or black colour has no hue to read
    // back.
    mesh->material()->color(engine::Color::HSVToRGB(0.25f, 0.5f, 0.8f));
    auto* slider = GameObject::Create("Slider")->AddComponent<engine::Slider>();
    int events = 0;
    // Added before the changer starts, so it would catch an event raised while the start value is
    // set.
    slider->onValueChanged().AddListener([&](float) { ++events; });
    auto* changer = GameObject::Create("Changer")->AddComponent<TestChangeColor>();
    changer->slider = slider;
    changer->mesh = mesh;
    changer->m_Renderer = mesh;
    Step();
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    EXPECT_EQ(events, 0) << "the start value raises no event";

    // The setter raises the change event at once, so the colour can be read without another Step.
    // Hue moves from 0.25 to 0.75 while 0.5 and 0.8 carry over from the mesh's first colour.
    slider->value(0.75f);
    float h = 0, s = 0, v = 0;
    engine::Color::RGBToHSV(mesh->material()->color(), h, s, v);
    EXPECT_NEAR(h, 0.75f, 1e-3f);
    EXPECT_NEAR(s, 0.5f, 1e-3f);
    EXPECT_NEAR(v, 0.8f, 1e-3f);
}

} // namespace
