// The components around the maze: the head's frame animation from a sprite sheet, the guide
// finger's first way, the item panel's title and entries, the reset button's places and the
// line check.
#include "tests/games/maze/labyrinth/MazeFixture.h"
#include "tests/games/maze/labyrinth/MazeInput.h"

#include "games/maze/labyrinth/LRAddFinger.h"
#include "games/maze/labyrinth/LRShowCollectItem.h"
#include "games/maze/labyrinth/LRSprite2DAnimate.h"
#include "games/maze/labyrinth/LRUIManager.h"
#include "games/maze/labyrinth/LineScript.h"

#include "backend/localization/LocalizationService.h"
#include "backend/storage/LocalDataPlayer.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/LineRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using maze_testing::MazeFixture;

// The frames shown, one entry a frame stepped, as indexes into the animator's frames.
class FrameAnimationTest : public MazeFixture {
protected:
    FrameAnimationTest() {
        auto sheet = std::make_shared<engine::Texture2D>(8, 4);
        auto sprite = engine::Sprite::Create(sheet, {0.0f, 0.0f, 8.0f, 4.0f}, {0.5f, 0.5f});
        Manager().gameData.character_info.head_data.is_sprite_sheet = true;
        Manager().gameData.character_info.head_data.labyrinth_sprite_sheet_data = {4, 2, 100, 1};
        Manager().headSpriteDefault = sprite;
    }

    LRSprite2DAnimate& Animate() { return *Head().ImageSpriteAnimate(); }

    // The frame shown, as its index among the cut frames; -1 for another picture.
    int Shown() {
        const auto& frames = Animate().m_sprites;
        const auto& shown = Head().head->sprite();
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (frames[i] == shown) return static_cast<int>(i);
        return -1;
    }

    // The frame shown after each of `frames` steps of 0.02 s.
    std::vector<int> Frames(int frames) {
        std::vector<int> shown;
        for (int i = 0; i < frames; ++i) {
            Step();
            shown.push_back(Shown());
        }
        return shown;
    }

    void Start(int loops) {
        Manager().gameData.character_info.head_data.labyrinth_sprite_sheet_data.loop_count = loops;
        Rounds({{2, 1}});
        Build(4); // the first maze dresses the head and starts its frames
    }
};

// A 4 x 2 sheet at 100 ms a frame, one pass: frame 0 for two frame times (0.2 s), frames 1 to 7
// 0.1 s apart, then frame 7 stays.
TEST_F(FrameAnimationTest, AFourByTwoSheetShowsItsFirstFrameTwiceAsLong) {
    Start(1);
    ASSERT_EQ(Animate().m_sprites.size(), 8u);
    EXPECT_EQ(Animate().m_sprites[0]->rect().width, 2.0f);
    EXPECT_EQ(Animate().m_sprites[0]->rect().height, 2.0f);
    // The first frame shows from the end of the first of Build's two steps, so both saw it.
    const std::vector<int> shown = Frames(50);
    const auto steps = [&](int frame) { return std::count(shown.begin(), shown.end(), frame); };
    EXPECT_EQ(steps(0) + 2, 10) << "0.2 s of 0.02 s steps";
    for (int frame = 1; frame < 7; ++frame) EXPECT_EQ(steps(frame), 5) << "frame " << frame << ": 0.1 s";
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << "in order";
    EXPECT_EQ(shown.back(), 7);
    EXPECT_FALSE(Animate().isPlaying()) << "the one pass is done";
}

// loop_count -1 runs on for ever; 0 shows the first frame only.
TEST_F(FrameAnimationTest, EndlessAndNoPasses) {
    Start(-1);
    const std::vector<int> shown = Frames(150);
    EXPECT_EQ(std::count(shown.begin() + 100, shown.end(), 7), 5) << "the third pass still runs";
    EXPECT_TRUE(Animate().isPlaying());
    Animate().PauseAnimate(false);
    Start(0);
    const std::vector<int> first = Frames(20);
    EXPECT_EQ(std::count(first.begin(), first.end(), 0), 20);
    EXPECT_FALSE(Animate().isPlaying());
}

// Disabling the head's picture stops the frames; enabling it goes on playing.
TEST_F(FrameAnimationTest, FramesStopWhenDisabledAndResumeWhenEnabled) {
    Start(-1);
    Frames(3);
    engine::GameObject* picture = Head().head->gameObject();
    picture->SetActive(false);
    const int held = Shown();
    Frames(20);
    EXPECT_EQ(Shown(), held);
    EXPECT_TRUE(Animate().isPlaying());
    picture->SetActive(true);
    const std::vector<int> resumed = Frames(20);
    EXPECT_NE(std::count(resumed.begin(), resumed.end(), 1), 0);
}

using LabyrinthPanelsTest = MazeFixture;

// The finger's bool is the first open side of left, right, up; down when none of them is.
TEST_F(LabyrinthPanelsTest, TheFingerPointsTheFirstOpenWay) {
    struct Case {
        bool left, right, up;
        const char* set;
    };
    Rounds({{2, 1}});
    Build(4);
    LRAddFinger& finger = *Maze().addFinger;
    for (const Case& each : {Case{true, true, true, "isLeft"}, Case{false, true, true, "isRight"},
                             Case{false, false, true, "isUp"}, Case{false, false, false, "isDown"}}) {
        SCOPED_TRACE(each.set);
        for (const char* name : {"isLeft", "isRight", "isUp", "isDown"}) finger.fingerAnimator->SetBool(name, false);
        Head().isMoveLeft = each.left;
        Head().isMoveRight = each.right;
        Head().isMoveUp = each.up;
        Head().isMoveDown = false;
        finger.SetFingerDirection();
        for (const char* name : {"isLeft", "isRight", "isUp", "isDown"})
            EXPECT_EQ(finger.fingerAnimator->GetBool(name), std::string(name) == each.set) << name;
    }
}

