#include "tests/activities/cards/whackamole/WhackAMoleFixture.h"

#include "tests/support/TestFiles.h"

#include "learning/video/SoundSubtitleManager.h"

#include "engine/core/SceneManager.h"
#include "engine/json/JsonUtility.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>

namespace {

using cards_testing::WhackAMoleFixture;

class WhackAMoleContentTest : public WhackAMoleFixture {};

// The stand-in's whack-a-mole set reads as the game's record: three levels, two
// holes and two moles, whose pictures and sounds are all among the media the build makes.
TEST(WhackAMoleSampleContent, ReadsAsThreeLevelsTwoHolesAndTwoMolesOfBuiltMedia) {
    const std::string set = testing_support::DiskText(
        testing_support::TestFile("../examples/content/games/WHACK_A_MOLE/cat-dog-moles.json"));
    const auto sets = engine::JsonUtility::FromJson<std::vector<WhackAMole::WhackAMoleData>>(set);
    ASSERT_TRUE(sets);
    ASSERT_EQ(sets->size(), 1u);
    const WhackAMole::WhackAMoleData& data = sets->front();
    EXPECT_EQ(data.level.size(), 3u);
    EXPECT_EQ(data.hole.size(), 2u);
    ASSERT_EQ(data.mole.size(), 2u);
    EXPECT_TRUE(data.mole[0].is_gem);
    const auto media =
        nlohmann::json::parse(testing_support::DiskText(testing_support::TestFile("../examples/content/media.json")));
    const auto made = [&](const std::string& kind, const std::string& word) {
        for (const auto& entry : media[kind])
            if ((entry.is_string() ? entry.get<std::string>() : entry["word"].get<std::string>()) == word) return true;
        return false;
    };
    for (const std::string& link : data.GetURI()) {
        const std::string pictures = "${origin}/media/pictures/";
        const std::string sounds = "${origin}/media/sounds/";
        if (link.starts_with(pictures))
            EXPECT_TRUE(made("pictures", link.substr(pictures.size(), link.size() - pictures.size() - 4))) << link;
        else if (link.starts_with(sounds))
            EXPECT_TRUE(made("sounds", link.substr(sounds.size(), link.size() - sounds.size() - 4))) << link;
        else ADD_FAILURE() << link;
    }
}

// Two moles, neither a gem: the first becomes one. A picture of two holes loads
// once; the music of two levels twice, kept once under its link.
TEST_F(WhackAMoleContentTest, TheFirstMoleBecomesTheGemAndRepeatedLinksLoadAsTheirListsSay) {
    OneGame(Set(Level(-1, "", "music.wav") + "," + Level(-1, "", "music.wav"),
                HoleLook("hole.png") + "," + HoleLook("hole.png"), MoleOf(false, "cat.png") + "," + MoleOf(false, "")));
    StartGame();
    const auto& moles = Manager().moleData();
    ASSERT_EQ(moles.size(), 2u);
    EXPECT_TRUE(moles[0].is_gem);
    EXPECT_FALSE(moles[1].is_gem);
    EXPECT_EQ(RequestsTo("GET", "/media/hole.png"), 1u);
    EXPECT_EQ(RequestsTo("GET", "/media/music.wav"), 2u);
    EXPECT_EQ(Manager().soundDict.count(Media("music.wav")), 1u);
    EXPECT_EQ(Manager().imageDict.size(), 2u) << "the hole and the first mole";
}

// A sprite-sheet mole is cut into its frames once and plays them on its picture;
// a sheet that does not come shows no picture.
TEST_F(WhackAMoleContentTest, ASheetMolePlaysItsFramesAndAMissingSheetShowsNone) {
    const std::string sheet =
        R"(,"is_sprite_sheet":true,"sprite_sheet_data":{"column":2,"row":1,"frame_ms":100,"loop_count":-1})";
    OneGame(Set("-", "-", MoleOf(true, "sheet.png", sheet) + "," + MoleOf(true, "missing-sheet.png", sheet)));
    StartAndPlay();
    const auto& frames = Manager().sheetDict.at(Media("sheet.png"));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_TRUE(Manager().sheetDict.at(Media("missing-sheet.png")).empty());
    bool playing = false;
    bool missing = false;
    while (!playing || !missing) {
        Hole* hole = AwaitUpMole(true);
        ASSERT_NE(hole, nullptr);
        Mole& mole = *hole->mole_MoleController;
        ASSERT_TRUE(mole.isSheet);
        if (mole.mole_index == 0) {
            EXPECT_TRUE(mole.m_Image->enabled());
            EXPECT_TRUE(mole.m_Image->sprite() == frames[0] || mole.m_Image->sprite() == frames[1]);
            playing = true;
        } else {
            EXPECT_FALSE(mole.m_Image->enabled());
            missing = true;
        }
        TapMole(*hole);
    }
}

// A set without any link opens its holes in the frame its content arrives.
TEST_F(WhackAMoleContentTest, ASetWithoutLinksStartsAtOnceAfterTheFetch) {
    OneGame(Set("-", "-", MoleOf(true, "")));
    OpenActivity();
    ASSERT_TRUE(Await([this] { return GameRequests() == 1; }));
    int frames = 0;
    ASSERT_TRUE(Await([&] {
        ++frames;
        return Found() && !Manager().mole_list.empty();
    }));
    EXPECT_LE(frames, 3);
    for (const auto& request : server.Requests()) EXPECT_EQ(request.path.find("/media/"), std::string::npos);
}

// Content the game cannot play as given: it either plays with its defaults to
// the end of the clock and moves the lesson on, or shows the faulty-content
// dialog whose OK leads home; never a hang or a crash.
struct WhackAMoleBadCase {
    const char* name;
    std::function<std::string(const WhackAMoleFixture&)> sets; // the game's answer; empty: unknown id
    bool plays;
    std::function<void()> check; // after the game has started
    // Where the dialog's OK leads: the home scene through the game's own dialog,
    // or, for the network's error dialog, away from the game (empty).
    const char* leadsTo = "newLearningPath";
};

class WhackAMoleBadContentTest : public WhackAMoleFixture, public ::testing::WithParamInterface<WhackAMoleBadCase> {};

TEST_P(WhackAMoleBadContentTest, PlaysWithItsDefaultsOrShowsTheFaultyContentDialog) {
    const WhackAMoleBadCase& bad = GetParam();
    gameData = R"([{"game_type":"WHACK_A_MOLE","game_id":"w1","sub_id_list":["s1"]}])";
    const std::string sets = bad.sets ? bad.sets(*this) : "";
    if (!sets.empty()) games["w1"] = sets;
    OpenActivity();
    if (!bad.plays) {
        ASSERT_TRUE(Await([] { return DialogUp(); }));
        EXPECT_TRUE(!Found() || Manager().mole_list.empty());
        TapOk();
        if (*bad.leadsTo) EXPECT_EQ(loaded, (std::vector<std::string>{bad.leadsTo}));
        else EXPECT_TRUE(Await([] { return engine::SceneManager::GetActiveScene().name() != "WhackAMole"; }));
        return;
    }
    ASSERT_TRUE(Await([] { return Found() && Manager().isStart; }));
    if (bad.check) bad.check();
    ASSERT_TRUE(Await([&] { return ended == 1; }));
    EXPECT_FALSE(DialogUp());
    EXPECT_EQ(RequestsTo("POST", "/api/reward/child"), 0u) << "no gems, no jewel request";
}

// A one-set answer of the given lists and time limit.
std::string One(const WhackAMoleFixture& f, const std::string& levels, const std::string& holes,
                const std::string& moles, const std::string& timer) {
    return "[" + f.Set(levels, holes, moles, R"(,"timer_limit":")" + timer + "\"") + "]";
}

