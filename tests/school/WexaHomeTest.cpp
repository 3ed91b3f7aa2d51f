/*
 * Drives the school home scene against a test server and checks which cards, colours and requests
 * follow from a teacher's or a student's choices. Each test registers its routes and the stored
 * group first, then calls Open to build the scene, then Cards, which steps frames until the row
 * holds the expected number. Picking a group through the panel changes both the stored group id
 * and the row. The server's request log, read through Asked, shows how often a route was fetched.
 */
#include "school/StudyGroupPanel.h"
#include "school/StudyItem.h"
#include "school/WexaHome.h"
#include "school/WexaHomePanel.h"
#include "tests/school/SchoolFixture.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/graphics/Texture2D.h"
#include "engine/json/JsonUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::RecordedRequest;
using testing_support::Reply;
using WEXA::WexaHome;

class WexaHomeTest : public school_testing::SchoolFixture {
protected:
    WexaHomeTest() {
        const std::vector<std::uint8_t> png = engine::Texture2D(4, 4).EncodeToPNG();
        // The handler holds its own copy of the PNG bytes, because it still runs after the
        // constructor's local vector is gone.
        server.On("GET", "/pictures/card.png", [png](const RecordedRequest&) {
            Reply reply(200, std::string(png.begin(), png.end()));
            reply.contentType = "image/png";
            return reply;
        });
        picture = server.BaseUrl() + "/pictures/card.png";
    }

    // Routes and the stored group must be in place before this call, since the scene starts its
    // requests from here. One frame is stepped before the lookup, and the result is dereferenced
    // directly, so the scene must contain a WexaHome.
    WexaHome& Open() {
        WexaHome::BuildScene(engine::SceneManager::GetActiveScene());
        Step();
        return *engine::Object::FindObjectOfType<WexaHome>();
    }
    // The cards' titles once the row is filled (the loading overlay gone with the last).
    std::vector<std::string> Cards(WexaHome& home, std::size_t count) {
        // An EXPECT is used because gtest's ASSERT macros return without a value and so do not
        // compile in a function that returns one. On a timeout the expected count is printed and
        // the titles found so far are still returned.
        EXPECT_TRUE(Await([&] { return home.homePanel->activeList.size() == count; })) << count;
        Step(30);
        std::vector<std::string> titles;
        // Null entries are skipped, so the titles can be fewer than the count awaited above; the
        // caller's comparison then fails.
        for (const auto& card : home.homePanel->activeList)
            if (card) titles.push_back(card->data.assignment_name);
        return titles;
    }
    // Counts what has arrived so far without waiting, so call it after something that shows the
    // requests are done, such as Cards.
    std::size_t Asked(const std::string& path) const { return backend_testing::RequestsOn(server, path).size(); }
    // The arguments are pasted into the JSON unescaped, so they must hold no quotes or
    // backslashes.
    std::string Assignment(const std::string& id, const std::string& title, const std::string& group,
                           bool archived) const {
        return R"({"_id":")" + id + R"(","assignment_name":")" + title + R"(","study_group_id":")" + group +
               R"(","phonic_group_id":"pg","assignment_image":")" + picture + R"(","archived":)" +
               (archived ? "true" : "false") + "}";
    }

    std::string picture;
};

