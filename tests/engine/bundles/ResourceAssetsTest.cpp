/*
 * Loads assets by path from a folder on disk through Resources and checks path matching, folder
 * listing, sharing and unloading. The fixture fills the folder and then makes it the root; the
 * first lookup lists a folder, and that listing is used until a reset or a new root. Unlike
 * bundles, Resources wants the whole path from the root. Loaded assets are shared until they are
 * unloaded, which the last test follows through strong and weak pointers.
 */
#include "engine/bundles/ResourceAssets.h"

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundlePacker.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/EngineServices.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "tests/engine/bundles/BundleTestFiles.h"
#include "tests/engine/media/MediaTestFiles.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The built-in assets folder: one asset of every kind, and a picture and a text
// that share their name.
class ResourceAssetsTest : public testing_support::EngineFixture {
protected:
    ResourceAssetsTest() {
        bundle_test::WriteAssetFolder(root());
        // Here templates come from registration alone. Left in place, the file would be one more
        // JSON file under the root, which the lists expected of LoadAll do not contain.
        std::filesystem::remove(root() / "templates.json");
        std::filesystem::create_directories(root() / "Mixed");
        std::filesystem::copy_file(root() / "pictures/Cat.png", root() / "Mixed/Star.png");
        bundle_test::WriteFile(root() / "Mixed/Star.txt", std::string("star text"));
        // Set last, when the files are in place, because later additions to a listed folder go
        // unseen.
        Resources::SetRoot(root());
    }
    std::filesystem::path root() const { return temp_.path() / "assets"; }

    static std::vector<std::string> Names(const std::vector<std::shared_ptr<TextAsset>>& assets) {
        std::vector<std::string> names;
        for (const auto& asset : assets) names.push_back(asset->name());
        return names;
    }

    media_test::TempFolder temp_;
};

TEST_F(ResourceAssetsTest, PathsIgnoreCaseAndMayLeaveOutTheExtension) {
    // Case, a leading slash, doubled slashes and a missing extension are forgiven. "Hello" without
    // its folder is not found, nor is part of a name, and ".." is not resolved.
    struct Case {
        const char* path;
        bool found;
    } cases[] = {
        {"texts/Hello.txt", true}, {"TEXTS/hello", true}, {"Texts/HELLO.TXT", true}, {"/texts//hello", true},
        {"Hello", false},          {"texts/hel", false},  {"texts/../texts/Hello", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Resources::Load<TextAsset>(c.path) != nullptr, c.found) << c.path;

    EXPECT_EQ(Resources::Load<Texture2D>("Pictures/cat")->width(), 4);
    EXPECT_EQ(Resources::Load<Sprite>("pictures/CAT")->rect(), Rect(0, 0, 4, 2));
    EXPECT_EQ(Resources::Load<AudioClip>("SOUNDS/meow")->samples(), 4000);
    EXPECT_EQ(Resources::Load<AnimatorController>("anim/door")->name, "Door");
    EXPECT_EQ(Resources::Load<JsonValue>("Data/Coins")->at("label"), "pile");
    // Fonts are read from the file itself.
    EXPECT_EQ(std::filesystem::path(Resources::Load<Font>("fonts/mono")->path()), root() / "fonts/Mono.ttf");

    // Each type takes the file of its own kind.
    EXPECT_EQ(Resources::Load<Texture2D>("mixed/star")->name(), "Star");
    // The picture and the text share the path "mixed/star", so the requested type decides which
    // file is read; with no sound there, AudioClip gets null.
    EXPECT_EQ(Resources::Load<TextAsset>("mixed/star")->text(), "star text");
    EXPECT_FALSE(Resources::Load<AudioClip>("mixed/star"));

    ObjectTemplate badge = ObjectTemplate::Register("Prefabs/Badge", [] { return GameObject::Create("Badge"); });
    EXPECT_EQ(Resources::Load<ObjectTemplate>("prefabs/BADGE").name(), badge.name());
    // Templates too need their full name here, while a bundle finds "Badge" alone.
    EXPECT_FALSE(Resources::Load<ObjectTemplate>("Badge"));
}

TEST_F(ResourceAssetsTest, LoadAllTakesTheFolderAndItsSubfoldersInPathOrder) {
    // JSON files count as text, so the controller and the coins appear beside the two .txt files.
    EXPECT_EQ(Names(Resources::LoadAll<TextAsset>("")),
              (std::vector<std::string>{"Star", "Door", "Coins", "Hello"})); // bytewise: "Mixed" before "anim"
    EXPECT_EQ(Names(Resources::LoadAll<TextAsset>("MIXED")), std::vector<std::string>{"Star"});
    // Cat and its copy Star, from two different folders.
    EXPECT_EQ(Resources::LoadAll<Texture2D>("").size(), 2u);
    EXPECT_TRUE(Resources::LoadAll<AudioClip>("pictures").empty());
    // An unknown folder gives an empty list, like a folder without matching files.
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("nowhere").empty());

    ObjectTemplate::Register("Prefabs/Badge", [] { return GameObject::Create("Badge"); });
    ObjectTemplate::Register("prefabs/popups/Ask", [] { return GameObject::Create("Ask"); });
    // Begins with the same letters but is another folder: the match has to end at a slash, so this
    // one is left out below.
    ObjectTemplate::Register("PrefabsOther/Smoke", [] { return GameObject::Create("Smoke"); });
    auto templates = Resources::LoadAll<ObjectTemplate>("Prefabs");
    ASSERT_EQ(templates.size(), 2u);
    EXPECT_EQ(templates[0].name(), "Prefabs/Badge");
    EXPECT_EQ(templates[1].name(), "prefabs/popups/Ask");
}

