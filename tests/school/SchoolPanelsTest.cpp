/*
 * Drives the school's join popup and its ranking summary against a loopback server and checks what
 * the user would see. The fixture puts up the dialog and the school canvas, which the summary is
 * then reached through. The join tests feed error texts to the parser and send a refused code
 * through the whole request; the summary tests hand made-up rankings to Setup and read the lines,
 * texts and tabs it leaves. Setup shows one display at a time, so a second call replaces the lines
 * of the first.
 */
#include "school/PopupJoinAssignment.h"
#include "school/RankItem.h"
#include "school/SummaryForAssignmentPanel.h"
#include "school/WexaCanvas.h"
#include "tests/school/SchoolFixture.h"

#include "backend/scenes/LoadingPanel.h"
#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/DialogTemplate.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing_support::Reply;
using WEXA::PopupJoinAssignment;
using WEXA::RankItem;
using WEXA::SummaryForAssignmentPanel;

// Makes a new sprite on each call, so comparing pointers tells one picture from another even
// though they share size and pivot.
std::shared_ptr<engine::Sprite> Picture() {
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    return engine::Sprite::Create(texture, {0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 0.5f});
}

class SchoolPanelsTest : public school_testing::SchoolFixture {
protected:
    // The dialog and its template are made first, since the popup's messages go through them, and
    // the step lets the new objects start before a test uses them.
    SchoolPanelsTest() {
        engine::GameObject::Create("Dialog")->AddComponent<VorlexDialog>()->dialogObj =
            VorlexService::RegisterDialogTemplate();
        for (int i = 0; i < 3; ++i) icons.push_back(Picture());
        for (int i = 0; i < 5; ++i) backgrounds.push_back(Picture());
        WEXA::WexaCanvas::Create();
        Step();
    }

    static SummaryForAssignmentPanel& Summary() { return *WEXA::WexaCanvas::Instance()->summaryAssignment; }
    // The ranking's lines use pictures of the test's own: three icons and five backgrounds.
    void OwnRankPictures() {
        // The ranking's lines are made from rankPf, so this has to run before Setup. The template
        // starts from the app's own line and swaps just its two picture lists.
        Summary().rankPf = engine::ObjectTemplate::FindOrRegister("Test/RankLine", [this] {
            engine::GameObject* line =
                engine::Object::Instantiate(engine::ObjectTemplate::Find("Wexa/RankLine"), nullptr);
            auto* item = line->GetComponent<RankItem>();
            item->spritesRank = icons;
            item->spritesBg = backgrounds;
            return line;
        });
    }
    // Rows come in rank order with scores falling by one from 100: st-0 has 100 and st-6 has 94.
    // Scores are text, as the report holds them.
    static WEXA::ScoreData Ranking(int size) {
        WEXA::ScoreData report;
        report.averageScore = "61.5";
        for (int i = 0; i < size; ++i)
            report.rank.push_back(
                {"st-" + std::to_string(i), "Child " + std::to_string(i), "", "student", std::to_string(100 - i)});
        return report;
    }
    // Passes over empty entries and objects without a RankItem, and keeps the order of the rest,
    // so index 0 is the first rank.
    static std::vector<RankItem*> Lines() {
        std::vector<RankItem*> lines;
        for (const auto& object : Summary().active)
            if (object)
                if (auto* line = object->GetComponent<RankItem>()) lines.push_back(line);
        return lines;
    }
    // A dialog object can exist while hidden, so it counts as up when it also blocks clicks.
    static bool DialogUp() {
        auto* view = VorlexDialog::Dialog();
        return view && view->GetComponent<engine::CanvasGroup>()->blocksRaycasts();
    }

    std::vector<std::shared_ptr<engine::Sprite>> icons;
    std::vector<std::shared_ptr<engine::Sprite>> backgrounds;
};

