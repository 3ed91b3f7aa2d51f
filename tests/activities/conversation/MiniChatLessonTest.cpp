/*
 * Plays mini-chat lessons frame by frame from JSON scripts that each test composes as text and
 * puts in the games map under g1. A test serves its scripts, names the wanted ones through OneGame
 * and then starts the activity, so the data has to be in place before the start. Spoken answers
 * are injected as finished recognition results, while items and cards are driven by calling their
 * handlers directly. Outcomes are read from the captured log, the ended counter and the live scene
 * objects.
 */
#include "activities/conversation/minichat/MiniChatActivity.h"
#include "activities/conversation/minichat/MinichatItem.h"
#include "activities/conversation/minichat/MinichatItemManager.h"
#include "activities/conversation/minichat/MinichatManager.h"
#include "tests/activities/frame/FrameFixture.h"

#include "seams/school/WexaAnalytics.h"
#include "speechscreens/buttons/SttButton.h"
#include "speech/recognition/SttManager.h"

#include "engine/core/Debug.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

// A mini-chat lesson of the learning path, played in the app's own mini-chat
// scene against the loopback server.
class MiniChatLessonTest : public cards_testing::FrameFixture {
protected:
    // The MINICHAT entry maps the game type to the MiniChat scene. The tracking hook is replaced
    // by one that joins game and title with a space, so a start shows up in timed as "minichat
    // Frame".
    MiniChatLessonTest() {
        gameType = "MINICHAT";
        GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
            "MINICHAT", SceneConfig{"MINICHAT", {"MiniChat"}, "Games/MiniChat"});
        WEXA::WexaAnalytics::TrackStartActivity = [this](const std::string& game, const std::string& title) {
            timed.push_back(game + " " + title);
        };
    }

    // A script of one question whose right answer ends it with a line.
    std::string Script(const std::string& id, const std::string& word) const {
        // Script("A", "apple") gives a type 0 node ask-A that leads to ans-A, a type 1 node
        // accepting "apple". ans-A has no goto_node, so the script ends there. Say relies on the
        // "ask-" prefix.
        return R"({"_id":")" + id + R"(","learned_words":[{"word":")" + word +
               R"("}],"node_list":[)"
               R"({"type":0,"node_name":"ask-)" +
               id + R"(","goto_node":["ans-)" + id +
               R"("]},)"
               R"({"type":1,"node_name":"ans-)" +
               id + R"(","word":[")" + word + R"("]}]})";
    }
    // Joins the scripts with commas, none before the first, and replaces whatever g1 held.
    void Serve(const std::vector<std::string>& scripts) {
        std::string list;
        for (const std::string& script : scripts) list += (list.empty() ? "" : ",") + script;
        games["g1"] = R"({"minichats":[)" + list + "]}";
    }
    // Dereferences the lookup unchecked, so a MinichatManager must already exist, which means
    // calling it after the game has started.
    static MinichatManager& Player() { return *engine::Object::FindObjectOfType<MinichatManager>(); }
    // Answers the listening microphone with the word, through the speak button's report.
    void Say(const std::string& word) {
        // The log condition ties the wait to this word's question: with two scripts, the
        // microphone and an ask- node alone could still belong to the previous one. On a timeout
        // the ASSERT leaves just this helper, and the calling test runs on.
        ASSERT_TRUE(Await([&] {
            return Player().mic && Player().currentNode && Player().currentNode->node_name.starts_with("ask-") &&
                   log.Contains("Answer set : [\"" + word + "\"]");
        }));
        // The result is stored in SttManager before the event fires, so a listener that looks up
        // the scores finds this answer's 90 and not an older response.
        SttManager::VerificationResponse response;
        SttManager::WordResult result;
        result.category = word;
        result.hypothesis_score = 90.0;
        response.results.push_back(result);
        SttManager::Instance()->_responseData = response;
        Player().mic->OnSpeakFinisedArray.Invoke({word});
    }

    testing_support::LogCapture log;
    std::vector<std::string> timed;
};

