#include "activities/cards/dragcombo/DragComboData.h"
#include "activities/cards/treasure/CardLabel.h"
#include "learning/UnitInfo.h"
#include "tests/support/TestFiles.h"

#include "engine/json/JsonUtility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

std::string Read(const std::string& belowContent) {
    std::ifstream file(testing_support::TestFile("../examples/content/" + belowContent));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The sub_id_list of the curriculum's game of that type and id.
std::vector<std::string> ListedSets(const std::string& type, const std::string& id) {
    const auto units = engine::JsonUtility::FromJson<std::vector<UnitInfo>>(Read("documents/learningpath.json"));
    EXPECT_TRUE(units);
    if (!units) return {};
    for (const UnitInfo& unit : *units)
        for (const LessonInfo& lesson : unit.lessons)
            for (const ActivityInfo& activity : lesson.activities)
                for (const GameData& game : activity.game_data)
                    if (game.game_type == type && game.game_id == id) return game.sub_id_list;
    ADD_FAILURE() << "no lesson plays " << type << " " << id;
    return {};
}

bool Complete(const DragCombo::ComboNode::RectData& rect) {
    return !rect.startX.empty() && !rect.startY.empty() && !rect.endX.empty() && !rect.endY.empty();
}

// The stand-in's treasure hunt reads as its records, a lesson plays its listed set,
// and every card has its rectangle and a page that exists.
TEST(SampleContent, TheTreasureHuntOfTwoPagesIsPlayableFromItsLesson) {
    const auto data = engine::JsonUtility::FromJson<MainCardLabel>(Read("games/TREASURE/find-pets.json"));
    ASSERT_TRUE(data);
    const std::vector<std::string> listed = ListedSets("TREASURE", "find-pets");
    ASSERT_FALSE(listed.empty());
    const auto set = std::find_if(data->label_sets.begin(), data->label_sets.end(),
                                  [&](const CardLabel& s) { return s._id == listed.back(); });
    ASSERT_NE(set, data->label_sets.end());
    EXPECT_TRUE(set->is_muti_background_img);
    EXPECT_EQ(set->background_multi_uri.size(), 2u);
    ASSERT_EQ(set->rectEvent.size(), set->cards.size());
    for (const Card& card : set->cards) EXPECT_LT(card.bg_image_index, 2) << card._id;
}

// The stand-in's drag combo reads as its records, a lesson plays its listed set, and
// every real choice moves the container to a whole rectangle.
TEST(SampleContent, TheDragComboOfTwoGroupsIsPlayableFromItsLesson) {
    const auto sets = engine::JsonUtility::FromJson<std::vector<DragCombo::DragComboData>>(
        Read("games/DRAG_COMBO/make-breakfast.json"));
    ASSERT_TRUE(sets);
    const std::vector<std::string> listed = ListedSets("DRAG_COMBO", "make-breakfast");
    ASSERT_FALSE(listed.empty());
    const auto set = std::find_if(sets->begin(), sets->end(),
                                  [&](const DragCombo::DragComboData& s) { return s._id == listed.front(); });
    ASSERT_NE(set, sets->end());
    EXPECT_EQ(set->sets.size(), 2u);
    for (const DragCombo::ComboSet& group : set->sets) {
        ASSERT_FALSE(group.nodes.empty()) << group.name;
        for (const DragCombo::ComboNode& node : group.nodes)
            for (const DragCombo::ComboNode::Choice& choice : node.choices)
                if (!choice.is_fake_choice) {
                    EXPECT_TRUE(Complete(choice.container_change)) << choice.name;
                }
    }
}

} // namespace
