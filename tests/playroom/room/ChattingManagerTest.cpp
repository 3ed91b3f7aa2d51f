/*
 * Checks the life of group chats: how long they last, how turns are shared out, who may join and
 * what happens when a member leaves. The fixture records each notification with its time, and the
 * tests compare that record with chattingList and the count of end callbacks. A chat starts
 * speaking only once its members have arrived, so the tests hold it back or let it go through
 * IsMoveReached. The last test runs in the built room, where a mouse drag ends the chat.
 */
#include "playroom/room/ChattingManager.h"

#include "tests/playroom/room/BuiltRoom.h"
#include "tests/playroom/room/RoomScene.h"

#include "engine/app/Input.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Zerezore3V::CharacterBehaviour;
using Zerezore3V::ChattingManager;

// The room's two characters and a third and a fourth beside them, idle, with every
// notification of the chats recorded as "<character>:<command>" with its time.
class ChattingManagerTest : public room_tests::RoomScene {
protected:
    struct Heard {
        float time;
        std::string who;
        std::string command;
    };

    ChattingManagerTest() {
        frillo = AddCharacter("Frillo", CharacterType::Frillo, {-3, 0, 1});
        pira = AddCharacter("Pira", CharacterType::Pira, {-1, 0, 3});
        chats = ChattingManager::Instance();
        // A notification has three places; one without a character is skipped, as in a chat of
        // two.
        chats->OnChatting.Add(chats, [this](const auto& a, const auto& b, const auto& c) {
            for (const auto* data : {&a, &b, &c})
                if (data->character) heard.push_back({engine::Time::time(), data->character->name(), data->command});
        });
        Step();
        for (CharacterBehaviour* c : std::vector<CharacterBehaviour*>{dovo, zebra, frillo, pira}) {
            c->isDebugMode = true;
            // Stops the characters' own routines after their first frame, so that they do not act
            // by themselves during a test.
            c->StopRuningCoroutine();
        }
    }
    std::vector<Heard> Of(const std::string& command) const {
        std::vector<Heard> found;
        for (const Heard& h : heard)
            if (h.command == command) found.push_back(h);
        return found;
    }
    std::vector<std::string> Cancelled() const {
        std::vector<std::string> who;
        for (const Heard& h : Of("cancel")) who.push_back(h.who);
        return who;
    }
    // Steps until the chat has said `turns` turns' worth of notifications or ended.
    void RunFor(float seconds) { Step(static_cast<int>(seconds / kDefaultDt + 0.5f)); }

    ChattingManager* chats = nullptr;
    room_tests::CountingCharacter* frillo = nullptr;
    room_tests::CountingCharacter* pira = nullptr;
    std::vector<Heard> heard;
    int ended = 0;
};

// Each chat lasts a whole number of seconds from 10 to 19 after both arrived and speaks in turns
// of 4 or 5 s, each turn marking exactly one speaker; the speaker may repeat.
TEST_F(ChattingManagerTest, AChatLastsTenToNineteenSecondsInTurnsOfFourOrFive) {
    for (int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(seed);
        heard.clear();
        ended = 0;
        engine::Random::InitState(seed);
        // Zebra is still on the way, so the chat must stay silent for the 3 s below.
        zebra->IsMoveReached = false;
        chats->Register(dovo, zebra, [this] { ++ended; });
        RunFor(3.0f);
        EXPECT_TRUE(Of("chat_talk").empty());
        const float arrived = engine::Time::time();
        zebra->IsMoveReached = true;
        // 1100 frames are 22 s, enough for the longest chat of 19 s.
        ASSERT_TRUE(RunUntil([&] { return ended > 0; }, 1100));
        const float length = engine::Time::time() - arrived;
        EXPECT_GE(length, 10.0f - 0.05f);
        EXPECT_LE(length, 19.0f + 0.05f);
        const auto talks = Of("chat_talk");
        const auto listens = Of("chat_listen");
        ASSERT_FALSE(talks.empty());
        EXPECT_EQ(talks.size(), listens.size());
        // Talk and listen entries pair up by index: the same moment, two different characters.
        for (std::size_t i = 0; i < talks.size(); ++i) {
            EXPECT_EQ(talks[i].time, listens[i].time);
            EXPECT_NE(talks[i].who, listens[i].who);
            if (i > 0) {
                const float gap = talks[i].time - talks[i - 1].time;
                EXPECT_TRUE(std::abs(gap - 4.0f) < 0.05f || std::abs(gap - 5.0f) < 0.05f) << gap;
            }
        }
        // The owner, who registered first, is told before the partner, and each of them once.
        EXPECT_EQ(Cancelled(), (std::vector<std::string>{"Dovo", "Zebra"}));
        EXPECT_TRUE(chats->chattingList.empty());
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(dovo->activityMode, CharacterBehaviour::ActivityMode::Normal);
    }
}

