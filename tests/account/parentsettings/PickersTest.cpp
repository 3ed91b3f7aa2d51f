/*
 * Covers two pickers made of a row of toggle items: one for images, with its scroll position and
 * silent preselection, and one for languages, which disables those it cannot offer. PickersTest
 * holds the helpers for both, and LanguagePopupTest adds the server's version record and the text
 * tables. In both, a default is marked first without counting as a choice, and turning on an
 * item's toggle afterwards plays the user's pick.
 */
#include "account/parentsettings/SelectImageItemPopup.h"
#include "account/parentsettings/SelectLanguagePopup.h"
#include "account/parentsettings/ToggleImageItem.h"
#include "backend/localization/LocalizationService.h"
#include "tests/account/panels/PanelsFixture.h"

#include "engine/files/Files.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using testing_support::Reply;

class PickersTest : public panels_testing::PanelsFixture {
protected:
    PickersTest() : PanelsFixture("English,English\r\nThai,Thai\r\nChineseSimplified,Chinese\r\n") {}

    static SelectImageItemPopup::Sprites Pictures(size_t count) { return SelectImageItemPopup::Sprites(count); }
    // Gives the toggle states in row order, so one comparison shows both which item is on and that
    // the others are off.
    static std::vector<bool> On(const SelectImageItemPopup& popup) {
        std::vector<bool> on;
        for (const auto& item : popup.list) on.push_back(item->targer->isOn());
        return on;
    }
};

TEST_F(PickersTest, TheDefaultItemSitsAtTheViewportsRightEdgeLessTheRightMargin) {
    struct Case {
        int32_t items, index, left, right;
        float spacing;
    };
    // Covers the last, first and a middle item, with uneven and zero margins and a fractional
    // spacing, so that swapping left with right or miscounting the gaps changes a result.
    for (const Case c : {Case{9, 8, 10, 30, 15}, Case{9, 0, 20, 20, 20}, Case{5, 4, 0, 0, 0}, Case{3, 1, 7, 0, 12.5f}}) {
        SCOPED_TRACE(testing::Message() << "item " << c.index << " of " << c.items);
        SelectImageItemPopup* popup = SelectImageItemPopup::Build(canvas);
        auto* row = popup->content->GetComponent<engine::HorizontalLayoutGroup>();
        row->padding(engine::RectOffset(c.left, c.right, 0, 0));
        row->spacing(c.spacing);
        popup->Create(Pictures(static_cast<size_t>(c.items)), {});
        popup->SetDefaultIndex(c.index);
        const float viewport = popup->viewport->rect().width;
        const float w = popup->list.at(0)->GetComponent<engine::RectTransform>()->rect().width;
        const float i = static_cast<float>(c.index);
        // An item at index i has i + 1 widths and i gaps up to its right edge. For index 8 with
        // margins 10 and 30 and spacing 15 the row moves to viewport - (9w + 40 + 120).
        EXPECT_FLOAT_EQ(popup->content->anchoredPosition().x,
                        viewport - (w * (i + 1) + static_cast<float>(c.left + c.right) + c.spacing * i));
        // Where the layout puts the item, before the scroll area moves the row.
        popup->gameObject()->SetActive(true);
        // Layout normally waits for a later pass; forcing it gives the items their real positions
        // now.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(popup->content.get());
        auto* chosen = popup->list.at(static_cast<size_t>(c.index))->GetComponent<engine::RectTransform>();
        // The anchored position is that of the pivot, so the part of the width right of the pivot
        // is added. For index 8 the edge lies at 10 + 9w + 120 within the row; adding viewport -
        // 9w - 160 leaves viewport - 30, the right margin.
        const float rightEdge = popup->content->anchoredPosition().x + chosen->anchoredPosition().x +
                                (1.0f - chosen->pivot().x) * w;
        EXPECT_FLOAT_EQ(rightEdge, viewport - static_cast<float>(c.right));
        engine::Object::Destroy(popup->gameObject());
    }
}