std::string NoLists(const WhackAMoleFixture& f) { return One(f, "-", "-", "-", "3"); }

std::string FailedMedia(const WhackAMoleFixture& f) {
    return One(f, f.Level(-1, "missing-bg.png", "missing-music.wav"),
               f.HoleLook("missing-hole.png", "missing-mouth.png") + "," + f.HoleLook("missing-hole.png"),
               f.MoleOf(true, "missing-cat.png",
                        R"(,"appear_sound_uri":")" + f.Media("missing-up.wav") + R"(","tap_sound_uri":")" +
                            f.Media("missing-tap.wav") + "\""),
               "3");
}

using Fixture = WhackAMoleFixture;

INSTANTIATE_TEST_SUITE_P(
    Cases, WhackAMoleBadContentTest,
    ::testing::Values(
        // No moles, levels or holes: the one built-in gem mole shows at every spawn.
        WhackAMoleBadCase{"NoMolesLevelsOrHoles", NoLists, true,
                          [] {
                              const auto& moles = WhackAMoleFixture::Manager().moleData();
                              ASSERT_EQ(moles.size(), 1u);
                              EXPECT_TRUE(moles[0].is_gem);
                              EXPECT_EQ(WhackAMoleFixture::Manager().current_level_mole_pass, 3);
                          }},
        // Pictures and sounds that do not come: stored as nothing, shown as nothing, the default music.
        WhackAMoleBadCase{"FailedPicturesAndSounds", FailedMedia, true,
                          [] {
                              auto& manager = WhackAMoleFixture::Manager();
                              EXPECT_EQ(manager.imageDict.size(), 4u);
                              for (const auto& [link, picture] : manager.imageDict) EXPECT_EQ(picture, nullptr) << link;
                              for (const auto& [link, clip] : manager.soundDict) EXPECT_EQ(clip, nullptr) << link;
                              EXPECT_EQ(manager.soundDict.size(), 3u);
                              for (const auto& hole : manager.mole_list) EXPECT_FALSE(hole->hole_Image->enabled());
                              EXPECT_FALSE(manager.mainBackground->enabled());
                          }},
        // A time limit that is not a number keeps the game's 15 s.
        WhackAMoleBadCase{"TimerLimitNotANumber", [](const Fixture& f) { return One(f, "-", "-", "-", "soon"); }, true,
                          [] { EXPECT_EQ(WhackAMoleFixture::Manager().timer_limit, 15.0f); }},
        WhackAMoleBadCase{"EmptyList", [](const Fixture&) { return std::string("[]"); }, false, nullptr},
        WhackAMoleBadCase{"WrongTypedField",
                          [](const Fixture& f) { return One(f, "-", "-", R"({"is_gem":"yes"})", "3"); }, false,
                          nullptr},
        WhackAMoleBadCase{"UnknownContentId", nullptr, false, nullptr, ""}),
    [](const ::testing::TestParamInfo<WhackAMoleBadCase>& info) { return std::string(info.param.name); });