// A folder is listed once under a root: a file added later is seen after a reset
// (a new engine's start) or under another root, not by the run that listed the folder.
TEST_F(ResourceAssetsTest, AFolderIsListedOnceAndAgainAfterAResetOrANewRoot) {
    // This load lists the folder. It has to come before Late.txt is written, or the new file would
    // be found at once.
    ASSERT_TRUE(Resources::Load<TextAsset>("texts/hello"));
    bundle_test::WriteFile(root() / "texts/Late.txt", std::string("late"));
    EXPECT_FALSE(Resources::Load<TextAsset>("texts/late"));

    EngineServices::Reset();
    // The root is set again after the reset, and the next load lists the folder anew.
    Resources::SetRoot(root());
    auto late = Resources::Load<TextAsset>("texts/late");
    ASSERT_TRUE(late);
    EXPECT_EQ(late->text(), "late");

    std::filesystem::copy(root(), temp_.path() / "other", std::filesystem::copy_options::recursive);
    bundle_test::WriteFile(temp_.path() / "other/texts/Later.txt", std::string("later"));
    // The root is still the old folder, so a file that exists only in the copy is not found.
    EXPECT_FALSE(Resources::Load<TextAsset>("texts/later"));
    Resources::SetRoot(temp_.path() / "other");
    EXPECT_TRUE(Resources::Load<TextAsset>("texts/later"));
}

TEST_F(ResourceAssetsTest, UnloadingForgetsAssetsSoThatTheyAreMadeAnew) {
    auto clip = Resources::Load<AudioClip>("sounds/meow");
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/Meow.wav"), clip);
    Resources::UnloadAsset(clip);
    // clip still holds the old sound, so a new one cannot have the same address.
    EXPECT_NE(Resources::Load<AudioClip>("sounds/meow"), clip);

    // What nothing holds is freed; a held sprite keeps its texture.
    std::weak_ptr<AudioClip> unused = Resources::Load<AudioClip>("sounds/meow");
    auto sprite = Resources::Load<Sprite>("pictures/cat");
    // The lambda packs the texts before the load. It returns a path, so it uses EXPECT_EQ;
    // ASSERT_EQ works only in functions returning void.
    auto bundle = AssetBundle::LoadFromFile([&] {
        EXPECT_EQ(BundlePacker::PackFolder(root() / "texts", temp_.path() / "texts.bundle"), "");
        return temp_.path() / "texts.bundle";
    }());
    ASSERT_TRUE(bundle);
    std::weak_ptr<TextAsset> bundled = bundle->LoadAsset<TextAsset>("hello");
    // Only a weak pointer is held here, so it is the bundle that keeps the text alive until the
    // cleanup.
    EXPECT_FALSE(bundled.expired());

    // The assets are released during the call, as the weak pointers show at once, but the
    // operation reports completion only after a step.
    auto operation = Resources::UnloadUnusedAssets();
    EXPECT_TRUE(unused.expired());
    EXPECT_TRUE(bundled.expired());
    // The held sprite kept its texture in use, so the load returns that object instead of a second
    // one.
    EXPECT_EQ(Resources::Load<Texture2D>("pictures/cat"), sprite->texture());
    EXPECT_FALSE(operation->isDone());
    Step();
    EXPECT_TRUE(operation->isDone());
}

} // namespace
} // namespace engine