// The scripts play in the order of sub_id_list, whatever the answer's order;
// a script it does not name is dropped; the end advances the lesson.
TEST_F(MiniChatLessonTest, TheNamedScriptsPlayInTheListsOrderAndTheEndAdvancesTheLesson) {
    Serve({Script("A", "apple"), Script("B", "banana"), Script("C", "cherry")});
    OneGame(R"("B","A")");
    StartGame<MiniChatActivity>();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_THAT(timed, ElementsAre("minichat Frame"));
    Say("banana");
    Say("apple");
    ASSERT_TRUE(Await([&] { return ended == 1; }, 3000));
    // Rebuilds the order of play from the log. An ask node's entry also holds its goto_node, but
    // that names an ans- node, so each entry adds at most one name.
    std::vector<std::string> asked;
    for (const engine::LogEntry& entry : log.Entries())
        for (const char* name : {"ask-A", "ask-B", "ask-C"})
            if (entry.message.starts_with("PlayNode : ") && entry.message.find(name) != std::string::npos)
                asked.push_back(name);
    EXPECT_THAT(asked, ElementsAre("ask-B", "ask-A"));
    EXPECT_EQ(GameRequests(), 1u);
    // The local copy keeps the iterator found below valid. The check against end() has to be fatal
    // because the iterator is dereferenced right after it.
    const auto requests = server.Requests();
    const auto game = std::ranges::find_if(requests, [](const auto& r) { return r.path == "/api/game"; });
    ASSERT_NE(game, requests.end());
    EXPECT_EQ(game->Query("sub_id").value_or(""), "B") << "the first sub id";
}

TEST_F(MiniChatLessonTest, NoNamedScriptShowsTheFaultyContentDialogInsteadOfAnEmptyGame) {
    Serve({Script("A", "apple")});
    OneGame(R"("Z")");
    OpenActivity();
    ExpectFaultyContent("No content set of sub_id_list in the game data\n> Fix on Web Tools");
    EXPECT_FALSE(log.Contains("rawData : "));
}

TEST_F(MiniChatLessonTest, AnEmptySubIdListShowsTheFaultyContentDialog) {
    Serve({Script("A", "apple")});
    OneGame("");
    OpenActivity();
    ExpectFaultyContent("Empty sub_id_list\n> Fix on Web Tools");
}

// A looping clip's end reaches nothing; a clip that does not loop tells the player.
TEST_F(MiniChatLessonTest, ALoopingClipPlaysOnAndAnEndingOneReachesThePlayer) {
    Serve({Script("A", "apple")});
    // Clip 0 loops and clip 1 does not; the index checks below depend on this order.
    OneGame(R"("A")", false,
            R"(,"video_data":[{"video_uri":")" + Media("loop.mp4") + R"(","isLoop":true},{"video_uri":")" +
                Media("once.mp4") + R"(","isLoop":false}])");
    StartGame<MiniChatActivity>();
    ASSERT_FALSE(HasFatalFailure());
    auto* activity = engine::Object::FindObjectOfType<MiniChatActivity>();
    EXPECT_EQ(activity->SearchVideoIndex(Media("once.mp4")), 1);
    EXPECT_EQ(activity->SearchVideoIndex(Media("other.mp4")), -1);
    // The log accumulates, so the looping clip's silence has to be checked before EndActivity
    // produces the "Video Ended" entry.
    activity->SetEndVideo();
    EXPECT_FALSE(log.Contains("Video Ended")) << "clip 0 loops";
    activity->EndActivity();
    EXPECT_TRUE(log.Contains("Video Ended"));
}

} // namespace

namespace {

// Items handed to the mascot and cards picked, in the app's mini-chat scene.
class MiniChatItemsTest : public MiniChatLessonTest {
protected:
    // With picture set to false the image_uri is left empty, which the rope test uses for an item
    // that has nothing to show.
    std::string Item(const std::string& name, bool right, bool picture = true) const {
        return R"({"name":")" + name + R"(","image_uri":")" + (picture ? Media(name + ".png") : "") +
               R"(","is_correct":)" + (right ? "true" : "false") + "}";
    }
    // Skips empty slots and returns raw pointers that the manager's list still owns, so fetch them
    // afresh once another node has replaced the items.
    static std::vector<MinichatItem*> Items() {
        std::vector<MinichatItem*> items;
        for (const auto& item : engine::Object::FindObjectOfType<MinichatItemManager>()->minichatItemList)
            if (item) items.push_back(item.get());
        return items;
    }
    // all_of is true for an empty range, so without the emptiness check a wait would succeed
    // before any item was built.
    static bool AllDraggable() {
        const auto items = Items();
        return !items.empty() && std::ranges::all_of(items, [](MinichatItem* item) { return item->isDragAble; });
    }
    // Entering first is what makes the release a hand-over; OnRelease alone sends the item back,
    // as the test below shows.
    void Give(MinichatItem& item) {
        item.ItemEnter();
        item.OnRelease();
    }
};

