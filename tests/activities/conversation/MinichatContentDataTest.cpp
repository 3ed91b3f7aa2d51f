/*
 * Checks the mini-chat's data layer without a player or a scene: JSON text becomes scripts and
 * nodes, durations written as text become seconds, and media addresses are gathered. Gathering
 * works on three levels, node, script and whole data, and the expected counts of the outer levels
 * follow from the inner lists. Only the whole-data level drops empty entries, and none of them
 * removes repeats.
 */
#include "activities/conversation/minichat/MinichatContentData.h"

#include "engine/json/JsonUtility.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace MinichatContentData;
using CharacterAnimation::State;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// EXPECT_TRUE does not stop a test, so a failed parse is reported and an empty MiniChatData is
// returned instead of dereferencing the failed result. Callers therefore assert on the number of
// scripts before they index into them.
MiniChatData Read(const std::string& json) {
    auto data = engine::JsonUtility::FromJson<MiniChatData>(json);
    EXPECT_TRUE(data) << data.error();
    return data ? *data : MiniChatData{};
}

TEST(MinichatContentDataTest, ScriptsReadWithTheirFieldNamesAsKeysAndEnumerationsAsIntegers) {
    const MiniChatData data = Read(R"({"minichats":[{
        "_id":"s1","main_character":2,"position":1,"size":2,"background_uri":"http://h/bg.png","name":"Hi",
        "start_node":"b","skip_legacy_process":true,"bgm_uri":"http://h/m.mp3",
        "learned_words":[{"word":"hello","img_uri":"","speaking":0,"listening":0}],
        "node_list":[{"type":11,"node_name":"b","delay":"1.5","goto_node":["c"],"start_animation":5,
                      "end_animation":-1,"word":["Hi"],"image_position":3,"is_sprite_sheet":[true,false],
                      "sprite_sheet_data":[{"column":2,"row":1,"frame_ms":80,"loop_count":-1}],
                      "after_video_action":2,"video_position":7,"question_replayable":true,
                      "item":[{"name":"cake","image_uri":"http://h/cake.png","detect_animation":201,
                               "receive_animation":202,"is_correct":true}]}]}]})");
    ASSERT_EQ(data.minichats.size(), 1u);
    const GameSetting& script = data.minichats[0];
    EXPECT_EQ(script.main_character, CharacterAnimation::Character::Dovo);
    EXPECT_EQ(script.position, CharacterAnimation::CharacterPosition::Left);
    EXPECT_EQ(script.size, CharacterAnimation::CharacterSize::Large);
    EXPECT_TRUE(script.skip_legacy_process);
    ASSERT_EQ(script.learned_words.size(), 1u);
    EXPECT_EQ(script.learned_words[0].word, "hello");
    const Node& node = script.node_list.at(0);
    // Compared as an integer because 11 lies above the kinds that have an enumerator; reading must
    // not clamp or reject it.
    EXPECT_EQ(static_cast<int>(node.type), 11) << "a kind above the known ones is kept";
    EXPECT_EQ(node.start_animation, State::Greeting);
    EXPECT_EQ(node.end_animation, State::Hide);
    EXPECT_EQ(node.image_position, UIPosition::Right);
    EXPECT_THAT(node.is_sprite_sheet, ElementsAre(true, false));
    EXPECT_EQ(node.sprite_sheet_data.at(0).column, 2);
    EXPECT_EQ(node.after_video_action, VideoEndType::FadeinChar);
    EXPECT_EQ(node.item.at(0).receive_animation, State::Chew);
    EXPECT_TRUE(node.item.at(0).is_correct);

    // Written back, the same keys come out in the same order.
    const auto again = engine::JsonUtility::FromJson<MiniChatData>(engine::JsonUtility::ToJson(data));
    ASSERT_TRUE(again);
    // Comparing the two texts covers each field that is written, with no need for an equality
    // operator on the data types.
    EXPECT_EQ(engine::JsonUtility::ToJson(*again), engine::JsonUtility::ToJson(data));
    // The node above sets no background, so this prefix also shows that an empty string is written
    // out and not skipped.
    EXPECT_TRUE(engine::JsonUtility::ToJson(node).starts_with(R"({"type":11,"node_name":"b","background_uri":"")"));
    EXPECT_THAT(MiniChatData{}.minichats, IsEmpty());
}

