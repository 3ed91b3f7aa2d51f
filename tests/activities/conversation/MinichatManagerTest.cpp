/*
 * Plays whole mini-chats against the loopback server and checks what the player files, fetches,
 * plays and refuses, then drives its delays, fades and graph helpers directly. A typical test
 * passes JSON to Play, waits with Await until a counter such as started or finished moves, and
 * reads the player's tables, the log and the server's request counts. Filing is done by the time
 * Play returns, while media arrive and nodes play over the following steps. The graph tests go
 * around Play: they fill the current script themselves, index it and then file it from its start
 * node.
 */
#include "tests/activities/conversation/MinichatFixture.h"

#include "foundation/sound/Audio.h"
#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/core/Time.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/components/AudioSource.h"
#include "engine/ui/CanvasGroup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <vector>

namespace {

using CharacterAnimation::Character;
using CharacterAnimation::CharacterSize;
using MinichatContentData::Node;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class MinichatManagerTest : public minichat_testing::MinichatFixture {
protected:
    float MascotX() const { return mascot->currentCharacterObj->transform()->position().x; }
    // Looks through the whole music list, as the clip may be on any of its players, and skips
    // entries that have no player or source.
    bool MusicPlays(const std::shared_ptr<engine::AudioClip>& clip) const {
        return std::ranges::any_of(sound->musicList, [&](const engine::Ref<Audio>& player) {
            engine::AudioSource* source = player ? player->GetAudioSource() : nullptr;
            return source && source->isPlaying() && source->clip() == clip;
        });
    }
};

TEST_F(MinichatManagerTest, TheSecondScriptBringsItsOwnMascotBackgroundAndMusicAndTheGameFinishesOnce) {
    Play(R"({"minichats":[
        {"_id":"one","main_character":0,"size":0,"position":0,"background_uri":"@bg1.png","bgm_uri":"@one.mp3",
         "node_list":[{"type":2,"node_name":"hi","audio_uri":"@hi.wav","delay":"0.5"}]},
        {"_id":"two","main_character":2,"size":2,"position":2,"background_uri":"@bg2.png","bgm_uri":"@two.mp3",
         "node_list":[{"type":2,"node_name":"bye"}]}]})");
    // No step passes between this wait and the checks after it, so they see the first script as it
    // stood when its start was counted.
    ASSERT_TRUE(Await([&] { return started == 1; }));
    EXPECT_EQ(mascot->currentCharacter, Character::Pira);
    EXPECT_EQ(mascot->currentSsize, CharacterSize::Small);
    // The nine slots fit size times 3 plus the place from the left: small and centre is 0 * 3 + 1
    // = 1, and large and right, further down, is 2 * 3 + 2 = 8.
    EXPECT_FLOAT_EQ(MascotX(), 1.0f) << "small, centre";
    EXPECT_EQ(player->Background->sprite(), player->ImageDict.at(Media("bg1.png")));
    ASSERT_TRUE(player->BGM);
    EXPECT_TRUE(MusicPlays(player->BGM));
    ASSERT_TRUE(player->soundDict.at(Media("hi.wav")));

    ASSERT_TRUE(Await([&] { return finished == 1; }));
    EXPECT_EQ(started, 2);
    EXPECT_EQ(player->currentGameIndex, 1);
    EXPECT_EQ(mascot->currentCharacter, Character::Dovo);
    EXPECT_EQ(mascot->currentSsize, CharacterSize::Large);
    EXPECT_FLOAT_EQ(MascotX(), 8.0f) << "large, right";
    EXPECT_EQ(player->Background->sprite(), player->ImageDict.at(Media("bg2.png")));
    EXPECT_TRUE(MusicPlays(player->BGM));
    EXPECT_EQ(Fetches("two.mp3"), 1u);
    EXPECT_THAT(Played(), ElementsAre("hi", "bye"));
    EXPECT_TRUE(player->isGameFinish);

    // Twenty more seconds of game time, to show that the finish is not reported again, no exit
    // follows and no node is replayed.
    Step(static_cast<int>(20.0f / kDefaultDt));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(exited, 0);
    EXPECT_EQ(Played().size(), 2u);
}

