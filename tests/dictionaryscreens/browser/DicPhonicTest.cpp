/*
 * Plays a word's phonics row against a loopback speech service and checks both the tiles built and
 * the texts spoken. A test fills the entry with parts, InitPhonic reads it through entrySource and
 * builds the row, and onEndWord counts the finished plays. The parts are spoken in order, followed
 * by the whole word.
 */
#include "dictionaryscreens/browser/DicPhonic.h"
#include "dictionaryscreens/browser/DicPhonicTemplate.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "tests/speech/tts/LoopbackSynthesis.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NetworkWait.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using DicLibrary::DicPhonic;
using Texts = std::vector<std::string>;

// The defaults describe a part that sounds once in its own turn; a playWith of 0 or more names the
// part it goes with, and -1 names none.
DicPhoniceWordData Part(const std::string& phone, int repeat = 0, bool skip = false, int playWith = -1) {
    DicPhoniceWordData part;
    part.phone = phone;
    part.repeat = repeat;
    part.skip = skip;
    part.playWith = playWith;
    return part;
}

class DicPhonicTest : public testing_support::EngineFixture {
protected:
    DicPhonicTest() {
        engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
        auto* canvas = QuorUI::MakeCanvas("Canvas", {1280.0f, 720.0f}, 0);
        phonic = DicLibrary::BuildDicPhonic(canvas->transform());
        phonic->entrySource = [this] { return &entry; };
        phonic->onEndWord = [this] { ++ended; };
        entry.word = "cat";
    }

    // Holds everything spoken since the fixture was built; resetting the row does not empty it.
    Texts Spoken() const {
        Texts texts;
        for (const auto& utterance : synthesis.Spoken()) texts.push_back(utterance.text);
        return texts;
    }
    // Plays the row to its end, the speech service answering on loopback.
    void PlayToTheEnd() {
        // The wait below ends as soon as ended is above 0, so a test that plays more than once
        // must set it back to 0 first.
        phonic->InitPhonic("");
        ASSERT_TRUE(RunUntil(
            [&] {
                testing_support::AwaitLoopback();
                return ended > 0;
            },
            2000, 0.05f));
    }
    std::vector<std::string> Names(const std::vector<engine::Ref<DicLibrary::DicPhonicItem>>& tiles) const {
        std::vector<std::string> names;
        for (const auto& tile : tiles) names.push_back(tile->gameObject()->name());
        return names;
    }

    speech_testing::LoopbackSynthesis synthesis{0.1f};
    DicPhonic* phonic = nullptr;
    DicPhonicsData entry;
    int ended = 0;
};

TEST_F(DicPhonicTest, ThreeOneLetterPartsStandInUpperCaseWithTwoGaps) {
    // The stray spaces in the first two labels must not reach the tiles or the spelled word.
    entry.phonicSound = {Part(" c"), Part("a "), Part("t")};
    phonic->InitPhonic("");
    EXPECT_EQ(phonic->SpellWord(), "C A T");
    // Letters and gaps share one counter: three parts give letter 0, gap 1, letter 2, gap 3,
    // letter 4. The tiles of the whole word are numbered on their own from 0.
    EXPECT_EQ(Names(phonic->ListChildItem()), (Texts{"TempItem 0", "TempItem 2", "TempItem 4"}));
    EXPECT_EQ(Names(phonic->ListSpace()), (Texts{"Space 1", "Space 3"}));
    EXPECT_EQ(Names(phonic->ListLastWord()), (Texts{"LastWord 0", "LastWord 1", "LastWord 2"}));
    EXPECT_EQ(phonic->ListLastWord()[1]->txt->text(), "A");
    EXPECT_FALSE(phonic->ListLastWord()[0]->gameObject()->activeSelf()) << "the whole word waits for the end";
    ASSERT_EQ(phonic->SequencePhonics().size(), 3u);
    EXPECT_EQ(phonic->SequencePhonics()[2].alphabetObj.size(), 1u);
    EXPECT_EQ(phonic->row->spacing(), DicPhonic::kSpacing);
}

TEST_F(DicPhonicTest, EachPartSoundsAsOftenAsItAsksAndSkippedPartsAreSilentInTheirTurn) {
    struct Case {
        const char* name;
        std::vector<DicPhoniceWordData> parts;
        Texts spoken;
    };
    const Case cases[] = {
        {"repeat 0 and 1 once, 3 three times",
         {Part("c", 0), Part("a", 1), Part("t", 3)},
         {"c", "a", "t", "t", "t", "cat"}},
        {"skip and playWith after the first", {Part("c"), Part("a", 0, true), Part("t", 0, false, 0)}, {"c", "cat"}},
        {"the first part always sounds", {Part("c", 2, true), Part("a"), Part("t")}, {"c", "c", "a", "t", "cat"}},
        {"no parts: the whole word at once", {}, {"cat"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record of utterances keeps growing from case to case, so only what comes after this
        // count belongs to the current one.
        const std::size_t before = Spoken().size();
        phonic->ResetPhonic();
        ended = 0;
        entry.phonicSound = c.parts;
        PlayToTheEnd();
        const Texts all = Spoken();
        EXPECT_EQ(Texts(all.begin() + static_cast<long>(before), all.end()), c.spoken);
        EXPECT_TRUE(phonic->ListLastWord()[0]->gameObject()->activeSelf());
        for (const auto& letter : phonic->ListChildItem()) {
            EXPECT_TRUE(letter->IsUsedColour()) << "the whole row lights at the end";
            EXPECT_FALSE(letter->gameObject()->activeSelf());
        }
    }
}

TEST_F(DicPhonicTest, APartsSoundThatDoesNotArriveIsSpokenAndAResetLeavesNoTile) {
    entry.phonicSound = {Part("c"), Part("at")};
    // Nothing is served at this address, so the download fails and the part's own text, "at", is
    // sent to the speech service instead.
    entry.phonicSound[1].soundUri = synthesis.server.BaseUrl() + "/missing.wav";
    PlayToTheEnd();
    EXPECT_EQ(Spoken(), (Texts{"c", "at", "cat"}));
    phonic->ResetPhonic();
    // The children are counted a frame after the reset, so that tiles removed at the end of the
    // frame are gone too.
    Step();
    EXPECT_EQ(phonic->transform()->childCount(), 0);
    EXPECT_TRUE(phonic->SequencePhonics().empty());
}

} // namespace
