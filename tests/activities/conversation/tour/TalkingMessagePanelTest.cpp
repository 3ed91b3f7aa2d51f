/*
 * Plays whole conversations through TalkingMessagePanel, QuestManager and NpcManager, with speech
 * replaced on both sides. Spoken lines go to a list and end at once, and the child's answers are
 * sent straight to OnSpeechToTextFinish. A typical test describes one input step, lets Ask run the
 * quest until the static ConverState is Listening, and uses Answer to send a text and get the
 * reply. It then checks the spoken lines, the history, SpeakCount and the state. An answer counts
 * only while the panel is listening, so waiting for that state comes before each one.
 */
#include "activities/conversation/tour/NpcAnimationController.h"
#include "activities/conversation/tour/NpcManager.h"
#include "activities/conversation/tour/QuestManager.h"
#include "activities/conversation/tour/TalkingMessagePanel.h"
#include "backend/storage/PlayerDataManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SceneBuilders.h"

#include "engine/core/Transform.h"
#include "engine/math/Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using State = TalkingMessagePanel::EConversationState;
using ::testing::ElementsAre;

// One quest of a line asking about a cat, then a closing line.
ScriptData CatQuest(InputData input, int asks = 1) {
    // With one word in the pool, the asked word is known to be cat whatever the random state.
    LibraryData pets{"pets", {{"cat", "cats", "a", "http://h/cat.png", EPronounType::It, 1}}};
    OutputData ask;
    ask.txtData.txts = {{"What is it?"}};
    // The single option 1 gives the singular without an article, so (@) becomes "cat" and not "a
    // cat".
    ask.txtData.txtObjects = {{{pets}, false, {1}}};
    OutputData bye;
    bye.txtData.txts = {{"Bye!"}};
    ScriptData script;
    script.nTalking = {NpcType::Pira};
    script.output.assign(static_cast<std::size_t>(asks), ask);
    script.output.push_back(bye);
    // Inputs and delays are kept as long as the outputs. With asks = 1 there are two outputs, the
    // inputs are the given one and none, and the delays are 0 and 0.
    script.input.assign(static_cast<std::size_t>(asks), input);
    script.input.push_back(std::nullopt);
    script.delay.assign(script.output.size(), 0);
    return script;
}

class TalkingMessagePanelTest : public testing_support::EngineFixture {
protected:
    TalkingMessagePanelTest() {
        PlayerDataManager::Instance()->unitInfoType = ActivityUnitInfoType::LEARNING_PATH;
        NpcManager* npcs = testing_support::MakeObject("Npcs")->AddComponent<NpcManager>();
        engine::GameObject* pira = testing_support::MakeObject("Pira");
        pira->transform()->SetParent(npcs->transform(), false);
        // The type matches the one in the script's nTalking, so the quest's speaker exists among
        // the manager's children.
        pira->AddComponent<NpcAnimationController>()->Type(NpcType::Pira);
        quests = testing_support::MakeObject("Quests")->AddComponent<QuestManager>();
        quests->npcs = npcs;
        // The scene hands the panel its quest manager and characters before it wakes.
        engine::GameObject* holder = testing_support::MakeObject("Panel");
        // A component added to an inactive object does not wake until the object is activated,
        // which leaves time to set the two fields.
        holder->SetActive(false);
        panel = holder->AddComponent<TalkingMessagePanel>();
        panel->_quests = quests;
        panel->_npcs = npcs;
        holder->SetActive(true);
        // The line is stored before done is called, so whatever done sets off already finds it in
        // the list. As speak is static and the lambda holds this, each new fixture points it at
        // its own list.
        TalkingMessagePanel::speak = [this](const std::string& text, const std::string&, std::function<void()> done) {
            spoken.push_back(text);
            done();
        };
        Step();
    }

    // Plays the quest up to the open microphone of its first line.
    void Ask(InputData input) {
        quests->ActiveScript(CatQuest(std::move(input)));
        ASSERT_TRUE(quests->StartQuest());
        ASSERT_TRUE(RunUntil([] { return TalkingMessagePanel::ConverState == State::Listening; }, 100));
        // The question itself is dropped, so the first entry from here on is the panel's reaction
        // to an answer.
        spoken.clear();
    }

    // The child's answer and what the character said back.
    std::string Answer(const std::string& text) {
        EXPECT_TRUE(RunUntil([] { return TalkingMessagePanel::ConverState == State::Listening; }, 100));
        // The count taken before sending tells a new reply from older lines. If nothing is said
        // within the limit, the result is an empty string.
        const std::size_t before = spoken.size();
        panel->OnSpeechToTextFinish({text});
        RunUntil([&] { return spoken.size() > before; }, 60);
        return spoken.size() > before ? spoken.back() : std::string();
    }