TEST_F(MinichatManagerTest, OnlyTheNodesReachableFromTheStartAreFiledAndAMissingNameIsLoggedOnce) {
    Play(R"({"minichats":[{"start_node":"","node_list":[
        {"type":2,"node_name":"a","goto_node":["b","ghost"],"delay":"30"},
        {"type":0,"node_name":"b","goto_node":["ans"]},
        {"type":1,"node_name":"ans","word":[" ice-cream ","a-b-c"],"delay":"3","goto_node":["c"]},
        {"type":3,"node_name":"c","goto_node":["a"]},
        {"type":6,"node_name":"c"},
        {"type":6,"node_name":"lonely"}]}]})");
    // Filing follows the goto names from the start: a leads to b and to the absent ghost, b to
    // ans, ans to c, and c back to a, which is already filed. Where two entries share a name, the
    // first one counts.
    EXPECT_THAT(Keys(player->AnimationNode), ElementsAre("a", "c"));
    EXPECT_THAT(Keys(player->QuestionNode), ElementsAre("b"));
    ASSERT_THAT(Keys(player->AnswerNode), ElementsAre("ans"));
    EXPECT_THAT(Keys(player->ImageNode), IsEmpty()) << "the second 'c' and the unreachable node stay out";
    const Node& answer = player->AnswerNode.at("ans");
    // Filing also tidies an answer's words, trimming them and turning hyphens into spaces, so "
    // ice-cream " becomes "ice cream". The answer's delay of "3" is cleared too.
    EXPECT_THAT(answer.word, ElementsAre("ice cream", "a b c"));
    EXPECT_EQ(answer.delay, "");
    // The JSON sets this flag on no node: after filing it is on for the two animations and off for
    // the answer.
    EXPECT_TRUE(player->AnimationNode.at("a").question_replayable);
    EXPECT_TRUE(player->AnimationNode.at("c").question_replayable);
    EXPECT_FALSE(answer.question_replayable);
    ASSERT_TRUE(Await([&] { return !Played().empty(); }));
    EXPECT_EQ(Played().front(), "a") << "an empty start node is the first entry";
    const auto entries = log.Entries();
    EXPECT_EQ(
        std::ranges::count_if(entries, [](const engine::LogEntry& e) { return e.message == "ghost : Node not found"; }),
        1);

    // The result is the table's own entry and not a copy, so it is good only as long as that table
    // keeps it. Passing true leaves answers out of the search, and a node that was not filed is
    // not found either way.
    EXPECT_EQ(player->SearchNodeByName("ans", false), &player->AnswerNode.at("ans"));
    EXPECT_EQ(player->SearchNodeByName("ans", true), nullptr);
    EXPECT_EQ(player->SearchNodeByName("lonely", false), nullptr);
}

TEST_F(MinichatManagerTest, TheNodesAfterAQuestionsAnswersAreFetchedWhileItPlays) {
    Play(R"({"minichats":[{"node_list":[
        {"type":0,"node_name":"q","delay":"2","goto_node":["yes","no","again"]},
        {"type":1,"node_name":"yes","word":["yes"],"goto_node":["pic-yes"]},
        {"type":1,"node_name":"no","word":["no"],"goto_node":["pic-no"]},
        {"type":6,"node_name":"pic-yes","image_uri":["@yes.png"]},
        {"type":6,"node_name":"pic-no","image_uri":["@no.png"]},
        {"type":6,"node_name":"again","image_uri":["@again.png"]}]}]})");
    ASSERT_TRUE(Await([&] { return Played().size() == 1; }));
    // The six are the question, its two answers, the picture after each answer, and "again", which
    // the question names directly. The wait ends with the question still current, so all of this
    // was fetched before a reply was known.
    ASSERT_TRUE(Await([&] { return player->loaded.size() == 6; }));
    EXPECT_EQ(player->currentNode->node_name, "q") << "still asking";
    EXPECT_THAT(player->loaded, ::testing::UnorderedElementsAre("q", "pic-yes", "yes", "pic-no", "no", "again"));
    EXPECT_EQ(Fetches("yes.png"), 1u);
    EXPECT_EQ(Fetches("no.png"), 1u);
    // The first answer, right, takes the node after it.
    ASSERT_TRUE(Answer({{"yes", 90.0}}));
    ASSERT_TRUE(Await([&] { return finished == 1; }));
    EXPECT_THAT(Played(), ElementsAre("q", "pic-yes"));
}

