/*
 * Runs a quest step as a spoken dialogue: a character says a line, the microphone opens, the
 * child's answer is judged and a reply is spoken. Quest data passes through StartStep, RunAction
 * and PopupPanel to NpcStartSpeak. When the speech ends, AfterBubble reads ConverState to choose
 * between listening, asking again and finishing, so that state must be set before the speech ends.
 * Recognised text enters at OnSpeechToTextFinish, which picks the reply and the next state.
 * OnConversationEnd hands control back to the quest manager, and BackFromTalking closes the quest
 * when nothing more follows.
 */
#include "activities/conversation/tour/TalkingMessagePanel.h"

#include "activities/conversation/tour/CardManager.h"
#include "activities/conversation/tour/NpcAnimationController.h"
#include "activities/conversation/tour/NpcController.h"
#include "activities/conversation/tour/NpcManager.h"
#include "activities/conversation/tour/QuestManager.h"
#include "seams/activities/QuestDataMapper.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/PlayerDataManager.h"
#include "backend/storage/UserData.h"
#include "learning/ActivityManager.h"
#include "learning/ResultStar.h"
#include "learning/TrainerCtrl.h"
#include "speech/tts/TtsManager.h"
#include "stories/reader/STTController.h"

#include "activities/conversation/tour/TourSound.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/text/Strings.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <regex>

namespace {

// Both members are static, so their values are shared between panels and outlive any one of them;
// Awake puts ConverState back to None but leaves speak as it is.
[[maybe_unused]] const engine::PerEngineStatics talkingMessagePanelStatics(TalkingMessagePanel::ConverState,
                                                                           TalkingMessagePanel::speak);

using State = TalkingMessagePanel::EConversationState;
using engine::ToLowerInvariant;

constexpr float kMicShowSeconds = 0.3f;
constexpr float kMicHideSeconds = 0.5f;
// Seconds between the end of the speech and the closing of the bubble; the microphone or the next
// line comes only after that.
constexpr float kBubbleWait = 0.7f;
constexpr float kReplyWait = 0.5f;
// The lowest match score that brings up the star popup; the same value is the lowest score at
// which MatchAnswer accepts an inexact answer.
constexpr float kStarScore = 0.5f;
// The wait before the town is left after a free-play quest.
constexpr float kLeaveSeconds = 3.0f;

// The text without its markup tags, as it is said and heard.
std::string WithoutTags(const std::string& text) {
    // The lazy match ends each tag at its nearest '>', so "<b>Hi</b> you" becomes "Hi you"; a
    // greedy one would also swallow the "Hi". The pattern is built once and reused by later calls.
    static const std::regex tags("<.*?>");
    return std::regex_replace(text, tags, "");
}

// The list must not be empty, because the result is a reference to one of its entries. That
// reference is valid only as long as the list itself.
template <typename T>
const T& RandomOf(const std::vector<T>& list) {
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

// The section title and quest name of the active level.
std::pair<std::string, std::string> ActiveQuestNames() {
    // A section index at or past the end of the quest list gives an empty title, and a level
    // without quest info gives an empty name, so the analytics calls still get two strings.
    QuestDataMapper& mapper = *QuestDataMapper::Instance();
    const std::int32_t level = PlayerDataManager::Instance()->GetActiveLevel();
    std::int32_t index = 0;
    const std::int32_t section = mapper.GetCurrentQuestSectionIndex(index, level);
    const std::string title = section < static_cast<std::int32_t>(mapper._questList.size())
                                  ? mapper._questList[static_cast<std::size_t>(section)].title
                                  : std::string();
    const QuestInfoMapper* quest = mapper.GetCurrentQuestInfo(level);
    return {title, quest ? quest->name : std::string()};
}

void SendEndEvent() {
    const auto [title, name] = ActiveQuestNames();
    std::shared_ptr<UserData> user = LocalDataPlayer::UserData();
    UserData empty;
    AnalyticsManager::Instance()->EndFreeplayVorlexChat(user ? *user : empty, title, name);
}

void LoadOffice() {
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::Office);
}

// What a recogniser heard, without the marks around a spoken name.
std::string SpokenName(std::string_view rest) {
    // Trims white space and punctuation from both ends only, so " Tom. " gives "Tom" while a
    // hyphen inside a name stays. Text made of marks alone gives an empty string, which
    // MatchAnswer does not store as a name. The characters are taken as unsigned because the
    // character tests are undefined for negative values.
    const auto mark = [](unsigned char c) { return std::isspace(c) || std::ispunct(c); };
    std::size_t begin = 0;
    std::size_t end = rest.size();
    while (begin < end && mark(static_cast<unsigned char>(rest[begin]))) ++begin;
    while (end > begin && mark(static_cast<unsigned char>(rest[end - 1]))) --end;
    return std::string(rest.substr(begin, end - begin));
}

// The child's words as plain text: no markup of their own in a coloured reply.
std::string Plain(std::string text) {
    // The result is placed between colour tags, where a stray bracket could be read as the start
    // or end of a tag.
    std::erase_if(text, [](char c) { return c == '<' || c == '>'; });
    return text;
}

} // namespace

