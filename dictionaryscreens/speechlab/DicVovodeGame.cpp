/*
 * Runs the speaking game as a chain of stages, with ChangeStage switching the panels for each. A
 * list request ends in ListArrived, which starts the first word; StartRound then prepares the
 * phonics panel, microphone and picture. The microphone's events lead to Score and AfterSpeaking,
 * and NextRound moves to another word, a retry or the end. roundCurrent indexes the word list
 * throughout, while isStartNextRound and isPlayingPhonic keep turns and sounds from overlapping.
 * Most waits are coroutines or callbacks bound to the game, so state is looked up again after
 * them.
 */
#include "dictionaryscreens/speechlab/DicVovodeGame.h"
#include "dictionaryscreens/speechlab/DicJoinWithCode.h"
#include "dictionaryscreens/speechlab/DicPhonePopup.h"
#include "dictionaryscreens/speechlab/DicPopupChat.h"
#include "dictionaryscreens/speechlab/DicSpkPhonic.h"
#include "dictionaryscreens/speechlab/DictTagPopup.h"
#include "dictionaryscreens/speechlab/SpeakingHomeCell.h"

#include "dictionary/DicScorePercent.h"
#include "dictionary/DictProgressBar.h"
#include "dictionaryscreens/browser/DicCategoryDisplay.h"
#include "dictionaryscreens/browser/DictShowStar.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/localization/StringExtension.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteAnimate.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "learning/HomeDataCenter.h"
#include "learning/PaperShootCelebrate.h"
#include "learning/characters/SpeechLabCharacter.h"
#include "learning/rewards/ResultParticleManage.h"
#include "playroom/world/QuestDataManager.h"
#include "school/WexaCanvas.h"
#include "school/WexaNetworkManager.h"
#include "school/WexaDataCenter.h"
#include "school/WexaStorage.h"
#include "seams/school/WexaAnalytics.h"
#include "speechscreens/buttons/SttButton.h"
#include "speechscreens/lab/SpeechLabResultWord.h"
#include "speechscreens/lab/SpeechLebMicHandle.h"
#include "speechscreens/lab/SpeechLebResultPanel.h"
#include "speechscreens/lab/WordPicture.h"
#include "speech/recognition/SttManager.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Time.h"
#include "engine/json/JsonUtility.h"
#include "engine/text/Strings.h"

#include <charconv>
#include <cmath>

