/*
 * Spells a word out group by group, then shows and speaks it whole. SetupGame clears the last
 * word, checks the links, starts the downloads and leaves it to Build to create the letters.
 * StartPhonics plays the groups in PlayPhonic; the isPlaySpacing flag then hands over to Update,
 * which starts Merge, followed by EndWordAnimation and BeforeCallback, where the caller's callback
 * runs. StartFullWordPhonic reaches the same end without the spelling. Each reset raises build_,
 * by which the download callbacks tell whether their word is still the current one.
 */
#include "dictionaryscreens/speechlab/DicSpkPhonic.h"
#include "dictionaryscreens/speechlab/DicVideoPopup.h"
#include "dictionaryscreens/speechlab/DicVovodeGame.h"

#include "backend/net/ValidateData.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Services.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/ControlAnimationPanel.h"
#include "foundation/ui/UIExtension.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "speech/tts/TTSUtility.h"
#include "speech/tts/TtsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/text/Strings.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace DicSpeaking {

namespace {

constexpr float kWordSlide = 1.0f;
constexpr float kWordSlideDelay = 0.5f;
constexpr float kSlideOut = 0.5f;

engine::RectTransform* RectOf(engine::Component* component) {
    return component ? component->GetComponent<engine::RectTransform>() : nullptr;
}

// Asks IsLive first, so Instance is called only when a panel exists.
ControlAnimationPanel* Slides() {
    return ControlAnimationPanel::IsLive() ? ControlAnimationPanel::Instance() : nullptr;
}

// A routine's flag that outlives it, for callbacks that may come after a reset.
auto Flag() { return std::make_shared<bool>(false); }

} // namespace

// Takes a pointer so that a missing text can be refused with an exception before it is read.
DicSpkPhonic::phonicColor::phonicColor(const std::string* value, int score) : percent(score) {
    if (!value) throw std::invalid_argument("phonic");
    phonic = *value;
}

void DicSpkPhonic::Start() {
    if (phonicToggle) {
        // IsPhonic is the inverse of the toggle: on stands for the whole word, off for the phoneme
        // groups.
        IsPhonic = !phonicToggle->isOn();
        phonicToggle->onValueChanged.AddListener([this](bool on) { OnToggle(on); });
    }
    if (engine::RectTransform* rect = RectOf(this)) oriPos = rect->anchoredPosition();
}

// While IsDisableText is unset the toggle is held on: switching it off sets it back. If that
// raises this handler again, it arrives with on set and returns without a further change.
void DicSpkPhonic::OnToggle(bool on) {
    if (!IsDisableText) {
        if (!on && phonicToggle) phonicToggle->isOn(true);
        return;
    }
    // A change during Build is not applied; Build ends by applying the IsPhonic value it finds.
    if (isSetUp) return;
    IsPhonic = !on;
    if (!IsWaitDisableWordPanel) DisableWordPanel(IsPhonic);
}

void DicSpkPhonic::Error(const std::string& message) const {
    if (DicVovodeGame* game = DicVovodeGame::Live()) game->VorlexDialogSetup(message);
}

// Adds the item component when the template has none, so callers can use the result without a null
// check.
DicSpkPhonicItem* DicSpkPhonic::AddItem(const engine::ObjectTemplate& source, engine::Transform* parent,
                                        const std::string& name) {
    engine::GameObject* object = engine::Object::Instantiate(source, parent);
    object->name(name);
    object->SetActive(true);
    auto* item = object->GetComponent<DicSpkPhonicItem>();
    return item ? item : object->AddComponent<DicSpkPhonicItem>();
}