// A script "s" of `count` Animation nodes n0 → n1 → …, the last one's goto naming `last`.
std::string NodeChain(int count, const std::string& last) {
    std::string json = R"({"minichats":[{"_id":"s","node_list":[)";
    for (int i = 0; i < count; ++i) {
        // With a count of 3, n0 leads to n1, n1 to n2 and n2 to `last`. An empty `last` ends the
        // chain, and "n0" closes it into a loop.
        const std::string next = i + 1 < count ? "n" + std::to_string(i + 1) : last;
        json += (i ? R"(,{"type":2,"node_name":"n)" : R"({"type":2,"node_name":"n)") + std::to_string(i) +
                R"(","goto_node":[")" + next + R"("]})";
    }
    return json + "]}]}";
}

// Shared by the played chain, the chain of answers and the refused loop. Numbering starts at 0, so
// the last node is number 99999.
constexpr int kLongChain = 100000;

// Revisiting is the chat's own way of asking again: a loop that the child can leave by
// answering plays, as does one that no move of the chat takes.
TEST_F(MinichatManagerTest, ALoopWithAWayOutPlaysAndIsWalkedAgain) {
    Play(R"({"minichats":[{"_id":"s","node_list":[
        {"type":0,"node_name":"ask","goto_node":["yes","retry"]},
        {"type":1,"node_name":"yes","word":["yes"],"goto_node":["bye"]},
        {"type":2,"node_name":"retry","goto_node":["ask"],"background_uri":"@loop.png"},
        {"type":2,"node_name":"bye","goto_node":["end","spin"]},
        {"type":2,"node_name":"end"},
        {"type":2,"node_name":"spin","goto_node":["spin"]}]}]})");
    // A score of 10 is too low to count as right, so the chat takes the question's goto that is
    // not an answer, retry, and comes back to ask. The 90 counts and leads through yes to bye.
    ASSERT_TRUE(Answer({{"yes", 10.0}}));
    ASSERT_TRUE(Answer({{"yes", 10.0}}));
    ASSERT_TRUE(Answer({{"yes", 90.0}}));
    ASSERT_TRUE(Await([&] { return finished == 1; }));
    EXPECT_THAT(Played(), ElementsAre("ask", "retry", "ask", "retry", "ask", "bye", "end"));
    // Filing goes depth first: ask's first name leads through yes to bye, end and spin before its
    // second name, retry, gets its turn. Play takes end, the first name of bye, so spin's loop on
    // itself does no harm.
    EXPECT_THAT(Keys(player->AnimationNode), ElementsAre("bye", "end", "spin", "retry"))
        << "spin: filed, never reached";
    // The loop was walked twice, but its background was asked for once.
    EXPECT_EQ(Fetches("loop.png"), 1u);
    EXPECT_FALSE(VorlexDialog::Dialog()->GetComponent<engine::CanvasGroup>()->blocksRaycasts());
}

// A chain far longer than a stack holds frames for is filed, checked and played to its end;
// its nodes, which end at once, follow one another without a call deeper for each.
TEST_F(MinichatManagerTest, AHundredThousandChainedNodesAreFiledAndPlayedWithoutADeepStack) {
    Play(NodeChain(kLongChain, ""));
    EXPECT_EQ(player->AnimationNode.size(), static_cast<std::size_t>(kLongChain));
    // The table keeps filing order, so its last entry is the far end of the chain.
    EXPECT_EQ((player->AnimationNode.end() - 1)->first, "n99999");
    ASSERT_TRUE(Await([&] { return finished == 1; }));
    // Played() would read back 100 000 logged nodes; their names are enough here.
    std::vector<std::string> played;
    // Picks out the log line written for each played node without parsing its JSON.
    for (const engine::LogEntry& entry : log.Entries())
        if (entry.message.starts_with("PlayNode : ")) played.push_back(entry.message);
    // Has to stop the test on a mismatch, since the lines below index into the list.
    ASSERT_EQ(played.size(), static_cast<std::size_t>(kLongChain));
    EXPECT_THAT(played[1], HasSubstr(R"("node_name":"n1")"));
    EXPECT_THAT(played.back(), HasSubstr(R"("node_name":"n99999")"));
    EXPECT_EQ(exited, 0);
}