// Dereferences without a test, so _quests must be set before Awake runs, which already subscribes
// through it.
QuestManager& TalkingMessagePanel::Quests() const { return *_quests; }

NpcBehaviour* TalkingMessagePanel::Npc(NpcType type) const { return _npcs ? _npcs->GetNpc(type) : nullptr; }

void TalkingMessagePanel::Awake() {
    ConverState = State::None;
    if (_backgroundImage && !_backgrounds.empty())
        _backgroundImage->sprite(
            _backgrounds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_backgrounds.size())))]);
    // The handler turns the pointers into optional values, with null becoming an empty optional,
    // so the step owns its data and does not depend on the sender keeping it.
    Quests().OnFetchQuestData.Add(this, [this](const OutputData* output, const InputData* input,
                                               const std::vector<NpcType>& characters, bool clear) {
        StartStep(output ? std::optional(*output) : std::nullopt, input ? std::optional(*input) : std::nullopt,
                  characters, clear);
    });
}

void TalkingMessagePanel::Start() {
    PanelBehaviour::Start();
    TourSound::LowMusic(false);
    if (!_sttButton) return;
    _sttButton->OnSpeakFinisedArray.Add(this,
                                        [this](std::vector<std::string> results) { OnSpeechToTextFinish(results); });
    // The handlers look up _nTalking when the event comes, so whichever character is talking at
    // that moment reacts, even if the speaker has changed since Start.
    _sttButton->OnSpeakStart.Add(this, [this] {
        if (_nTalking) _nTalking->StartListen();
    });
    // From the end of the recording until the result arrives the character is in doubt;
    // OnSpeechToTextFinish ends that pose.
    _sttButton->OnSpeakStop.Add(this, [this] {
        if (!_nTalking) return;
        _nTalking->StopListen();
        _nTalking->StartDoubt();
    });
}

void TalkingMessagePanel::Update() {
    if (_talkingQueue.empty()) return;
    // The queue shows one message at a time, in order. An entry with delay 0 goes below zero in
    // its first frame with a positive time step and is removed at once, while one with 0.5 holds
    // back the messages behind it for about half a second. Removing an entry does not clear the
    // panel's text.
    TalkingHistory& first = _talkingQueue.front();
    if (_messagePanel) _messagePanel->Message(first.message);
    if (first.delay >= 0.0f) first.delay -= engine::Time::deltaTime();
    if (first.delay < 0.0f) _talkingQueue.pop_front();
}

void TalkingMessagePanel::StartStep(std::optional<OutputData> output, std::optional<InputData> input,
                                    std::vector<NpcType> nTalking, bool isClearMemory) {
    _output = std::move(output);
    _inputData = std::move(input);
    _characters = std::move(nTalking);
    // Outside the learning path, a step that clears the memory also reports the start of the chat
    // and lets the mission stars play first; RunAction is then called from their callback. Every
    // other step goes straight to its action.
    if (!isClearMemory || Quests().IsLearningPath()) return RunAction(isClearMemory);
    const auto [title, name] = ActiveQuestNames();
    AnalyticsManager::Instance()->StartFreeplayVorlexChat(title, name);
    if (!_mission) return RunAction(isClearMemory);
    _mission->DisplayStar(engine::BindTo(this, [this, isClearMemory] { RunAction(isClearMemory); }));
}

