/*
 * Drives the dressing room through its buttons, tabs and dialogs and checks what the player sees
 * and what reaches the server. The fixture answers the jewel and game data requests from a counter
 * in memory, loads a small catalogue and sets up the dialog and back button that the panel relies
 * on. A test calls Open, taps costumes by id, answers a dialog through VorlexDialog and then reads
 * the cells, the child's record or the balance. The panel, the dialog and the child's record are
 * reached through static accessors, so a test that seeds the record or the badge list must do so
 * before Open.
 */
#include "playroom/room/closet/ClosetRoomPanel.h"
#include "playroom/room/closet/CostumeItem.h"
#include "playroom/room/closet/CostumeManage.h"
#include "playroom/room/closet/DressingRoomScene.h"

#include "backend/startup/GameConfig.h"
#include "backend/storage/ChildrenGameData.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/DialogTemplate.h"
#include "foundation/ui/InputSpinner.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/VorlexDialog.h"
#include "tests/backend/RequestFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/ColorUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace {

using Assets::ClosetRoom::ClosetRoomPanel;
using Assets::ClosetRoom::CostumeItem;
using Assets::ClosetRoom::Stage;

// The catalogue: a free party hat and a crown at 30 jewels, a disabled hat, a shirt at 20.
constexpr const char* kCatalogue = R"([
  {"id":"hat_party","name":"costume_hat_party","enable":true,"icon":"","price":0,"category":0},
  {"id":"hat_crown","name":"costume_hat_crown","enable":true,"icon":"","price":30,"category":0},
  {"id":"sport_band","name":"costume_sport_band","enable":false,"icon":"","price":0,"category":0},
  {"id":"shirt_star","name":"costume_shirt_star","enable":true,"icon":"","price":20,"category":2}
])";

// The dressing room as the app builds it, against a server that keeps the child's jewels,
// takes the jewels spent and the child's game data.
class ClosetRoomPanelTest : public backend_testing::RequestFixture {
protected:
    ClosetRoomPanelTest() {
        // The reply is built when the request arrives, so a test sets the balance by assigning
        // jewels before Open.
        server.On("GET", "/api/reward/child", [this](const testing_support::RecordedRequest&) {
            return testing_support::Reply(200, nlohmann::json::array({{{"name", "jewel"}, {"amount", jewels}}}).dump());
        });
        server.On("POST", "/api/reward/child", [this](const testing_support::RecordedRequest& request) {
            const auto body = nlohmann::json::parse(request.body);
            // Amounts are added, so a purchase has to arrive as a negative amount: with 30 jewels,
            // an amount of -30 for the crown leaves 0. Rewards with other names leave the balance
            // alone.
            for (const auto& reward : body["rewards"])
                if (reward["name"] == "jewel") jewels += reward["amount"].get<int>();
            return testing_support::Reply(200, "[]");
        });
        server.On("POST", "/api/childgamedata", testing_support::Reply(200, ""));
        LocalTexts("pay_costume,Buy it?\r\nsave_costume,Save it?\r\n", server.BaseUrl() + "/content/");
        AnswerTheRest();
        backend_testing::ChooseNewChild("child-1");
        Net();
        VorlexNetworkManager::checkErrorHandler = [](const std::string&) {};
        // A new list is put in the shared config, so the catalogue entries are not appended to
        // those of an earlier test.
        auto& costumes = GameConfig::Instance()->configData.costumes.emplace();
        for (const auto& entry : engine::JsonValue::parse(kCatalogue)) costumes.push_back(entry);
        engine::GameObject::Create("Dialog")->AddComponent<VorlexDialog>()->dialogObj =
            VorlexService::RegisterDialogTemplate();
        // The badge list is static and outlives a panel. An id left over from another test would
        // badge a cell here.
        ClosetRoomPanel::notiUnlock.clear();
        engine::GameObject* back = engine::GameObject::Create("UniversalBack");
        back->AddComponent<engine::Image>();
        back->AddComponent<engine::Button>();
        back->AddComponent<UniversalBack>();
    }