void DicSpkPhonic::ResetPhonic() {
    // Must come before the lists are cleared: PlayPhonic keeps a reference into sequencePhonics
    // across its waits, and Merge walks listChildGroup.
    StopAllCoroutines();
    for (const auto& group : listChildGroup)
        if (group) engine::Object::Destroy(group->gameObject());
    for (auto* list : {&listSpace, &listLastWord}) {
        for (const auto& item : *list)
            if (item) engine::Object::Destroy(item->gameObject());
        list->clear();
    }
    listChildGroup.clear();
    sequencePhonics.clear();
    countSequence = 0;
    isPlaySpacing = false;
    setRepeat = false;
    keepSound.clear();
    // Stopping the coroutines does not stop the downloads. The new number makes answers for the
    // old word fail their check, so they cannot put clips or paths into the next word's data.
    ++build_;
}

void DicSpkPhonic::SetupGame(const DicPhonicsData& word, std::function<void()> then) {
    ResetPhonic();
    _dicPhonic = word;
    // Read after the reset has raised the counter; an earlier value would not match, and the
    // callbacks would drop their own word's results.
    const std::uint64_t build = build_;
    ValidateData::Instance()->Link(
        word.GetURIAll(),
        engine::BindTo(
            this,
            [this, build, then = std::move(then)]() mutable {
                if (build_ != build) return;
                const DicPhonicsData& data = _dicPhonic;
                _TTSVoiceName = TTSUtility::ParseVoiceName(data.voice_name);
                std::vector<std::string> addresses{data.soundUri, data.start_word_sfx_uri, data.sound_sfx_uri};
                for (const DicPhoniceWordData& phonic : data.phonicSound) {
                    // An entry without a phone ends the sound list with an error message. Build
                    // stops at the same entry, so the word is spelled with the groups before it.
                    if (phonic.phone.empty()) {
                        Error("Cannot find '" + data.word + "' phone in word \n> Fix on Web Tools");
                        break;
                    }
                    addresses.push_back(phonic.soundUri);
                    addresses.push_back(phonic.suggest_sound_uri);
                }
                for (const DicPhoniceWordData& phonic : data.phonicSound) {
                    if (phonic.suggest_video_uri.empty()) continue;
                    ++downloadVideoCount;
                    DownloadFuntion::Instance()->DownloadVideo(
                        gameObject(), phonic.suggest_video_uri,
                        engine::BindTo(this, [this, build, url = phonic.suggest_video_uri](const std::string& path) {
                            if (build_ != build) return;
                            // An empty path is not stored, so SetShowVideoOrSound finds no entry
                            // for this address and shows no video.
                            if (!path.empty()) pathWithUrl[url] = path;
                            --downloadVideoCount;
                        }));
                }
                // Has to run before Build starts, because it sets downloadSoundCount, the number
                // Build waits for.
                LoadSounds(std::move(addresses));
                StartCoroutine(Build(std::move(then)));
            }),
        engine::BindTo(this, [this, word = word.word](const std::string&) {
            Error("Data invalid [URL]'" + word + "' \n> Fix on Web Tools");
        }));
}

void DicSpkPhonic::LoadSounds(std::vector<std::string> addresses) {
    std::erase_if(addresses, [](const std::string& address) { return address.empty(); });
    // keepSound is keyed by address, so the count must be of distinct addresses. For "a", "b", "a"
    // and an empty one it is 2; a count of 3 would never be reached and Build would wait for ever.
    std::set<std::string> distinct(addresses.begin(), addresses.end());
    downloadSoundCount = static_cast<int>(distinct.size());
    const std::uint64_t build = build_;
    for (const std::string& address : distinct)
        Quor::Services::LoadAudioClipParseTypeAsync(
            address, kSoundTries, kSoundTryTimeout,
            engine::BindTo(this, [this, build, address](std::shared_ptr<engine::AudioClip> clip) {
                // A null clip is stored as well: it counts towards the number Build waits for, and
                // Clip then returns null for it just as for an unknown address.
                if (build_ == build) keepSound[address] = std::move(clip);
            }));
}

std::shared_ptr<engine::AudioClip> DicSpkPhonic::Clip(const std::string& address) const {
    const auto found = keepSound.find(address);
    return found == keepSound.end() ? nullptr : found->second;
}