// The failed join's text is cut from its first "{" to its first "}": only a flat object's
// "error" is read.
TEST_F(SchoolPanelsTest, TheJoinErrorIsReadFromAFlatObject) {
    struct Case {
        std::string text;
        std::optional<std::string> error;
    };
    // In the second text the cut stops after "closed", so the later object is not seen. In the
    // third it leaves {"error":{"message":"deep"} with one brace open, which does not parse. In
    // the fourth it ends before "error" is reached. A number as the error and a text without
    // braces give nothing either.
    for (const Case& c : std::vector<Case>{
             {"HTTP/1.1 404 Not Found\n{\"error\":\"no assignment has this code\"}", "no assignment has this code"},
             {"{\"error\":\"closed\"} {\"error\":\"later\"}", "closed"},
             {"{\"error\":{\"message\":\"deep\"}}", std::nullopt},
             {"{\"detail\":{\"code\":1},\"error\":\"after the nested one\"}", std::nullopt},
             {"{\"error\":7}", std::nullopt},
             {"Couldn't connect to server\n", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PopupJoinAssignment::ErrorOf(c.text), c.error);
    }
}

// An empty code asks nothing; a refusal shows the server's words and keeps the popup open, and the
// loading overlay is down after the answer.
TEST_F(SchoolPanelsTest, ARefusedJoinKeepsThePopupOpen) {
    server.On("GET", "/wexa/assignment/join/NOPE", Reply(404, R"({"error":"no assignment has this code"})"));
    const bool reviewBuild = false;
    backend_testing::AnswerServerUp(server, reviewBuild);
    engine::Canvas* canvas = QuorUI::MakeCanvas("Canvas", {1280.0f, 720.0f}, 0);
    auto* popup = QuorUI::MakeImage("Popup", canvas->transform(), QuorUI::Fill())
                      ->gameObject()
                      ->AddComponent<PopupJoinAssignment>();
    Step();
    popup->Show();
    auto empty = popup->JoinAssignmentWithCode("");
    ASSERT_TRUE(Await([] { return DialogUp(); }));
    EXPECT_EQ(VorlexDialog::Dialog()->contentText->text(), PopupJoinAssignment::kEmptyCode);
    // Closes the first message; otherwise the wait for the second dialog could be met by this one
    // still being up.
    VorlexDialog::Dialog()->positiveBtn->onClick().Invoke();

    auto refused = popup->JoinAssignmentWithCode("NOPE");
    ASSERT_TRUE(Await([&] { return refused.IsCompleted(); }));
    // The count is taken after both joins, so a single request belongs to the refused code.
    EXPECT_EQ(backend_testing::RequestsOn(server, "/wexa/assignment/join/NOPE").size(), 1u)
        << "an empty code asks nothing";
    ASSERT_TRUE(Await([] { return DialogUp(); }));
    EXPECT_EQ(VorlexDialog::Dialog()->contentText->text(), "no assignment has this code");
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    const LoadingPanel* overlay = LoadingPanel::Instance();
    // An overlay that was never made counts as down too, hence the checks before its target is
    // read.
    EXPECT_FALSE(overlay && overlay->target && overlay->target->activeSelf());
    EXPECT_TRUE(reported.empty()) << "the popup's dialog, not the client's failure dialog";
}

// A ranking of 12 with three icons and five backgrounds: icons for ranks 1 to 3, numbers after
// them, ranks 5 to 12 on the last background; the own line below a list that leaves it room.
TEST_F(SchoolPanelsTest, ARankingOfTwelve) {
    OwnRankPictures();
    Summary().gameObject()->SetActive(true);
    // st-6 is at index 6 of the ranking, so the own line has to show rank 7.
    Summary().Setup({}, "st-6", Ranking(12), true);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const RankItem& line = *lines[i];
        EXPECT_EQ(line.rankIcon->gameObject()->activeSelf(), i < 3);
        EXPECT_EQ(line.rankNumber->gameObject()->activeSelf(), i >= 3);
        if (i < 3) EXPECT_EQ(line.rankIcon->sprite(), icons[i]);
        else EXPECT_EQ(line.rankNumber->text(), std::to_string(i + 1));
        // Index 3 still has a background of its own; from index 4 on, min keeps the index at 4, so
        // the last picture repeats and the list is not overrun.
        EXPECT_EQ(line.bgImage->sprite(), backgrounds[std::min(i, 4)]);
        EXPECT_EQ(line.nameText->text(), "Child " + std::to_string(i));
    }
    EXPECT_TRUE(Summary().meRankObj->activeSelf());
    EXPECT_EQ(Summary().rankMe->rankNumber->text(), "7");
    // The list's lower edge is raised by the height kept for the own line, so the two do not
    // overlap.
    EXPECT_FLOAT_EQ(Summary().scrollRankObj->offsetMin().y, SummaryForAssignmentPanel::kOwnLineRoom);
    EXPECT_TRUE(Summary().rankBtn->gameObject()->activeSelf());

    // Someone outside the ranking: no own line, the list down to the bottom; a line without a
    // name or score shows the placeholders.
    WEXA::ScoreData report = Ranking(2);
    report.rank[1].name.clear();
    report.rank[1].score.clear();
    Summary().Setup({}, "st-99", report, true);
    EXPECT_EQ(Lines().size(), 2u) << "the previous display is gone";
    EXPECT_FALSE(Summary().meRankObj->activeSelf());
    EXPECT_FLOAT_EQ(Summary().scrollRankObj->offsetMin().y, 0.0f);
    EXPECT_EQ(Lines()[1]->nameText->text(), RankItem::kNoName);
    EXPECT_EQ(Lines()[1]->scoreText->text(), RankItem::kNoScore);
}

// A student never sees the rank tab; an average that is not a number shows 0 %, the best score the
// student's first line.
TEST_F(SchoolPanelsTest, AStudentsSummaryWithoutAverage) {
    WEXA::ScoreData report = Ranking(3);
    report.averageScore = "NaN";
    // st-1 now has two rows, 99 and 5. The best score below stays 99, so the added row changes
    // nothing.
    report.rank.push_back({"st-1", "Again", "", "student", "5"});
    Summary().gameObject()->SetActive(true);
    WEXA::StudentAssignment attempt;
    attempt.score = 40;
    Summary().Setup(attempt, "st-1", report, false);
    EXPECT_FALSE(Summary().rankBtn->gameObject()->activeSelf());
    EXPECT_TRUE(Lines().empty());
    // The numbers run up over the panel's duration. The cast cuts off a part step, and the 5 extra
    // steps make sure the end value is reached.
    Step(static_cast<int>(Summary().duration / kDefaultDt) + 5);
    EXPECT_EQ(Summary().averageText->text(), "0%");
    EXPECT_EQ(Summary().scoreText->text(), "99%");
    EXPECT_EQ(Summary().piScoreText->text(), "40%");
    // The first row of st-1 no longer reads as a number. The result is 0 and not the 5 from the
    // later row, so the first row alone decides.
    report.rank[1].score = "--";
    EXPECT_EQ(WEXA::SummaryPanel::CalculateBestScore("st-1", report), 0.0f) << "a score that is not a number";
}

} // namespace