    // Builds the room and waits until the balance has come from the server. The wait looks for an
    // amount above zero, so jewels must be positive before the call; a balance of 0 would fail the
    // expectation.
    ClosetRoomPanel& Open() {
        Assets::ClosetRoom::DressingRoomScene::Build(engine::SceneManager::GetActiveScene());
        Step();
        EXPECT_TRUE(Await([] { return ClosetRoomPanel::Instance()->JewelAmount() > 0; }));
        return *ClosetRoomPanel::Instance();
    }
    // Looks only in the list of the open tab, so a costume of another category gives nullptr until
    // its tab is chosen.
    static CostumeItem* Cell(const std::string& id) {
        const auto& list = ClosetRoomPanel::Instance()->activeList;
        const auto found = list.find(id);
        return found == list.end() ? nullptr : found->second.get();
    }
    // The costume must be in the open tab, because the cell is used without a null check. The step
    // gives the panel a frame to react before the test looks at it.
    void Tap(const std::string& id) {
        Cell(id)->m_btn->onClick().Invoke();
        Step();
    }
    // The text of the dialog while one is up (a dialog holds the game's time).
    static std::optional<std::string> DialogText() {
        // The view alone does not tell whether a dialog is up, so the stopped clock is tested as
        // well. A view without a text field also counts as no dialog.
        auto* view = VorlexDialog::Dialog();
        if (!view || engine::Time::timeScale() != 0.0f || !view->contentText) return std::nullopt;
        return view->contentText->text();
    }
    static void Back() { UniversalBack::Instance()->backBtn->onClick().Invoke(); }
    std::vector<std::string> Owned() const { return LocalDataPlayer::ChildrenGameData()->costume.owned; }

    // The balance as the server sees it. Both reward handlers use this field, so a test can
    // compare it with the amount the panel shows.
    int jewels = 100;
};

TEST_F(ClosetRoomPanelTest, TheTabsShowTheShownCharactersEnabledCostumesFreeOnesWithoutAPrice) {
    ClosetRoomPanel& panel = Open();
    EXPECT_EQ(panel.gemText->text(), "100");
    // Three catalogue entries have category 0, but sport_band is disabled, which leaves the party
    // hat and the crown.
    ASSERT_EQ(panel.activeList.size(), 2u);
    EXPECT_EQ(Cell("hat_party")->stage, Stage::None) << "free costumes are never locked";
    // The label's parent is what gets hidden, so the check goes to the parent and not to the text
    // itself.
    EXPECT_FALSE(Cell("hat_party")->priceText->transform()->parent()->gameObject()->activeSelf());
    EXPECT_EQ(Cell("hat_crown")->stage, Stage::Lock);
    EXPECT_EQ(Cell("hat_crown")->priceText->text(), "30");
    EXPECT_TRUE(Cell("hat_crown")->priceText->transform()->parent()->gameObject()->activeSelf());
    EXPECT_FALSE(Cell("hat_crown")->buttonText->transform()->parent()->gameObject()->activeSelf());

    // The tab index equals the category number: index 2 lists shirt_star, the one entry with
    // category 2.
    panel.OnSelectedTabIndex(2);
    ASSERT_EQ(panel.activeList.size(), 1u);
    EXPECT_NE(Cell("shirt_star"), nullptr);
    panel.OnSelectedTabIndex(1);
    EXPECT_TRUE(panel.activeList.empty()) << "the bow is the character's own but not in this catalogue";

    // The spinner shows the next character alone.
    panel.spinner->Value(1);
    EXPECT_FALSE(panel.costumeManages[0]->gameObject()->activeSelf());
    EXPECT_TRUE(panel.costumeManages[1]->gameObject()->activeSelf());
    EXPECT_EQ(panel.costumeManage(), panel.costumeManages[1].get());
}

