/*
 * Checks the two displays of collected words: a panel of pictures with optional counts, and a
 * strip that adds a frame and a picture per word. Both are built from templates made by small
 * functions here, so no scene is needed. The panel makes its entries at once, while their pictures
 * arrive later, so those tests wait for the texture or the colour. The strip gets its sprites
 * ready-made from a map keyed by image name.
 */
#include "games/runner/runner/CollectItemPanel.h"
#include "games/runner/runner/ItemStrip.h"
#include "tests/activities/frame/FrameFixture.h"
#include "tests/support/LogCapture.h"

#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using cards_testing::FrameFixture;

// What an entry's picture looks like while it loads: fully transparent, so no white box shows
// before the texture is there.
constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

// Template of a panel entry: a picture with a text child, which the panel may use as the count's
// label.
engine::GameObject* Entry() {
    auto* picture = QuorUI::MakeWith<engine::RawImage>("Entry", nullptr, engine::Vector2{80.0f, 80.0f});
    QuorUI::MakeText("Count", picture->rectTransform(), QuorUI::Fill());
    return picture->gameObject();
}

class CollectItemPanelTest : public FrameFixture {
protected:
    // The template has to be in place before a test calls Setup, which makes its entries from it.
    CollectItemPanelTest() {
        panel = QuorUI::MakeRect("Panel", nullptr, QuorUI::Fill())->gameObject()->AddComponent<CollectItemPanel>();
        panel->itemTemplate = engine::ObjectTemplate("Entry", &Entry);
    }

    // Throws if the key has no entry, which fails the test at that point. Look an entry up anew
    // after another Setup, since that starts a new map.
    CollectItemPanel::ItemObject& Item(const std::string& key) { return *panel->itemObjects.at(key); }

    CollectItemPanel* panel = nullptr;
    testing_support::LogCapture logs;
};

TEST_F(CollectItemPanelTest, PictureShowsOnceItArrives) {
    // A maximum of -1 means no target, so these entries are pictures without a count.
    panel->Setup({{"cat", Media("cat.png"), -1}, {"dog", Media("missing-dog.png"), -1}});
    ASSERT_EQ(panel->transform()->childCount(), 2);
    EXPECT_EQ(Item("cat").img->color(), kClear);
    ASSERT_TRUE(Await([&] { return Item("cat").img->texture() != nullptr; }));
    EXPECT_EQ(Item("cat").img->color(), engine::Color::white());
    // A picture that never comes leaves a white box.
    ASSERT_TRUE(Await([&] { return Item("dog").img->color() == engine::Color::white(); }));
    EXPECT_EQ(Item("dog").img->texture(), nullptr);
}

TEST_F(CollectItemPanelTest, CountsOnlyWithALabelAndATarget) {
    // Three targets for the three cases: 3 gives a label "0/3", while -1 and 0 leave the text
    // pointer null.
    panel->Setup({{"cat", Media("cat.png"), 3}, {"dog", Media("dog.png"), -1}, {"bird", Media("bird.png"), 0}});
    ASSERT_NE(Item("cat").text, nullptr);
    EXPECT_EQ(Item("cat").text->text(), "0/3");
    EXPECT_EQ(Item("dog").text, nullptr);
    EXPECT_EQ(Item("bird").text, nullptr);
    // Collecting past the target is not capped: four catches of three read "4/3".
    for (int i = 0; i < 4; ++i) panel->CollectItem("cat");
    EXPECT_EQ(Item("cat").text->text(), "4/3");
    // Without a label the amount still goes up; the text child exists but stays empty.
    panel->CollectItem("dog");
    EXPECT_EQ(Item("dog").amount, 1);
    EXPECT_EQ(panel->itemObjects.at("dog")->img->GetComponentInChildren<engine::Text>()->text(), "");
}

TEST_F(CollectItemPanelTest, RepeatedAndUnknownKeysAreLogged) {
    // The first entry of a repeated key wins, so max stays 2 and the 5 is dropped along with its
    // picture.
    panel->Setup({{"cat", Media("cat.png"), 2}, {"cat", Media("dog.png"), 5}});
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "item info duplicate key"));
    EXPECT_EQ(panel->itemObjects.size(), 1u);
    EXPECT_EQ(Item("cat").max, 2);
    // An unknown key leaves a warning and changes no count.
    panel->CollectItem("cow");
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "key not found exception [cow]"));
    EXPECT_EQ(Item("cat").amount, 0);
    // A second set-up starts a new map; the first entries stay on screen.
    panel->Setup({});
    EXPECT_TRUE(panel->itemObjects.empty());
    EXPECT_EQ(panel->transform()->childCount(), 1);
}

// The name is what the strip test compares, as it tells which word a picture belongs to; the 4 by
// 4 texture is just big enough to make a sprite.
std::shared_ptr<engine::Sprite> Sprite(const std::string& name) {
    auto sprite =
        engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 0.5f});
    sprite->name(name);
    return sprite;
}

// Serves as the template for both frames and pictures, since the picture check needs an Image to
// read the sprite from.
engine::GameObject* Frame() { return QuorUI::MakeImage("Frame", nullptr, QuorUI::Fill())->gameObject(); }

TEST_F(FrameFixture, ItemStripAppendsAFrameAndAPicturePerWord) {
    engine::RectTransform* frames = QuorUI::MakeRect("Frames", nullptr, QuorUI::Fill());
    engine::RectTransform* pictures = QuorUI::MakeRect("Pictures", nullptr, QuorUI::Fill());
    auto* strip = frames->gameObject()->AddComponent<RunningGame::UIManager>();
    strip->item_bg = engine::ObjectTemplate("Frame", &Frame);
    strip->item_bg_parent = frames;
    strip->item_image = engine::ObjectTemplate("Picture", &Frame);
    strip->item_image_parent = pictures;
    strip->chiImg = QuorUI::MakeRect("Chinese", nullptr, QuorUI::Fill())->gameObject();
    strip->engImg = QuorUI::MakeRect("English", nullptr, QuorUI::Fill())->gameObject();
    // Both start hidden, so whichever shows after the first step was shown by the strip itself.
    strip->chiImg->SetActive(false);
    strip->engImg->SetActive(false);
    Step();
    EXPECT_TRUE(strip->engImg->activeSelf());
    EXPECT_FALSE(strip->chiImg->activeSelf());

    strip->SetupItems({}, {});
    EXPECT_EQ(frames->childCount(), 0);
    std::vector<ItemInfo> words(3);
    const char* names[] = {"dog", "cat", "bird"};
    std::map<std::string, std::shared_ptr<engine::Sprite>> dict;
    for (std::size_t i = 0; i < 3; ++i) {
        // The image name is the link between a word and its sprite: it must be the same in the
        // word and as the key in the map.
        words[i].image_uri = std::string(names[i]) + ".png";
        dict[words[i].image_uri] = Sprite(names[i]);
    }
    strip->SetupItems(words, dict);
    // A second call adds to the strip instead of replacing it: 3 + 1 = 4 frames and pictures.
    strip->SetupItems({words[0]}, dict);
    ASSERT_EQ(frames->childCount(), 4);
    ASSERT_EQ(pictures->childCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(frames->GetChild(i)->gameObject()->activeSelf());
        // Index 3 wraps to names[0], the "dog" added by the second call, so the order of adding is
        // checked as well.
        EXPECT_EQ(pictures->GetChild(i)->GetComponent<engine::Image>()->sprite()->name(), names[i % 3]);
    }
}

} // namespace