TEST_F(ChattingManagerTest, AThirdMemberRestartsTheGroupsRoutineAndAFourthIsIgnored) {
    room_tests::CountingCharacter* quibb = AddCharacter("Quibb", CharacterType::Quibb, {-4, 0, -1});
    // Puts Dovo's group at index 1, so the checks also cover a group that is not first in the
    // list.
    chats->Register(quibb, pira, {}); // another group first in the list
    chats->Register(dovo, zebra, [this] { ++ended; });
    Step();
    frillo->IsMoveReached = false;
    // Zebra already chats with Dovo, so Frillo joins that group and no new one is made.
    chats->Register(frillo, zebra, {});
    const std::size_t mark = heard.size();
    // The turns said to the group of Dovo since the third joined.
    auto turnsOfDovosGroup = [&] {
        int n = 0;
        for (std::size_t i = mark; i < heard.size(); ++i)
            if ((heard[i].command == "chat_talk" || heard[i].command == "chat_listen") && heard[i].who != "Quibb" &&
                heard[i].who != "Pira")
                ++n;
        return n;
    };
    // Turns last at most 5 s, so 8 s of silence shows that the old routine no longer runs.
    RunFor(8.0f);
    // The routine starts again and waits for the third to arrive; the other group chats on.
    EXPECT_EQ(turnsOfDovosGroup(), 0);
    EXPECT_EQ(ended, 0);
    frillo->IsMoveReached = true;
    Step();
    // One turn for three members: one talks and two listen.
    EXPECT_EQ(turnsOfDovosGroup(), 3);
    ASSERT_EQ(chats->chattingList.size(), 2u);
    EXPECT_EQ(chats->chattingList[1].size(), 3u);

    room_tests::CountingCharacter* robot = AddCharacter("Robot", CharacterType::Robot, {5, 0, 0});
    Step();
    // The group is full at three, so Robot ends up in no group at all.
    chats->Register(robot, zebra, {});
    EXPECT_EQ(chats->chattingList[1].size(), 3u);
    EXPECT_EQ(chats->GetChattingListByMember(robot), nullptr);
}

TEST_F(ChattingManagerTest, TheOwnerLeavingEndsTheGroupForAllWithOneCallback) {
    chats->Register(dovo, zebra, [this] { ++ended; });
    chats->Register(frillo, zebra, {});
    Step();
    // Drops the turns already recorded, so that only what follows the owner's leaving is checked.
    heard.clear();
    chats->UnRegister(dovo);
    EXPECT_EQ(Cancelled(), (std::vector<std::string>{"Dovo", "Zebra", "Frillo"}));
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(chats->chattingList.empty());
    // 25 s is longer than any chat, so a routine still running would speak or call back again.
    RunFor(25.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(Of("chat_talk").empty());
}

TEST_F(ChattingManagerTest, AMemberLeavingAGroupOfThreeGoesAloneAndFromTwoEndsIt) {
    chats->Register(dovo, zebra, [this] { ++ended; });
    chats->Register(frillo, zebra, {});
    Step();
    heard.clear();
    // Two members remain, enough for a chat: only Frillo is told, and the callback waits.
    chats->UnRegister(frillo);
    EXPECT_EQ(Cancelled(), (std::vector<std::string>{"Frillo"}));
    EXPECT_EQ(ended, 0);
    ASSERT_EQ(chats->chattingList.size(), 1u);
    EXPECT_EQ(chats->chattingList[0].size(), 2u);
    EXPECT_EQ(dovo->activityMode, CharacterBehaviour::ActivityMode::Chatting);

    // A character of no group, or not chatting, changes nothing.
    chats->UnRegister(pira);
    EXPECT_EQ(chats->chattingList[0].size(), 2u);

    heard.clear();
    // One member cannot chat alone, so the group ends. The one who leaves is told first, then the
    // owner, whose callback runs although Zebra was the one to leave.
    chats->UnRegister(zebra);
    EXPECT_EQ(Cancelled(), (std::vector<std::string>{"Zebra", "Dovo"}));
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(chats->chattingList.empty());
}

// In the real room, lifting the owner of a chat ends it.
class ChatInTheRoomTest : public room_tests::BuiltRoom {};

TEST_F(ChatInTheRoomTest, LiftingTheOwnerEndsItsChat) {
    int ended = 0;
    ChattingManager::Instance()->Register(pira, dovo, [&] { ++ended; });
    Step();
    EXPECT_EQ(pira->activityMode, CharacterBehaviour::ActivityMode::Chatting);
    PointAt(pira->transform()->position() + engine::Vector3{0.0f, 0.5f, 0.0f});
    engine::Input::PressMouseButton(0);
    // Holding the button for 8 frames lifts Pira, and that takes her out of the chat she owns.
    Step(8);
    engine::Input::ReleaseMouseButton(0);
    Step(2);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(ChattingManager::Instance()->chattingList.empty());
    EXPECT_NE(dovo->activityMode, CharacterBehaviour::ActivityMode::Chatting);
}

} // namespace