namespace DicSpeaking {

namespace {

// The origin the back button leaves to belongs to one run of the app.
[[maybe_unused]] const engine::PerEngineStatics dicVovodeGameStatics(DicVovodeGame::saveScene);

constexpr float kButtonScaleTime = 0.5f;

VorlexNetworkManager* Net() { return VorlexNetworkManager::Instance(); }

void Sound(const std::string& name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(name);
}

void Active(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

template <typename T>
void Active(const engine::Ref<T>& component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

// Scales a button from its current size to `to` over 0.5 s (at once when inactive), then runs `then`.
engine::IEnumerator ScaleTo(engine::Ref<engine::Button> button, float to, std::function<void()> then) {
    // An inactive button skips the tween and gets its final scale at once.
    if (button && button->gameObject()->activeInHierarchy()) {
        engine::Transform* shape = button->transform();
        const float from = shape->localScale().x;
        // The button is tested again each frame, as it can be destroyed while the tween waits.
        // Equal scales skip the loop, so hiding a hidden button takes no time.
        for (float t = 0.0f; t < kButtonScaleTime && from != to && button; t += engine::Time::deltaTime()) {
            // Ease-in-sine.
            const float eased = 1.0f - std::cos(t / kButtonScaleTime * 3.14159265f / 2.0f);
            const float s = from + (to - from) * eased;
            shape->localScale({s, s, 1.0f});
            co_await engine::NextFrame{};
        }
    }
    if (button) button->transform()->localScale({to, to, 1.0f});
    // Runs even if the button has gone, so a caller can rely on being told.
    QuorSafetyAction::SafeInvoke(then);
}

bool FromHomeCell() { return HomeDataCenter::IsLive() && HomeDataCenter::Instance()->IsRedirect(); }

bool AssignmentMode() { return WEXA::WexaDataCenter::AssignmentMode(); }

} // namespace

// Turns a stored word into the text used for display and as the wordDict key. Runs of spaces and
// underscores become one space and the ends are trimmed: "_ice__cream " gives "ice cream".
std::string DicVovodeGame::DisplayWord(const std::string& stored) {
    std::string shown;
    std::string part;
    auto flush = [&] {
        if (part.empty()) return;
        shown += (shown.empty() ? "" : " ") + part;
        part.clear();
    };
    for (const char c : stored) {
        if (c == ' ' || c == '_') flush();
        else part += c;
    }
    flush();
    return shown;
}

// Reads the word's recording time in seconds and never returns less than 1. "2.5" gives 2.5, "0.2"
// is raised to 1, and "3s" or an empty text gives the fallback.
float DicVovodeGame::MicDuration(const std::string& mic_duration, float fallback) {
    float seconds = fallback;
    const std::string text = engine::Trim(mic_duration);
    float parsed = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text must be consumed, so a number followed by other characters is refused, not
    // half read.
    if (!text.empty() && error == std::errc() && end == text.data() + text.size()) seconds = parsed;
    return std::max(seconds, 1.0f);
}

// Builds the record of one attempt in three passes: the overall score, one slot per phonics group,
// then the spoken phonemes spread over those slots. Slots keep the order of phonicSound, which
// AfterSpeaking uses as the group index.
DicVovodeGame::PhoneMainData DicVovodeGame::Score(const std::string& display, const DicPhonicsData& word,
                                                  const Assessment& assessment) {
    PhoneMainData data;
    data.word = display;
    data.wordCh = word.word;
    int sum = 0;
    for (const auto& candidate : assessment.results) {
        // The fraction is cut from each candidate before summing: 81.9 and 70.5 add up as 81 + 70
        // = 151, and the mean below is 75.
        sum += static_cast<int>(candidate.hypothesis_score);
        // These three are overwritten on each pass, so the last candidate's values stand.
        data.FluencyScore = std::trunc(candidate.FluencyScore);
        data.CompletenessScore = std::trunc(candidate.CompletenessScore);
        data.PronScore = std::trunc(candidate.PronScore);
    }
    data.resultScore = assessment.results.empty() ? 0 : sum / static_cast<int>(assessment.results.size());
    for (const DicPhoniceWordData& phonic : word.phonicSound) {
        PhoneDataSlot slot;
        slot.phone = phonic.phone;
        // The match field is a comma-separated list of labels. Empty pieces, as in "a,,b", are
        // dropped because an empty label would be found in every phoneme and count them all.
        for (std::string& piece : engine::Split(phonic.match_character_string, ','))
            if (!piece.empty()) slot.phoneMatch.push_back(std::move(piece));
        data.phoneData.push_back(std::move(slot));
    }
    for (const auto& candidate : assessment.results)
        for (const auto& spoken : candidate.word_breakdown) {
            // A spoken word may come without phoneme details; it then adds nothing to the groups.
            if (!spoken.phone_breakdown) continue;
            for (const auto& phone : *spoken.phone_breakdown)
                for (PhoneDataSlot& slot : data.phoneData) {
                    // The first label of the group that the phoneme contains counts it.
                    const bool matched =
                        std::any_of(slot.phoneMatch.begin(), slot.phoneMatch.end(), [&](const std::string& label) {
                            // The test is containment, not equality: label "ah" matches a phoneme
                            // "ah0". One phoneme can therefore count towards several groups that
                            // share a label.
                            return phone.phone.find(label) != std::string::npos;
                        });
                    if (!matched) continue;
                    slot.quality_score += static_cast<int>(phone.quality_score);
                    ++slot.slotCount;
                }
        }
    // Sums become means: 90 and 75 give 165 / 2 = 82. With one match the sum is already the mean,
    // and a group with none must not be divided.
    for (PhoneDataSlot& slot : data.phoneData)
        if (slot.slotCount > 1) slot.quality_score /= slot.slotCount;
    return data;
}

void DicVovodeGame::Awake() {
    Instance(this);
    if (auto* quests = Zerezore3V::QuestDataManager::Instance()) quests->Init();
    // TagName is static and outlives a scene change, which is how ChooseFirstList can find a tag
    // on entry. Quitting clears it for the next run.
    engine::Application::quitting.Add(this, [] { TagName.clear(); });
}

// Wires the buttons and microphone, then picks one of three entries: a school assignment, a
// redirect from the home cell, or the plain picker. The first list is chosen only after the
// loading screen has gone.
void DicVovodeGame::Start() {
    if (UniversalBack* back = UniversalBack::Instance()) back->ShowButton([this] { OnClickBackButton(); });
    if (nextBtn) nextBtn->onClick().AddListener([this] { NextRound(false, false); });
    if (replayBtn) replayBtn->onClick().AddListener([this] { ReplyCurrentRound(); });
    if (skipBtn) skipBtn->onClick().AddListener([this] { SkipToNextRound(); });
    if (codeBtn) codeBtn->onClick().AddListener([this] { OpenJoinWithCode(); });
    if (recordReplayBtn) recordReplayBtn->onClick().AddListener([this] { PlayRecordPlayerSound(); });
    if (wordImageBtn && !LocalDataPlayer::ActiveWexa())
        wordImageBtn->onClick().AddListener([this] { PlayFullWordPhonic(); });
    if (sttButton) {
        sttButton->OnSpeakStart.Add(this, [this] { OnStartSpeak(); });
        sttButton->OnSpeakStop.Add(this, [this] { OnSpeakStop(); });
        sttButton->OnSpeakFinisedArray.Add(this,
                                           [this](const std::vector<std::string>& texts) { OnSpeakEvent(texts); });
        sttButton->OnSpeakFinished.Add(this, [this](const std::string& text) { OnSpeakFinished(text); });
        // Read before a round sets a word's own delay, so it stays the fallback for words without
        // one.
        defaultMicDuration = sttButton->Delay();
    }
    Active(nextBtn, true);
    Active(replayBtn, true);
    // The buttons are kept active at zero size because ScaleTo animates active buttons only.
    if (nextBtn) nextBtn->transform()->localScale({0.0f, 0.0f, 1.0f});
    if (replayBtn) replayBtn->transform()->localScale({0.0f, 0.0f, 1.0f});
    if (countText) countText->gameObject()->SetActive(false);

    if (AssignmentMode()) {
        WexaProcessPhonicGroup();
        // The play screen opens at once while the words are still on their way; WexaLoadPhonicData
        // starts the first turn when they arrive.
        ChangeStage(StageDictGame::PlayGame);
    } else if (FromHomeCell()) {
        if (const auto payload = SpeakingHomeCell(); payload && !payload->tags.empty()) {
            // The tag is only stored here. ChooseFirstList sees it is set and requests its words.
            TagName = payload->tags.front();
            saveScene = FromScene::LearningPath;
        }
        OpenCatagoryTag();
    } else {
        OpenCatagoryTag();
        ChangeStage(StageDictGame::Main);
    }
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance())
        loading->Hide(engine::BindTo(this, [this] { ChooseFirstList(); }));
    else ChooseFirstList();
}

void DicVovodeGame::ChooseFirstList() {
    if (LocalDataPlayer::ActiveWexa()) {
        // The child picks from the tag picker, or the assignment has already started.
        Active(codeBtn, false);
        if (WEXA::WexaCanvas* overlay = WEXA::WexaCanvas::Instance()) overlay->ShowStatus();
        return;
    }
    // A category chosen in the dictionary wins over a tag left in TagName, and it also decides
    // where the back button leads.
    if (!DicLibrary::DicCategoryDictDisplay::GetCategory().empty()) {
        saveScene = FromScene::Dict;
        TagName = DicLibrary::DicCategoryDictDisplay::GetCategory();
        // -1 leaves maxRoundPlay as it is.
        InitVovodeByTag(TagName, -1);
    } else if (TagName.empty()) {
        saveScene = FromScene::NewHomePage;
    } else {
        InitVovodeByTag(TagName, -1);
    }
}

void DicVovodeGame::OpenCatagoryTag() {
    if (dictTagPopup) dictTagPopup->ShowTagPanel();
}

// Adds up the coins of the rewards and shows them in one popup, which destroys itself after a
// short stay. A total of zero shows nothing.
void DicVovodeGame::ClaimRewards(const std::vector<Zerezore3V::RewardData>& rewards) {
    int coins = 0;
    for (const Zerezore3V::RewardData& reward : rewards) coins += reward.CoinValue();
    if (coins == 0) return;
    engine::GameObject* popup = engine::Object::Instantiate(ResultParticleManage::Template());
    auto* coinShow = popup ? popup->GetComponentInChildren<ResultParticleManage>(true) : nullptr;
    if (!coinShow) return;
    // Counted through a Ref, so the later callbacks can tell whether the popup has been destroyed
    // meanwhile.
    engine::Ref<engine::GameObject> shown(popup);
    coinShow->UpdateCoin([shown, coinShow = engine::Ref<ResultParticleManage>(coinShow), coins] {
        if (!coinShow) return;
        coinShow->ShowCoin(
            0.0f, 0.0f, coins, true, false,
            [shown, coinShow] {
                if (!coinShow) return;
                // The popup is passed as a parameter and not captured: a coroutine's parameters
                // are copied into its frame, while captures would be lost with the temporary
                // lambda at the first wait. It runs on the popup's own component, so it does not
                // depend on the game.
                coinShow->StartCoroutine([](engine::Ref<engine::GameObject> object) -> engine::IEnumerator {
                    co_await engine::WaitForSeconds(kCoinPopupLinger);
                    if (object) engine::Object::Destroy(object.get());
                }(shown));
            },
            false);
    });
}

void DicVovodeGame::OpenJoinWithCode() {
    Sound("SFX_ClickOk");
    if (dicJoinWithCode) dicJoinWithCode->ShowPanel();
}

void DicVovodeGame::ResetScore() {
    if (scorePercent) scorePercent->ResetValue();
}

void DicVovodeGame::Overlay(bool show) {
    LoadingPanel* loading = LoadingPanel::Instance();
    if (!loading) return;
    if (show) loading->Show(true, LoadingPanel::Mode::Normal);
    else loading->Hide();
}

// Closes the end-of-list popup first when it is up, then resets the turn state and sends the request.
void DicVovodeGame::BeginList(std::function<void()> request) {
    // The common start of each way to get a list. The request runs last, on cleared state, and is
    // responsible for taking the overlay down again, through its reply, its failure or directly.
    auto begin = engine::BindTo(this, [this, request = std::move(request)] {
        RecordId.clear();
        dicSpkPhonicList.clear();
        roundCurrent = 0;
        // Frees NextRound in case the previous list was left while a turn was changing.
        isStartNextRound = false;
        if (UniversalBack* back = UniversalBack::Instance()) back->HideButton();
        Overlay(true);
        request();
    });
    // From the end screen the reset waits until the popup has closed; from other stages it runs at
    // once.
    if (stageGame == StageDictGame::EndGame && resultPanel) resultPanel->HideResultPopup(begin);
    else begin();
}

void DicVovodeGame::Request(std::function<void(ReplyCallback, ReplyCallback)> send) {
    // Both outcomes are bound to the game, so a reply that arrives after the game has gone does
    // not touch it.
    send(engine::BindTo(this, [this](const std::string& text) { LoadingData(text); }),
         engine::BindTo(this, [this](const std::string&) { BackToPicker(); }));
}

// A list that could not be fetched (after the network layer's own dialog) leaves the child on
// the picker with the overlay gone.
void DicVovodeGame::BackToPicker() {
    Overlay(false);
    dicSpkPhonicList.clear();
    roundCurrent = 0;
    if (stageGame != StageDictGame::Main) {
        ChangeStage(StageDictGame::Main);
        return;
    }
    // ChangeStage does nothing when the stage is already Main, so the back button hidden by
    // BeginList and the tag panel are brought back by hand.
    if (UniversalBack* back = UniversalBack::Instance()) back->ShowButton([this] { OnClickBackButton(); });
    OpenCatagoryTag();
}

// Starts a list for a tag. An empty tag becomes the default one, and a play_count of -1 keeps the
// current number of words.
void DicVovodeGame::InitVovodeByTag(const std::string& tagLab, int play_count) {
    BeginList([this, tagLab, play_count] {
        TagName = tagLab.empty() ? kDefaultTag : tagLab;
        if (play_count != -1) maxRoundPlay = play_count;
        CurrentCategory.reset();
        Request([this](auto reply, auto failed) {
            // The school server picks the words itself.
            if (LocalDataPlayer::ActiveWexa())
                WexaNetworkManager::Instance()->GetDicSpkTag(maxRoundPlay, std::move(reply), std::move(failed));
            else Net()->GetDicSpkTag(TagName, maxRoundPlay, std::move(reply), std::move(failed));
        });
    });
}

void DicVovodeGame::InitVovodeByStandard(int amount, const std::string& standard_id, const std::string& level_id,
                                         const std::string& catagory_id) {
    // The arguments are captured by value, because the request may run only after the end popup
    // has closed.
    BeginList([this, amount, standard_id, level_id, catagory_id] {
        CurrentCategory = catagory_id;
        Request([=](auto reply, auto failed) {
            Net()->GetSpeechLabByStandard(amount, standard_id, level_id, catagory_id, std::move(reply),
                                          std::move(failed));
        });
    });
}

void DicVovodeGame::InitVovodeByWord(const std::string& tagLab) {
    BeginList([this, tagLab] {
        TagName = tagLab;
        CurrentCategory.reset();
        Request([this](auto reply, auto failed) {
            Net()->GetSpeechLabDataByWord(TagName, maxRoundPlay, std::move(reply), std::move(failed));
        });
    });
}

void DicVovodeGame::InitVovodeRandom(const std::string& standard_id, const std::string& level_id) {
    BeginList([this, standard_id, level_id] {
        CurrentCategory.reset();
        Request([=, this](auto reply, auto failed) {
            Net()->GetRandomSpeechLabByStandard(maxRoundPlay, standard_id, level_id, std::move(reply),
                                                std::move(failed));
        });
    });
}

void DicVovodeGame::InitVovodeByCode(std::vector<DicPhonicsData> words, const std::string& code) {
    // The words travel inside the closure, since BeginList clears dicSpkPhonicList just before
    // this runs.
    BeginList([this, words = std::move(words), code]() mutable {
        TagName = "Code: " + code;
        CurrentCategory.reset();
        // There is no network reply to wait for, so the overlay BeginList raised is taken down
        // here.
        Overlay(false);
        dicSpkPhonicList = std::move(words);
        ListArrived();
    });
}

void DicVovodeGame::LoadingData(const std::string& text) {
    Overlay(false);
    auto words = engine::JsonUtility::FromJson<std::vector<DicPhonicsData>>(text);
    if (!words) engine::Debug::LogError("DicVovodeGame: " + words.error());
    // An unreadable reply is logged and then treated like an empty list, so both end in the same
    // dialog.
    dicSpkPhonicList = words ? std::move(*words) : std::vector<DicPhonicsData>{};
    if (dicSpkPhonicList.empty()) {
        VorlexDialogSetup("Cannot find tag data '" + TagName + "'.\n> Fix on Web Tools");
        return;
    }
    ListArrived();
}

void DicVovodeGame::ListArrived() {
    catagoryTag = TagName;
    roundSize = static_cast<int>(dicSpkPhonicList.size());
    if (progressBar) progressBar->InitBar(roundSize);
    // Each list is a practice run of its own, whichever way it started: its word record is asked
    // for now, before a word is said. An assignment keeps its recordings with the school instead.
    if (!AssignmentMode()) DictTagPopup::RequestRecordId(recordKey.empty() ? TagName : recordKey);
    // The key serves one list; left set, it would also name the record of the next one instead of
    // its tag.
    recordKey.clear();
    ChangeStage(StageDictGame::CountDownStar);
}

const DicPhonicsData* DicVovodeGame::GetDicPhonicsData(int i) const {
    // Out-of-range indexes give null. roundCurrent reaches the list size after the last word, so
    // callers test the result.
    return i >= 0 && i < static_cast<int>(dicSpkPhonicList.size()) ? &dicSpkPhonicList[static_cast<std::size_t>(i)]
                                                                   : nullptr;
}

void DicVovodeGame::ScaleButtons(bool show) {
    if (micHandle) micHandle->SetShowBtnBeforeSpeak(show);
}

// Prepares the first word with input blocked. The blocker is lifted and the PlayGame stage entered
// once the word has been heard, or straight after setup in school mode, where it is not played.
void DicVovodeGame::FirstWord() {
    Active(inputBlocker, true);
    CountTime(false);
    AfterSpeakHide();
    Overlay(true);
    // PlayFullWordPhonic returns at once while this is set, and outside school mode the blocker is
    // lifted only by its callback.
    isPlayingPhonic = false;
    if (micHandle) micHandle->ResetPositionBtn();
    StartRound(engine::BindTo(this, [this] {
        // Records of the previous list go here, before the first answer of this one can be stored.
        wordDict.clear();
        ScaleButtons(true);
        std::vector<std::string> words;
        for (const DicPhonicsData& word : dicSpkPhonicList) words.push_back(word.word);
        if (AnalyticsManager* analytics = AnalyticsManager::Instance())
            analytics->TrackStartSpeechLab(words, catagoryTag);
        Overlay(false);
        auto ready = engine::BindTo(this, [this] {
            Active(inputBlocker, false);
            ChangeStage(StageDictGame::PlayGame);
        });
        if (LocalDataPlayer::ActiveWexa()) ready();
        else PlayFullWordPhonic(ready);
    }));
}

void DicVovodeGame::StartRound(std::function<void()> callback) {
    // The bar moves on for a new word but not for a retry. The flag is used up on the next line,
    // so it covers a single round.
    if (!isCurrentReply && progressBar) progressBar->UpdateBar();
    isCurrentReply = false;
    Active(wordImage, false);
    // The last word's sheet must not start again over the next picture.
    if (spriteAdv) spriteAdv->Clear();
    spriteAdv = nullptr;
    const DicPhonicsData* word = GetDicPhonicsData(roundCurrent);
    if (!word || !dicSpkPhonic) return;
    dicSpkPhonic->SetupGame(*word, engine::BindTo(this, [this, callback = std::move(callback)] {
        // Looked up again because the list can be cleared or replaced while the panel is being
        // built.
        const DicPhonicsData* shown = GetDicPhonicsData(roundCurrent);
        if (!shown) return;
        currentWord = DisplayWord(shown->word);
        if (sttButton) {
            sttButton->SetReferenceTexts({shown->word});
            // Set for every word from the kept default, so a long time given to one word does not
            // carry over to the next.
            sttButton->Delay(MicDuration(shown->mic_duration, defaultMicDuration));
        }
        // The turn goes on with or without its picture.
        if (shown->img_uri.empty() || !wordImage) {
            QuorSafetyAction::SafeInvoke(callback);
            return;
        }
        // A sprite sheet shows its first frame and moves only while the word is heard or said.
        SpeechLabAddOn::WordPicture::Load(
            wordImage.get(), *shown,
            engine::BindTo(this, [this, word = shown->word](bool shownPicture, SpriteAnimate* sheet) {
                // A failed load leaves the picture hidden, as it was at the start of the round.
                if (!shownPicture) return;
                Active(wordImage, true);
                spriteAdv = sheet;
                PauseImgAnimation();
                OnWordPicture.Invoke(word, wordImage->sprite());
            }));
        // Runs as soon as the load has been started, so the turn may be under way before the
        // picture appears.
        QuorSafetyAction::SafeInvoke(callback);
    }));
}

// Locks the phonics toggle and hides pause and back while the child speaks. Music pauses here and
// resumes in OnSpeakStop; the pause button returns a little after the result arrives.
void DicVovodeGame::OnStartSpeak() {
    if (dicSpkPhonic && dicSpkPhonic->phonicToggle) dicSpkPhonic->phonicToggle->interactable(false);
    if (UniversalPause* pause = UniversalPause::Instance()) pause->Hide();
    if (UniversalBack* back = UniversalBack::Instance()) back->HideButton();
    if (micHandle) micHandle->SetHidePhonicShowBtn();
    if (spriteAdv) PlayImgAnimation();
    ChangeStage(StageDictGame::Speaking);
    if (SoundManager* sound = SoundManager::Instance()) sound->PauseAllMusic();
    isSpeaking = true;
}

void DicVovodeGame::OnSpeakStop() {
    if (SoundManager* sound = SoundManager::Instance()) sound->ResumeAllMusic();
    isSpeaking = false;
    // Listen covers the gap between the end of the recording and the assessment that OnSpeakEvent
    // handles.
    ChangeStage(StageDictGame::Listen);
}

// The recognised texts are ignored; the detailed assessment is taken from the speech manager
// instead.
void DicVovodeGame::OnSpeakEvent(const std::vector<std::string>&) {
    // The game is a parameter and not a capture, so it lives in the coroutine's frame after this
    // lambda has ended.
    StartCoroutine([](DicVovodeGame* game) -> engine::IEnumerator {
        co_await engine::WaitForSeconds(kButtonsBack);
        // The child may have gone back to the picker during the wait, where the pause button stays
        // hidden.
        if (game->stageGame != StageDictGame::Main)
            if (UniversalPause* pause = UniversalPause::Instance()) pause->Show();
    }(this));
    response = SttManager::IsLive() ? SttManager::Instance()->ResponseData() : std::nullopt;
    // A word that was tried gets an entry even if nothing was heard, while a failed retry leaves
    // the earlier result in place.
    if (!wordDict.contains(currentWord)) wordDict.insert_or_assign(currentWord, PhoneMainData{});
    if (!response) {
        isSpeaking = false;
        VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
        VorlexDialog::Show(VorlexDialog::Type::System,
                           StringExtension::Translate("We can't hear your voice. Please try again."),
                           VorlexDialog::ButtonType::SubmitOnly, {}, {});
        return;
    }
    const DicPhonicsData* word = GetDicPhonicsData(roundCurrent);
    if (!word) return;
    std::string soundId;
    // Only an assignment keeps the recording; in practice mode the sound id stays empty.
    if (AssignmentMode() && SttManager::IsLive() && SttManager::Instance()->CurrnetSound())
        soundId = WEXA::WexaStorage::AddAudioClip(*SttManager::Instance()->CurrnetSound(), currentWord,
                                                  WEXA::WexaDataCenter::Instance()->SelectionStudent->_id);
    if (WEXA::WexaAnalytics::TrackWord) WEXA::WexaAnalytics::TrackWord("speechlab", retryCount > 0, *response, soundId);
    // Must be stored before AfterSpeaking starts, as that reads the entry with at(), which throws
    // on a missing key. A retry replaces the earlier score, even a higher one.
    wordDict.insert_or_assign(currentWord, Score(currentWord, *word, *response));
    StartCoroutine(AfterSpeaking());
    isSpeaking = false;
}

// Plays the sequence after an answer: coloured groups, the opening sound, the word again if Pinyin
// is on outside school mode, the closing sound, then stars and the result panel. Each sound is
// waited for before the next step.
engine::IEnumerator DicVovodeGame::AfterSpeaking() {
    if (micHandle) micHandle->SetHideMicShowBtn();
    // A copy, so clearing wordDict during the waits below cannot pull the record away.
    const PhoneMainData record = wordDict.at(currentWord);
    const DicPhonicsData* word = GetDicPhonicsData(roundCurrent);
    if (dicSpkPhonic) {
        if (word && !word->phonicSound.empty() && dicSpkPhonic->IsPhonic) dicSpkPhonic->ActivePhonics(true);
        dicSpkPhonic->ActiveEndingWord(false);
        // Slot i colours group i, since both follow the order of phonicSound.
        for (std::size_t i = 0; i < record.phoneData.size(); ++i)
            dicSpkPhonic->SetGroupScore(static_cast<int>(i), record.phoneData[i].quality_score);
        dicSpkPhonic->AddWordColor(currentWord);
    }
    co_await engine::WaitForSeconds(kAfterSpeakPause);
    // The flag is shared between this coroutine and the callback, so it stays valid for whichever
    // of them lasts longer.
    auto started = std::make_shared<bool>(false);
    if (dicSpkPhonic) dicSpkPhonic->PlayExtraWordSfx(true, [started] { *started = true; });
    else *started = true;
    auto startDone = [started] { return *started; };
    co_await engine::WaitUntil(startDone);
    if (!LocalDataPlayer::ActiveWexa() && LocalDataPlayer::Pinyin()) {
        auto replayed = std::make_shared<bool>(false);
        PlayFullWordPhonic([replayed] { *replayed = true; });
        auto replayDone = [replayed] { return *replayed; };
        co_await engine::WaitUntil(replayDone);
    }
    co_await engine::WaitForSeconds(kAfterReplayPause);
    auto ended = std::make_shared<bool>(false);
    if (dicSpkPhonic) dicSpkPhonic->PlayExtraWordSfx(false, [ended] { *ended = true; });
    else *ended = true;
    auto endDone = [ended] { return *ended; };
    co_await engine::WaitUntil(endDone);

    Active(scorePercent, true);
    if (showStar) showStar->PlayerGetStar(record.resultScore);
    if (resultWord) {
        Sound("Click");
        const std::string category = dictTagPopup ? dictTagPopup->GetCatagoryStandardLevel(CurrentCategory).name : "";
        resultWord->Setup(record, category);
    }
    if (dicSpkPhonic) {
        dicSpkPhonic->HideWordAnimation();
        dicSpkPhonic->HideImageAnimation();
    }
    PauseImgAnimation();
    ChangeStage(StageDictGame::Result);
    if (dicPopupChat) dicPopupChat->PlayPhonicWord(record.resultScore, {});
}

void DicVovodeGame::AfterSpeakShow() {
    StartCoroutine(ScaleTo(replayBtn, 1.0f, {}));
    // The countdown starts once the next button has grown to full size, and only if the result is
    // still showing; the child may have moved on during that half second.
    StartCoroutine(ScaleTo(nextBtn, 1.0f, engine::BindTo(this, [this] {
                               if (stageGame == StageDictGame::Result) CountTime(true);
                           })));
}

void DicVovodeGame::AfterSpeakHide() {
    StartCoroutine(ScaleTo(replayBtn, 0.0f, {}));
    StartCoroutine(ScaleTo(nextBtn, 0.0f, {}));
}

void DicVovodeGame::SetScorePage() {
    if (showStar) showStar->PlayStarSoundResult();
    if (const auto found = wordDict.find(currentWord); found != wordDict.end() && scorePercent)
        scorePercent->PercentValue(static_cast<float>(found->second.resultScore));
}

// Starts or stops the countdown. Either way the time goes back to its full length, so a stopped
// count does not resume halfway.
void DicVovodeGame::CountTime(bool start) {
    isStartCount = start;
    countingLeft = kCountFrom;
    if (countText) {
        countText->gameObject()->SetActive(start);
        countText->text(std::to_string(static_cast<int>(countingLeft)));
    }
}

void DicVovodeGame::Update() {
    // Also stands still during a replay of the child's recording.
    if (!isStartCount || isPlaying) return;
    countingLeft -= engine::Time::deltaTime();
    if (countText) countText->text(std::to_string(static_cast<int>(countingLeft)));
    // The shown number is cut to a whole one, so 3.4 reads 3. Moving on below 1 ends the count
    // after the 1 has had its full second.
    if (countingLeft < 1.0f) NextRound(false, false);
}

void DicVovodeGame::NextRound(bool isForceSkip, bool isReply) {
    // The next button and the countdown can both ask for a turn. The first request wins, and
    // TurnChange accepts new ones again after the next word is set up.
    if (isStartNextRound) return;
    CountTime(false);
    isStartNextRound = true;
    if (dicSpkPhonic) {
        dicSpkPhonic->HideImageAnimation();
        dicSpkPhonic->HideWordAnimation();
    }
    if (micHandle) micHandle->ResetPositionBtn();
    isCurrentReply = isReply;
    if (isReply) {
        // Any value above zero marks the attempt as a retry in the school tracking; moving on to
        // another word resets it.
        ++retryCount;
    } else {
        retryCount = 0;
        isPlaying = false;
        ++roundCurrent;
    }
    // A forced skip leaves the result buttons and result word as they are.
    if (!isForceSkip) {
        isPlaying = false;
        AfterSpeakHide();
        if (resultWord) resultWord->Hide();
    }
    ClosePhonePopup();
    Sound("Switch");
    StartCoroutine(TurnChange());
}

// Starts the word at roundCurrent, or finishes the game when the index has passed the list. With
// five words the fifth turn has index 4, and index 5 ends the list.
engine::IEnumerator DicVovodeGame::TurnChange() {
    if (roundCurrent < static_cast<int>(dicSpkPhonicList.size())) {
        ChangeStage(StageDictGame::PlayGame);
        auto ready = std::make_shared<bool>(false);
        StartRound([ready] { *ready = true; });
        auto setUp = [ready] { return *ready; };
        co_await engine::WaitUntil(setUp);
        // Released only after the panel is ready, so a second request during the build cannot
        // advance the index again.
        isStartNextRound = false;
        co_await engine::WaitForSeconds(kButtonsBack);
        ScaleButtons(true);
        if (!LocalDataPlayer::ActiveWexa()) PlayFullWordPhonic();
        co_return;
    }
    co_await engine::WaitForSeconds(kEndPause);
    isStartNextRound = false;
    if (auto* confetti = engine::Object::FindObjectOfType<PaperShootCelebrate>()) confetti->Show({});
    ChangeStage(StageDictGame::EndGame);
    // An assignment posts its record, and its summary follows the server's answer; a practice run
    // opens the result popup directly.
    if (AssignmentMode()) PostAssignmentRecord(SummaryAssignmentScore());
    else if (resultPanel) resultPanel->SetupResultPopup();
}

// Switches the panels for the new stage, then runs what belongs to entering it. Asking for the
// current stage does nothing, so entry work is not repeated and listeners are not told twice.
void DicVovodeGame::ChangeStage(StageDictGame stage) {
    if (stage == stageGame) return;
    const bool mainOrEnd = stage == StageDictGame::Main || stage == StageDictGame::EndGame;
    Active(titleObj, mainOrEnd);
    Active(gamePlayPanel, !mainOrEnd);
    Active(mainPanel, stage == StageDictGame::Main);
    Active(skipBtn, stage == StageDictGame::PlayGame && !LocalDataPlayer::ActiveWexa());
    Active(character, mainOrEnd && !AssignmentMode());
    Active(recordReplayBtn, stage == StageDictGame::Result);
    // Set before the entry work, because FirstWord below can itself lead to the next stage.
    stageGame = stage;
    switch (stage) {
    case StageDictGame::Main:
        if (UniversalBack* back = UniversalBack::Instance()) back->ShowButton([this] { OnClickBackButton(); });
        if (UniversalPause* pause = UniversalPause::Instance()) pause->Hide();
        if (resultWord) resultWord->Reset();
        if (dicSpkPhonic) {
            dicSpkPhonic->HideWordAnimation();
            dicSpkPhonic->HideImageAnimation();
        }
        if (micHandle) micHandle->ResetPositionBtn();
        if (showStar) showStar->ResetStar();
        ClosePhonePopup();
        OpenCatagoryTag();
        break;
    case StageDictGame::PlayGame:
        if (UniversalPause* pause = UniversalPause::Instance())
            pause->SetEvent([this] { OnClickBackButton(); }, {}, {});
        ClosePhonePopup();
        if (showStar) showStar->ResetStar();
        break;
    case StageDictGame::CountDownStar: FirstWord(); break;
    case StageDictGame::EndGame:
        if (micHandle) micHandle->ResetPositionBtn();
        if (UniversalPause* pause = UniversalPause::Instance()) pause->Hide();
        if (character) character->AnimationResult();
        if (resultWord) resultWord->Reset();
        break;
    default: break;
    }
    if (dicPopupChat) dicPopupChat->PlayAnimStage();
    // Told last, after the panels and the entry work of this stage.
    OnStageChange.Invoke(stage);
}

void DicVovodeGame::PlayPhonic(std::function<void()> callback) {
    // When the phonics cannot play, the callback runs at once, so a caller that waits for it can
    // go on.
    if (isPlayingPhonic || !dicSpkPhonic || !dicSpkPhonic->IsPhonic) {
        QuorSafetyAction::SafeInvoke(callback);
        return;
    }
    Sound("Click");
    isPlayingPhonic = true;
    if (dicSpkPhonic->phonicToggle) dicSpkPhonic->phonicToggle->interactable(false);
    ClosePhonePopup();
    ChangeStage(StageDictGame::PhonicsAnimation);
    // Undoes the lock: back to PlayGame, playback free again and the toggle usable.
    auto played = engine::BindTo(this, [this] {
        ChangeStage(StageDictGame::PlayGame);
        isPlayingPhonic = false;
        if (dicSpkPhonic && dicSpkPhonic->phonicToggle) dicSpkPhonic->phonicToggle->interactable(true);
    });
    // The caller's callback is the caller's: it runs also when the game has gone.
    dicSpkPhonic->StartPhonics([callback = std::move(callback), played] {
        QuorSafetyAction::SafeInvoke(callback);
        played();
    });
}

void DicVovodeGame::PlayFullWordPhonic(std::function<void()> callback) {
    if (isPlayingPhonic || !dicSpkPhonic) return;
    Sound("Click");
    isPlayingPhonic = true;
    auto played = engine::BindTo(this, [this] { isPlayingPhonic = false; });
    // The caller's callback is the caller's: it runs also when the game has gone.
    dicSpkPhonic->StartFullWordPhonic([played, callback = std::move(callback)] {
        // The flag is cleared before the callback, so the callback may start another playback
        // without being turned away.
        played();
        QuorSafetyAction::SafeInvoke(callback);
    });
}

void DicVovodeGame::PlayRecordPlayerSound() {
    // A second press during a replay is ignored.
    if (isPlaying) return;
    const auto* recording = SttManager::IsLive() ? SttManager::Instance()->CurrnetSound().get() : nullptr;
    if (!recording) return;
    Sound("Click");
    isPlaying = true;
    // A boosted version of the recording is played.
    replay_ = StartCoroutine(ReplayRecording(SttManager::AudioClipVolumeBooster(*recording, kRecordingBoost)));
}

engine::IEnumerator DicVovodeGame::ReplayRecording(std::shared_ptr<engine::AudioClip> clip) {
    // The countdown stands still while isPlaying is set.
    if (clip) {
        SoundManager::Instance()->PlaySound(clip);
        // The clip's length stands in for an end signal, so isPlaying drops when the sound should
        // be over.
        co_await engine::WaitForSeconds(clip->length());
    }
    // Reached without a clip too, so the countdown is not left frozen.
    isPlaying = false;
}

// The phoneme popup closes when a turn or stage changes; a closed one is left alone.
void DicVovodeGame::ClosePhonePopup() {
    if (dicPhonePopup && dicPhonePopup->gameObject()->activeSelf()) dicPhonePopup->ExitPopup();
}

void DicVovodeGame::PlayImgAnimation() {
    if (!spriteAdv) {
        engine::Debug::Log("spriteAdv not avalable");
        return;
    }
    // A paused sheet goes on where it stopped; a finished one starts again.
    if (spriteAdv->isPlaying()) spriteAdv->ContinueAnimate();
    else spriteAdv->PlayAnimate();
}

void DicVovodeGame::PauseImgAnimation() {
    if (!spriteAdv) {
        engine::Debug::Log("spriteAdv not avalable");
        return;
    }
    spriteAdv->PauseAnimate(true);
}

void DicVovodeGame::VorlexDialogSetup(const std::string& message) {
    // The word request and its overlay end here, so the child is back on a usable screen.
    Overlay(false);
    VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
    // Confirming acts like the back button, so what follows depends on the stage and on where the
    // child came from.
    VorlexDialog::Show(VorlexDialog::Type::System, message, VorlexDialog::ButtonType::SubmitOnly,
                       engine::BindTo(this, [this] { OnClickBackButton(); }), {});
}

// Leaves one level at a time: school mode goes to its home, a running game returns to the picker,
// and the picker returns to the scene the child came from. A redirect from the home cell skips the
// picker step.
void DicVovodeGame::OnClickBackButton() {
    CountTime(false);
    if (canvasCoin) canvasCoin->gameObject()->SetActive(false);
    if (LocalDataPlayer::ActiveWexa()) {
        if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::WexaHome);
        return;
    }
    if (!FromHomeCell() && stageGame != StageDictGame::Main) {
        auto toMain = engine::BindTo(this, [this] {
            dicSpkPhonicList.clear();
            roundCurrent = 0;
            ChangeStage(StageDictGame::Main);
        });
        // The end popup closes first, and the stage changes when it is done.
        if (stageGame == StageDictGame::EndGame && resultPanel) resultPanel->HideResultPopup(toMain);
        else toMain();
        return;
    }
    // Without a recorded origin there is nowhere to return to, so the game stays.
    if (!saveScene) return;
    // Cleared so the next visit does not start this tag's list again by itself.
    TagName.clear();
    // Worked out before saveScene is reset on the next line. Only Dict leads to the dictionary;
    // the other origins lead to the learning path.
    const SceneName scene = *saveScene == FromScene::Dict ? SceneName::Dictionary : SceneName::newLearningPath;
    saveScene.reset();
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->LoadScene(scene);
}

} // namespace DicSpeaking
