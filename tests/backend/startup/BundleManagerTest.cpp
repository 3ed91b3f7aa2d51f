/*
 * Serves real packed bundles from a local folder and checks how requests are queued, answered and
 * released. Requests made before the manager is ready wait in a list and are then served in order.
 * Each one gets an answer, null if the bundle cannot be had, and bundles held for a scene are
 * unloaded on Dispose. The address setting must be in place before the manager is first asked for,
 * since that starts it.
 */
#include "backend/startup/BundleManager.h"
#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/DialogTemplate.h"
#include "foundation/ui/VorlexDialog.h"
#include "tests/backend/BackendFixture.h"

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundlePacker.h"
#include "engine/core/GameObject.h"
#include "engine/files/Files.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class BundleManagerTest : public backend_testing::BackendFixture {
protected:
    BundleManagerTest() {
        const auto folder = dataPath() / "host";
        for (const char* name : {"font", "welcomeasset", "transition"}) {
            const auto source = dataPath() / "src" / name;
            engine::Files::CreateFolder(source);
            engine::Files::WriteText(source / "note.txt", name);
            const auto out = folder / (std::string(name) + ".bundle");
            // Packing and updating the manifest return an error text, so an empty result means
            // success. The manifest is updated after the pack because it describes the finished
            // file.
            EXPECT_EQ(engine::BundlePacker::PackFolder(source, out), "");
            EXPECT_EQ(engine::BundlePacker::UpdateManifest(out), "");
        }
        Setting("bundle_default_uri", "file://" + folder.string() + "/");
    }
};

TEST_F(BundleManagerTest, EarlyRequestsAreServedInOrderAndOnlySceneBundlesAreUnloaded) {
    auto* manager = BundleManager::Instance();
    std::vector<std::string> served;
    for (const char* name : {"transition", "font", "welcomeasset"})
        manager->GetBundle(name, [&](std::shared_ptr<engine::AssetBundle> bundle) { served.push_back(bundle->name()); });
    // The start has not finished yet, so the three requests above are waiting and none has been
    // served.
    EXPECT_FALSE(manager->isAvalible());
    ASSERT_TRUE(Await([&] { return served.size() == 3; }));
    EXPECT_EQ(served, (std::vector<std::string>{"transition", "font", "welcomeasset"}));
    EXPECT_TRUE(manager->waitGetBundle.empty());

    bool again = false;
    manager->GetBundle(BundleName::transition, [&](auto) { again = true; });
    ASSERT_TRUE(Await([&] { return again; }));
    // Three names were requested, transition twice, but only transition and welcomeasset are held,
    // each once.
    EXPECT_EQ(manager->activeBundle.size(), 2u); // font is never held for a scene

    manager->Dispose();
    EXPECT_TRUE(manager->activeBundle.empty());
    std::vector<std::string> loaded;
    // Asks the engine itself which bundles are loaded, so the check does not rest on the manager's
    // own list.
    for (const auto& bundle : engine::AssetBundle::GetAllLoadedAssetBundles()) loaded.push_back(bundle->name());
    EXPECT_EQ(loaded, std::vector<std::string>{"font"});
}

// A bundle that cannot be had is answered with null, so that its caller goes on without it.
TEST_F(BundleManagerTest, ABundleThatCannotBeHadIsAnsweredWithNull) {
    // The file is overwritten after the manifest was written, so the name is still known but its
    // content is no longer a bundle.
    engine::Files::WriteText(dataPath() / "host" / "transition.bundle", "no archive");
    auto* manager = BundleManager::Instance();
    std::vector<std::pair<std::string, bool>> answers;
    for (const char* name : {"transition", "speechlabsound", "font"})
        manager->GetBundle(name, [&answers, name](std::shared_ptr<engine::AssetBundle> bundle) {
            answers.emplace_back(name, bundle != nullptr);
        });
    ASSERT_TRUE(Await([&] { return answers.size() == 3; }));
    // Only the answers matter here, not the order in which they arrive, so they are sorted before
    // the comparison.
    std::sort(answers.begin(), answers.end());
    const std::vector<std::pair<std::string, bool>> expected = {
        {"font", true}, {"speechlabsound", false}, {"transition", false}};
    EXPECT_EQ(answers, expected) << "a name the manifest lacks and a damaged bundle are answered too";
    // The failed bundles leave no entry behind, and font is loaded but not held for a scene.
    EXPECT_TRUE(manager->activeBundle.empty());
}

TEST_F(BundleManagerTest, AFailedStartShowsTheDialogAndCanStartAgain) {
    // Replaces the address from the constructor with a folder that does not exist, before the
    // manager is created and reads it.
    Setting("bundle_default_uri", "file://" + (dataPath() / "nowhere").string() + "/");
    // The dialog has to exist before the start fails, because the failure is reported through it.
    engine::GameObject::Create("Dialog")->AddComponent<VorlexDialog>()->dialogObj =
        VorlexService::RegisterDialogTemplate();
    auto* manager = BundleManager::Instance();
    ASSERT_TRUE(Await([&] { return VorlexDialog::Dialog()->contentText->text() != ""; }));
    EXPECT_EQ(VorlexDialog::Dialog()->contentText->text(), "Please check your internet connection.");
    EXPECT_EQ(VorlexDialog::Dialog()->hearderText->text(), "System");
    // A failed start leaves both flags false, so the manager does not pass for a ready one.
    EXPECT_FALSE(manager->isInit);
    EXPECT_FALSE(manager->isAvalible());
}

} // namespace
