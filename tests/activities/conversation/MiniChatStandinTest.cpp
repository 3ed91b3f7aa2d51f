// The stand-in's mini-chat lesson heard for real: started from its lesson of
// the learning path against the built stand-in, each question answered by
// espeak-ng's voice into the microphone once the speak button records,
// recognised and scored by the stand-in, to the lesson's next activity.
#include "activities/conversation/minichat/MinichatItem.h"
#include "activities/conversation/minichat/MinichatItemManager.h"
#include "activities/conversation/minichat/MinichatManager.h"
#include "learning/AnimationController.h"
#include "tests/activities/frame/FrameFixture.h"
#include "tests/activities/cards/StandinLessonFixture.h"
#include "tests/speech/SpokenWord.h"
#include "tests/support/NetworkWait.h"

#include "speechscreens/buttons/SttButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/media/CaptureSource.h"
#include "engine/media/Microphone.h"

#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

class MiniChatStandinTest : public cards_testing::StandinLessonFixture<cards_testing::FrameFixture> {
protected:
    static MinichatManager* Player() { return engine::Object::FindObjectOfType<MinichatManager>(); }

    // Says the text once the question's microphone records; done when the
    // player has gone on from the question.
    void SayAloud(const std::string& question, const std::string& text) {
        ASSERT_TRUE(Await([&] {
            MinichatManager* player = Player();
            return player && player->currentNode && player->currentNode->node_name == question && player->mic &&
                   player->mic->_isStart;
        })) << question;
        auto clip = speech_testing::SpokenWord(text);
        ASSERT_TRUE(clip);
        engine::Microphone::captureSource(std::make_shared<engine::ClipCapture>(*clip));
        ASSERT_TRUE(RunUntil(
            [&] {
                testing_support::AwaitLoopback();
                MinichatManager* player = Player();
                return !player || !player->currentNode || player->currentNode->node_name != question;
            },
            3000))
            << question;
        engine::Microphone::captureSource(std::make_shared<engine::SilentCapture>());
    }

    bool At(const std::string& node) const {
        MinichatManager* player = Player();
        return player && player->currentNode && player->currentNode->node_name == node;
    }
    static std::vector<MinichatItem*> Items() {
        std::vector<MinichatItem*> items;
        for (const auto& item : Player()->minichatItemManager->minichatItemList)
            if (item && item->gameObject()->activeInHierarchy() && !item->isUsed) items.push_back(item.get());
        return items;
    }
    // Drags each item of the node, once all take touches, onto the mascot with a finger.
    void GiveAll(const std::string& node, std::size_t count) {
        ASSERT_TRUE(Await([&] {
            const auto items = Items();
            return At(node) && items.size() == count &&
                   std::ranges::all_of(items, [](MinichatItem* item) { return item->isDragAble; });
        })) << node;
        const auto mascot = vorlex::CentreOnScreen(*Player()->AnimController->character_body()->gameObject());
        ASSERT_TRUE(mascot);
        for (MinichatItem* item : Items()) {
            const auto from = vorlex::CentreOnScreen(*item->gameObject());
            ASSERT_TRUE(from) << item->m_item.name;
            cards_testing::FingerDrag(*from, *mascot, [this] { Step(); });
            EXPECT_TRUE(item->isUsed) << item->m_item.name << " was handed over";
        }
    }
    // The names of the nodes played, in order.
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        const std::string key = R"("node_name":")";
        for (const engine::LogEntry& entry : log.Entries()) {
            if (!entry.message.starts_with("PlayNode : ")) continue;
            const auto at = entry.message.find(key);
            if (at == std::string::npos) continue;
            const auto from = at + key.size();
            names.push_back(entry.message.substr(from, entry.message.find('"', from) - from));
        }
        return names;
    }
};

TEST_F(MiniChatStandinTest, TheHelloLessonAnsweredAloud) {
    ASSERT_GT(standin.port(), 0);
    OpenActivity(0, 0, 0, 2, "Talk: Hello, Pira");
    SayAloud("ask", "hello");
    SayAloud("what-colour", "red");
    ASSERT_TRUE(Await([this] { return ended == 1; }, 6000));
    EXPECT_FALSE(log.Contains(R"(PlayNode : {"type":2,"node_name":"retry")")) << "hello was heard as hello";
}

// Every kind of node in one script: picture cards with a sprite sheet, a
// question answered aloud, items dragged onto the mascot in place and from
// the rope, a right card tapped after a wrong one, the lesson's video, a sound.
TEST_F(MiniChatStandinTest, TheThingsLessonPlayedWithFingerAndVoice) {
    ASSERT_GT(standin.port(), 0);
    OpenActivity(0, 0, 0, 4, "Talk: Things for Pira");
    SayAloud("which-pet", "red");
    GiveAll("give-food", 2);
    GiveAll("rope-star", 1);
    ASSERT_TRUE(Await([&] {
        const auto cards = Items();
        return At("pick-colour") && cards.size() == 2 && cards.back()->image()->raycastTarget();
    }));
    Tap(*Items().back()->gameObject()); // blue: wrong, the cards wait a moment
    ASSERT_TRUE(Await([&] { return Items().front()->image()->raycastTarget(); }, 200));
    Tap(*Items().front()->gameObject());
    ASSERT_TRUE(Await([this] { return ended == 1; }, 6000));
    EXPECT_THAT(Played(), ::testing::ElementsAre("show-pets", "which-pet", "give-food", "rope-star", "pick-colour",
                                                 "watch", "bird-song", "bye"));
    EXPECT_FALSE(log.Contains("null video")) << "the clip is in the lesson's playlist";
}

} // namespace