    // The history keeps colour tags that are cut from the spoken text, so tests compare the two
    // separately.
    std::string LastShown() const { return panel->History().empty() ? "" : panel->History().back().message; }

    QuestManager* quests = nullptr;
    TalkingMessagePanel* panel = nullptr;
    std::vector<std::string> spoken;
};

// Sets isSpeak so that the step opens the microphone. The other fields keep their defaults, and
// some tests rely on these for the number of tries and the stock replies.
InputData Expect(std::vector<std::string> answers) {
    InputData input;
    input.expectAnswers = std::move(answers);
    input.isSpeak = true;
    return input;
}

TEST_F(TalkingMessagePanelTest, AWrongWordIsRepliedInRedAndTheLineIsAskedAgain) {
    // The second answer differs from the first only in a capital and a tag, so both come down to
    // one reference text.
    InputData input = Expect({"it is a (@)", "It is a <b>(@)</b>"});
    input.wrongWord = "No, it is not a (!@).";
    // Three tries, so that the two wrong answers in this test do not end the step.
    input.speakAmount = 3;
    Ask(input);
    EXPECT_THAT(quests->AskingWord(), ElementsAre("", "cat", "0"));
    EXPECT_THAT(panel->ReferenceTexts(), ElementsAre("it is a cat")) << "the picked word, tag-free, once";
    // Matching alone uses up no try: SpeakCount is 1, not 2, after the Answer that follows. An
    // answer of -1 means that nothing matched.
    const TalkingMessagePanel::Match match = panel->MatchAnswer({"it is a dog"});
    EXPECT_EQ(match.answer, -1);
    EXPECT_EQ(match.wrongWord, "dog");
    EXPECT_EQ(Answer("it is a dog"), "No, it is not a dog.") << "the tags are not spoken";
    EXPECT_EQ(LastShown(), "No, it is not a <color=#ff0000>dog</color>.");
    EXPECT_EQ(panel->SpeakCount(), 1);
    EXPECT_EQ(TalkingMessagePanel::ConverState, State::QuestionAgain);
    // Two lines are the reply and then the repeated question.
    ASSERT_TRUE(RunUntil([&] { return spoken.size() == 2; }, 100));
    EXPECT_EQ(spoken[1], "What is it?");
    EXPECT_EQ(TalkingMessagePanel::ConverState, State::Listening);

    // The angle brackets are taken out of the child's words but the letter between them stays,
    // hence "bhen".
    Answer("it is a <b>hen");
    EXPECT_EQ(LastShown(), "No, it is not a <color=#ff0000>bhen</color>.") << "the child's text adds no markup";
}

TEST_F(TalkingMessagePanelTest, AnswersAreContainedOrComparedWordByWord) {
    Ask(Expect({"it is a cat"}));
    struct Case {
        const char* said;
        int answer;
        float score;
    };
    // An expected sentence found inside a longer one scores 1. For "It is a hat" three words count
    // 1 each and hat against cat counts 2/3, as two of three letters agree, so 3.667 / 4 is about
    // 0.917 and still matches. "a cat" covers too little of the sentence.
    for (const Case& c : std::vector<Case>{{"yes it is a cat", 0, 1.0f},
                                           {"It is a hat", 0, (3.0f + 2.0f / 3.0f) / 4.0f},
                                           {"a cat", -1, 0.0f},
                                           {"", -1, 0.0f}}) {
        const TalkingMessagePanel::Match match = panel->MatchAnswer({c.said});
        EXPECT_EQ(match.answer, c.answer) << c.said;
        EXPECT_NEAR(match.score, c.score, 1e-3f) << c.said;
    }
    EXPECT_EQ(panel->MatchAnswer({"hello", "it is a cat"}).text, "it is a cat") << "the first text that matches";
}

TEST_F(TalkingMessagePanelTest, ANameAnswerSavesTheNameThatFollows) {
    InputData input = Expect({"my name is #P"});
    input.expectComments = {"Hi @P!"};
    Ask(input);
    EXPECT_THAT(panel->ReferenceTexts(), ElementsAre("my name is")) << "the recogniser hears up to the name";
    // The name is what follows the fixed words, without the full stop and with a capital. It is
    // stored before the comment is built, so @P already reads Tom.
    EXPECT_EQ(Answer("My name is tom."), "Hi Tom!");
    EXPECT_EQ(PlayerDataManager::Instance()->Name(), "Tom");
    EXPECT_EQ(TalkingMessagePanel::ConverState, State::Finish);
    // A recording that ends while the reply is up is no answer to anything.
    panel->OnSpeechToTextFinish({"Empty_Array"});
    EXPECT_EQ(panel->SpeakCount(), 0);
    EXPECT_EQ(TalkingMessagePanel::ConverState, State::Finish);
    // Called directly, since the panel no longer listens in this state.
    panel->MatchAnswer({"my name is "});
    EXPECT_EQ(PlayerDataManager::Instance()->Name(), "Tom") << "nothing said after it keeps the name";
}

