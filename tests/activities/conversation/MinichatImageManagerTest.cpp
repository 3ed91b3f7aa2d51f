/*
 * Checks how a node's pictures are dealt onto a row of five cards, where the row is anchored, and
 * how the cards appear, animate and hide. A test hands a node to ShowAllImage, steps the clock
 * through Watch, and then reads the cards along with the sounds and first-shown times that Watch
 * has gathered. Cards show pictures filed by name in the player's dictionaries, so these must be
 * filled before a node is shown.
 */
#include "activities/conversation/minichat/MinichatImage.h"
#include "activities/conversation/minichat/MinichatImageManager.h"
#include "tests/activities/conversation/MinichatFixture.h"

#include "learning/CharacterSoundManager.h"
#include "foundation/sound/Audio.h"
#include "foundation/ui/SpriteAnimate.h"

#include "engine/graphics/Sprite.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using MinichatContentData::Node;
using MinichatContentData::UIPosition;
using ::testing::Contains;
using ::testing::Not;

// A row of five cards under the player, the card sounds in the lesson's sound list.
class MinichatImageManagerTest : public minichat_testing::MinichatFixture {
protected:
    // Each card has its three children and the Animator before MinichatImage is added, and the row
    // has all its cards before it gets the manager, so components that look for their children
    // when added can find them.
    MinichatImageManagerTest() {
        player->sfxCSM = testing_support::MakeObject("Sounds")->AddComponent<CharacterSoundManager>();
        // Each clip holds 4000 samples at 8000 Hz, half a second, which spans many steps of Watch
        // and so cannot slip between two looks.
        for (const char* name : {"OnSmokeStar", "OnFlipEX", "OnFlipNM"})
            player->sfxCSM->_soundDict[name] = engine::AudioClip::Create(name, 4000, 1, 8000, false);
        engine::GameObject* row = engine::GameObject::CreateWith<engine::RectTransform>("Row");
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* card =
                engine::GameObject::CreateWith<engine::RectTransform>("Card" + std::to_string(i));
            card->transform()->SetParent(row->transform(), false);
            for (const char* part : {"BGEffect", "Card", "Image"}) {
                engine::GameObject* child = engine::GameObject::CreateWith<engine::RectTransform>(part);
                child->transform()->SetParent(card->transform(), false);
                child->AddComponent<engine::Image>();
            }
            card->transform()->Find("Card")->gameObject()->AddComponent<engine::Animator>();
            card->AddComponent<MinichatImage>();
        }
        images = row->AddComponent<MinichatImageManager>();
        player->minichatImageManager = images;
        images->player = player;
        // Six names for five cards, so that the case with one picture too many has a real picture
        // for the sixth.
        for (const char* name : {"a", "b", "c", "d", "e", "f"}) player->ImageDict[name] = Picture();
    }

    // Makes a new sprite on each call, so comparing sprites tells which name's picture a card is
    // showing.
    static std::shared_ptr<engine::Sprite> Picture() {
        auto texture = std::make_shared<engine::Texture2D>(4, 4);
        return engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f);
    }
    static Node Pictures(std::vector<std::string> uris, UIPosition position) {
        Node node;
        node.type = MinichatContentData::NodeType::ImagePopup;
        // Also the key under which the sprite sheet test files its card backs.
        node.node_name = "pictures";
        node.image_uri = std::move(uris);
        node.image_position = position;
        return node;
    }
    // Steps the clock for the seconds, noting the sounds that play and when each card is first shown.
    void Watch(float seconds) {
        for (float t = 0.0f; t < seconds; t += kDefaultDt) {
            Step();
            // A sound is noted only if it is playing when a step has ended; entries without a
            // player, source or clip are passed over.
            for (const engine::Ref<Audio>& audio : sound->soundList)
                if (engine::AudioSource* source = audio ? audio->GetAudioSource() : nullptr;
                    source && source->isPlaying() && source->clip())
                    sounds.insert(source->clip()->name());
            // Keeps only the first sighting of a card. The time is taken before elapsed advances,
            // so a card shown in the very first step is noted at 0.
            for (std::size_t i = 0; i < images->minichatImageObjList.size(); ++i)
                if (images->minichatImageObjList[i]->isShow() && !shownAt.contains(i)) shownAt[i] = elapsed;
            elapsed += kDefaultDt;
        }
    }
    MinichatImage& Card(std::size_t i) { return *images->minichatImageObjList.at(i); }
    std::vector<bool> Active() {
        std::vector<bool> active;
        for (const auto& card : images->minichatImageObjList) active.push_back(card->gameObject()->activeSelf());
        return active;
    }

    MinichatImageManager* images = nullptr;
    std::set<std::string> sounds;
    std::map<std::size_t, float> shownAt;
    float elapsed = 0.0f;
};

