/*
 * Feeds the member list and the category picker by hand and reads the result from their rows,
 * texts and buttons. A RoomData goes into UpdateUI with a message type, and the type decides
 * whether rows are rebuilt, ranked or left alone. The picker is filled by Setup, opened by Show
 * with a callback, and hands over its choice on confirm. Rows are looked up again after each
 * change, since an update may add, drop or reorder them. SetUp leaves every test at the open
 * free-play scene.
 */
#include "tests/games/quiz/word_walk/WordWalkFixture.h"
#include "tests/support/LogCapture.h"

#include "games/quiz/word_walk/CategorySelectItem.h"
#include "games/quiz/word_walk/CategorySelectPanel.h"
#include "games/quiz/word_walk/MemberItem.h"
#include "games/quiz/word_walk/MemberPanel.h"

#include "backend/net/VorlexNetworkManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/json/JsonUtility.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace word_walk_testing {
namespace {

using WordWalk::CategorySelectItem;
using WordWalk::CategorySelectPanel;
using WordWalk::MemberItem;
using WordWalk::MemberPanel;

// The lobby's member list and category picker of the word walk's scene, which no room feeds: driven here as
// a room's messages would.
class WordWalkLobby : public WordWalkFixture {
protected:
    void SetUp() override {
        WordWalkFixture::SetUp();
        OpenFreePlay();
    }
    // Looked up with true so that a panel that is switched off is found too; the picker is
    // inactive once it has confirmed.
    static MemberPanel& Members() { return *engine::Object::FindObjectOfType<MemberPanel>(true); }
    static CategorySelectPanel& Picker() { return *engine::Object::FindObjectOfType<CategorySelectPanel>(true); }
    // A room of the named members (name:score), owned by the first.
    static RoomData Room(const std::vector<std::pair<std::string, int>>& members) {
        RoomData room;
        for (const auto& [name, score] : members) {
            Client client;
            client.username = name;
            client.score = score;
            // Taken before the client is added, so the ids run from 0: the first member gets 0,
            // the second 1.
            client.characterId = static_cast<std::int32_t>(room.clients.size());
            room.clients.push_back(client);
        }
        // The owner is a copy, so a test can change it without touching the members. With no
        // members it stays at its default.
        if (!room.clients.empty()) room.owner = room.clients.front();
        return room;
    }
    // The member rows in list order.
    static std::vector<MemberItem*> Rows() {
        std::vector<MemberItem*> rows;
        engine::Transform* list = Members().parentItem.get();
        // Goes by child order, which is the order on screen. Children without a MemberItem are
        // skipped, and so are rows already destroyed but still attached.
        for (int i = 0; i < list->childCount(); ++i)
            if (auto* row = list->GetChild(i)->GetComponent<MemberItem>(); row && row->gameObject()->IsAlive())
                rows.push_back(row);
        return rows;
    }
    std::vector<GameCategory::Data> Categories(int count, const std::string& picture = "") const {
        std::vector<GameCategory::Data> list;
        // Ids and names count from 1: "c1" is "Topic 1". The picker's rows are found by the name,
        // not the id.
        for (int i = 1; i <= count; ++i)
            list.push_back({"c" + std::to_string(i), picture, "Topic " + std::to_string(i)});
        return list;
    }
    // An object of that name at the scene's root.
    static bool Placeholder(const std::string& name) {
        // Checks for a missing parent as well as the name, so an object of the same name deeper in
        // the scene does not count.
        for (engine::Transform* each : engine::Object::FindObjectsOfType<engine::Transform>(true))
            if (!each->parent() && each->gameObject()->IsAlive() && each->gameObject()->name() == name) return true;
        return false;
    }
    // Throws when no row has that name, so call it after Setup.
    static CategorySelectItem& Row(const std::string& name) { return *Picker().categories.at(name); }
};

TEST_F(WordWalkLobby, AClientsMessageListsTheMembersAndALaterOneDropsThoseWhoLeft) {
    MemberPanel& members = Members();
    members.UpdateUI(RoomData::Type::clients, Room({{"alice", 0}, {"bob", 0}}));
    Step();
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    // Members present against the room's limit of 20.
    EXPECT_EQ(members.amountPlayerText->text(), "2/20");
    EXPECT_EQ(rows[0]->gameObject()->name(), "alice");
    // Row ids count from 1, unlike the list positions.
    EXPECT_EQ(rows[1]->Id, 2);
    for (auto& text : rows[1]->nameText) EXPECT_EQ(text->text(), "bob");
    // Bob's characterId is 1, which picks the second picture of the avatar list.
    EXPECT_EQ(rows[1]->avatar[0]->sprite(), members.avatarList[1]);
    EXPECT_TRUE(rows[0]->hostSymbol->activeSelf());
    EXPECT_FALSE(rows[1]->hostSymbol->activeSelf());
    EXPECT_FALSE(rows[1]->kickMemberBtn->gameObject()->activeSelf());
    // Alice owns this room, so the player of this test is a guest and gets no kick buttons.
    EXPECT_FALSE(members.isHost);

    RoomData second = Room({{"bob", 0}});
    // Room makes its first member the owner, which would be bob here. Alice is put back as an
    // owner who is no longer among the members.
    second.owner.username = "alice";
    members.UpdateUI(RoomData::Type::clients, second);
    Step();
    rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->gameObject()->name(), "bob");
    EXPECT_EQ(members.amountPlayerText->text(), "1/20");
    // A chat message changes nothing; a leave message drops the missing.
    members.UpdateUI(RoomData::Type::chat, Room({}));
    Step();
    EXPECT_EQ(Rows().size(), 1u);
    members.UpdateUI(RoomData::Type::leaveroom, Room({}));
    Step();
    EXPECT_TRUE(Rows().empty());
}