// The introduction comes between the opened holes and the 3-2-1 countdown
// (about 4.35 s): the recorded clip (0.5 s) spoken by the trainer, else the text
// spoken, else nothing; the clock starts once it is over.
struct Introduction {
    const char* name;
    const char* fields;
    bool clip;
};

class WhackAMoleIntroductionTest : public WhackAMoleFixture, public ::testing::WithParamInterface<Introduction> {};

TEST_P(WhackAMoleIntroductionTest, TheClockStartsAfterTheIntroductionAndTheCountdown) {
    const Introduction& intro = GetParam();
    std::string fields = std::string(R"(,"timer_limit":"60")") + intro.fields;
    if (intro.clip) fields += R"(,"introduction_voice_uri":")" + Media("intro.wav") + "\"";
    OneGame(Set("-", "-", "-", fields));
    StartGame();
    ASSERT_TRUE(Await([] { return !Manager().mole_list.back()->isOut(); }));
    const double opened = engine::Time::timeAsDouble();
    ASSERT_TRUE(Await([] { return Manager().isStart; }));
    const double waited = engine::Time::timeAsDouble() - opened;
    if (intro.clip) {
        const auto data = SoundSubtitleManager::Instance()->GetSubtitleData(Media("intro.wav"));
        ASSERT_TRUE(data && data->audio);
        EXPECT_GE(waited, 4.35 + cards_testing::kSoundSeconds);
    } else {
        EXPECT_GE(waited, 4.3);
    }
    if (!*intro.fields && !intro.clip) {
        EXPECT_LE(waited, 4.5) << "no introduction: the countdown alone";
    }
}

// The recorded introduction's subtitle shows on the scene's subtitle line.
TEST_F(WhackAMoleContentTest, TheIntroductionsSubtitleShows) {
    Subtitle("intro.wav", "Whack the cat");
    OneGame(Set("-", "-", "-", R"(,"timer_limit":"60","introduction_voice_uri":")" + Media("intro.wav") + "\""));
    StartGame();
    ASSERT_TRUE(Await([] { return SubtitleShown() == "Whack the cat"; }));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WhackAMoleIntroductionTest,
    ::testing::Values(Introduction{"None", "", false}, Introduction{"Clip", "", true},
                      Introduction{"Text", R"(,"tts_message":"Tap the cat","voice_name":"x")", false}),
    [](const ::testing::TestParamInfo<Introduction>& info) { return std::string(info.param.name); });

} // namespace