TEST_F(MinichatImageManagerTest, OneCentredPictureFlipsWithTheGlowAndOneLeftPictureTakesTheRowAt350) {
    images->ShowAllImage(Pictures({"a"}, UIPosition::Center));
    Watch(2.0f);
    EXPECT_EQ(Active(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_THAT(sounds, Contains("OnFlipEX"));
    EXPECT_THAT(sounds, Not(Contains("OnFlipNM")));
    EXPECT_EQ(images->rect->anchorMin(), (engine::Vector2{0.5f, 1.0f}));
    EXPECT_EQ(Card(0).Img()->sprite(), player->ImageDict.at("a"));
    EXPECT_TRUE(Card(0).Img()->enabled());

    // Forgets the first picture's flip sound, which would otherwise fail the check that "OnFlipEX"
    // is not heard. The first card is still up, so this also covers replacing one row by the next.
    sounds.clear();
    images->ShowAllImage(Pictures({"b"}, UIPosition::Left));
    Watch(2.5f);
    EXPECT_THAT(sounds, Contains("OnFlipNM"));
    EXPECT_THAT(sounds, Not(Contains("OnFlipEX")));
    EXPECT_FALSE(Card(0).BGEffect()->enabled());
    EXPECT_EQ(images->rect->anchorMin(), (engine::Vector2{0.0f, 0.5f}));
    // The anchor is the middle of the left edge, so a positive x moves the row inwards; the
    // right-hand row is anchored at x = 1 and needs a negative one.
    EXPECT_EQ(images->rect->anchoredPosition(), (engine::Vector2{350.0f, 0.0f}));
    EXPECT_EQ(Card(0).Img()->sprite(), player->ImageDict.at("b"));
}

TEST_F(MinichatImageManagerTest, FivePicturesOnTheRightAppear015SecondsApartAt610) {
    images->ShowAllImage(Pictures({"a", "b", "c", "d", "e"}, UIPosition::Right));
    Watch(2.0f);
    EXPECT_EQ(images->rect->anchorMin(), (engine::Vector2{1.0f, 0.5f}));
    EXPECT_EQ(images->rect->anchoredPosition(), (engine::Vector2{-610.0f, 0.0f}));
    // Must stop the test on a mismatch, since indexing the map below would quietly add a missing
    // card with time 0.
    ASSERT_EQ(shownAt.size(), 5u);
    // Cards are due near 0.15, 0.30, 0.45, 0.60 and 0.75 seconds. Times are noted only at whole
    // steps, hence the tolerance.
    for (std::size_t i = 1; i < 5; ++i) EXPECT_NEAR(shownAt[i] - shownAt[i - 1], 0.15f, 0.021f) << i;
    EXPECT_NEAR(shownAt[0], 0.15f, 0.041f);
}

TEST_F(MinichatImageManagerTest, SixPicturesFillTheFiveCardsAndOnlyAnEdgeRowLogsTheUnknownCount) {
    const std::string unknown = "6 : not handled in getImagePosition(int items)";
    for (const UIPosition position : {UIPosition::Center, UIPosition::Left, UIPosition::Right}) {
        // Without this, the message logged for the left row would still satisfy the check for the
        // right one.
        log.Clear();
        images->ShowAllImage(Pictures({"a", "b", "c", "d", "e", "f"}, position));
        Watch(1.0f);
        EXPECT_EQ(Active(), (std::vector<bool>(5, true)));
        EXPECT_EQ(log.Contains(unknown), position != UIPosition::Center) << engine::EnumName(position);
    }
    // The loop ends on the right-hand row: a count without a known position leaves it at offset 0,
    // where five pictures would give -610.
    EXPECT_EQ(images->rect->anchoredPosition(), (engine::Vector2{0.0f, 0.0f}));
}

TEST_F(MinichatImageManagerTest, EmptyEntriesTakeNoCardAndASpriteSheetAnimatesWithoutFaces) {
    Node node = Pictures({"a", "", "b", ""}, UIPosition::Left);
    images->ShowAllImage(node);
    Watch(1.0f);
    // Cards are filled without gaps: "b" is third in the node's list but lands on the second card.
    EXPECT_EQ(Active(), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(Card(0).Img()->sprite(), player->ImageDict.at("a"));
    EXPECT_EQ(Card(1).Img()->sprite(), player->ImageDict.at("b"));

    player->sheetDict["sheet"] = {Picture(), Picture()};
    node = Pictures({"sheet"}, UIPosition::Center);
    // The flags and the sheet data run parallel to image_uri. Two columns by one row match the two
    // frames filed under "sheet".
    node.is_sprite_sheet = {true};
    node.sprite_sheet_data = {TapSpriteSheet{2, 1, 100, -1}};
    // A card back is on file for this node, so the animation has to start in spite of it.
    player->BackCardList["pictures"] = {Picture()};
    images->ShowAllImage(node);
    Watch(2.0f);
    ASSERT_TRUE(Card(0).ImageSpriteAnimate());
    EXPECT_TRUE(Card(0).ImageSpriteAnimate()->isPlaying());
    // Either frame may be up when the watching ends, so belonging to the sheet is all that can be
    // checked.
    EXPECT_THAT(player->sheetDict.at("sheet"), Contains(Card(0).Img()->sprite()));
}

TEST_F(MinichatImageManagerTest, HidingCallsBackOnceWhenEveryCardIsDown) {
    int hidden = 0;
    images->HideAllImage([&] { ++hidden; });
    EXPECT_EQ(hidden, 1) << "nothing shown: at once";
    images->ShowAllImage(Pictures({"a", "b"}, UIPosition::Right));
    Watch(2.0f);
    images->HideAllImage([&] { ++hidden; });
    Watch(1.0f);
    // The callback comes once for the row: called once per card, the two cards would have brought
    // the count to 3.
    EXPECT_EQ(hidden, 2);
    EXPECT_EQ(Active(), (std::vector<bool>(5, false)));
}

} // namespace