TEST_F(WordWalkLobby, TheHostSeesKickButtonsOfOthersAndAKickHidesThemAll) {
    MemberPanel& members = Members();
    // The player's own name goes first in the room, which makes this player its owner.
    const std::string me = VorlexNetworkManager::Username();
    members.UpdateUI(RoomData::Type::join, Room({{me, 0}, {"bob", 0}, {"carol", 0}}));
    Step();
    EXPECT_TRUE(members.isHost);
    members.ActiveButtonKick(true);
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    // The host cannot kick themselves, so their own row stays without the button.
    EXPECT_FALSE(rows[0]->kickMemberBtn->gameObject()->activeSelf());
    EXPECT_TRUE(rows[1]->kickMemberBtn->gameObject()->activeSelf());
    // The panel lies far off to the right until it is shown, where no tap would reach its buttons.
    members.Show();
    Step();
    Tap(*rows[2]->kickMemberBtn->gameObject());
    for (MemberItem* row : Rows()) EXPECT_FALSE(row->kickMemberBtn->gameObject()->activeSelf());
    // The kick itself removes no row; one goes only when a later message no longer lists the
    // member.
    EXPECT_EQ(Rows().size(), 3u);
}

TEST_F(WordWalkLobby, AScoreUpdateRanksTheRowsByScoreInTheirInGameLook) {
    MemberPanel& members = Members();
    members.UpdateUI(RoomData::Type::clients, Room({{"alice", 0}, {"bob", 0}, {"carol", 0}}));
    Step();
    // The message keeps the old member order, so the ranking has to come from the scores: 30, 20,
    // 10 puts bob first and alice last.
    members.UpdateUI(RoomData::Type::updateScore, Room({{"alice", 10}, {"bob", 30}, {"carol", 20}}));
    Step(2);
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    const char* order[] = {"bob", "carol", "alice"};
    const char* scores[] = {"30", "20", "10"};
    for (std::size_t rank = 0; rank < 3; ++rank) {
        EXPECT_EQ(rows[rank]->gameObject()->name(), order[rank]);
        // Ranks are shown from 1 while the loop counts from 0.
        EXPECT_EQ(rows[rank]->renkNumberText->text(), std::to_string(rank + 1));
        EXPECT_EQ(rows[rank]->scoreText->text(), scores[rank]);
        EXPECT_TRUE(rows[rank]->memberInGame->activeSelf());
        EXPECT_FALSE(rows[rank]->memberInlobby->activeSelf());
        // The row takes the size of its active look.
        auto* look = dynamic_cast<engine::RectTransform*>(rows[rank]->memberInGame->transform());
        EXPECT_EQ(dynamic_cast<engine::RectTransform*>(rows[rank]->transform())->sizeDelta(), look->sizeDelta());
    }
}

TEST_F(WordWalkLobby, HidingMovesThePanelFarRightAndShowingBringsItBack) {
    testing_support::LogCapture log;
    auto* rect = dynamic_cast<engine::RectTransform*>(Members().transform());
    // Nobody has hidden the panel yet: this is how the scene starts.
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(MemberPanel::kHiddenX, 0.0f));
    Members().Show();
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0.0f, 0.0f));
    EXPECT_TRUE(log.Contains("Member Show"));
    Members().Hide();
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(MemberPanel::kHiddenX, 0.0f));
}

