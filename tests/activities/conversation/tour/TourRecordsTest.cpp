/*
 * Checks the data side of the tour without playing a scene: how a script's JSON becomes records,
 * how a text slot's positional options are read, and how a running quest position maps to a
 * section and a quest within it. The record tests work on values alone. The quest list tests fill
 * the shared QuestDataMapper instance through one helper and then query it, so each test has to
 * set its own list before asking anything.
 */
#include "activities/conversation/tour/TourScriptData.h"
#include "seams/activities/QuestDataMapper.h"
#include "tests/support/EngineFixture.h"

#include "engine/json/JsonUtility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TourRecordsTest, ScriptReadsWithNullInputsAbsentAndEmptyEndLinesAndEnumerationsAsIntegers) {
    const auto script = engine::JsonUtility::FromJson<ScriptData>(R"({
        "nTalking":[1,5],"delay":[1000,0],"sounds":["",""],
        "output":[{"txtData":{"txts":[["Hi ","@P","!"]],"txtObjects":[{"libraries":[{"_id":"pets",
                   "words":[{"word":"cat","plural":"cats","article":"a","img":"http://h/cat.png","pronoun":2,
                             "number":3}]}],"options":[2,1,1]}],"img_overlap":[[1]]},
                   "nTalker":5,"action":"rand","freeMem":true},
                  {"txtData":{"txts":[["Bye"]]}}],
        "input":[{"expectAnswers":["my name is #P"],"againCommments":["again"],"speakAmount":1,"isSpeak":true,
                  "endMessage":""},null]})");
    ASSERT_TRUE(script) << script.error();
    EXPECT_EQ(script->nTalking[1], NpcType::Lorra);
    ASSERT_EQ(script->input.size(), 2u);
    ASSERT_TRUE(script->input[0]);
    EXPECT_EQ(script->input[0]->againCommments[0], "again");
    // An empty endMessage stays distinct from a missing one: here the optional holds "", while the
    // record without the key further down holds nothing.
    EXPECT_EQ(script->input[0]->endMessage, std::optional<std::string>(""));
    // A null input keeps its place as an empty entry, so input[1] still lines up with output[1].
    EXPECT_FALSE(script->input[1]);
    const OutputData& line = script->output[0];
    EXPECT_EQ(line.nTalker, NpcType::Lorra);
    EXPECT_TRUE(line.txtData.img_overlap);
    EXPECT_FALSE(script->output[1].txtData.img_overlap);
    const TextObject& slot = line.txtData.txtObjects[0];
    EXPECT_EQ(slot.libraries[0].words[0].pronoun, EPronounType::She);
    EXPECT_TRUE(slot.IsPlural());
    EXPECT_TRUE(slot.WantsArticle());

    const auto noEnd = engine::JsonUtility::FromJson<InputData>(R"({"expectAnswers":["a"]})");
    ASSERT_TRUE(noEnd);
    EXPECT_FALSE(noEnd->endMessage);
}

// Options left out fall back to differing defaults: with {1} the pictures show the picked word and
// the slot is shown, but there is no article and no mirroring. The longer list flips all four.
TEST(TourRecordsTest, PositionalOptionsAndTheirDefaults) {
    TextObject one;
    one.options = {1};
    EXPECT_EQ(one.PictureCount(), 1);
    EXPECT_FALSE(one.IsPlural());
    EXPECT_TRUE(one.PicturesShowPicked());
    EXPECT_FALSE(one.WantsArticle());
    EXPECT_TRUE(one.IsShown());
    EXPECT_FALSE(one.IsMirrored());
    TextObject all;
    all.options = {1, 0, 1, 0, 1};
    EXPECT_FALSE(all.PicturesShowPicked());
    EXPECT_TRUE(all.WantsArticle());
    EXPECT_FALSE(all.IsShown());
    EXPECT_TRUE(all.IsMirrored());
}

class QuestListTest : public testing_support::EngineFixture {
protected:
    QuestDataMapper& Mapper(const std::vector<int>& counts) {
        QuestDataMapper& mapper = *QuestDataMapper::Instance();
        // The instance is shared, so quests left from earlier use would shift the positions.
        // Mission ids join section and quest number: counts {3, 2} give m00, m01, m02, m10 and
        // m11.
        mapper._questList.clear();
        for (int section = 0; section < static_cast<int>(counts.size()); ++section) {
            QuestIconMapper icon;
            icon.title = "S" + std::to_string(section);
            for (int quest = 0; quest < counts[static_cast<std::size_t>(section)]; ++quest)
                icon.quests.push_back({0, "m" + std::to_string(section) + std::to_string(quest), "", "", "", 0});
            mapper._questList.push_back(icon);
        }
        return mapper;
    }
};

TEST_F(QuestListTest, PositionsTurnIntoSectionsAndQuests) {
    QuestDataMapper& mapper = Mapper({3, 2});
    EXPECT_EQ(mapper.GetTotalQuest(), 5);
    struct Case {
        int position, section, index;
    };
    // Position 4 skips the three quests of section 0 and leaves index 1 in section 1. Positions 5
    // and 9 are both past the end and give the same pair, whose section 2 does not exist.
    for (const Case& c : std::vector<Case>{{0, 0, 0}, {2, 0, 2}, {3, 1, 0}, {4, 1, 1}, {5, 2, 2}, {9, 2, 2}}) {
        // No case expects -1, so a call that failed to write the index would be caught.
        int index = -1;
        EXPECT_EQ(mapper.GetCurrentQuestSectionIndex(index, c.position), c.section) << c.position;
        EXPECT_EQ(index, c.index) << c.position;
    }
    EXPECT_EQ(mapper.GetCurrentQuestInfo(4)->mission_id, "m11");
    // A position past the end falls back to the first quest instead of giving null.
    EXPECT_EQ(mapper.GetCurrentQuestInfo(5)->mission_id, "m00");
    EXPECT_EQ(mapper.GetProgressIndex(1, 1), 4);
    // Section 7 adds up both existing sections and then the index: 3 + 2 + 1 = 6.
    EXPECT_EQ(mapper.GetProgressIndex(7, 1), 6) << "only sections that exist count";
    EXPECT_TRUE(mapper.IsQuestAvalible(4));
    EXPECT_FALSE(mapper.IsQuestAvalible(5));
    EXPECT_FALSE(mapper.IsFinishQuest(4));
    EXPECT_TRUE(mapper.IsFinishQuest(5));
}

TEST_F(QuestListTest, WithoutAListThereIsNoQuest) {
    QuestDataMapper& mapper = Mapper({});
    EXPECT_EQ(mapper.GetTotalQuest(), 0);
    // With no first quest to fall back to the result is null, so callers have to check it.
    EXPECT_EQ(mapper.GetCurrentQuestInfo(0), nullptr);
    EXPECT_FALSE(mapper.IsQuestAvalible(0));
}

} // namespace
