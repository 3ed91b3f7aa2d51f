/*
 * Runs the treasure game on a table of broken or incomplete content and checks how each case ends.
 * Each row holds a function that builds the game data as JSON text, the list of sets asked for and
 * the expected outcome. The single parameterised test stores that text under g1 before it starts
 * the hunt, then follows the branch for the outcome. The builders take the fixture as an argument
 * because rows are created when the tests are registered, before a fixture exists.
 */
#include "tests/activities/cards/TreasureFixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using cards_testing::TreasureFixture;

// Plays has no branch of its own in the test: it is what remains once the other two have returned.
enum class Outcome { Plays, FaultyDialog, EndsAtOnce };

struct TreasureBadCase {
    // GoogleTest finds this by argument lookup and prints the name in failure messages instead of
    // the bytes of the struct.
    friend void PrintTo(const TreasureBadCase& c, std::ostream* out) { *out << c.name; }
    const char* name;
    const char* subIds;
    // The game data built from the fixture's helpers.
    std::function<std::string(const TreasureFixture&)> game;
    Outcome outcome;
    std::int32_t toFind; // treasures to find when it plays
};

class TreasureBadContentTest : public TreasureFixture, public ::testing::WithParamInterface<TreasureBadCase> {
public:
    // Wraps the cards and rectangles in one set, s1, so a row listing "s1" asks for exactly this
    // set. Public because the builders below are free lambdas, not members.
    static std::string Make(const TreasureFixture& f, const std::string& cards, const std::string& rects,
                            const std::string& extra = "") {
        return Game(f.Set("s1", cards, rects, extra));
    }
};

// Faulty content never leaves the game behind the loading screen: it plays without
// what is missing, ends when there is nothing to find, or shows the faulty-content
// dialog whose OK leads home.
TEST_P(TreasureBadContentTest, EndsInPlayTheDialogOrTheEnd) {
    const TreasureBadCase& c = GetParam();
    OneGame(c.subIds);
    games["g1"] = c.game(*this);
    if (c.outcome == Outcome::FaultyDialog) {
        StartHunt();
        ASSERT_TRUE(Await([] { return DialogUp(); }));
        // Only the ending shared by the messages is checked, so one branch serves each dialog row
        // whatever its first line says.
        EXPECT_NE(DialogText().find("Fix on Web Tools"), std::string::npos);
        TapOk();
        EXPECT_EQ(loaded, std::vector<std::string>{"newLearningPath"});
        return;
    }
    if (c.outcome == Outcome::EndsAtOnce) {
        StartHunt();
        // No treasure is tapped here, so the lesson has to go on by itself.
        ASSERT_TRUE(Await([this] { return ended == 1; }));
        return;
    }
    StartAndPlay();
    // Checked before the tap below, while no treasure has been found yet.
    EXPECT_EQ(Manager().hintCount, c.toFind);
    TapTreasure("a");
    EXPECT_FALSE(TreasureOf("a").tabAble) << "the first treasure is found";
}

// Returns a fragment with a leading comma, to be appended after existing fields of a card or a
// set. The value is inserted without escaping, so it must not hold quotes or backslashes.
std::string Missing(const TreasureFixture&, const std::string& field, const std::string& value) {
    return ",\"" + field + "\":\"" + value + "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TreasureBadContentTest,
    ::testing::Values(
        TreasureBadCase{"EmptyPageEntry", R"("s1")",
                        [](const TreasureFixture& f) {
                            return TreasureBadContentTest::Make(
                                f, f.Card("a", true) + "," + f.Card("b", true, R"(,"bg_image_index":1)"),
                                TreasureFixture::Place(10) + "," + TreasureFixture::Place(40),
                                R"(,"is_muti_background_img":true,"background_multi_uri":[")" + f.Media("p0.png") +
                                    R"(","",")" + f.Media("missing-p2.png") + R"("])");
                        },
                        Outcome::Plays, 2},
        TreasureBadCase{
            "FailedPicturesAndSounds", R"("s1")",
            [](const TreasureFixture& f) {
                const std::string gone = f.Media("missing.png");
                // Three cards but 2 to find: a still counts without its cover, colour picture and
                // sounds, while b, whose holder picture fails, does not.
                return TreasureBadContentTest::Make(
                    f,
                    f.Card("a", true,
                           Missing(f, "image_cover_uri", gone) + Missing(f, "image_colour_uri", gone) +
                               Missing(f, "sound_uri", f.Media("missing.wav")) +
                               Missing(f, "image_colour_sound_uri", f.Media("missing.wav"))) +
                        "," + f.Card("b", true, Missing(f, "image_holder_uri", gone)) + "," + f.Card("c", true),
                    TreasureFixture::Place(10) + "," + TreasureFixture::Place(40) + "," + TreasureFixture::Place(70),
                    Missing(f, "background_uri", gone) + Missing(f, "bgm_uri", f.Media("missing.wav")) +
                        Missing(f, "introduction_voice_uri", f.Media("missing-intro.wav")));
            },
            Outcome::Plays, 2},
        TreasureBadCase{"FewerRectanglesThanCards", R"("s1")",
                        [](const TreasureFixture& f) {
                            // Two cards share one rectangle and both are still expected in the
                            // count, hence 2.
                            return TreasureBadContentTest::Make(f, f.Card("a", true) + "," + f.Card("b", true),
                                                                TreasureFixture::Place(10));
                        },
                        Outcome::Plays, 2},
        TreasureBadCase{"NoHolderPictureAtAll", R"("s1")",
                        [](const TreasureFixture& f) {
                            // Written by hand instead of with Card, so that the card carries no
                            // picture field at all.
                            return TreasureBadContentTest::Make(f, R"({"_id":"a","clickable":true})",
                                                                TreasureFixture::Place(10));
                        },
                        Outcome::EndsAtOnce, 0},
        TreasureBadCase{"NoListedSet", R"("other")",
                        [](const TreasureFixture& f) {
                            // The set itself is playable; the row fails because the list asks for
                            // "other" while the data holds only s1.
                            return TreasureBadContentTest::Make(f, f.Card("a", true), TreasureFixture::Place(10));
                        },
                        Outcome::FaultyDialog, 0},
        TreasureBadCase{"SetsNotInAnObject", R"("s1")",
                        [](const TreasureFixture& f) {
                            // A bare array of sets, without the enclosing object that carries
                            // label_sets.
                            return "[" + f.Set("s1", f.Card("a", true), TreasureFixture::Place(10)) + "]";
                        },
                        Outcome::FaultyDialog, 0},
        TreasureBadCase{"WrongTypedCards", R"("s1")",
                        [](const TreasureFixture&) {
                            // Well-formed JSON whose set s1 can be found, but cards is a string
                            // where a list belongs.
                            return std::string(R"({"_id":"g1","label_sets":[{"_id":"s1","cards":"none"}]})");
                        },
                        Outcome::FaultyDialog, 0}),
    [](const ::testing::TestParamInfo<TreasureBadCase>& info) { return std::string(info.param.name); });

} // namespace
