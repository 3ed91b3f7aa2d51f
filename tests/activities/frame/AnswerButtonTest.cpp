#include "tests/activities/frame/FrameFixture.h"

#include "foundation/ui/SpriteAnimate.h"

#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using cards_testing::FrameFixture;
using cards_testing::kSoundSeconds;

class AnswerButtonTest : public FrameFixture {
protected:
    // Plays one set of the given words on rectangles 10, 40, 70, ... and counts the completions.
    void PlayWords(const std::vector<std::string>& words) {
        std::string objects;
        std::string rects;
        for (std::size_t i = 0; i < words.size(); ++i) {
            objects += (i ? "," : "") + words[i];
            rects += (i ? "," : "") + Rect(10 + 30 * static_cast<int>(i));
        }
        OneGame(R"("s1")");
        games["g1"] = "[" + Set("s1", objects, rects) + "]";
        StartAndAsk();
        Handler().OnEventCompleted.Add([this] { ++completions; });
    }

    std::string Shown(TTSDADButton& button) const {
        const auto sprite = button.image->sprite();
        return sprite ? sprite->name() : std::string();
    }

    int completions = 0;
};

// Items A, B and C with the delays "", "" and "2": the first tap shows A with its
// sound, then B's picture at once without sound, tappable a second later; the
// second tap says B, shows C a second after it with its sound, and the end step
// runs 2 s after C's sound.
TEST_F(AnswerButtonTest, AMediaSequenceFollowsItsDelaysAndTaps) {
    std::string items;
    const char* delays[] = {"", "", "2"};
    for (int i = 0; i < 3; ++i) {
        const std::string name(1, static_cast<char>('A' + i));
        items += std::string(i ? "," : "") + R"({"image_uri":")" + Media(name + ".png") + R"(","audio_uri":")" +
                 Media(name + ".wav") + R"(","delay":")" + delays[i] + "\"}";
    }
    PlayWords({Word("", true, R"(,"is_multiple_media":true,"multiple_media_list":[)" + items + "]")});
    TTSDADButton& button = Button(0);
    EXPECT_EQ(Shown(button), Media("A.png"));
    Tap(*button.gameObject());
    EXPECT_TRUE(Handler().isSpeaking);
    EXPECT_FALSE(button.button->interactable());
    Wait(kSoundSeconds - 0.1f);
    EXPECT_EQ(Shown(button), Media("A.png"));
    Wait(0.2f);
    EXPECT_EQ(Shown(button), Media("B.png")) << "B's picture follows A's sound at once";
    Wait(0.8f);
    EXPECT_FALSE(button.button->interactable());
    Wait(0.2f);
    EXPECT_TRUE(button.button->interactable()) << "tappable a second after B's picture";
    EXPECT_FALSE(Handler().isSpeaking);

    Tap(*button.gameObject());
    EXPECT_TRUE(Handler().isSpeaking) << "B's sound";
    Wait(kSoundSeconds + 0.9f);
    EXPECT_EQ(Shown(button), Media("B.png"));
    Wait(0.2f);
    EXPECT_EQ(Shown(button), Media("C.png")) << "C a second after B's sound";
    Wait(kSoundSeconds + 1.8f);
    EXPECT_EQ(completions, 0);
    Wait(0.3f);
    EXPECT_EQ(completions, 1) << "the end step 2 s after C's sound";
}

// A word without text or recording says nothing and is done 0.5 s after the tap.
TEST_F(AnswerButtonTest, AWordWithNothingToSayIsDoneHalfASecondAfterTheTap) {
    PlayWords({R"({"text":"","is_correct":true,"img_uri":")" + Media("star.png") + "\"}"});
    Tap(*Button(0).gameObject());
    EXPECT_FALSE(Handler().isSpeaking);
    Wait(0.4f);
    EXPECT_EQ(completions, 0);
    Wait(0.2f);
    EXPECT_EQ(completions, 1);
}

// A sprite sheet of two frames: loop_count 0 shows its first frame only, -1 animates without end.
TEST_F(AnswerButtonTest, ASpriteSheetPlaysItsLoopCount) {
    auto sheet = [this](const std::string& name, int loops) {
        return Word(name, true,
                    R"(,"is_sprite_sheet":true,"sprite_sheet_data":{"column":2,"row":1,"frame_ms":100,"loop_count":)" +
                        std::to_string(loops) + "}");
    };
    PlayWords({sheet("still", 0), sheet("endless", -1)});
    TTSDADButton& still = ButtonAt("10");
    TTSDADButton& endless = ButtonAt("40");
    const auto& frames = Handler().sheetDict().find(Media("endless.png"))->second;
    ASSERT_EQ(frames.size(), 2u);
    std::set<const engine::Sprite*> stillShown;
    std::set<const engine::Sprite*> endlessShown;
    for (int i = 0; i < 40; ++i) {
        Step(3);
        stillShown.insert(still.image->sprite().get());
        endlessShown.insert(endless.image->sprite().get());
    }
    EXPECT_EQ(stillShown,
              (std::set<const engine::Sprite*>{Handler().sheetDict().find(Media("still.png"))->second[0].get()}));
    EXPECT_EQ(endlessShown, (std::set<const engine::Sprite*>{frames[0].get(), frames[1].get()}));
    EXPECT_FALSE(still.sheetAnimate()->isPlaying());
    EXPECT_TRUE(endless.sheetAnimate()->isPlaying());
}

// A bounce grows the button by 100 each way and shrinks it back; a move slides it
// out by its own size and, a second later, back where it was.
TEST_F(AnswerButtonTest, ButtonsBounceAndSlideOutAndBack) {
    PlayWords({Word("red", true)});
    engine::RectTransform& rect = *Button(0).rectTransform;
    const engine::Vector2 size = rect.rect().size();
    Handler().BouncingButton(0);
    float largest = 0.0f;
    for (int i = 0; i < 45; ++i) {
        Step();
        largest = std::max(largest, rect.sizeDelta().y);
    }
    EXPECT_NEAR(largest, 100.0f, 1.0f);
    EXPECT_NEAR(rect.sizeDelta().x, 0.0f, 1.0f);
    Handler().MoveBtn(0, RectMapperHandler::TransalteDirection::Left);
    Wait(0.65f);
    EXPECT_NEAR(rect.anchoredPosition().x, -size.x, 1.0f);
    EXPECT_NEAR(rect.anchoredPosition().y, 0.0f, 1.0f);
    Wait(1.0f);
    EXPECT_NEAR(rect.anchoredPosition().x, -size.x, 1.0f) << "it rests a second outside";
    Wait(0.65f);
    EXPECT_NEAR(rect.anchoredPosition().x, 0.0f, 1.0f);
}

} // namespace