// Closing the item panel puts the finger on the head and hides the panel.
TEST_F(LabyrinthPanelsTest, ClosingTheItemPanelShowsTheFingerOnTheHead) {
    Rounds({{2, 1}});
    Build(4);
    Maze().uiManager->DisablePanelShowItem();
    EXPECT_FALSE(Maze().uiManager->panelShowItem->activeSelf());
    EXPECT_TRUE(Maze().addFinger->finger->activeSelf());
    EXPECT_EQ(Maze().addFinger->finger->transform()->position(), Head().transform()->position());
}

// The reset button takes the place named "Left" or "Right"; another text moves nothing.
TEST_F(LabyrinthPanelsTest, TheResetButtonMovesToTheNamedPlaceOnly) {
    LRUIManager& ui = *Maze().uiManager;
    ui.SetPositionResetButton("Right");
    EXPECT_EQ(ui.rectResetButton->anchoredPosition(), ui.tempRectButtonRight->anchoredPosition());
    ui.SetPositionResetButton("left");
    EXPECT_EQ(ui.rectResetButton->anchoredPosition(), ui.tempRectButtonRight->anchoredPosition());
    ui.SetPositionResetButton("Left");
    EXPECT_EQ(ui.rectResetButton->anchoredPosition(), ui.tempRectButtonLeft->anchoredPosition());
}

// One backing and one picture an entry, each picture that of its round's address.
TEST_F(LabyrinthPanelsTest, TheItemPanelListsARoundsPictureEach) {
    Rounds({{2, 1}, {0, 3}});
    Manager().tempGameData[0].items_info.image_uri = "a.png";
    Manager().tempGameData[1].items_info.image_uri = "b.png";
    engine::OrderedMap<std::string, std::shared_ptr<engine::Sprite>> pictures;
    pictures.insert_or_assign("a.png", Manager().bodySpriteDefault);
    pictures.insert_or_assign("b.png", Manager().neckSpriteDefault);
    LRShowCollectItem& panel = *Manager().showItem;
    panel.SetupItems(Manager().tempGameData, pictures);
    ASSERT_EQ(panel.imageParent->childCount(), 2);
    EXPECT_EQ(panel.backgroundParent->childCount(), 2);
    EXPECT_EQ(panel.imageParent->GetChild(1)->GetComponent<engine::Image>()->sprite(), Manager().neckSpriteDefault);
    EXPECT_TRUE(panel.imageParent->GetChild(0)->gameObject()->activeSelf());
}

} // namespace

namespace {

// The Chinese title shows in the school mode, its play mode or a simplified-Chinese interface
// (the school mode off); the English one otherwise.
TEST_F(LabyrinthPanelsTest, TheChineseTitleFollowsTheChineseRule) {
    struct Case {
        const char* name;
        bool changeMode;
        const char* language;
        bool chinese;
    };
    for (const Case& each : {Case{"English", false, "English", false}, Case{"play mode", true, "English", true},
                             Case{"Chinese interface", false, "ChineseSimplified", true}}) {
        SCOPED_TRACE(each.name);
        LocalDataPlayer::ActiveWexa(false);
        LocalDataPlayer::ChangeMode(each.changeMode);
        Localization::LocalizationService::Instance()->Localization(each.language);
        engine::GameObject* panel = engine::GameObject::Create("Panel");
        panel->SetActive(false);
        auto* items = panel->AddComponent<LRShowCollectItem>();
        items->chiImg = engine::GameObject::Create("Chi");
        items->engImg = engine::GameObject::Create("Eng");
        panel->SetActive(true);
        Step();
        EXPECT_EQ(items->chiImg->activeSelf(), each.chinese);
        EXPECT_EQ(items->engImg->activeSelf(), !each.chinese);
    }
}

} // namespace

namespace {

// The line check: a press sets the first point, the held pointer moves the second.
TEST_F(LabyrinthPanelsTest, TheLineCheckFollowsThePrimaryPointer) {
    engine::GameObject* object = engine::GameObject::Create("LineCheck");
    auto* line = object->AddComponent<engine::LineRenderer>();
    line->positionCount(2);
    auto* check = object->AddComponent<LineScript>();
    check->lineRend = line;
    engine::Input::SetMousePosition(maze_testing::Screen({1.0f, 1.0f}));
    engine::Input::PressMouseButton(0);
    Step();
    engine::Input::SetMousePosition(maze_testing::Screen({2.0f, -1.0f}));
    Step();
    EXPECT_NEAR(line->GetPosition(0).x, 1.0f, 1e-3f);
    EXPECT_NEAR(line->GetPosition(0).y, 1.0f, 1e-3f);
    EXPECT_NEAR(line->GetPosition(1).x, 2.0f, 1e-3f);
    EXPECT_NEAR(line->GetPosition(1).y, -1.0f, 1e-3f);
    engine::Input::ReleaseMouseButton(0);
    Step();
    engine::Input::SetMousePosition(maze_testing::Screen({0.0f, 0.0f}));
    Step();
    EXPECT_NEAR(line->GetPosition(1).x, 2.0f, 1e-3f) << "released: the line stays";
}

} // namespace