TEST_F(MiniChatItemsTest, ItemsGivenInPlaceThenTheRightCardsPickedEndTheLesson) {
    games["g1"] = R"({"minichats":[{"_id":"A","node_list":[
        {"type":8,"node_name":"give","hide_rope":true,"goto_node":["pick"],"item":[)" +
                  Item("apple", false) + "," + Item("pear", false) + "," + Item("plum", false) + R"(]},
        {"type":9,"node_name":"pick","hide_rope":true,"item":[)" +
                  Item("red", true) + "," + Item("blue", false) + "," + Item("green", true) + R"(]}]}]})";
    OneGame(R"("A")");
    StartGame<MiniChatActivity>();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([] { return AllDraggable() && Items().size() == 3; }));
    MinichatManager& player = Player();
    EXPECT_TRUE(player.isShowDragFinger) << "the drag hint runs from the first item to the mascot's head";
    EXPECT_TRUE(player.fingerHint);

    // Let go away from the mascot: it flies back and is draggable again after about 0.8 s.
    MinichatItem& first = *Items().front();
    // Released without ItemEnter. The 0.7 s wait stops just short of the return's end, so the item
    // must still be locked there and free shortly afterwards.
    first.OnRelease();
    EXPECT_FALSE(first.isDragAble);
    Wait(0.7f);
    EXPECT_FALSE(first.isDragAble);
    ASSERT_TRUE(Await([&] { return first.isDragAble; }, 20));

    // Items() is evaluated once, so the loop walks its own snapshot even if the manager's list
    // changes during a hand-over.
    for (MinichatItem* item : Items()) Give(*item);
    EXPECT_FALSE(player.isShowDragFinger);
    ASSERT_TRUE(Await([&] { return player.currentNode && player.currentNode->node_name == "pick"; }));
    // Both nodes have three items, so the count alone could match the old set; the name "red"
    // identifies the new one.
    ASSERT_TRUE(Await([] {
        const auto items = Items();
        return items.size() == 3 && items.front()->m_item.name == "red" && items.front()->currentFingerImage;
    }));
    std::vector<MinichatItem*> cards = Items();
    // Card 1 is blue, the wrong one; cards 0 and 2 are right, and both are picked before the end
    // is awaited.
    cards[1]->OnClick(); // wrong first: the others take touches again after the wait
    EXPECT_FALSE(cards[0]->image()->raycastTarget());
    Wait(1.1f);
    EXPECT_TRUE(cards[0]->image()->raycastTarget());
    cards[0]->OnClick();
    Wait(1.1f);
    cards[2]->OnClick();
    ASSERT_TRUE(Await([&] { return ended == 1; }, 3000));
}

TEST_F(MiniChatItemsTest, AllWrongPicksEndTheNodeAndARopeItemWithoutAPictureEndsItsNode) {
    // The single card is wrong, so picking it leaves no right card to wait for and the script
    // still moves on to rope. The ghost item there has no picture, and the lesson ends without any
    // Give.
    games["g1"] = R"({"minichats":[{"_id":"A","node_list":[
        {"type":9,"node_name":"pick","hide_rope":true,"goto_node":["rope"],"item":[)" +
                  Item("blue", false) + R"(]},
        {"type":8,"node_name":"rope","hide_rope":false,"item":[)" +
                  Item("ghost", false, false) + R"(]}]}]})";
    OneGame(R"("A")");
    StartGame<MiniChatActivity>();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([] { return Items().size() == 1 && Items().front()->currentFingerImage; }));
    Items().front()->OnClick();
    ASSERT_TRUE(Await([&] { return Player().currentNode && Player().currentNode->node_name == "rope"; }, 200));
    ASSERT_TRUE(Await([&] { return ended == 1; }, 3000)) << "nothing to hand over: the node ends";
}

// In a review build the script's links are tried first: a bad one shows its dialog before any
// node plays, and its OK plays on.
TEST_F(MiniChatLessonTest, AReviewBuildShowsABadLinkBeforeTheScriptPlays) {
    // Set before the start, since the links are tried before the first node plays.
    reviewBuild = true;
    std::string script = Script("A", "apple");
    // Puts the audio link in front of ask-A's node_name, with a trailing comma to keep the JSON
    // valid. The search text must match Script's output exactly: if it is not found, insert throws
    // std::out_of_range.
    script.insert(script.find(R"("node_name":"ask-A")"), R"("audio_uri":")" + Media("missing.wav") + R"(",)");
    Serve({script});
    OneGame(R"("A")");
    StartGame<MiniChatActivity>();
    ASSERT_TRUE(Await([] { return DialogUp(); }));
    EXPECT_EQ(DialogText(), "Invalid [URL] Fix on Web Tools\n'" + Media("missing.wav") + "'");
    // Has to precede TapOk, because the same log prefix is what the last wait looks for once the
    // dialog is closed.
    EXPECT_FALSE(log.Contains("PlayNode : ")) << "nothing plays before the dialog is closed";
    TapOk();
    ASSERT_TRUE(Await([&] { return log.Contains("PlayNode : "); }));
}

} // namespace