TEST_F(WordWalkLobby, ThePickerTakesThreeCategoriesAtMostAndConfirmsOnlyAChoice) {
    CategorySelectPanel& picker = Picker();
    std::vector<std::vector<GameCategory::Data>> confirmed;
    picker.Setup(Categories(4));
    picker.Show([&](const std::vector<GameCategory::Data>& chosen) { confirmed.push_back(chosen); });
    Step();
    EXPECT_EQ(picker.numberText->text(), "0/3");
    // Confirming with nothing chosen neither closes the picker nor calls back.
    Tap(*picker.confirmBtn->gameObject());
    EXPECT_TRUE(picker.gameObject()->activeSelf());
    EXPECT_TRUE(confirmed.empty());
    for (int i = 1; i <= 3; ++i) {
        Tap(*Row("Topic " + std::to_string(i)).gameObject());
        EXPECT_EQ(picker.numberText->text(), std::to_string(i) + "/3");
    }
    // The fourth tap is refused outright: the row stays off and none of the three earlier choices
    // is pushed out.
    Tap(*Row("Topic 4").gameObject());
    EXPECT_FALSE(Row("Topic 4").IsOn());
    EXPECT_EQ(picker.numberText->text(), "3/3");
    EXPECT_EQ(picker.selectedDict.size(), 3u);
    // A chip takes its category back; a row tapped again does too.
    Tap(*picker.selectedDict.at("Topic 2").chip);
    EXPECT_FALSE(Row("Topic 2").IsOn());
    Tap(*Row("Topic 1").gameObject());
    // Three choices less the chip's and the row's leave one, which makes room for Topic 4 after
    // all.
    EXPECT_EQ(picker.numberText->text(), "1/3");
    Tap(*Row("Topic 4").gameObject());
    EXPECT_TRUE(Row("Topic 4").IsOn());
    Tap(*picker.confirmBtn->gameObject());
    EXPECT_FALSE(picker.gameObject()->activeSelf());
    // Called once in all, so the earlier empty confirm left nothing behind.
    ASSERT_EQ(confirmed.size(), 1u);
    ASSERT_EQ(confirmed[0].size(), 2u);
    // Topic 3 was chosen before Topic 4, and the two come in that order.
    EXPECT_EQ(confirmed[0][0].category, "Topic 3");
    EXPECT_EQ(confirmed[0][1].category, "Topic 4");
}

TEST_F(WordWalkLobby, ARowsHighlightFadesInATenthOfASecondWhateverTheTimeScale) {
    CategorySelectPanel& picker = Picker();
    picker.Setup(Categories(1));
    picker.Show({});
    Step();
    // With game time stopped, a fade that ran on scaled time would stay at its start.
    engine::Time::timeScale(0.0f);
    Tap(*Row("Topic 1").gameObject());
    engine::Graphic& glow = *Row("Topic 1").graphicSelect[0];
    // Half of the tenth of a second, so the highlight must be strictly between its two ends; the
    // next wait takes it well past the end.
    Wait(0.05f);
    EXPECT_GT(glow.canvasRenderer()->GetAlpha(), 0.0f);
    EXPECT_LT(glow.canvasRenderer()->GetAlpha(), 1.0f);
    Wait(0.1f);
    EXPECT_FLOAT_EQ(glow.canvasRenderer()->GetAlpha(), 1.0f);
    // The time scale is global, so it is put back for whatever runs next.
    engine::Time::timeScale(1.0f);
}

TEST_F(WordWalkLobby, ARowsPictureLoadsBehindAPlaceholderObject) {
    testing_support::LogCapture log;
    const std::string picture = Media("topic.png");
    CategorySelectPanel& picker = Picker();
    picker.Setup(Categories(1, picture));
    CategorySelectItem& row = Row("Topic 1");
    // The request is logged during Setup itself, before any step has run.
    EXPECT_TRUE(log.Contains("URI:" + picture));
    EXPECT_TRUE(row.loadingBtn->activeSelf());
    // The loader is an object of its own at the scene's root, named after the picture it fetches.
    EXPECT_TRUE(Placeholder("Loader:" + picture));
    ASSERT_TRUE(Await([&] { return row.image->sprite() != nullptr; }));
    // One more step after the picture is in, before the loading sign and the loader object are
    // checked to be gone.
    Step();
    EXPECT_FALSE(row.loadingBtn->activeSelf());
    EXPECT_FALSE(Placeholder("Loader:" + picture));
    // Without a picture there is nothing to wait for.
    picker.Setup(Categories(1));
    // Setup has replaced the row, so it is looked up again; the reference from before must not be
    // used here.
    EXPECT_FALSE(Row("Topic 1").loadingBtn->activeSelf());
}

} // namespace
} // namespace word_walk_testing
