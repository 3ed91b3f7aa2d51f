#include "playroom/room/helper/SuggestionBuild.h"
#include "playroom/room/helper/SuggestionScrollView.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/startup/GameConfig.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/ui/UiBuild.h"
#include "playroom/room/CardCanvasManager.h"
#include "playroom/room/InterfaceControl.h"
#include "playroom/room/PlayRoomSoundManager.h"
#include "tests/playroom/room/BuiltRoom.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackMedia.h"
#include "tests/support/LoopbackServer.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace room_tests {
namespace {

using AiChat::SuggestionData;
using Zerezore3V::CharacterBehaviour;
using Zerezore3V::InterfaceControl;
using Zerezore3V::SuggestionItem;

// The built room with the display and its topic list over it, the AI chat switched on; the
// topics' pictures come from a loopback server, the second one only after a while.
class SuggestionsTest : public BuiltRoom {
protected:
    SuggestionsTest() {
        GameConfig::Instance()->configData.playroom.emplace().enable_ai_chat = true;
        engine::GameObject::Create("Loading")->AddComponent<LoadingSceneManager>();
        engine::GameObject::Create("PlayRoomSoundManager")->AddComponent<PlayRoom::PlayRoomSoundManager>()->isInit =
            true;
        server.On("GET", "/cat.png", testing_support::Reply(200, testing_support::PngBytes(8, 8)));
        server.On(
            "GET", "/late.png",
            testing_support::Reply(200, testing_support::PngBytes(4, 4)).WithDelay(std::chrono::milliseconds(300)));
        hud = InterfaceControl::Build(QuorUI::MakeScreenCanvas("PlayroomCanvas", 3)->transform());
        list = Zerezore3V::BuildSuggestions(
            *hud, {Topic("Cat", server.BaseUrl() + "/cat.png"), Topic("Sun", ""), Topic("Dog", "")});
        Step(5);
    }

    static SuggestionData Topic(const std::string& label, const std::string& image) {
        SuggestionData topic;
        topic.image = image;
        topic.label = label;
        topic.first_sentence = "Look!";
        topic.expected_word = label;
        return topic;
    }
    SuggestionItem* Element(int index) const { return list->ActiveElements.at(static_cast<std::size_t>(index)).get(); }
    bool CardShown() const { return static_cast<bool>(hud->cardCanvas); }

    testing_support::LoopbackServer server;
    testing_support::LogCapture log;
    InterfaceControl* hud = nullptr;
    Zerezore3V::SuggestionScrollView* list = nullptr;
};

// Each element shows its topic's label; its picture is transparent until the texture arrives, and
// stays so without an address.
TEST_F(SuggestionsTest, TheListShowsTheTopicsAndTheirPictures) {
    ASSERT_GE(list->ActiveElements.size(), 2u);
    EXPECT_EQ(Element(0)->text->text(), "Cat");
    EXPECT_EQ(Element(1)->text->text(), "Sun");
    ASSERT_TRUE(RunUntil([&] { return Element(0)->img->texture() != nullptr; }));
    EXPECT_EQ(Element(0)->img->color(), engine::Color::white());
    EXPECT_EQ(Element(1)->img->color(), (engine::Color{0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Element(1)->img->texture(), nullptr);
}

// A picture that arrives after its element was handed another topic is not applied to it.
TEST_F(SuggestionsTest, ALatePictureIsNotAppliedToARecycledElement) {
    SuggestionItem* element = Element(1);
    element->Data(Topic("Late", server.BaseUrl() + "/late.png"));
    element->Data(Topic("Dog", ""));
    bool arrived = false;
    DownloadFuntion::Instance()->LoadTexture(
        server.BaseUrl() + "/late.png",
        [&](std::shared_ptr<engine::Texture2D> texture) { arrived = texture != nullptr; });
    ASSERT_TRUE(RunUntil([&] { return arrived; }));
    Step(2);
    EXPECT_EQ(element->text->text(), "Dog");
    EXPECT_EQ(element->img->texture(), nullptr);
    EXPECT_EQ(element->img->color(), (engine::Color{0.0f, 0.0f, 0.0f, 0.0f}));
}

// A tap while the selected character chats plays "Cancel" and starts nothing.
TEST_F(SuggestionsTest, ATapWhileTheCharacterChatsIsRefused) {
    controller->SelectedCharacter()->Mode(CharacterBehaviour::ActivityMode::Chatting);
    Element(0)->OnTap();
    Step(100);
    EXPECT_TRUE(log.Contains("Sound Key not found !! : Cancel"));
    EXPECT_FALSE(log.Contains("Sound Key not found !! : Switch"));
    EXPECT_FALSE(CardShown());
    EXPECT_EQ(Element(0)->GetComponent<engine::Image>()->color(), engine::Color::white());
}

// A tap flashes the element for 1.5 s, at any frame rate, and only then hides the display and
// shows the topic's word card with its picture.
TEST_F(SuggestionsTest, ATapFlashesForOneAndAHalfSecondsThenShowsTheTopic) {
    ASSERT_TRUE(RunUntil([&] { return Element(0)->img->texture() != nullptr; }));
    for (const float dt : {0.02f, 0.1f}) {
        hud->ShowHideUIOrStatus(true, "", nullptr, Zerezore3V::VirtualCamType::ZoomRight);
        SuggestionItem* element = Element(0);
        auto* background = element->GetComponent<engine::Image>();
        element->OnTap();
        Step(static_cast<int>(1.4f / dt), dt);
        EXPECT_FALSE(CardShown()) << dt;
        EXPECT_NE(background->color(), engine::Color::white()) << dt;
        EXPECT_EQ(background->color().r, 1.0f);
        EXPECT_EQ(background->color().g, background->color().b);
        Step(static_cast<int>(0.2f / dt) + 1, dt);
        ASSERT_TRUE(CardShown()) << dt;
        EXPECT_EQ(background->color(), engine::Color::white());
        EXPECT_EQ(hud->cardCanvas->wordText1->text(), "Cat");
        EXPECT_NE(hud->cardCanvas->wordImage->sprite(), nullptr);
    }
}

} // namespace
} // namespace room_tests