// Answers that follow answers are fetched ahead of their question in one pass.
TEST_F(MinichatManagerTest, AHundredThousandChainedAnswersAreFetchedAheadWithoutADeepStack) {
    std::string json = R"({"minichats":[{"_id":"s","node_list":[{"type":0,"node_name":"q","goto_node":["a0"]})";
    for (int i = 0; i < kLongChain; ++i)
        json += R"(,{"type":1,"node_name":"a)" + std::to_string(i) + R"(","word":["yes"],"goto_node":["a)" +
                std::to_string(i + 1) + R"("]})";
    // The last answer, a99999, names a100000, which does not exist; the warning checked at the end
    // thus shows that the chain was followed all the way.
    Play(json + "]}]}");
    EXPECT_EQ(player->AnswerNode.size(), static_cast<std::size_t>(kLongChain));
    ASSERT_TRUE(Await([&] { return listens() == 1; }));
    // All the answers plus the question itself, loaded by the time the microphone first listens.
    EXPECT_EQ(player->loaded.size(), static_cast<std::size_t>(kLongChain) + 1);
    EXPECT_TRUE(player->loaded.contains("a99999"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "a100000 : Node not found"));
}

// A script the player must turn down, with the exact message that the dialog has to show for it.
struct RefusedScript {
    const char* what;
    std::string json;
    std::string message;
};

// Adds the parameter to the shared fixture, so each refused script gets a player and a server of
// its own.
class MinichatRefusalTest : public minichat_testing::MinichatFixture,
                            public ::testing::WithParamInterface<RefusedScript> {};

// A script that would chat for ever, or has no node to start from, is faulty content: the
// dialog says so before anything of it is fetched, and its OK leads home.
TEST_P(MinichatRefusalTest, TheFaultyContentDialogTakesItsPlace) {
    Play(GetParam().json);
    ExpectRefused(GetParam().message);
    // Two of the scripts name pictures, so fetching that began before the check would show up
    // among the requests.
    EXPECT_TRUE(std::ranges::none_of(server.Requests(),
                                     [](const auto& request) { return request.path.starts_with("/media/"); }));
}

// The scripts as node lists of script "s"; "@" stands for the media folder.
std::string ScriptOf(const std::string& nodes, const std::string& start = "") {
    // Takes the node objects separated by commas, without the surrounding brackets. An empty start
    // means the first node of the list, and empty nodes give a script with an empty list.
    return R"({"minichats":[{"_id":"s","start_node":")" + start + R"(","node_list":[)" + nodes + "]}]}";
}

// The message names the first node on the walk from which no end can be reached. In the
// wrong-answer script, ask still gets out through yes and bye, so the message names retry, which
// can only go to spin and back. An answer that leads out does not excuse a wrong reply that
// cannot.
const RefusedScript kRefusedScripts[] = {
    {"TwoNodesInALoop",
     ScriptOf(R"({"type":2,"node_name":"a","goto_node":["b"]},)"
              R"({"type":10,"node_name":"b","goto_node":["a"],"background_uri":"@loop.png"})",
              "a"),
     "No way to an end after node a in script s"},
    {"ANodeThatNamesItself", ScriptOf(R"({"type":6,"node_name":"a","goto_node":["a"],"image_uri":["@a.png"]})"),
     "No way to an end after node a in script s"},
    {"EveryAnswerLoopsBack",
     ScriptOf(R"({"type":2,"node_name":"hi","goto_node":["ask"]},)"
              R"({"type":0,"node_name":"ask","goto_node":["yes","no","again"]},)"
              R"({"type":1,"node_name":"yes","word":["yes"],"goto_node":["hi"]},)"
              R"({"type":1,"node_name":"no","word":["no"],"goto_node":["ask"]},)"
              R"({"type":2,"node_name":"again","goto_node":["hi"]})"),
     "No way to an end after node hi in script s"},
    {"AWrongAnswerLeadsIntoALoop",
     ScriptOf(R"({"type":0,"node_name":"ask","goto_node":["yes","retry"]},)"
              R"({"type":1,"node_name":"yes","word":["yes"],"goto_node":["bye"]},{"type":2,"node_name":"bye"},)"
              R"({"type":2,"node_name":"retry","goto_node":["spin"]},)"
              R"({"type":3,"node_name":"spin","goto_node":["retry"]})"),
     "No way to an end after node retry in script s"},
    {"AHundredThousandNodesInALoop", NodeChain(kLongChain, "n0"), "No way to an end after node n0 in script s"},
    {"AMissingStartNode", ScriptOf(R"({"type":2,"node_name":"a"})", "nobody"), "No start node nobody in script s"},
    {"NoNodeAtAll", ScriptOf(""), "No node in script s"},
};

// The `what` text becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores only.
INSTANTIATE_TEST_SUITE_P(Scripts, MinichatRefusalTest, ::testing::ValuesIn(kRefusedScripts),
                         [](const ::testing::TestParamInfo<RefusedScript>& info) { return info.param.what; });