engine::IEnumerator DicSpkPhonic::Build(std::function<void()> then) {
    isSetUp = true;
    auto videos = [this] { return downloadVideoCount <= 0; };
    co_await engine::WaitUntil(videos);
    auto sounds = [this] { return static_cast<int>(keepSound.size()) >= downloadSoundCount; };
    co_await engine::WaitUntil(sounds);
    co_await engine::WaitForSeconds(kBuildPause);

    const std::string& word = _dicPhonic.word;
    if (ch_txt) {
        ch_txt->resizeTextForBestFit(false);
        ch_txt->text(word);
        // The limit needs both a length above kLongWord and a space; a long single word keeps its
        // full width.
        if (word.size() > kLongWord && word.find(' ') != std::string::npos)
            Quor::UIExtension::LimitWidthText(ch_txt.get(), kLongWordWidth);
    }
    if (layOut) layOut->enabled(true);

    // The cursor follows the word while the groups use up its letters, which shows where a space
    // belongs. For "ice tea" with the phones "ice" and "tea", it stands at 3 after the first
    // group, finds the space there, adds a space item and moves on to 4. A group boundary without
    // a space gets a spaceLine instead. This relies on the phones spelling the word letter by
    // letter.
    std::size_t cursor = 0;
    for (std::size_t i = 0; i < _dicPhonic.phonicSound.size(); ++i) {
        const DicPhoniceWordData& phonic = _dicPhonic.phonicSound[i];
        if (phonic.phone.empty()) break;
        if (cursor < word.size() && word[cursor] == ' ') {
            listSpace.emplace_back(AddItem(space, transform(), "space"));
            ++cursor;
        } else if (i > 0) {
            listSpace.emplace_back(AddItem(spaceLine, transform(), "spaceLine"));
        }
        engine::GameObject* object = engine::Object::Instantiate(tempGroup, transform());
        object->name("Phone Group" + std::to_string(i + 1));
        object->SetActive(true);
        auto* group = object->GetComponent<DictPhonicGroup>();
        if (!group) group = object->AddComponent<DictPhonicGroup>();
        engine::Transform* letters = group->messageTransform ? group->messageTransform.get() : object->transform();
        SequencePhonic sequence{{}, phonic.skip, phonic.repeat, phonic.playWith};
        for (const char letter : engine::Trim(phonic.phone)) {
            const std::string text(1, letter);
            DicSpkPhonicItem* item = AddItem(tempObj, letters, "TempItem " + std::to_string(i) + " [" + text + "]");
            item->SetupDataItem(text, static_cast<int>(i));
            sequence.alphabetObj.emplace_back(item);
            ++cursor;
        }
        // Filled in step with listChildGroup, so one index means the same group in both lists and
        // in phonicSound. PlayPhonic and SetGroupScore depend on this.
        sequencePhonics.push_back(std::move(sequence));
        listChildGroup.emplace_back(group);
    }
    engine::Transform* row = tempPhonic ? tempPhonic->transform() : transform();
    const std::string lower = engine::ToLowerInvariant(word);
    // The letters of the whole word are created now but stay hidden until EndWordAnimation shows
    // them in place of the groups.
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const std::string text(1, lower[i]);
        DicSpkPhonicItem* item = AddItem(tempObj, row, "LastWord " + std::to_string(i) + " [" + text + "]");
        item->SetupDataItem(text);
        item->SetActiveObj(false);
        listLastWord.emplace_back(item);
    }
    StartCoroutine(ResizeRect());
    ActivePhonics(true);
    ActiveEndingWord(false);
    co_await engine::WaitForEndOfFrame{};

    ShowWordAnimation();
    ShowImageAnimation();
    isSetUp = false;
    DisableWordPanel(IsPhonic);
    if (phonicToggle) phonicToggle->interactable(true);
    // Runs last, so the caller finds the letters built and the panel in its final state.
    QuorSafetyAction::SafeInvoke(then);
}

