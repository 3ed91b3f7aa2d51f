/*
 * Follows the rating prompt from RateApp through the dialog buttons to the parent gate, the store
 * link and the device flag. OK asks the gate, opens the store only if the gate is passed, and sets
 * the flag either way; Cancel does neither. Two things hold a prompt back: the stored flag, which
 * outlasts a run, and a mark for the current run, which Relaunch clears.
 */
#include "backend/startup/StoreReview.h"
#include "backend/storage/DeviceConfig.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/DialogTemplate.h"
#include "foundation/ui/VorlexDialog.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/LoopbackServer.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/bundles/BundlePacker.h"
#include "engine/files/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

class StoreReviewTest : public backend_testing::BackendFixture {
protected:
    StoreReviewTest() {
        // Each line pairs a text key with its wording. The wordings differ from the keys, so a
        // dialog that showed the bare key would fail the checks.
        LocalTexts("message_rateApp,Do you like the app?\r\nOK,Sure\r\nCancel,Later\r\n", server.BaseUrl() + "/content/");
        engine::Application::identifier("com.example.kids");
        // The gate answers inside the call and counts itself, so a test can tell "not asked" from
        // "asked and refused".
        StoreReview::parentGate = [this](std::function<void(bool)> answer) {
            ++gates;
            answer(gateAnswer);
        };
        engine::GameObject::Create("Dialog")->AddComponent<VorlexDialog>()->dialogObj =
            VorlexService::RegisterDialogTemplate();
        Step();
    }

    // The next run of the app; the dialog box stays in the scene.
    void Launch() {
        Relaunch();
        Step();
    }

    static VorlexService::DialogHandleUI* View() { return VorlexDialog::Dialog(); }
    // The box stays in the scene while hidden, so visibility is read from its alpha; a half-faded
    // box does not count as prompted.
    static bool Prompted() { return View()->GetComponent<engine::CanvasGroup>()->alpha() == 1.0f; }
    // The parent taps a button of the box once it is up.
    void Tap(engine::Ref<engine::Button> button) {
        Step(20);  // the box has popped in
        button->onClick().Invoke();
        Step(20);
    }
    static std::vector<std::string> Opened() { return engine::Application::openedURLs(); }
    // The flag as stored on the device, read back from DeviceConfig.json.
    bool StoredFlag() {
        Relaunch();
        return DeviceConfig::Instance()->RateApp();
    }

    testing_support::LoopbackServer server;
    bool gateAnswer = true;
    int gates = 0;
};

TEST_F(StoreReviewTest, OkAndAPassedGateOpenTheStorePageAndSetTheDeviceFlag) {
    StoreReview::RateApp();
    ASSERT_TRUE(Prompted());
    EXPECT_EQ(View()->contentText->text(), "Do you like the app?");
    EXPECT_EQ(View()->positiveBtn->GetComponentInChildren<engine::Text>(true)->text(), "Sure");
    EXPECT_EQ(View()->negativeBtn->GetComponentInChildren<engine::Text>(true)->text(), "Later");
    EXPECT_EQ(View()->hearderText->text(), "");
    EXPECT_TRUE(View()->negativeBtn->gameObject()->activeSelf());

    Tap(View()->positiveBtn);
    EXPECT_EQ(gates, 1);
    // The link ends in the application identifier set by the fixture.
    EXPECT_EQ(Opened(), std::vector<std::string>{"market://details?id=com.example.kids"});
    EXPECT_TRUE(StoredFlag());
}

// A refused gate still counts as an answer: the flag is set, so the child is not asked again and
// again.
TEST_F(StoreReviewTest, AFailedGateSetsTheFlagWithoutOpeningTheStore) {
    gateAnswer = false;
    StoreReview::RateApp();
    Tap(View()->positiveBtn);
    EXPECT_EQ(gates, 1);
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(StoredFlag());

    // The next run asks no more.
    Launch();
    StoreReview::RateApp();
    EXPECT_FALSE(Prompted());
}

TEST_F(StoreReviewTest, WithoutAGateOkCountsAsNotPassed) {
    // With no gate installed, OK must neither fail nor open the store.
    StoreReview::parentGate = nullptr;
    StoreReview::RateApp();
    Tap(View()->positiveBtn);
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(StoredFlag());
}

TEST_F(StoreReviewTest, CancelLeavesTheFlagSoOnlyTheNextRunPromptsAgain) {
    StoreReview::RateApp();
    Tap(View()->negativeBtn);
    EXPECT_EQ(gates, 0);
    // Read without a relaunch on purpose, because a new run would be allowed to prompt and spoil
    // the next step.
    EXPECT_FALSE(DeviceConfig::Instance()->RateApp());

    // A second call in the same run shows nothing.
    StoreReview::RateApp();
    EXPECT_FALSE(Prompted());

    Launch();
    StoreReview::RateApp();
    EXPECT_TRUE(Prompted());
}

TEST_F(StoreReviewTest, TwoCallsInOneRunShowOnePrompt) {
    StoreReview::RateApp();
    StoreReview::RateApp();
    Tap(View()->positiveBtn);
    // A second prompt queued behind the first would be visible here, after the first has been
    // answered.
    EXPECT_FALSE(Prompted());
    EXPECT_EQ(gates, 1);
    EXPECT_EQ(Opened().size(), 1u);
}

} // namespace