TEST_F(MinichatManagerTest, APictureSharedByBothScriptsIsFetchedOnce) {
    Play(R"({"minichats":[
        {"background_uri":"@shared.png","node_list":[{"type":6,"node_name":"p","image_uri":["@shared.png"]}]},
        {"background_uri":"@shared.png","node_list":[{"type":3,"node_name":"p","image_uri":["@shared.png"],
                                                      "background_uri":"@shared.png"}]}]})");
    ASSERT_TRUE(Await([&] { return finished == 1; }));
    EXPECT_EQ(started, 2);
    // The address occurs five times: as the background of both scripts, as a picture in both nodes
    // and as the second node's background. What the first script loaded has to serve the second as
    // well.
    EXPECT_EQ(Fetches("shared.png"), 1u);
}

TEST_F(MinichatManagerTest, ATalkSoundThatFailsLeavesAnEmptyEntryAndTheScriptStarts) {
    Play(R"({"minichats":[{"node_list":[
        {"type":2,"node_name":"a","audio_uri":"@missing.wav","goto_node":["b"]},
        {"type":2,"node_name":"b","audio_uri":"@hi.wav"},
        {"type":2,"node_name":"c","audio_uri":"@hi.wav"},
        {"type":2,"node_name":"d","audio_uri":"   "}]}]})");
    ASSERT_TRUE(Await([&] { return started == 1; }));
    // Sounds are gathered from the whole node list, not just from the nodes that were filed: c and
    // d cannot be reached from a. Four entries shrink to two, since hi.wav is named twice and the
    // last address is blank.
    ASSERT_EQ(player->soundDict.size(), 2u) << "distinct, blank left out, unreachable nodes included";
    // A failed sound keeps its key with an empty clip, so at() finds it; a failed picture, by
    // contrast, gets no entry in ImageDict at all.
    EXPECT_FALSE(player->soundDict.at(Media("missing.wav")));
    EXPECT_TRUE(player->soundDict.at(Media("hi.wav")));
    EXPECT_EQ(Fetches("hi.wav"), 1u);
    ASSERT_TRUE(Await([&] { return finished == 1; }));
}

TEST_F(MinichatManagerTest, PicturesThatFailDoNotHoldTheGame) {
    // Set before Play, because the card faces are put together while the script loads and fall
    // back on this sprite.
    player->defaultCardBack =
        engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2), {0, 0, 2, 2}, {0.5f, 0.5f});
    Play(R"({"minichats":[{"background_uri":"@missing-bg.png","bgm_uri":"@missing.mp3","node_list":[
        {"type":2,"node_name":"a","goto_node":["b"]},
        {"type":6,"node_name":"b","background_uri":"@missing-node.png",
         "image_uri":["@missing.png","@cat.png","@sheet.png"],"is_sprite_sheet":[false,false,true],
         "sprite_sheet_data":[{},{},{"column":2,"row":1}],"back_img_uri":["@missing-back.png"]}]}]})");
    ASSERT_TRUE(Await([&] { return finished == 1; }));
    EXPECT_THAT(Played(), ElementsAre("a", "b"));
    EXPECT_FALSE(player->BGM);
    EXPECT_FALSE(player->ImageDict.contains(Media("missing.png")));
    EXPECT_TRUE(player->ImageDict.contains(Media("cat.png")));
    EXPECT_EQ(player->sheetDict.at(Media("sheet.png")).size(), 2u) << "cut into two frames";
    // The list of backs runs parallel to the three pictures, although the node names only one
    // back. The first back failed to load and the second was never named, so both get the default,
    // while the third picture is a sprite sheet and stays without one.
    ASSERT_EQ(player->BackCardList.at("b").size(), 3u);
    EXPECT_EQ(player->BackCardList.at("b")[0], player->defaultCardBack) << "a face that failed: the default";
    EXPECT_EQ(player->BackCardList.at("b")[1], player->defaultCardBack);
    EXPECT_FALSE(player->BackCardList.at("b")[2]) << "sprite sheets have no faces";
}

