#include "tests/activities/frame/FrameFixture.h"

#include "activities/frame/PictureAnswerScene.h"
#include "activities/frame/SceneCardActivity.h"
#include "learning/HomeDataCenter.h"

#include "foundation/ui/UiBuild.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/json/JsonValue.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

namespace {

using cards_testing::FrameFixture;

// A wrapper of the kind that gives its game no activity when it was opened from a home cell.
class CellWrapper : public SceneCardActivity {
protected:
    bool NoActivityInHomeMode() const override { return true; }
};
// A wrapper of the kind that always passes the activity on.
class PassingWrapper : public SceneCardActivity {};

// The game of the template "Games/Probe": it keeps the activity it was given.
class ProbeGame : public ActivityBehaviour {
public:
    static inline std::vector<std::string> received;
    void Init(ActivityInfo activityInfo) override { received.push_back(activityInfo._id.value_or("")); }
};

// A home cell of one game of the given type is the active cell, in home mode.
class HomeModeTest : public FrameFixture {
protected:
    HomeModeTest() {
        ProbeGame::received.clear();
        engine::ObjectTemplate::Register("Games/Probe", [] {
            engine::GameObject* game = engine::GameObject::Create("Probe");
            game->AddComponent<ProbeGame>();
            return game;
        });
        GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
            "PROBE", SceneConfig{"PROBE", {"MovieGame"}, "Games/Probe"});
        canvas = QuorUI::MakeCanvas("Canvas", {1280.0f, 720.0f}, 0)->gameObject();
        PictureAnswerScene::Build(canvas->transform());
    }

    void ActiveCell(const std::string& gameType) {
        HomeCellData cell;
        cell._id = "cell-1";
        cell.type = HCellType::LpGame;
        cell.data = engine::JsonValue::parse(R"({"game_data":{"game_type":")" + gameType +
                                             R"(","game_id":"g1","sub_id_list":["s1"]}})");
        // A game opened from a home cell: the home data are active.
        HomeDataCenter::Instance()->IsActive(true);
        HomeDataCenter::Instance()->Cells() = {cell};
        HomeDataCenter::Instance()->ActiveCellIndex(0);
    }

    template <typename Wrapper>
    Wrapper* MakeWrapper() {
        auto* wrapper = engine::GameObject::Create("Wrapper")->AddComponent<Wrapper>();
        wrapper->baseCanvas = canvas;
        return wrapper;
    }

    static ActivityInfo Activity() {
        ActivityInfo activity;
        activity._id = "a0";
        return activity;
    }

    engine::GameObject* canvas = nullptr;
};

// Opened from a home cell, the wrappers of the cell games give their game no activity
// and the others pass it on; either way the cell's game is the one created.
TEST_F(HomeModeTest, CellWrappersGiveTheirGameNoActivity) {
    ActiveCell("PROBE");
    MakeWrapper<CellWrapper>()->Init(Activity());
    MakeWrapper<PassingWrapper>()->Init(Activity());
    EXPECT_EQ(ProbeGame::received, (std::vector<std::string>{"", "a0"}));
}

// The frame's game under such a wrapper finds its game through the home cell.
TEST_F(HomeModeTest, TheGameFindsItsGameThroughTheCell) {
    ActiveCell("FRAME_TEST");
    games["g1"] = "[" + Set("s1", Word("red", true), Rect(10)) + "]";
    MakeWrapper<CellWrapper>()->Init(Activity());
    ASSERT_TRUE(Await([] { return RectMapperHandler::IsLive() && Handler().isQuestionEnd; }));
    EXPECT_EQ(GameRequests(), 1u);
    EXPECT_EQ(Handler().buttonList.size(), 1u);
}

} // namespace