// Fits this object's rect to its active children and shrinks it when they hold many letters. It
// measures after the end of the frame, so the layout switched on above can take effect first.
engine::IEnumerator DicSpkPhonic::ResizeRect() {
    ResetHorizontalLayoutGroup(true, false);
    co_await engine::WaitForEndOfFrame{};
    float width = 0.0f;
    float height = -1.0f;
    int units = 0;
    std::vector<engine::RectTransform*> shown;
    for (int i = 0; i < transform()->childCount(); ++i) {
        auto* child = dynamic_cast<engine::RectTransform*>(transform()->GetChild(i));
        if (child && child->gameObject()->activeSelf()) shown.push_back(child);
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Spacing is added between children but not after the last: widths 100, 20 and 80 with a
        // spacing of 10 give 220. The height is that of the first active child.
        width += shown[i]->sizeDelta().x + (i + 1 < shown.size() ? spacing : 0.0f);
        if (height < 0.0f) height = shown[i]->sizeDelta().y;
        const int children = shown[i]->childCount();
        // A child with a single child counts as one unit, one with more counts one less than it
        // has, so four children give 3. The max keeps a childless one at 0 instead of -1.
        units += children == 1 ? 1 : std::max(children - 1, 0);
    }
    units_ = units;
    engine::RectTransform* rect = RectOf(this);
    rect->sizeDelta({width, std::max(height, 0.0f)});
    // Up to kUnitsAtFullSize units the scale is 1. Beyond that it falls with the count and is also
    // multiplied by kShrink: twice as many units give half of kShrink. The cast keeps the division
    // from being done in integers.
    const float scale = units > kUnitsAtFullSize ? static_cast<float>(kUnitsAtFullSize) / units * kShrink : 1.0f;
    rect->localScale({scale, scale, scale});
}

void DicSpkPhonic::ResetHorizontalLayoutGroup(bool enable, bool control) {
    if (!tempPhonic) return;
    tempPhonic->enabled(enable);
    tempPhonic->childControlWidth(control);
}

// Groups and separators are switched together, so no space or line is left standing between hidden
// groups.
void DicSpkPhonic::ActivePhonics(bool active) {
    for (const auto& group : listChildGroup)
        if (group) group->gameObject()->SetActive(active);
    for (const auto& item : listSpace)
        if (item) item->gameObject()->SetActive(active);
}

void DicSpkPhonic::ActiveEndingWord(bool active) {
    for (const auto& item : listLastWord)
        if (item) item->SetActiveObj(active);
}

// Passing true shows the groups and enables the layout; false hides the groups and disables it.
void DicSpkPhonic::DisableWordPanel(bool on) {
    if (layOut) layOut->enabled(on);
    ActivePhonics(on);
}

void DicSpkPhonic::Highlight(const SequencePhonic& group) {
    for (const auto& letter : group.alphabetObj)
        if (letter) letter->ChangeColorTxtToUsedAlphabet();
}

// The callback is only stored here. It runs in BeforeCallback, after the groups, the merge and the
// whole word have played, and it replaces one that is still waiting.
void DicSpkPhonic::StartPhonics(std::function<void()> then) {
    callbackAtEnd = std::move(then);
    ResetHorizontalLayoutGroup(true, false);
    if (LoadingPanel* loading = LoadingPanel::Instance()) loading->Hide();
    ActivePhonics(true);
    ActiveEndingWord(false);
    Show();
}

void DicSpkPhonic::Show() {
    gameObject()->SetActive(true);
    // With no group to play, the flag is set directly, so the merge still follows and the caller
    // still gets its callback.
    if (countSequence < static_cast<int>(sequencePhonics.size())) StartCoroutine(PlayPhonic());
    else isPlaySpacing = true;
}