TEST_F(PickersTest, PreselectingIsSilentAndAPickReportsItsPositionAndCloses) {
    SelectImageItemPopup* popup = SelectImageItemPopup::Build(canvas);
    // Positions start at 0, so -1 means that nothing has been reported.
    int32_t picked = -1;
    popup->OnSelection.Add([&](int32_t index) { picked = index; });
    popup->Create(Pictures(4), {"Old", "Old", "Old", "Old"});
    Step();
    // A second Create replaces the four old items, in the list and under the content object alike.
    // Two captions for three pictures leave the last caption empty.
    popup->Create(Pictures(3), {"Boy", "Girl"});
    popup->Show();
    Slide();
    ASSERT_EQ(popup->list.size(), 3u);
    EXPECT_EQ(popup->content->childCount(), 3);
    EXPECT_EQ(popup->list.at(1)->text->text(), "Girl");
    EXPECT_EQ(popup->list.at(2)->text->text(), "") << "no caption beyond the captions given";

    const engine::Vector2 before = popup->content->anchoredPosition();
    // -1 stands for no default: no item is turned on and the row stays where it is. An index equal
    // to the item count, here 3, is refused with an exception.
    popup->SetDefaultIndex(-1);
    EXPECT_EQ(On(*popup), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(popup->content->anchoredPosition(), before);
    EXPECT_THROW(popup->SetDefaultIndex(3), std::out_of_range);

    popup->SetDefaultIndex(1);
    // A pick closes the popup after a short while, so some frames must pass before its staying
    // open proves that preselecting is not taken for a pick.
    Step(10);
    EXPECT_EQ(On(*popup), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(picked, -1);
    EXPECT_TRUE(popup->gameObject()->activeSelf());

    // Turning the toggle on directly acts as a tap. The position is reported at once, while the
    // closing takes further frames.
    popup->list.at(2)->targer->isOn(true);
    EXPECT_EQ(picked, 2);
    Step(10);
    // Checked while the popup is still sliding out: the picked item is highlighted before it
    // disappears.
    EXPECT_TRUE(popup->list.at(2)->pointer->activeSelf());
    EXPECT_EQ(popup->list.at(2)->background->color(), popup->list.at(2)->actColor);
    EXPECT_EQ(Sounds().back(), "SFX_SlideOut");
    Slide();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(On(*popup), (std::vector<bool>{false, false, true}));
    // The preselected item must lose its highlight along with its toggle, or two items would look
    // chosen.
    EXPECT_FALSE(popup->list.at(1)->pointer->activeSelf());
    EXPECT_EQ(popup->list.at(1)->background->color(), engine::Color::white());
}

// Languages sorted by name; a language is offered only with a table of its
// texts and a file in the server's version record.
class LanguagePopupTest : public PickersTest {
protected:
    LanguagePopupTest() {
        server.On("GET", "/api/server_status", Reply(200, R"({"status":true})"));
        server.On("GET", "/api/server", Reply(200, R"({"localized_files":[{"name":"English"},{"name":"Thai"},)"
                                                   R"({"name":"ChineseSimplified"}]})"));
        // Together with the version record this gives each kind of case: Thai has a table and a
        // server file, Vietnamese just the table, and ChineseSimplified just the file.
        for (const char* table : {"Thai", "Vietnamese"})
            engine::Files::WriteText(dataPath() / "Localization" / (std::string(table) + ".csv"), "key,text\r\n");
        AnswerTheRest();
        Localization::LocalizationService::Instance();
    }
    SelectLanguagePopup* Popup() {
        // Deliberately unsorted. By name the order becomes ChineseSimplified 0, English 1, Thai 2,
        // Vietnamese 3, and the tests use these positions.
        return SelectLanguagePopup::Build(canvas, {{"Thai", nullptr}, {"Vietnamese", nullptr}, {"English", nullptr}, {"ChineseSimplified", nullptr}});
    }
    static std::vector<float> Greys(const SelectLanguagePopup& popup) {
        std::vector<float> greys;
        // The red channel is enough to tell the two tints apart: 0.5 for a disabled language and
        // 1.0 for one on offer.
        for (const auto& item : popup.list) greys.push_back(item->img->color().r);
        return greys;
    }
};

TEST_F(LanguagePopupTest, OffersOnlyLanguagesWithATableAndAServerFileAndPreselectsTheStoredOne) {
    SelectLanguagePopup* popup = Popup();
    popup->Show();
    Slide();
    ASSERT_EQ(popup->list.size(), 4u);
    EXPECT_EQ(popup->GetData(0).name, "ChineseSimplified");
    EXPECT_EQ(popup->GetData(3).name, "Vietnamese");
    EXPECT_EQ(popup->list.at(0)->text->text(), "Chinese");
    // English was passed in third place, so index 1 shows that the stored language is looked up
    // after sorting.
    EXPECT_EQ(popup->index, 1);
    EXPECT_EQ(On(*popup), (std::vector<bool>{false, true, false, false}));
    EXPECT_TRUE(popup->list.at(1)->pointer->activeSelf()) << "preselected before the popup shows";
    // The tint depends on the version record, which arrives later than the items. The checks on
    // the toggles come after this wait for the same reason.
    ASSERT_TRUE(Await([&] { return Greys(*popup) == std::vector<float>{0.5f, 1.0f, 1.0f, 0.5f}; }));
    EXPECT_FALSE(popup->list.at(0)->targer->interactable()) << "no table of its texts";
    EXPECT_TRUE(popup->list.at(2)->targer->interactable());
    EXPECT_FALSE(popup->list.at(3)->targer->interactable()) << "no file in the version record";

    popup->list.at(2)->targer->isOn(true);
    EXPECT_EQ(popup->index, 2);
    Slide();
    // Showing the popup again keeps the pick at index 2 and does not go back to the stored
    // English.
    popup->Show();
    Slide();
    EXPECT_EQ(popup->list.size(), 4u) << "the items are built once";
    EXPECT_EQ(On(*popup), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(LocalDataPlayer::Localization(), "English") << "the owner applies a choice";
}

TEST_F(LanguagePopupTest, AStoredLanguageNotAmongTheNamesPreselectsNothing) {
    // Arabic is not among the four names passed in, so the search finds nothing and the popup
    // opens with index -1 and no item on.
    LocalDataPlayer::Localization("Arabic");
    SelectLanguagePopup* popup = Popup();
    popup->Show();
    Slide();
    EXPECT_EQ(popup->index, -1);
    EXPECT_EQ(On(*popup), (std::vector<bool>{false, false, false, false}));
}

} // namespace