void TalkingMessagePanel::RunAction(bool isClearMemory) {
    // The action is always carried out by Pira, whoever speaks afterwards; PopupPanel chooses the
    // speaker anew. If Pira or its controller is missing, the action is skipped and the line is
    // shown directly.
    _nTalking = Npc(NpcType::Pira);
    NpcController* actor = _nTalking ? _nTalking->GetComponent<NpcController>() : nullptr;
    const auto show = [this, isClearMemory] {
        PopupPanel(true, _output ? &*_output : nullptr, _inputData ? &*_inputData : nullptr, _characters,
                   isClearMemory);
    };
    if (!actor) return show();
    // The choice pictures are taken away before the action starts, and the panel opens only from
    // the action's callback.
    if (CardManager* cards = _cards.get()) cards->SetChoiceImageURL({}, nullptr);
    actor->ProcessAction(_output ? _output->action : std::string(), engine::BindTo(this, show));
}

void TalkingMessagePanel::PopupPanel(bool isShow, const OutputData* output, const InputData* input,
                                     const std::vector<NpcType>& nTalking, bool isClearMemory) {
    // Words and pictures otherwise survive from step to step, which lets a later line or answer
    // refer to a word drawn earlier. They are cleared only when the caller asks for it or the line
    // has freeMem set.
    if (isClearMemory || (output && output->freeMem)) {
        _memoryWords.clear();
        _images.clear();
    }
    if (output && output->freeWord) Quests().ClearWords();
    // The first listed character is the default speaker, and an nTalker set on the line overrides
    // it further down.
    _nTalking = Npc(nTalking.empty() ? NpcType::None : nTalking.front());
    // RunAction passes a pointer into _inputData itself; comparing addresses avoids assigning the
    // optional from its own content.
    if (input != (_inputData ? &*_inputData : nullptr)) _inputData = input ? std::optional(*input) : std::nullopt;
    _speakCount = 0;
    TourSound::LowMusic(isShow);
    SetMicrophone(false);
    if (!output) return;
    if (output->nTalker != NpcType::None) _nTalking = Npc(output->nTalker);

    // The order matters: one alternative is drawn, names are filled in, then the word slots refill
    // _memoryWords, and only then can DescriptAllSign put those words into the text. Running it
    // earlier would use the words of the previous step.
    std::string text = QuestScript::ToSingleString(output->txtData.txts);
    text = QuestScript::DescriptContainNpc(text, &nTalking);
    if (!QuestScript::DescriptContainVocabulary(*output, _images, _memoryWords)) return FaultyContent();
    text = QuestScript::DescriptAllSign(text, _memoryWords, Quests().QuestSounds());

    DisplayTalkingMessage(SpeakerType(), text, 0.0f);
    // Kept in its final form so that QuestionAgain repeats the same alternative with the same
    // words instead of drawing new ones. The delay of 0.5 applies only to the repeat.
    _saveQuestion = {SpeakerType(), text, 0.5f};
    CardManager* cards = _cards.get();
    if (output->txtData.hideImage) {
        if (cards) cards->SetChoiceImageURL({}, nullptr);
    } else if (!_images.empty()) {
        if (_nTalking) _nTalking->StartDoubt();
        const bool isLoud = output->txtData.isLoud;
        // With pictures to show, the speech waits for the callback given to GetSprite. The text is
        // captured by value because this method has returned by then. If SetChoiceImageURL returns
        // false, the line is spoken right away below.
        const auto built = engine::BindTo(this, [this, text, isLoud] {
            ConverState = State::Speaking;
            NpcStartSpeak(text, false, isLoud);
            TourSound::Play(_cardDropClip);
        });
        if (cards && cards->SetChoiceImageURL(_images, nullptr)) return cards->GetSprite(built);
    }
    ConverState = State::Speaking;
    NpcStartSpeak(text, false, output->txtData.isLoud);
}

void TalkingMessagePanel::FaultyContent() { Quests().ShowFaultyContent("A word slot of the quest has no word"); }

NpcType TalkingMessagePanel::SpeakerType() const { return _nTalking ? _nTalking->Type() : NpcType::None; }

void TalkingMessagePanel::DisplayTalkingMessage(NpcType type, const std::string& message, float delay) {
    // Empty text enters neither the history nor the queue, so it cannot blank the message panel.
    if (message.empty()) return;
    _talkHistory.push_back({type, message, delay});
    _talkingQueue.push_back({type, message, delay});
}