engine::IEnumerator DicSpkPhonic::PlayPhonic() {
    for (;;) {
        const SequencePhonic& group = sequencePhonics[static_cast<std::size_t>(countSequence)];
        // The count is loaded once per group; setRepeat keeps it from being loaded again on the
        // next pass. With repeat 3 the group plays, the count drops to 2, then 1, then 0, which
        // makes three plays. A repeat of 0 or 1 plays once.
        if (!setRepeat) {
            repeat = group.repeat;
            setRepeat = true;
        }
        Highlight(group);
        const DicPhoniceWordData& phonic = _dicPhonic.phonicSound[static_cast<std::size_t>(countSequence)];
        if (!phonic.soundUri.empty()) co_await StartCoroutine(PlaySoundWithClip(Clip(phonic.soundUri)));
        else co_await StartCoroutine(PlaySoundWithTTS(engine::Trim(phonic.phone)));
        if (--repeat >= 1) {
            co_await engine::WaitForSeconds(kRepeatPause);
            continue;
        }
        setRepeat = false;
        // The next group that plays on its own turn; the first always has played.
        do ++countSequence;
        // Groups marked skip, or with a playWith other than -1, get no turn of their own. If group
        // 1 is skipped and group 2 has playWith 0, the count goes from 0 to 3. The range test
        // comes first, so the index stays valid.
        while (countSequence < static_cast<int>(sequencePhonics.size()) &&
               (sequencePhonics[static_cast<std::size_t>(countSequence)].skip ||
                sequencePhonics[static_cast<std::size_t>(countSequence)].playWith != -1));
        if (countSequence >= static_cast<int>(sequencePhonics.size())) break;
    }
    isPlaySpacing = true;
}

void DicSpkPhonic::Update() {
    if (!isPlaySpacing) return;
    // Cleared before the start, or the next frame would begin a second merge.
    isPlaySpacing = false;
    StartCoroutine(Merge());
}

engine::IEnumerator DicSpkPhonic::Merge() {
    ResetHorizontalLayoutGroup(true, false);
    const float x = transform()->position().x;
    for (const auto& group : listChildGroup) {
        if (!group) continue;
        group->oldPos = group->transform()->position();
        // Group and target are passed as parameters, not captured: parameters are kept in the
        // coroutine's frame, while captures would be gone with the temporary lambda after the
        // first wait. The Ref lets the loop notice a group that is destroyed on the way.
        StartCoroutine([](engine::Ref<DictPhonicGroup> moving, float toX) -> engine::IEnumerator {
            const engine::Vector3 from = moving->oldPos;
            const engine::Vector3 to{toX, from.y, 0.0f};
            for (float t = 0.0f; t < kMergeSeconds && moving; t += engine::Time::deltaTime()) {
                // Moves evenly along x and keeps y: from 100 to 300, half of kMergeSeconds gives
                // 200.
                moving->transform()->position(from + (to - from) * (t / kMergeSeconds));
                co_await engine::NextFrame{};
            }
            if (moving) moving->ResetPosition();
        }(group, x));
    }
    // The groups move side by side, so one wait of the same length covers them all before the
    // whole word takes their place.
    co_await engine::WaitForSeconds(kMergeSeconds);
    co_await StartCoroutine(EndWordAnimation());
}

engine::IEnumerator DicSpkPhonic::EndWordAnimation() {
    ActivePhonics(false);
    ActiveEndingWord(true);
    if (endWordAnimator) endWordAnimator->SetTrigger("OnSmoke");
    co_await StartCoroutine(PlayWordSound());
    BeforeCallback(true);
}

engine::IEnumerator DicSpkPhonic::PlayWordSound() {
    if (!_dicPhonic.soundUri.empty()) co_await StartCoroutine(PlaySoundWithClip(Clip(_dicPhonic.soundUri)));
    else co_await StartCoroutine(PlaySoundWithTTS(_dicPhonic.word));
}