TEST(MinichatContentDataTest, ListeningTimeIsFiveSecondsUnlessGivenAndNeverBelowOne) {
    // Text that is not wholly a number, such as "3x", falls back to 5 just as "0" and the empty
    // text do, while a positive value below 1, such as 0.5, is raised to 1. Blanks around a number
    // are ignored.
    const struct {
        const char* written;
        float seconds;
    } cases[] = {{"0", 5.0f},    {"", 5.0f},  {"x", 5.0f},     {"0.5", 1.0f},   {"8", 8.0f},
                 {"0.99", 1.0f}, {"1", 1.0f}, {"1.25", 1.25f}, {" 2.5 ", 2.5f}, {"3x", 5.0f}};
    for (const auto& each : cases) {
        Node node;
        node.mic_duration = each.written;
        EXPECT_FLOAT_EQ(node.MicDuration(), each.seconds) << '"' << each.written << '"';
    }
}

TEST(MinichatContentDataTest, SecondsAreReadWithAPointWhateverTheLocale) {
    // A locale whose decimal mark is a comma, where one is installed.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    // Where this locale is not installed the call changes nothing and the checks still hold. The
    // name saved above is a copy, because the next setlocale call may overwrite the text it
    // returns.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(ReadSeconds("1.5"), std::optional(1.5f));
    EXPECT_EQ(ReadSeconds("1,5"), std::nullopt);
    EXPECT_EQ(ReadSeconds(""), std::nullopt);
    EXPECT_EQ(ReadSeconds("inf"), std::nullopt);
    EXPECT_EQ(ReadSeconds("+2"), std::optional(2.0f));
    // The locale belongs to the whole process, so it is put back for the tests that run
    // afterwards.
    std::setlocale(LC_NUMERIC, before.c_str());
}

TEST(MinichatContentDataTest, AddressesAreListedNodeByNodeThenTheBackgroundAndMusic) {
    Node node;
    node.background_uri = "http://h/bg.png";
    node.audio_uri = "http://h/hi.wav";
    node.image_uri = {"http://h/a.png", "", "http://h/b.png"};
    node.back_img_uri = {"http://h/back.png"};
    node.front_img_uri = {"http://h/front.png"};
    node.video_uri = "http://h/v.mp4";
    node.item.resize(1);
    node.item[0].image_uri = "http://h/cake.png";
    node.item[0].sound_uri = "http://h/yum.mp3";
    // The order is background, sound, pictures, then each item's picture and sound. The empty
    // picture entry keeps its place, and the back, front and video addresses set above do not
    // appear.
    EXPECT_THAT(node.GetURI(), ElementsAre("http://h/bg.png", "http://h/hi.wav", "http://h/a.png", "", "http://h/b.png",
                                           "http://h/cake.png", "http://h/yum.mp3"));

    GameSetting script;
    script.node_list = {node, Node{}};
    script.node_list[1].audio_uri = "http://h/hi.wav";
    script.background_uri = "http://h/bg.png";
    // Seven entries come from the first node, two from the second (an empty background and its
    // sound) and two from the script itself (its background and the empty music).
    EXPECT_EQ(script.GetURI().size(), 7u + 2u + 2u) << "empty entries stay";
    EXPECT_EQ(script.GetURI().back(), "");

    MiniChatData data;
    data.minichats = {script, script};
    const std::vector<std::string> all = data.GetURI();
    // Of a script's 11 entries three are empty: one picture, the second node's background and the
    // music. That leaves 8 for each of the two scripts.
    EXPECT_EQ(all.size(), 2u * 8u) << "empty entries go, repeats stay";
    EXPECT_EQ(std::count(all.begin(), all.end(), "http://h/hi.wav"), 4);
}

TEST(MinichatContentDataTest, CardFacesAndVideosAreNotListed) {
    Node faces;
    faces.type = NodeType::ImagePopup;
    faces.back_img_uri = {"http://h/back.png"};
    faces.front_img_uri = {"http://h/front.png"};
    Node video;
    video.type = NodeType::VideoNode;
    video.video_uri = "http://h/v.mp4";
    MiniChatData data;
    data.minichats = {GameSetting{}, GameSetting{}};
    for (GameSetting& script : data.minichats) script.node_list = {faces, video};
    EXPECT_THAT(data.GetURI(), IsEmpty());
    data.minichats[0].background_uri = "http://h/bg.png";
    data.minichats[1].bgm_uri = "http://h/m.mp3";
    // The first script's background comes before the second script's music, so listing goes script
    // by script.
    EXPECT_THAT(data.GetURI(), ElementsAre("http://h/bg.png", "http://h/m.mp3"));
}

TEST(MinichatContentDataTest, OnlyAddressesWithTheKeywordAreRemote) {
    EXPECT_TRUE(IsRemote("https://h/a.png"));
    // A lower-case "http" counts wherever it stands in the text, so an address without a scheme
    // passes here, while the upper-case one below does not.
    EXPECT_TRUE(IsRemote("//cdn/http/a.png"));
    EXPECT_FALSE(IsRemote(""));
    EXPECT_FALSE(IsRemote("a.png"));
    EXPECT_FALSE(IsRemote("HTTP://h/a.png"));
}

} // namespace