void TalkingMessagePanel::NpcStartSpeak(const std::string& message, bool isSad, bool) {
    if (!_nTalking) return;
    if (isSad) {
        _nTalking->StartSad();
        TourSound::Play(_wrongAnswerClip);
    } else {
        _nTalking->StartTalk();
    }
    if (_messagePanel) _messagePanel->Popup();
    SetMicrophone(false);
    // The voice gets the text without tags, while the message panel was given the tagged text, for
    // example with a wrong word in red.
    const std::string spoken = WithoutTags(message);
    // Only a NpcAnimationController carries a voice name; any other character is spoken with an
    // empty one.
    auto* animated = dynamic_cast<NpcAnimationController*>(_nTalking.get());
    const std::string voice = animated ? animated->VoiceName : std::string();
    auto done = engine::BindTo(this, [this] { OnTextToSpeechFinish(); });
    // When speak is set it replaces the speech manager and must call done itself, since the
    // dialogue moves on only through that callback.
    if (speak) speak(spoken, voice, done);
    else TtsManager::Instance()->Speak(spoken, voice, done);
}

void TalkingMessagePanel::OnTextToSpeechFinish() {
    // Once the chat is being left, speech that ends late must not reopen the microphone or start
    // another line.
    if (_isUnregister) return;
    if (_nTalking) _nTalking->StopTalk();
    // The panel is passed as a parameter because parameters are copied into the coroutine, whereas
    // captures would die with the temporary lambda at the first wait.
    StartCoroutine([](TalkingMessagePanel* panel) -> engine::IEnumerator {
        co_await engine::WaitForSeconds(kBubbleWait);
        auto next = engine::BindTo(panel, [panel] { panel->AfterBubble(); });
        if (panel->_messagePanel) panel->_messagePanel->Popdown(next);
        else next();
    }(this));
}

void TalkingMessagePanel::AfterBubble() {
    switch (ConverState) {
    case State::Speaking:
        // The state is set before OnConversationEnd, because that call may lead straight into the
        // next step. With an answer expected, it becomes Listening, the only state in which
        // OnSpeechToTextFinish accepts a result.
        ConverState = State::None;
        // A step that asks for no spoken answer goes on after its line.
        if (!_inputData || !_inputData->isSpeak) {
            ConverState = State::Finish;
            OnConversationEnd();
            return;
        }
        SetMicrophone(true);
        ConverState = State::Listening;
        return;
    case State::Listening: SetMicrophone(true); return;
    case State::QuestionAgain:
        // The state becomes Listening before the question is spoken again, so when that speech
        // ends the Listening case opens the microphone and the question is not repeated a second
        // time.
        ConverState = State::Listening;
        DisplayTalkingMessage(_saveQuestion.nType, _saveQuestion.message, _saveQuestion.delay);
        NpcStartSpeak(_saveQuestion.message, false, false);
        return;
    case State::Finish:
        SetMicrophone(false);
        OnConversationEnd();
        return;
    case State::None: return;
    }
}

void TalkingMessagePanel::SetMicrophone(bool isShow) {
    auto* rect = _sttButton ? _sttButton->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    const engine::Vector2 from = rect->anchoredPosition();
    SttButton* button = _sttButton.get();
    // The reference texts are worked out now, from the words in memory at this moment, and handed
    // to the button when the slide ends. Recording is prepared only then, and only when the
    // microphone was shown; a hiding slide ends without further action.
    std::vector<std::string> references = isShow ? ReferenceTexts() : std::vector<std::string>{};
    QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::AnchoredPosition, EasingType::Linear, from,
                                        {from.x, isShow ? kMicShownY : kMicHiddenY},
                                        isShow ? kMicShowSeconds : kMicHideSeconds, 0.0f,
                                        engine::BindTo(button, [button, isShow, references = std::move(references)] {
                                            if (!isShow) return;
                                            button->SetReferenceTexts(references);
                                            button->PrepareRecord();
                                        }));
}