// Common end of the spelled and the full-word run. It shows the groups again if IsPhonic holds,
// and sets countSequence to 0 so that the next StartPhonics begins with the first group.
void DicSpkPhonic::BeforeCallback(bool smoke) {
    if (smoke && endWordAnimator) endWordAnimator->SetTrigger("OnSmoke");
    ActivePhonics(IsPhonic);
    ActiveEndingWord(false);
    countSequence = 0;
    if (phonicToggle) phonicToggle->interactable(true);
    // The member is emptied before the call, so the callback runs once, and a new run started from
    // inside it can store its own callback without losing it.
    QuorSafetyAction::SafeInvoke(std::exchange(callbackAtEnd, nullptr));
}

engine::IEnumerator DicSpkPhonic::PlaySoundWithClip(std::shared_ptr<engine::AudioClip> clip) {
    DicVovodeGame* game = DicVovodeGame::Live();
    if (clip) {
        SoundManager::Instance()->LowMusicVolume();
        SoundManager::Instance()->PlaySound(clip);
        if (game) game->PlayImgAnimation();
        if (gameObject()->activeInHierarchy()) co_await engine::WaitForSeconds(clip->length());
    }
    // Looked up again because the game may have gone during the wait. A null clip comes straight
    // here, so the caller goes on without a sound.
    if ((game = DicVovodeGame::Live())) game->PauseImgAnimation();
    SoundManager::Instance()->NormalMusicVolume();
}

engine::IEnumerator DicSpkPhonic::PlaySoundWithTTS(std::string text) {
    SoundManager::Instance()->LowMusicVolume();
    if (DicVovodeGame* game = DicVovodeGame::Live()) game->PlayImgAnimation();
    auto spoken = Flag();
    TtsManager::Instance()->Speak(text, _TTSVoiceName, [spoken] { *spoken = true; });
    auto finished = [spoken] { return *spoken; };
    // A clip has a length to wait for, speech has not; the routine goes on when Speak reports its
    // end.
    co_await engine::WaitUntil(finished);
    if (DicVovodeGame* game = DicVovodeGame::Live()) game->PauseImgAnimation();
    SoundManager::Instance()->NormalMusicVolume();
}

void DicSpkPhonic::StartFullWordPhonic(std::function<void()> then) {
    // Locked while the word plays; BeforeCallback unlocks it.
    if (phonicToggle) phonicToggle->interactable(false);
    callbackAtEnd = std::move(then);
    if (IsPhonic)
        for (const SequencePhonic& group : sequencePhonics) Highlight(group);
    const DicVovodeGame* game = DicVovodeGame::Live();
    // Without a live game the word is spoken; otherwise the game's isSound decides. When silent,
    // FullWord goes straight to BeforeCallback, so the callback still runs.
    StartCoroutine(FullWord(!game || game->isSound));
}

engine::IEnumerator DicSpkPhonic::FullWord(bool sound) {
    if (sound) co_await StartCoroutine(PlayWordSound());
    BeforeCallback(false);
}

// Colours the letters of one group by its score. An index outside the list is ignored, and so is
// the call when IsPhonic is unset, as the groups are then hidden.
void DicSpkPhonic::SetGroupScore(int index, int percent) {
    if (index < 0 || index >= static_cast<int>(listChildGroup.size()) || !IsPhonic) return;
    DictPhonicGroup* group = listChildGroup[static_cast<std::size_t>(index)].get();
    if (!group) return;
    engine::Transform* redLine = group->transform()->Find("RedLine");
    for (const auto& letter : sequencePhonics[static_cast<std::size_t>(index)].alphabetObj) {
        if (!letter || !letter->gameObject()->activeSelf()) continue;
        // Collected here letter by letter until AddWordColor files them under their word.
        phonicColors.phonicColors.emplace_back(&letter->phonic, percent);
        letter->ChangeTxtColor(percent, [redLine](bool red) {
            if (redLine) redLine->gameObject()->SetActive(red);
        });
    }
}

// The exchange leaves phonicColors empty, so the next word starts a fresh collection. A second
// call for the same word replaces its earlier entry.
void DicSpkPhonic::AddWordColor(const std::string& word) { wordPhonicColors[word] = std::exchange(phonicColors, {}); }