TEST_F(MinichatManagerTest, AnUnplayableCurrentNodeLeavesTheGame) {
    for (const char* type : {"1", "12"}) {
        // One player serves both rounds, so the exit count and the script index are put back
        // before each. The started count is left to run on, which is why it is expected to be 1
        // after the first round and 2 after the second.
        exited = 0;
        player->currentGameIndex = 0;
        Play(std::string(R"({"minichats":[{"start_node":"odd","node_list":[{"type":2,"node_name":"a"},)") +
             R"({"type":)" + type + R"(,"node_name":"odd","goto_node":["a"]}]}]})");
        ASSERT_TRUE(Await([&] { return exited == 1; })) << type;
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, " : no case handler")) << type;
        EXPECT_EQ(started, type == std::string("1") ? 1 : 2);
    }
    // Filed anew by the second Play, beginning at the start node: had the first round's entry
    // stayed, a would come before odd.
    EXPECT_THAT(Keys(player->AnimationNode), ElementsAre("odd", "a"))
        << "kinds above the known ones file as animations";
    EXPECT_TRUE(log.Contains("Answer"));
    // Leaving because of an unplayable node is an exit and does not count as finishing the game.
    EXPECT_EQ(finished, 0);
}

TEST_F(MinichatManagerTest, AGameWithoutScriptsIsLeftAtOnce) {
    Play(R"({"minichats":[]})");
    // Checked with no step in between: the exit is reported before Play returns.
    EXPECT_EQ(exited, 1);
}