TEST_F(TalkingMessagePanelTest, TwoWrongAnswersEndTheStepAndTheQuestIsNotPassed) {
    Ask(Expect({"it is a cat"}));
    const std::string first = Answer("hello");
    // The retry line is picked at random from two, so either is accepted.
    EXPECT_TRUE(first == "One more time!" || first == "Let's try that again!") << first;
    EXPECT_EQ(panel->SpeakCount(), 1);
    ASSERT_TRUE(RunUntil([&] { return TalkingMessagePanel::ConverState == State::Listening; }, 100));
    // The second failure reaches the default number of tries, so the closing message comes instead
    // of another retry.
    EXPECT_EQ(Answer("hello"), "I'm glad we're friends!");
    EXPECT_FALSE(quests->IsPassAll());
    ASSERT_TRUE(RunUntil([&] { return spoken.back() == "Bye!"; }, 200)) << "the next step follows";
}

TEST_F(TalkingMessagePanelTest, AnEmptyEndMessageEndsTheStepSilently) {
    InputData input = Expect({"it is a cat"});
    // An empty end message means say nothing; left alone, the field gives the closing line seen in
    // the test above.
    input.endMessage = "";
    input.speakAmount = 1;
    Ask(input);
    // Sent without Answer, so that the quest's result is checked before any later line is waited
    // for.
    panel->OnSpeechToTextFinish({"hello"});
    EXPECT_FALSE(quests->IsPassAll());
    ASSERT_TRUE(RunUntil([&] { return !spoken.empty(); }, 100));
    EXPECT_THAT(spoken, ElementsAre("Bye!"));
}

TEST_F(TalkingMessagePanelTest, RepliesThatKeepTheTurn) {
    InputData input = Expect({"i like the big cat"});
    input.againAnswers = {"what"};
    input.againCommments = {"It is (@)!"};
    input.keyword = "cat";
    input.missingKey = "Say the word!";
    Ask(input);
    EXPECT_EQ(Answer("What"), "It is cat!");
    EXPECT_EQ(panel->SpeakCount(), 0);
    EXPECT_EQ(TalkingMessagePanel::ConverState, State::Listening);
    // The sentence is close enough to the expected one but lacks the keyword cat, so the child is
    // prompted for the word and no try is counted.
    EXPECT_EQ(Answer("so I like the big dog"), "Say the word!");
    EXPECT_EQ(panel->SpeakCount(), 0);
    EXPECT_EQ(TalkingMessagePanel::ConverState, State::Listening);
}

TEST_F(TalkingMessagePanelTest, TwoCommentsOfOneAnswerAreChosenAtRandom) {
    InputData input = Expect({"it is a cat"});
    input.expectComments = {"Great!", "Well done!"};
    std::set<std::string> replies;
    engine::Random::InitState(9);
    // If both comments are equally likely, twelve rounds give the same one throughout with a
    // chance of 2 in 4096.
    constexpr int kRounds = 12;
    quests->ActiveScript(CatQuest(input, kRounds));
    ASSERT_TRUE(quests->StartQuest());
    for (int round = 0; round < kRounds; ++round) {
        ASSERT_TRUE(RunUntil([] { return TalkingMessagePanel::ConverState == State::Listening; }, 200));
        replies.insert(Answer("it is a cat"));
    }
    // A std::set is sorted, so the expected order is alphabetical and not the order of the
    // replies.
    EXPECT_THAT(replies, ElementsAre("Great!", "Well done!"));
}

TEST_F(TalkingMessagePanelTest, AnInputStepThatDoesNotListenGoesOn) {
    InputData input = Expect({"it is a cat"});
    input.isSpeak = false;
    quests->ActiveScript(CatQuest(input));
    // Ask is not used here because it waits for Listening, a state this step does not enter.
    ASSERT_TRUE(quests->StartQuest());
    ASSERT_TRUE(RunUntil([&] { return spoken.size() == 2; }, 200));
    EXPECT_THAT(spoken, ElementsAre("What is it?", "Bye!"));
}

} // namespace