// A teacher starts on the stored group; an archived card is darker and its picture tinted 0.8;
// a group chosen a second time asks for nothing again.
TEST_F(WexaHomeTest, ATeachersGroupsStudentsAndArchivedCards) {
    SchoolUser("teacher");
    // "g2" is the second group in the answer below, so the expected picker value of 1 cannot be
    // mistaken for a default of 0.
    LocalDataPlayer::LastGroupId("g2");
    server.On("GET", "/wexa/studygroup/byTeacher",
              Reply(200, R"([{"_id":"g1","title":"Class A"},{"_id":"g2","title":"Class B"}])"));
    server.On("GET", "/wexa/studygroup/students/g1", Reply(200, R"([{"_id":"s1","name":"Ann"}])"));
    server.On("GET", "/wexa/studygroup/students/g2", Reply(200, "[]"));
    server.On(
        "GET", "/wexa/assignment/group/g1",
        Reply(200, "[" + Assignment("a1", "Pets", "g1", false) + "," + Assignment("a0", "Old", "g1", true) + "]"));
    server.On("GET", "/wexa/assignment/group/g2", Reply(200, "[" + Assignment("a2", "Sun", "g2", false) + "]"));
    WexaHome& home = Open();
    EXPECT_EQ(Cards(home, 1), std::vector<std::string>{"Sun"});
    EXPECT_EQ(home.studyGroupPanel->value, 1);
    EXPECT_FALSE(home.joinAssignmentButton->gameObject()->activeSelf());
    EXPECT_TRUE(LocalDataPlayer::ActiveWexa());

    home.studyGroupPanel->SetValue(0);
    EXPECT_EQ(LocalDataPlayer::LastGroupId(), "g1");
    EXPECT_EQ(Cards(home, 2), (std::vector<std::string>{"Pets", "Old"}));
    const WEXA::StudyItem& pets = *home.homePanel->activeList[0];
    const WEXA::StudyItem& old = *home.homePanel->activeList[1];
    // The pictures arrive separately from the cards, so the colours are compared once both sprites
    // are set.
    ASSERT_TRUE(Await([&] { return old.m_img->sprite() && pets.m_img->sprite(); }));
    const engine::Color card = pets.defaultColor;
    EXPECT_EQ(pets.m_bg->color(), card);
    // The archived background is 0.2 lower per channel while its alpha stays 1; a channel of 0.9
    // would become 0.7. The tolerance absorbs float rounding.
    EXPECT_NEAR(old.m_bg->color().r, card.r - 0.2f, 1e-5f);
    EXPECT_NEAR(old.m_bg->color().b, card.b - 0.2f, 1e-5f);
    EXPECT_EQ(old.m_bg->color().a, 1.0f);
    EXPECT_EQ(old.m_img->color(), (engine::Color{0.8f, 0.8f, 0.8f, 0.8f}));
    EXPECT_EQ(pets.m_img->color(), (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));

    home.studyGroupPanel->SetValue(1);
    // The groups have 1 and 2 cards, so waiting for the count also shows that the row has switched
    // before the next choice is made.
    Cards(home, 1);
    home.studyGroupPanel->SetValue(0);
    Cards(home, 2);
    EXPECT_EQ(Asked("/wexa/assignment/group/g1"), 1u);
    EXPECT_EQ(Asked("/wexa/studygroup/students/g1"), 1u);
    EXPECT_EQ(Asked("/wexa/studygroup/byTeacher"), 1u);
}

// A student starts on all their assignments without the archived one; an assignment joined from
// another group switches the picker to that first entry before its card is added.
TEST_F(WexaHomeTest, AStudentsJoinedAssignmentOfAnotherGroup) {
    LocalDataPlayer::LastGroupId("g1");
    server.On("GET", "/wexa/studygroup/byStudent", Reply(200, R"([{"_id":"g1","title":"Class A"}])"));
    server.On(
        "GET", "/wexa/assignment/student",
        Reply(200, "[" + Assignment("a1", "Pets", "g1", false) + "," + Assignment("a0", "Old", "g1", true) + "]"));
    server.On("GET", "/wexa/assignment/group/g1", Reply(200, "[" + Assignment("a1", "Pets", "g1", false) + "]"));
    // Group g9 is missing from the student's own group list above, which is what makes the joined
    // assignment one of another group.
    server.On("GET", "/wexa/assignment/group/g9", Reply(200, "[" + Assignment("a9", "Moon", "g9", false) + "]"));
    WexaHome& home = Open();
    EXPECT_EQ(Cards(home, 1), std::vector<std::string>{"Pets"});
    EXPECT_EQ(home.CurrentStudyGroup()._id, "g1");
    EXPECT_TRUE(home.joinAssignmentButton->gameObject()->activeSelf());

    auto joined = engine::JsonUtility::FromJson<WEXA::AssignmentData>(Assignment("a9", "Moon", "g9", false));
    ASSERT_TRUE(joined);
    auto adding = home.AddAssignment(*joined);
    ASSERT_TRUE(Await([&] { return adding.IsCompleted(); }));
    EXPECT_EQ(home.CurrentStudyGroup().title, "所有作业");
    EXPECT_EQ(LocalDataPlayer::LastGroupId(), "");
    // The archived "Old" is in the student's answer too, so a count of 2 rather than 3 shows that
    // it stays hidden after the join as well.
    EXPECT_EQ(Cards(home, 2), (std::vector<std::string>{"Pets", "Moon"}));
    EXPECT_EQ(Asked("/wexa/studygroup/byStudent"), 2u) << "the groups refreshed after the join";
    // This request is awaited instead of counted at once, as it may still be on its way when the
    // join has completed.
    ASSERT_TRUE(Await([this] { return Asked("/wexa/assignment/group/g9") == 1; }));
}

} // namespace
