#pragma once
#include "tests/activities/cards/CardGameFixture.h"

#include "activities/frame/objectinput/ObjectInputManager.h"
#include "activities/tracing/spelling/EasySpellingCardController.h"
#include "activities/tracing/spelling/EasySpellingGameManager.h"
#include "activities/tracing/spelling/EasySpellingGameUIController.h"
#include "activities/tracing/spelling/EasySpellingWordHolderController.h"
#include "activities/tracing/spelling/MixandMatchActivity.h"

#include "engine/app/Screen.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <cctype>
#include <string>
#include <vector>

namespace spelling_testing {

using MixAndMatch::EasySpellingCardController;
using MixAndMatch::EasySpellingGameManager;
using MixAndMatch::EasySpellingGameUIController;
using MixAndMatch::EasySpellingWordHolderController;
using State = EasySpellingGameManager::State;

inline std::string Upper(std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
}

// The easy spelling game played from a lesson of the learning path in the
// app's own PhonicSpelling scene, against the loopback server of the card
// games' fixture, the letter cards dragged through the engine's input.
class SpellingFixture : public cards_testing::CardGameFixture {
protected:
    static constexpr const char* kType = "EASY_SPELLING";

    SpellingFixture() {
        engine::Screen::SetResolution(1920, 1080);
        // The easy spelling game, not the runner, plays unless a test draws otherwise.
        MixAndMatch::MixandMatchActivity::gameDraw = [] { return MixAndMatch::MixandMatchActivity::kRunnerFrom - 1; };
        GameConfig::Instance()->configData.sceneConfig.insert_or_assign(kType,
                                                                        SceneConfig{kType, {"PhonicSpelling"}, ""});
    }

    // A word of a deck with the positions it leaves out and further fields.
    std::string Word(const std::string& text, const std::string& missing, const std::string& extra = "") const {
        return R"({"text":")" + text + R"(","missing_index":")" + missing + R"(","img_uri":")" + Media(text + ".png") +
               "\"" + extra + "}";
    }
    // The learning path's one game over deck "d" of the words (JSON objects, comma-separated).
    void OneDeck(const std::string& words, const std::string& extra = "") {
        OneGameOf(kType, R"("d")");
        games["g1"] = R"([{"_id":"d","cards":[)" + words + R"(],"tts_message":"Spell the words")" + extra +
                      R"(,"learned_words":[{"word":"d"}]}])";
    }

    static EasySpellingGameManager* Found() { return engine::Object::FindObjectOfType<EasySpellingGameManager>(); }
    static EasySpellingGameManager& Manager() { return *Found(); }
    static EasySpellingGameUIController& Ui() { return *Manager().UIController; }
    static std::vector<EasySpellingWordHolderController*> Slots() { return Ui().Slots(); }
    // The word is shown with all its slots and its cards may be picked up.
    static bool WordReady(std::size_t letters) {
        return Found() && Manager().state == State::waiting_input && Manager().isDrag && Slots().size() == letters &&
               !Ui().BlockRaycast->activeSelf();
    }
    void AwaitWord(std::size_t letters) {
        ASSERT_TRUE(Await([letters] { return WordReady(letters); })) << "a word of " << letters << " letters";
        Step(2);
    }

    // The shown card of the letter (either case), or none.
    static EasySpellingCardController* CardOf(const std::string& letter) {
        for (const auto& card : Ui().choices)
            if (card && card->group->alpha() > 0.0f && Upper(card->Word()) == Upper(letter)) return card.get();
        return nullptr;
    }
    static EasySpellingWordHolderController& SlotAt(std::size_t index) { return *Slots().at(index); }
    // Drags the card of the letter onto the slot at index, through the engine's input.
    void DropLetter(const std::string& letter, std::size_t index) {
        EasySpellingCardController* card = CardOf(letter);
        ASSERT_TRUE(card) << "no card " << letter;
        Swipe(Centre(*card->gameObject()), Centre(*SlotAt(index).gameObject()), 10);
    }
    // Drops the right letter on every missing slot, in order.
    void SolveWord() {
        for (EasySpellingWordHolderController* slot : Slots())
            if (slot->isMissingWord && slot->charText->text().empty()) {
                DropLetter(slot->word, static_cast<std::size_t>(slot->wordIndex));
                if (HasFatalFailure()) return;
            }
    }
};

} // namespace spelling_testing