void DicSpkPhonic::PlayExtraWordSfx(bool isStart, std::function<void()> then) {
    const std::string& address = isStart ? _dicPhonic.start_word_sfx_uri : _dicPhonic.sound_sfx_uri;
    std::shared_ptr<engine::AudioClip> clip = address.empty() ? nullptr : Clip(address);
    // Without an address or a loaded clip the callback runs at once, so the caller's sequence does
    // not stall.
    if (!clip) {
        QuorSafetyAction::SafeInvoke(then);
        return;
    }
    StartCoroutine([](engine::Ref<DicSpkPhonic> self, std::shared_ptr<engine::AudioClip> sound,
                      std::function<void()> after) -> engine::IEnumerator {
        co_await self->StartCoroutine(self->PlaySoundWithClip(std::move(sound)));
        QuorSafetyAction::SafeInvoke(after);
    }(engine::Ref<DicSpkPhonic>(this), std::move(clip), std::move(then)));
}

void DicSpkPhonic::SetShowVideoOrSound(int slot) {
    const DicVovodeGame* game = DicVovodeGame::Live();
    if (!game || game->stageGame != ::DicVovodeGame::StageDictGame::Result) return;
    if (slot < 0 || slot >= static_cast<int>(_dicPhonic.phonicSound.size())) return;
    const DicPhoniceWordData& phonic = _dicPhonic.phonicSound[static_cast<std::size_t>(slot)];
    if (!phonic.suggest_video_uri.empty()) {
        // A downloaded suggestion video plays in the scene's video popup.
        if (const auto found = pathWithUrl.find(phonic.suggest_video_uri); found != pathWithUrl.end() && videoPopup)
            videoPopup->ActiveVideo(found->second);
        // A video address rules out the suggestion sound, even when no downloaded file or popup is
        // there to show it.
        return;
    }
    if (phonic.suggest_sound_uri.empty()) return;
    if (std::shared_ptr<engine::AudioClip> clip = Clip(phonic.suggest_sound_uri))
        SoundManager::Instance()->PlaySound(clip);
}

void DicSpkPhonic::ShowWordAnimation() {
    ControlAnimationPanel* slides = Slides();
    if (!slides || !rectWordTransform || !gameObject()->activeInHierarchy()) return;
    if (IsDisableImage) slides->RunInToRightMid(rectWordTransform->gameObject(), kWordSlide, kWordSlideDelay, {});
    else slides->RunInToMid(rectWordTransform->gameObject(), kWordSlide, kWordSlideDelay, {});
}

// Shares two flags with ShowWordAnimation. With both set, the image slides to the left and the
// word to the right. With only IsDisableText set, the word takes the middle and the image is not
// moved. With IsDisableText unset, the image takes the middle and the word is slid out.
void DicSpkPhonic::ShowImageAnimation() {
    ControlAnimationPanel* slides = Slides();
    if (!slides || !rectImageTransform || !gameObject()->activeInHierarchy()) return;
    if (!IsDisableText) {
        slides->RunInToMid(rectImageTransform->gameObject(), kWordSlide, 0.0f, {});
        if (rectWordTransform) slides->RunOut(rectWordTransform->gameObject(), kWordSlide, kWordSlideDelay, {});
    } else if (IsDisableImage) {
        slides->RunInToLeftMid(rectImageTransform->gameObject(), kWordSlide, 0.0f, {});
    }
}

// Unlike the Show methods, the two Hide methods do not ask whether this object is active.
void DicSpkPhonic::HideWordAnimation() {
    if (ControlAnimationPanel* slides = Slides(); slides && rectWordTransform)
        slides->RunOut(rectWordTransform->gameObject(), kSlideOut, 0.0f, {});
}

void DicSpkPhonic::HideImageAnimation() {
    if (ControlAnimationPanel* slides = Slides(); slides && rectImageTransform)
        slides->RunOut(rectImageTransform->gameObject(), kSlideOut, 0.0f, {});
}

} // namespace DicSpeaking