// The stand-in's mini-chat, its media answered by the loopback server.
TEST_F(MinichatManagerTest, TheStandInsMiniChatIsWalkedToItsEnd) {
    std::ifstream file(testing_support::TestFile("../examples/content/games/MINICHAT/hello-pira.json"));
    std::string json{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Replaces each 9-character placeholder with the loopback server's address, searching again
    // from the start until none is left. The loop ends because the address does not contain the
    // placeholder itself.
    for (std::size_t at; (at = json.find("${origin}")) != std::string::npos;) json.replace(at, 9, server.BaseUrl());
    Play(json);
    ASSERT_TRUE(Answer({{"hello", 80.0}}));
    ASSERT_TRUE(Answer({{"red", 95.0}}));
    ASSERT_TRUE(Await([&] { return finished == 1; }));
    EXPECT_THAT(Played(), ElementsAre("greet", "ask", "cat-card", "bye", "show-red", "what-colour", "well-done"));
    EXPECT_EQ(mascot->currentCharacter, Character::Dovo);
    EXPECT_EQ(exited, 0);
    // A failed sound would leave an empty clip here without stopping the chat, so reaching the end
    // is not proof enough that the sounds loaded.
    for (const auto& [uri, clip] : player->soundDict) EXPECT_TRUE(clip) << uri;
}

TEST_F(MinichatManagerTest, DelayCountsGameTimeAndHoldsWhileTimeIsFrozen) {
    int calls = 0;
    player->Delay(1.0f, [&] { ++calls; });
    // Adds 10 where the other callback adds 1, so the total tells which of them ran: 10 is this
    // one alone, 11 is both.
    player->Delay(-3.0f, [&] { calls += 10; });
    Step(1);
    Step(1);
    EXPECT_EQ(calls, 10) << "a negative delay counts as 0";
    Step(20);
    // The one-second delay is 22 steps old at this point. If frozen steps counted, the 200 that
    // follow would be far more than enough to complete it.
    engine::Time::timeScale(0.0f);
    Step(200);
    EXPECT_EQ(calls, 10);
    engine::Time::timeScale(1.0f);
    // Makes 46 unfrozen steps in all, just short of a second; the 4 steps after the next check
    // bring the total to 50 and the callback with it.
    Step(24);
    EXPECT_EQ(calls, 10);
    Step(4);
    EXPECT_EQ(calls, 11);
}

TEST_F(MinichatManagerTest, VolumeFadesEndExactlyOnTheTarget) {
    sound->GameMusicVolum(1.0f);
    player->FadeVolume(0.15f, 0.0f);
    Step(static_cast<int>(0.5f / kDefaultDt));
    // The fade is linear, so halfway it stands at (1 + 0.15) / 2 = 0.575. The tolerance allows for
    // the length of a step.
    EXPECT_NEAR(sound->GameMusicVolum(), 0.575f, 0.03f) << "halfway through the second a zero duration means";
    // Comes to 1.1 seconds altogether, past the end of the fade, so the volume must have landed on
    // the target without overshooting it.
    Step(static_cast<int>(0.6f / kDefaultDt));
    EXPECT_FLOAT_EQ(sound->GameMusicVolum(), 0.15f);

    bool faded = false;
    player->FadeImage(player->Background.get(), {1, 0, 0, 1}, 0.3f, [&] { faded = true; });
    Step(static_cast<int>(0.4f / kDefaultDt));
    EXPECT_TRUE(faded);
    EXPECT_EQ(player->Background->color(), (engine::Color{1, 0, 0, 1}));

    player->ErrorForceBack();
    // The fade above left the music at 0.15; leaving the game brings it back to full volume.
    EXPECT_FLOAT_EQ(sound->GameMusicVolum(), 1.0f);
    EXPECT_EQ(exited, 1);
}

// A node of the kind, named, with the fields the case sets.
Node Make(MinichatContentData::NodeType type, const std::string& name = "",
          const std::function<void(Node&)>& edit = nullptr) {
    Node node;
    node.type = type;
    node.node_name = name;
    // Runs last, so it may override the kind and the name. The default is an empty function, and
    // calling that would throw.
    if (edit) edit(node);
    return node;
}

// The graph helpers on a filed script of nodes "a" → "n1" → "n2" → …
class MinichatGraphTest : public minichat_testing::MinichatFixture {
protected:
    void File(std::vector<Node> after) {
        // With nothing to follow, the start names "none", a node that does not exist, so the
        // look-aheads also meet a goto that leads nowhere.
        std::vector<Node> nodes{Make(MinichatContentData::NodeType::Animation, "a",
                                     [&](Node& start) { start.goto_node = {after.empty() ? "none" : "n1"}; })};
        for (std::size_t i = 0; i < after.size(); ++i) {
            // Names and links are given here, so the cases can reuse unnamed nodes. The last node
            // keeps its own goto list, which the cases leave empty.
            after[i].node_name = "n" + std::to_string(i + 1);
            if (i + 1 < after.size()) after[i].goto_node = {"n" + std::to_string(i + 2)};
            nodes.push_back(after[i]);
        }
        player->currentMinichatGameSetting.node_list = nodes;
        // The index has to be rebuilt before filing, because the nodes a goto names are looked up
        // in the new script.
        player->IndexScript();
        // One player files script after script, and the same names n1, n2 and so on return each
        // time, so entries of the previous case would get in the way. The answer table is left
        // alone, as the cases hold no answers.
        for (auto* table : {&player->AnimationNode, &player->ImageNode, &player->VideoNode, &player->QuestionNode})
            table->clear();
        player->InitNodeList(nodes.front());
    }
};

TEST_F(MinichatGraphTest, TheLookAheadsFollowTheFirstNamesWithoutAPause) {
    using CharacterAnimation::State;
    using MinichatContentData::NodeType;
    const Node talk = Make(NodeType::Animation, "", [](Node& n) { n.word = {"hi"}; });
    const Node clip = Make(NodeType::Animation, "", [](Node& n) { n.audio_uri = "x"; });
    // Has words like the plain talk node, so the start animation is the only thing that can end
    // the look-ahead here.
    const Node greets = Make(NodeType::Animation, "", [](Node& n) {
        n.start_animation = State::Greeting;
        n.word = {"hi"};
    });
    const Node ends = Make(NodeType::Animation, "", [](Node& n) { n.end_animation = State::Happy; });
    const Node popup = Make(NodeType::ImagePopup);
    const Node video = Make(NodeType::VideoNode, "", [](Node& n) { n.video_uri = "v"; });
    // A video node without an address: the video look-ahead passes over it unless it has an end
    // animation.
    const Node closing = Make(NodeType::VideoNode);
    const Node closingWithEnd = Make(NodeType::VideoNode, "", [](Node& n) { n.end_animation = State::Happy; });
    const Node paused = Make(NodeType::Animation, "", [](Node& n) {
        n.word = {"hi"};
        n.delay = "1";
    });
    const Node question = Make(NodeType::Question, "", [](Node& n) { n.word = {"hi"}; });
    const std::vector<Node> popups8(8, popup), popups9(9, popup);
    // Takes the list by value, so popups8 and popups9 stay as they are and can be used for both
    // the talk and the video cases.
    const auto with = [](std::vector<Node> nodes, const Node& last) {
        nodes.push_back(last);
        return nodes;
    };
    // The look-ahead reaches nine nodes past the start: eight popups and a talk node put the talk
    // ninth, where it is found, and nine popups push it to tenth, where it is not. The same limit
    // holds for videos. Popups and silent animations let it pass on, while a delay, a question or
    // an end animation stops it.
    const struct {
        const char* what;
        std::vector<Node> after;
        bool talks, shows;
    } cases[] = {
        {"talk", {talk}, true, false},
        {"clip", {clip}, true, false},
        {"greeting first", {greets}, false, false},
        {"end animation", {ends}, false, false},
        {"silent animation passes on", {Make(NodeType::Animation), talk}, true, false},
        {"popup passes on", {popup, clip}, true, false},
        {"a pause ends it", {paused}, false, false},
        {"question", {question}, false, false},
        {"nothing next", {}, false, false},
        {"ninth node", with(popups8, talk), true, false},
        {"tenth node", with(popups9, talk), false, false},
        {"video", {video}, false, true},
        {"closing video passes on", {closing, popup, video}, false, true},
        {"closing video with an end animation", {closingWithEnd, video}, false, false},
        {"ninth video", with(popups8, video), false, true},
        {"tenth video", with(popups9, video), false, false},
    };
    for (const auto& each : cases) {
        File(each.after);
        // Fetched anew for each case, since File clears the table and a reference from the case
        // before would dangle.
        const Node& start = player->AnimationNode.at("a");
        EXPECT_EQ(player->isContinueTalk(start), each.talks) << each.what;
        EXPECT_EQ(player->isContinueVideo(start), each.shows) << each.what;
    }
}

TEST_F(MinichatGraphTest, TheNextNodeIsTheFirstNameThatResolvesAnswersLeftOut) {
    using MinichatContentData::NodeType;
    // With two scripts, index 0 is not the last one, so reaching the end of a script there must
    // not finish the game.
    player->minichatData.minichats.resize(2);
    player->currentMinichatGameSetting.node_list = {Make(NodeType::Animation, "a",
                                                         [](Node& n) {
                                                             n.goto_node = {"ghost", "ans", "c"};
                                                         }),
                                                    Make(NodeType::Answer, "ans"), Make(NodeType::SoundNode, "c")};
    player->IndexScript();
    player->InitNodeList(player->currentMinichatGameSetting.node_list[0]);
    // Of the three names, ghost does not exist and ans is an answer, so c is the one taken.
    player->PrepareNextNode(player->AnimationNode.at("a"));
    ASSERT_TRUE(player->nextNode);
    EXPECT_EQ(player->nextNode->node_name, "c");

    // No name resolves, so the next node that was set above must be cleared and not left over; the
    // log also carries the whole node as JSON.
    player->PrepareNextNode(Make(NodeType::Animation, "lost", [](Node& n) { n.goto_node = {"ghost", "ans"}; }));
    EXPECT_FALSE(player->nextNode);
    EXPECT_TRUE(log.Contains("No next node found"));
    EXPECT_TRUE(log.Contains(R"("node_name":"lost")"));

    // A list with just an empty name counts as a regular ending, as does the empty list used
    // below, and not as a link that failed.
    player->PrepareNextNode(Make(NodeType::Animation, "end", [](Node& n) { n.goto_node = {""}; }));
    EXPECT_TRUE(log.Contains("Node Ending"));
    EXPECT_FALSE(player->isGameFinish) << "an earlier script";
    player->currentGameIndex = 1;
    player->PrepareNextNode(Make(NodeType::Animation, "end"));
    EXPECT_TRUE(player->isGameFinish) << "the last script";

    // A missing node gives -1, which can be told apart from the 0 of a node that sets no delay.
    EXPECT_FLOAT_EQ(MinichatManager::getDelay(nullptr), -1.0f);
    EXPECT_FLOAT_EQ(MinichatManager::getDelay(&player->AnimationNode.at("a")), 0.0f);
    EXPECT_TRUE(MinichatManager::IsNullOrEmptyStringArray(nullptr));
    const std::vector<std::string> blanks{"", ""}, one{"", "x"};
    EXPECT_TRUE(MinichatManager::IsNullOrEmptyStringArray(&blanks));
    EXPECT_FALSE(MinichatManager::IsNullOrEmptyStringArray(&one));
    // One non-empty entry is enough for a node to have words. The answer on the next line holds
    // the same list and still does not count.
    EXPECT_TRUE(MinichatManager::CheckNodeHasWord(Make(NodeType::ImageNode, "", [&](Node& n) { n.word = one; })));
    EXPECT_FALSE(MinichatManager::CheckNodeHasWord(Make(NodeType::Answer, "", [&](Node& n) { n.word = one; })));
    EXPECT_FALSE(MinichatManager::CheckNodeHasWord(Make(NodeType::Question, "", [&](Node& n) { n.word = blanks; })));
}

} // namespace