TEST_F(ClosetRoomPanelTest, AFreeCostumeIsWornOnTapAndTakenOffByTheNextTap) {
    ClosetRoomPanel& panel = Open();
    Tap("hat_party");
    EXPECT_TRUE(panel.isEdit);
    EXPECT_EQ(Cell("hat_party")->stage, Stage::Selected);
    engine::Color worn;
    engine::ColorUtility::TryParseHtmlString("#EDEDED", worn);
    EXPECT_EQ(Cell("hat_party")->GetComponent<engine::Image>()->color(), worn);
    // The costume hangs under the figure's head as an instance of its template, hence the suffix
    // in the name.
    EXPECT_NE(panel.costumeManage()->transform()->Find("Figure/Head/PartyHat(Clone)"), nullptr);
    Tap("hat_party");
    EXPECT_EQ(Cell("hat_party")->stage, Stage::None);
    EXPECT_EQ(Cell("hat_party")->GetComponent<engine::Image>()->color(), (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(panel.costumeManage()->GetCostumeIDSelectedWithJoint("Head"), "");
}

TEST_F(ClosetRoomPanelTest, ALockedCostumeIsBoughtWhenTheJewelsReachItsPrice) {
    // The two balances lie on either side of the crown's price of 30, so an off-by-one in the
    // comparison fails one of the passes.
    for (const int balance : {29, 30}) {
        SCOPED_TRACE(balance);
        jewels = balance;
        ClosetRoomPanel& panel = Open();
        // Opening the room already makes requests on this path. Remembering their number lets the
        // count below start at the first request after the tap.
        const std::size_t before = backend_testing::RequestsOn(server, "/api/reward/child").size();
        Tap("hat_crown");
        if (balance < 30) {
            EXPECT_EQ(DialogText(), std::nullopt) << "short of jewels: no dialog";
            EXPECT_EQ(Cell("hat_crown")->stage, Stage::Lock);
        } else {
            EXPECT_EQ(DialogText(), "Buy it?");
            VorlexDialog::OnPositive("");
            // The cell goes from Lock to None, not to Selected: buying a costume does not put it
            // on. The change may take some frames, so it is awaited.
            ASSERT_TRUE(Await([] { return Cell("hat_crown")->stage == Stage::None; }));
            // The bow is in the list because the character's own parts become owned on the first
            // visit; the bought crown is added after it.
            EXPECT_EQ(Owned(), (std::vector<std::string>{"ribbon_bow", "hat_crown"}));
            ASSERT_TRUE(Await([&] { return panel.JewelAmount() == 0; }));
            EXPECT_EQ(jewels, 0);
            EXPECT_EQ(panel.gemText->text(), "0");
        }
        const auto posts = backend_testing::RequestsOn(server, "/api/reward/child");
        std::size_t spent = 0;
        // The comparison adds 1 for a POST and 0 for anything else, so a GET that refreshes the
        // balance is not taken for a purchase.
        for (std::size_t i = before; i < posts.size(); ++i) spent += posts[i].method == "POST";
        EXPECT_EQ(spent, balance < 30 ? 0u : 1u);
        // The step lets the destroyed panel go before the next pass builds the room again and asks
        // for the instance.
        engine::Object::Destroy(panel.gameObject());
        Step();
    }
}

// The balance of 100 covers the price of 30, so the tap does bring up the dialog. Settling before
// the checks gives a wrongly sent purchase time to reach the server and show up in the balance.
TEST_F(ClosetRoomPanelTest, CancellingTheCostumeDialogSpendsNothing) {
    Open();
    Tap("hat_crown");
    VorlexDialog::OnNegative("");
    Settle();
    EXPECT_EQ(jewels, 100);
    EXPECT_EQ(Cell("hat_crown")->stage, Stage::Lock);
}

TEST_F(ClosetRoomPanelTest, ARewardedCostumeIsBadgedOnceEvenWhenAlreadyOwned) {
    LocalDataPlayer::ChildrenGameData()->costume.owned = {"hat_crown"};
    ClosetRoomPanel::UnlockCostume("hat_crown");
    // An empty id must not enter the badge list, which the next check compares as a whole.
    ClosetRoomPanel::UnlockCostume("");
    EXPECT_EQ(ClosetRoomPanel::notiUnlock, std::vector<std::string>{"hat_crown"});
    ClosetRoomPanel& panel = Open();
    EXPECT_TRUE(Cell("hat_crown")->notiImage->activeSelf());
    EXPECT_FALSE(Cell("hat_party")->notiImage->activeSelf());
    // Choosing the tab that is already open is enough to drop the badge.
    panel.OnSelectedTabIndex(0);
    EXPECT_FALSE(Cell("hat_crown")->notiImage->activeSelf()) << "the badge shows once";
}

TEST_F(ClosetRoomPanelTest, BackAfterAChangeAsksAndCancelKeepsTheSavedOutfit) {
    ClosetRoomPanel& panel = Open();
    Back();
    EXPECT_EQ(DialogText(), std::nullopt) << "nothing changed: no question";

    Tap("hat_party");
    Back();
    EXPECT_EQ(DialogText(), "Save it?");
    // Declining leaves the record without an entry for Pira but does not undress the figure: the
    // save button below still finds the hat on and stores it.
    VorlexDialog::OnNegative("");
    EXPECT_FALSE(LocalDataPlayer::ChildrenGameData()->costume.save.contains("Pira"));

    // Saved with the save button, then reset after another change: the saved hat comes back.
    panel.saveBtn->onClick().Invoke();
    EXPECT_FALSE(panel.isEdit);
    EXPECT_EQ(LocalDataPlayer::ChildrenGameData()->costume.save.at("Pira").at("Head"), "hat_party");
    // This tap takes the saved hat off, so the reset has something to restore and the cell must
    // return to Selected.
    Tap("hat_party");
    panel.resetBtn->onClick().Invoke();
    Step();
    EXPECT_FALSE(panel.isEdit);
    EXPECT_EQ(Cell("hat_party")->stage, Stage::Selected);
}

} // namespace