std::vector<std::string> TalkingMessagePanel::ReferenceTexts() {
    std::vector<std::string> texts;
    if (!_inputData) return texts;
    for (std::string answer : _inputData->expectAnswers) {
        const std::size_t name = answer.find(QuestScript::SCRIPT_READ_PLAYER_NAME);
        // A spoken name cannot be known in advance, so the answer is cut at its sign: "my name is
        // #P" gives "my name is" after trimming. Variants that come out equal or empty are
        // dropped, and the first order is kept.
        if (name != std::string::npos) answer.resize(name);
        for (const std::string& variant :
             QuestScript::DescriptAllSignList(answer, _memoryWords, Quests().QuestSounds(), false)) {
            const std::string text = engine::Trim(ToLowerInvariant(WithoutTags(variant)));
            if (!text.empty() && std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
        }
    }
    return texts;
}

int TalkingMessagePanel::GetSpeakAmount() const {
    // A missing step or an amount of zero or less falls back to SPEAK_LIMIT.
    return _inputData && _inputData->speakAmount > 0 ? _inputData->speakAmount : SPEAK_LIMIT;
}

// Tells whether the child used the right sentence with another word in the slot. Expects srcText,
// refText and searching in lower case, since the comparisons with them are case-sensitive.
// wrongWord is emptied on entry, so it reflects only the latest call.
bool TalkingMessagePanel::IsWrongWord(const std::string& srcText, const std::string& refText, std::string& wrongWord,
                                      const std::string& scriptCommand, const std::string& searching,
                                      const std::vector<MemoryData>& memory) {
    wrongWord.clear();
    const std::size_t at = refText.find(scriptCommand);
    if (at == std::string::npos) return false;
    const std::string prefix = refText.substr(0, at);
    const std::string suffix = refText.substr(at + scriptCommand.size());
    if (!prefix.empty() || !suffix.empty()) {
        if (!engine::Contains(srcText, prefix) || !engine::Contains(srcText, suffix) ||
            engine::Contains(srcText, searching))
            return false;
        // Starts one character before the end of the prefix and trims the result. For "i see a
        // (@)" with "cat" asked, hearing "i see a dog" takes the text from position 7, " dog", and
        // gives "dog". For "a (@) please", hearing "a dog please" gives " dog please", which is
        // cut at the suffix to "dog".
        std::string rest = srcText.substr(std::min(prefix.empty() ? 0 : prefix.size() - 1, srcText.size()));
        const std::size_t cut = suffix.empty() ? std::string::npos : rest.find(suffix);
        if (cut != std::string::npos && cut >= 1) rest = rest.substr(0, cut);
        wrongWord = engine::Trim(rest);
        return true;
    }
    // The answer is nothing but the slot, so there is no surrounding text to locate the word by.
    // Any other remembered word in the speech then counts as wrong, and the whole speech is
    // reported.
    for (const MemoryData& word : memory) {
        const std::string part = ToLowerInvariant(word.wordFinal[1]);
        if (part != searching && engine::Contains(srcText, part)) {
            wrongWord = srcText;
            return true;
        }
    }
    return false;
}

TalkingMessagePanel::Match TalkingMessagePanel::MatchAnswer(const std::vector<std::string>& results) {
    Match match;
    if (!_inputData) return match;
    const InputData& input = *_inputData;
    const WordFinal& asked = Quests().AskingWord();
    // Transcripts are tried in order, and the first one that yields an accepted answer is
    // returned, even if a later one would score higher. Within a transcript, each answer is first
    // checked for a wrong word, then for its full text, then for similarity.
    for (const std::string& r : results) {
        const std::string said = ToLowerInvariant(r);
        for (std::size_t j = 0; j < input.expectAnswers.size(); ++j) {
            std::string t = input.expectAnswers[j];
            const std::size_t name = t.find(QuestScript::SCRIPT_READ_PLAYER_NAME);
            const bool isName = name != std::string::npos;
            if (isName) t = ToLowerInvariant(t.substr(0, name));
            const std::string template_ = ToLowerInvariant(t);
            // A wrong word ends the comparison for this transcript. Without this early stop, the
            // rest of the sentence could be similar enough to pass as right.
            if (IsWrongWord(said, template_, match.wrongWord, std::string(QuestScript::SCRIPT_READ_WORD),
                            ToLowerInvariant(asked[1]), _memoryWords))
                break;
            bool wrong = false;
            // The signs count from 1 while the list counts from 0, so "(#1)" stands for
            // _memoryWords[0].
            for (std::size_t n = 1; n <= _memoryWords.size() && !wrong; ++n)
                wrong = IsWrongWord(said, template_, match.wrongWord, "(#" + std::to_string(n) + ")",
                                    ToLowerInvariant(_memoryWords[n - 1].wordFinal[1]), _memoryWords);
            if (wrong) break;

            const std::vector<std::string> variants =
                QuestScript::DescriptAllSignList(t, _memoryWords, Quests().QuestSounds(), false);
            const std::vector<std::string> words = ESL::STTController::SplitString(said);
            std::string last;
            std::size_t containedAt = std::string::npos;
            for (const std::string& v : variants) {
                last = v;
                // The flag stays set across answers and transcripts, but it only affects the reply
                // when no answer is accepted.
                if (QuestScript::CorrectWithoutKeyword(v, input.keyword, r)) match.missingKey = true;
                const std::string variant = ToLowerInvariant(v);
                // Being contained is enough, so extra words around the answer do no harm, and it
                // scores a full 1. This check needs no higher score than before, so a later answer
                // that is contained takes over from an earlier one.
                containedAt = said.find(variant);
                if (containedAt != std::string::npos) {
                    match.score = 1.0f;
                    break;
                }
                std::vector<std::string> expected = ESL::STTController::SplitString(variant);
                const float c = ESL::STTController::Compare(words, expected, false);
                const float best = std::max(match.score, c);
                engine::Debug::Log("+++Percent complete of " + r + " is " + std::to_string(best) + ".");
                // An inexact answer needs at least 0.5 and must beat the best so far. With scores
                // of 0.6 and then 0.6 the first stays; a following 0.7 replaces it.
                if (best >= 0.5f && best > match.score) {
                    match.answer = static_cast<int>(j);
                    match.score = best;
                }
            }
            engine::Debug::Log("Expect Answer: " + last);
            if (containedAt != std::string::npos) {
                match.answer = static_cast<int>(j);
                // The position comes from the lower-case copy but is applied to the original
                // transcript, so the name keeps the recogniser's capitals. For an answer "my name
                // is #P", what follows the matched text is trimmed, given a capital and saved as
                // the player's name.
                const std::string spoken = SpokenName(std::string_view(r).substr(containedAt + last.size()));
                if (isName && !spoken.empty()) {
                    PlayerDataManager::Instance()->Name(QuestScript::UpperFirst(spoken));
                    PlayerDataManager::Instance()->Save();
                }
            }
            if (match.answer >= 0) {
                const std::string lastLower = ToLowerInvariant(last);
                // Takes the first remembered word that occurs in the last variant tried; if none
                // does, the index keeps its earlier value.
                for (std::size_t i = 0; i < _memoryWords.size(); ++i)
                    if (engine::Contains(lastLower, ToLowerInvariant(_memoryWords[i].wordFinal[1]))) {
                        QuestScript::MatchMemoryIndex = static_cast<int>(i);
                        break;
                    }
            }
        }
        if (match.answer >= 0) {
            match.text = r;
            return match;
        }
    }
    return match;
}

std::string TalkingMessagePanel::GetAgainComment(const std::vector<std::string>& results) {
    if (!_inputData || _inputData->againAnswers.empty()) return "";
    const InputData& input = *_inputData;
    for (const std::string& r : results)
        for (std::size_t i = 0; i < input.againAnswers.size(); ++i) {
            const std::string again =
                QuestScript::DescriptAllSign(input.againAnswers[i], _memoryWords, Quests().QuestSounds());
            // The whole transcript must equal the phrase, apart from case, so a longer sentence
            // that merely contains it does not count.
            if (!engine::Equals(r, again, engine::StringComparison::OrdinalIgnoreCase)) continue;
            if (input.againCommments.empty()) return "";
            // Comments pair with the phrases by index. With three phrases and two comments, the
            // third phrase gets one of the two at random.
            const std::string& comment =
                i < input.againCommments.size() ? input.againCommments[i] : RandomOf(input.againCommments);
            const WordFinal& asked = Quests().AskingWord();
            return Expand(engine::Replace(comment, QuestScript::SCRIPT_READ_WORD, asked[0] + asked[1]));
        }
    return "";
}

std::string TalkingMessagePanel::Expand(const std::string& text) {
    return QuestScript::DescriptAllSign(text, _memoryWords, Quests().QuestSounds());
}

void TalkingMessagePanel::OnSpeechToTextFinish(const std::vector<std::string>& results) {
    engine::Debug::Log("+++++Callback: " + (results.empty() ? std::string() : results.front()));
    // Only an answer to the open microphone counts: a recording that ends
    // after the step was answered (a second tap during the reply) is no try.
    if (ConverState != State::Listening) return;
    if (_nTalking) _nTalking->StopDoubt();
    if (!_inputData) return OnConversationEnd();
    const InputData& input = *_inputData;
    const Match match = MatchAnswer(results);
    std::string reply;
    bool isSad = false;

    if (match.answer >= 0) {
        TourSound::Play(_rightAnswerClip);
        DisplayTalkingMessage(NpcType::None, match.text, 0.0f);
        // With no comment to speak, no end of speech will come to move the dialogue on, so the
        // step is ended here directly.
        if (input.expectComments.empty()) {
            ConverState = State::Finish;
            SetMicrophone(false);
            return OnConversationEnd();
        }
        const auto& comments = input.expectComments;
        // Comments pair with answers by index unless there are too few, or a single answer has
        // several. Three answers with three comments are paired; answer index 2 with two comments,
        // or one answer with three comments, draws at random.
        const bool random = static_cast<std::size_t>(match.answer) >= comments.size() ||
                            (comments.size() >= 2 && input.expectAnswers.size() == 1);
        const std::string& comment = random ? RandomOf(comments) : comments[static_cast<std::size_t>(match.answer)];
        reply = Expand(
            engine::Replace(Expand(comment), QuestScript::SCRIPT_PLAYER_NAME, PlayerDataManager::Instance()->Name()));
        ConverState = State::Finish;
    } else {
        if (!results.empty()) DisplayTalkingMessage(NpcType::None, results.front(), 0.0f);
        std::string again;
        // The replies are tried from the most specific to the most general. Each one needs its own
        // text in the script, and without it the case falls through to the next.
        if (!match.wrongWord.empty() && !input.wrongWord.empty()) {
            const WordFinal& asked = Quests().AskingWord();
            std::string text = engine::Replace(input.wrongWord, QuestScript::SCRIPT_WRONG_WORD,
                                               "<color=#ff0000>" + Plain(match.wrongWord) + "</color>");
            reply = Expand(engine::Replace(text, QuestScript::SCRIPT_READ_WORD, asked[0] + asked[1]));
            isSad = true;
            ++_speakCount;
            ConverState = State::QuestionAgain;
        } else if (match.missingKey && !input.missingKey.empty()) {
            // Neither this reply nor the again comment counts as a failed try or changes the
            // state. It stays Listening, so the microphone reopens after the reply without the
            // question being repeated.
            reply = Expand(input.missingKey);
        } else if (!(again = GetAgainComment(results)).empty()) {
            reply = again;
        } else {
            ++_speakCount;
            // With skipRepeat the microphone opens right after the retry comment; otherwise the
            // saved question is spoken first.
            ConverState = input.skipRepeat ? State::Listening : State::QuestionAgain;
            reply = input.retryComment.empty()
                        ? std::string(RandomOf(std::vector<std::string>(RETRY_MESSAGES.begin(), RETRY_MESSAGES.end())))
                        : Expand(RandomOf(input.retryComment));
            isSad = true;
        }
        // With an amount of 2, the second failed try ends the step and marks the quest as not
        // fully passed. A present but empty endMessage moves on in silence, while a missing one,
        // or one that expands to nothing, is replaced by UNDEFINE_MESSAGE.
        if (_speakCount >= GetSpeakAmount()) {
            Quests().IsPassAll(false);
            if (input.endMessage && input.endMessage->empty()) return GotoNextStep();
            reply = input.endMessage ? Expand(*input.endMessage) : std::string(UNDEFINE_MESSAGE);
            if (reply.empty()) reply = UNDEFINE_MESSAGE;
            isSad = true;
            ConverState = State::Finish;
        }
    }
    Reply(reply, isSad, match.score);
}

void TalkingMessagePanel::Reply(const std::string& reply, bool isSad, float score) {
    // The change of speaker lasts beyond this reply: a repeated question is spoken by the same
    // character, until PopupPanel chooses again.
    if (_inputData && _inputData->nCompliment != NpcType::None) _nTalking = Npc(_inputData->nCompliment);
    DisplayTalkingMessage(SpeakerType(), reply, 0.0f);
    if (reply.empty()) return;
    const engine::ObjectTemplate star = engine::ObjectTemplate::Find("Popups/ResultStar");
    if (score >= kStarScore && star) {
        engine::GameObject* popup = engine::Object::Instantiate(star, transform()->parent());
        if (ResultStar* result = popup->GetComponent<ResultStar>()) {
            // The star's callback starts the speech, so the voice waits for the popup. If the
            // template or its ResultStar component is missing, the reply follows after the plain
            // wait below.
            result->Show(score, engine::BindTo(this, [this, reply, isSad] {
                             StartCoroutine(SayAfter(kReplyWait, reply, isSad));
                         }));
            return;
        }
    }
    StartCoroutine(SayAfter(kReplyWait, reply, isSad));
}

// The reply is taken by value because the coroutine resumes after the caller's string may be gone.
engine::IEnumerator TalkingMessagePanel::SayAfter(float seconds, std::string reply, bool isSad) {
    co_await engine::WaitForSeconds(seconds);
    NpcStartSpeak(reply, isSad, false);
}

void TalkingMessagePanel::GotoNextStep() {
    SetMicrophone(false);
    OnConversationEnd();
}

void TalkingMessagePanel::OnConversationEnd() {
    // Holds the speaker separately, because BackFromTalking resets _nTalking before the happy pose
    // is started on it.
    engine::Ref<NpcBehaviour> speaker = _nTalking;
    const bool lastPassed = Quests().FinishTalk(engine::BindTo(this, [this, speaker](bool more) {
        if (more) return;
        BackFromTalking();
        if (auto* animated = dynamic_cast<NpcAnimationController*>(speaker.get())) animated->StartHappy();
    }));
    if (lastPassed && dynamic_cast<NpcAnimationController*>(speaker.get())) {
        speaker->StartSuccess();
        TourSound::Play(_gameWinClip);
    }
}

void TalkingMessagePanel::BackFromTalking() {
    // The learning path only reports its result and moves on after a short wait. Free play shows
    // the result panel, empties the dialogue, advances the quest step and leaves once the mission
    // star has played.
    if (Quests().IsLearningPath()) {
        if (CardManager* cards = _cards.get()) cards->Reset();
        TrainerCtrl::Instance()->Result(TrainerCtrl::ResultType::Awesome, nullptr);
        StartCoroutine(BackToOffice(0.2f));
    } else {
        TourSound::Play(_missionWinClip);
        if (_resultPanel) _resultPanel->Popup(true);
        SendEndEvent();
        _talkHistory.clear();
        _talkingQueue.clear();
        if (_nTalking) {
            _nTalking->StopTalk();
            _nTalking->StopListen();
        }
        // Talking and listening are stopped first, since after this reset the panel can no longer
        // reach the character.
        _nTalking.reset();
        Quests().AdvanceStep();
        _speakCount = 0;
        if (CardManager* cards = _cards.get()) cards->Reset();
        const auto leave = engine::BindTo(this, [this] {
            if (_resultPanel) _resultPanel->Popup(false);
            ConverState = State::None;
            StartCoroutine(BackToOffice(kLeaveSeconds));
        });
        if (_mission) _mission->AdvanceStar(leave);
        else leave();
    }
    TourSound::LowMusic(false);
}

engine::IEnumerator TalkingMessagePanel::BackToOffice(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Set only after the wait, just before leaving, so that from here on the end of a speech is
    // ignored.
    _isUnregister = true;
    TourSound::LowMusic(false);
    if (Quests().IsLearningPath()) {
        ActivityManager::Instance()->NextActivity(false);
    } else {
        SendEndEvent();
        LoadOffice();
    }
    TourSound::Play(std::string("Select"));
}

void TalkingMessagePanel::ExitFromChat() {
    // Leaves at once, without result panel or quest progress. The flag comes first so that a line
    // still being spoken cannot continue the dialogue while the next scene loads.
    _isUnregister = true;
    TourSound::LowMusic(false);
    TourSound::Play(std::string("Select"));
    if (Quests().IsLearningPath()) {
        if (LoadingSceneManager* loading = LoadingSceneManager::Instance())
            loading->LoadScene(SceneName::newLearningPath);
    } else {
        LoadOffice();
    }
}
