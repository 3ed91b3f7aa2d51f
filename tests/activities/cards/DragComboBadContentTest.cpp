/*
 * Feeds the drag combo faulty or incomplete content and checks which of three ways the game takes.
 * Each row builds its JSON from a live fixture and names the expected outcome, and the single test
 * body branches on that outcome. The branches differ in how far they drive the game: to the dialog
 * and its OK, to the scene alone, or through a full drag to the end.
 */
#include "tests/activities/cards/DragComboFixture.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>

namespace {

using cards_testing::DragComboFixture;

enum class Outcome { Plays, FaultyDialog, Ends };

struct DragComboBadCase {
    // GoogleTest finds this friend by argument-dependent lookup and prints the row's name in
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const DragComboBadCase& c, std::ostream* out) { *out << c.name; }
    const char* name;
    const char* gameId;
    const char* subIds;
    // Called inside the test body, because the rows are created before any fixture exists and the
    // helpers that write media links are members of one.
    std::function<std::string(const DragComboFixture&)> game;
    Outcome outcome;
};

class DragComboBadContentTest : public DragComboFixture, public ::testing::WithParamInterface<DragComboBadCase> {};

// Faulty content never leaves the game behind the loading screen: it plays without
// what is missing (and its one real choice ends it), ends when a group has no node,
// or shows the faulty-content dialog whose OK leads home.
TEST_P(DragComboBadContentTest, EndsInPlayTheDialogOrTheEnd) {
    const DragComboBadCase& c = GetParam();
    OneGame(c.subIds, c.gameId);
    games["g1"] = c.game(*this);
    if (c.outcome == Outcome::FaultyDialog) {
        // Opens the activity without StartCombo, which would also demand that the game's scene and
        // manager come up.
        OpenActivity();
        ASSERT_TRUE(Await([] { return DialogUp(); }));
        EXPECT_NE(DialogText().find("Fix on Web Tools"), std::string::npos);
        TapOk();
        EXPECT_EQ(loaded, std::vector<std::string>{"newLearningPath"});
        return;
    }
    if (c.outcome == Outcome::Ends) {
        // StartAndPlay would not fit here: its wait reads the first node of each group's set, and
        // this set has none. The game has to end with no drag at all.
        StartCombo();
        ASSERT_TRUE(Await([this] { return ended == 1; }));
        return;
    }
    StartAndPlay();
    // A real choice is accepted wherever it is dropped, and each playing row has just one, so this
    // single drag completes the only node.
    Drag(*ChoiceItem("egg").gameObject(), EmptySpace());
    ASSERT_TRUE(Await([this] { return ended == 1; }, 300));
}

// A correct count of 0 asks for every real choice, here one. The set's id is s1, so a game that
// lists "other" finds no match.
std::string OneChoice(const DragComboFixture& f, const std::string& extra = "") {
    return "[" + f.Data("s1", DragComboFixture::ComboSet("bowl", f.Node(0, f.Choice("egg", false, 5, 5))), extra) + "]";
}

// Every picture of the game at `gone` and every sound missing.
std::string FailedMedia(const DragComboFixture& f, const std::string& gone) {
    // Written by hand because Choice() derives the picture link from the name and could not point
    // it at `gone`. Rect(5, 5) spans 5 to 20 across and 5 to 25 down. The action lasts 100 ms, so
    // the container change follows about 0.1 s after the drop.
    const std::string choice = R"({"name":"egg",)" + DragComboFixture::Rect(5, 5) + R"(,"image_uri":")" + gone +
                               R"(","drag_sound_uri":")" + f.Media("missing.wav") + R"(","action_image_uri":")" + gone +
                               R"(","action_position":{)" + DragComboFixture::Rect(5, 5) +
                               R"(},"action_duration":"100","container_change":{)" + DragComboFixture::Rect(60, 60) +
                               R"(,"image_uri":")" + gone + "\"}}";
    return "[" +
           f.Data("s1", DragComboFixture::ComboSet("bowl", f.Node(0, choice)),
                  R"(,"bgm_uri":")" + f.Media("missing.wav") + R"(","introduction_voice_uri":")" +
                      f.Media("missing-intro.wav") + R"(","background_uri":")" + gone + "\"") +
           "]";
}

// The last argument turns each row's name into part of the test's name, so names must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DragComboBadContentTest,
    ::testing::Values(
        DragComboBadCase{"FailedPicturesAndSounds", "g1", R"("s1")",
                         [](const DragComboFixture& f) { return FailedMedia(f, f.Media("missing.png")); },
                         Outcome::Plays},
        // A picture the transport refuses (not http or https) fails like a missing one.
        DragComboBadCase{"RefusedPictures", "g1", R"("s1")",
                         [](const DragComboFixture& f) { return FailedMedia(f, "file:///dev/zero"); }, Outcome::Plays},
        DragComboBadCase{"EmptyLinks", "g1", R"("s1")",
                         [](const DragComboFixture&) {
                             // Spelled out in full because Choice(), Node() and Data() each write
                             // a picture link. The fake flag and the correct count are left out
                             // too, and the one choice must still end the game.
                             return std::string(R"([{"_id":"s1","sets":[{"name":"","nodes":[{"container":{)") +
                                    DragComboFixture::Rect(40, 30) + R"(},"choices":[{"name":"egg",)" +
                                    DragComboFixture::Rect(5, 5) + R"(,"container_change":{)" +
                                    DragComboFixture::Rect(60, 60) + "}}]}]}]}]";
                         },
                         Outcome::Plays},
        DragComboBadCase{
            "AGroupWithoutNodes", "g1", R"("s1")",
            [](const DragComboFixture& f) { return "[" + f.Data("s1", DragComboFixture::ComboSet("bowl", "")) + "]"; },
            Outcome::Ends},
        DragComboBadCase{"NoListedSet", "g1", R"("other")", [](const DragComboFixture& f) { return OneChoice(f); },
                         Outcome::FaultyDialog},
        DragComboBadCase{"BlankGameId", " ", R"("s1")", [](const DragComboFixture& f) { return OneChoice(f); },
                         Outcome::FaultyDialog},
        DragComboBadCase{"NotAList", "g1", R"("s1")", [](const DragComboFixture& f) { return f.Data("s1", ""); },
                         Outcome::FaultyDialog},
        DragComboBadCase{
            "WrongTypedNodes", "g1", R"("s1")",
            [](const DragComboFixture&) { return std::string(R"([{"_id":"s1","sets":[{"nodes":"x"}]}])"); },
            Outcome::FaultyDialog}),
    [](const ::testing::TestParamInfo<DragComboBadCase>& info) { return std::string(info.param.name); });

} // namespace
