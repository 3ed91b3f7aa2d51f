/*
 * Builds a row of letter and gap tiles from a phonics entry and steps through it with callbacks
 * and coroutines. InitPhonic makes the tiles and part records; the end of the slide-in calls
 * RunPhonic, and PlayPhonic and CheckSkipAndPlayWith then hand over to each other through
 * countSequence until no part is left. After that Update squeezes the row, swaps in the whole word
 * and starts EndWordAnimation. Building appends to the tile lists, so ResetPhonic has to empty
 * them before another entry is built.
 */
#include "dictionaryscreens/browser/DicPhonic.h"

#include "backend/storage/DownloadFuntion.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "speech/tts/TtsManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/text/Strings.h"

#include <algorithm>

namespace DicLibrary {

// Test mode wins over entrySource; with neither the result is null and InitPhonic changes nothing.
const DicPhonicsData* DicPhonic::Entry() const {
    if (testMode) return &dicPhonicsDataWord;
    return entrySource ? entrySource() : nullptr;
}

DicPhonicItem* DicPhonic::AddTile(const engine::ObjectTemplate& source, const std::string& name) {
    engine::GameObject* tile = engine::Object::Instantiate(source, transform());
    tile->name(name);
    tile->SetActive(true);
    auto* item = tile->GetComponent<DicPhonicItem>();
    return item ? item : tile->AddComponent<DicPhonicItem>();
}

void DicPhonic::InitPhonic(const std::string&) {
    const DicPhonicsData* entry = Entry();
    if (!entry) return;
    // A copy, because the coroutines read the word and the voice long after this call.
    dicPhonic = *entry;
    const std::uint64_t build = ++build_;
    std::vector<std::string> phones;
    for (const DicPhoniceWordData& part : dicPhonic.phonicSound) phones.push_back(engine::Trim(part.phone));
    // The parts are joined by single spaces, which the loop below reads as part borders: c, a, t
    // gives "C A T", so five tiles, two of them gaps, and three records.
    spellWord.clear();
    for (std::size_t i = 0; i < phones.size(); ++i) spellWord += (i > 0 ? " " : "") + phones[i];
    spellWord = engine::ToUpperInvariant(spellWord);
    engine::Debug::Log("spellWord " + spellWord);

    tempChar = spellWord;
    SequencePhonic current;
    for (std::size_t i = 0; i < tempChar.size(); ++i) {
        if (tempChar[i] == ' ') {
            listspace.emplace_back(AddTile(space, "Space " + std::to_string(i)));
            // std::exchange hands over the finished record and leaves an empty one for the next
            // part. An empty phone in the middle still gets its record, which keeps record k in
            // step with part k.
            sequencePhonics.push_back(std::exchange(current, {}));
            continue;
        }
        DicPhonicItem* letter = AddTile(tempObj, "TempItem " + std::to_string(i));
        letter->SetupTxt(std::string(1, tempChar[i]));
        listChildItem.emplace_back(letter);
        current.alphabetObj.emplace_back(letter);
        // No gap follows the last letter, so its record is closed here.
        if (i + 1 == tempChar.size()) sequencePhonics.push_back(std::exchange(current, {}));
    }
    const std::string whole = engine::ToUpperInvariant(dicPhonic.word);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        DicPhonicItem* letter = AddTile(tempObj, "LastWord " + std::to_string(i));
        letter->SetupTxt(std::string(1, whole[i]));
        letter->SetActiveObj(false);
        listLastWord.emplace_back(letter);
    }

    // The sounds arrive while the row plays; a part whose sound is not there
    // in its turn is spoken instead.
    for (std::size_t k = 0; k < dicPhonic.phonicSound.size() && k < sequencePhonics.size(); ++k) {
        // The loop is bounded by both counts, since an empty last phone leaves no record.
        const DicPhoniceWordData& part = dicPhonic.phonicSound[k];
        SequencePhonic& record = sequencePhonics[k];
        record.phoneTTS = part.phone;
        record.skip = part.skip;
        record.repeat = part.repeat;
        record.playWith = part.playWith;
        if (part.soundUri.empty()) continue;
        DownloadFuntion::Instance()->LoadSound(
            part.soundUri, engine::BindTo(this, [this, build, k](std::shared_ptr<engine::AudioClip> clip) {
                if (build_ == build && k < sequencePhonics.size()) sequencePhonics[k].audioClip = std::move(clip);
            }));
    }
    if (!dicPhonic.soundUri.empty())
        DownloadFuntion::Instance()->LoadSound(
            dicPhonic.soundUri, engine::BindTo(this, [this, build](std::shared_ptr<engine::AudioClip> clip) {
                if (build_ == build) fullWordSoundClip = std::move(clip);
            }));
    StartPhonics();
}

// For a replay the tiles are still hidden, as Update left them after closing the row, so they are
// shown again before the slide-in. countSequence is already 0 by then, from EndWordAnimation or
// ResetPhonic.
void DicPhonic::StartPhonics() {
    for (const auto& gap : listspace)
        if (gap) gap->ResetSpace();
    SetActivePhonics(true);
    Show();
    QuorSafetyAction::SafeInvoke(playAnimationSprite);
}

void DicPhonic::Show() {
    if (!testMode && !isPrefabLearningPath) QuorSafetyAction::SafeInvoke(setPlayPhonic, true);
    gameObject()->SetActive(true);
    playing_ = true;
    QuorTweenEctensions::TweenRectTrans(m_rectTranfrom(), Quor::Rtype::AnchoredPosition, EasingType::EaseInOutQuart,
                                        kHiddenAt, kShownAt, kSlideInTime, kSlideDelay,
                                        engine::BindTo(this, [this] { RunPhonic(); }));
}

void DicPhonic::RunPhonic() {
    // An entry without parts has nothing to sound: the row closes up at once.
    if (countSequence >= sequencePhonics.size()) {
        CheckSkipAndPlayWith();
        return;
    }
    StartPart(countSequence);
}

void DicPhonic::StartPart(std::size_t index) { StartCoroutine(PlayPhonic(index)); }

void DicPhonic::Colour(const SequencePhonic& part, bool used) {
    for (const auto& letter : part.alphabetObj) {
        if (!letter) continue;
        if (used) letter->ChangeColorTxtToUsedAlphabet();
        else letter->ChangeColorTxtToOriginal();
    }
}

// Waits until done has been called, so callers can await speech the way they await a clip.
engine::IEnumerator DicPhonic::Say(const std::string& text, const std::string& voice) {
    // The flag outlives the routine, which a reset may stop while speech runs.
    auto spoken = std::make_shared<bool>(false);
    auto done = [spoken] { *spoken = true; };
    TtsManager::Instance()->Speak(text, voice, done);
    // Named first: a capturing lambda made inside the awaited expression is destroyed twice by GCC 12.
    auto finished = [spoken] { return *spoken; };
    co_await engine::WaitUntil(finished);
}

// A repeat of 0 or 1 gives one play; a 0.5 s clip with repeat 2 takes 2 * (0.5 + 0.2) = 1.4 s.
// Records are looked up by index again after each wait, so this routine must not outlive them.
engine::IEnumerator DicPhonic::PlayPhonic(std::size_t index) {
    for (const SequencePhonic& part : sequencePhonics) Colour(part, false);
    Colour(sequencePhonics[index], true);
    for (int plays = std::max(sequencePhonics[index].repeat, 1); plays > 0; --plays) {
        // The sound may have arrived since the last play.
        std::shared_ptr<engine::AudioClip> clip = sequencePhonics[index].audioClip;
        if (clip) {
            SoundManager::Instance()->PlaySound(clip);
            co_await engine::WaitForSeconds(clip->length() + kAfterSound);
        } else {
            co_await Say(sequencePhonics[index].phoneTTS, dicPhonic.voice_name);
        }
    }
    // Moved on before the check, which would otherwise pick this same part again.
    countSequence = index + 1;
    CheckSkipAndPlayWith();
}

// Starts the next part that has neither skip nor a playWith other than -1. With part 1 skipped and
// part 2 at playWith 0, the end of part 0 leads straight to part 3. Past the last part the whole
// row is lit and Update is told to close it.
void DicPhonic::CheckSkipAndPlayWith() {
    while (countSequence < sequencePhonics.size()) {
        const SequencePhonic& part = sequencePhonics[countSequence];
        if (!part.skip && part.playWith == -1) {
            engine::Debug::Log("Play " + std::to_string(countSequence + 1));
            StartPart(countSequence);
            return;
        }
        engine::Debug::Log("Skip " + std::to_string(countSequence + 1));
        ++countSequence;
    }
    for (const SequencePhonic& part : sequencePhonics) Colour(part, true);
    isPlaySpacing = true;
}

void DicPhonic::Update() {
    if (!row) return;
    if (!isPlaySpacing) {
        row->spacing(kSpacing);
        return;
    }
    // Goes from -20 to -60 in one second, so t = 0.5 gives -40.
    row->spacing(kSpacing + (kClosedSpacing - kSpacing) * std::min(t, 1.0f));
    t += engine::Time::deltaTime();
    if (t <= 1.0f) return;
    // Cleared at once so that the swap below runs a single time; the next frame sets the spacing
    // back to kSpacing for the whole word.
    isPlaySpacing = false;
    t = 0.0f;
    if (!endWordAnimator) {
        engine::Debug::LogWarning("OnSmoke : not handled in PlayEffect(string effectName)");
        return;
    }
    StartCoroutine(EndWordAnimation());
    ActiveEndingWord(true);
    SetActivePhonics(false);
    endWordAnimator->SetTrigger("OnSmoke");
}

engine::IEnumerator DicPhonic::EndWordAnimation() {
    if (fullWordSoundClip) {
        SoundManager::Instance()->PlaySound(fullWordSoundClip);
        co_await engine::WaitForSeconds(fullWordSoundClip->length());
    } else {
        co_await Say(dicPhonic.word, dicPhonic.voice_name);
    }
    // Rewound so that StartPhonics can play the same row again.
    countSequence = 0;
    playing_ = false;
    if (!testMode && !isPrefabLearningPath) QuorSafetyAction::SafeInvoke(setPlayPhonic, false);
    QuorSafetyAction::SafeInvoke(onEndWord);
}

void DicPhonic::ActiveEndingWord(bool active) {
    for (const auto& letter : listLastWord)
        if (letter) letter->SetActiveObj(active);
}

void DicPhonic::SetActivePhonics(bool active) {
    for (const auto& letter : listChildItem)
        if (letter) letter->SetActiveObj(active);
    for (const auto& gap : listspace)
        if (gap) gap->SetActiveObj(active);
}

void DicPhonic::ResetPhonic() {
    // Has to come before the records are cleared: a waiting PlayPhonic would otherwise resume and
    // index records that are gone.
    StopAllCoroutines();
    tempChar.clear();
    for (auto* list : {&listChildItem, &listspace, &listLastWord}) {
        for (const auto& tile : *list)
            if (tile) engine::Object::Destroy(tile->gameObject());
        list->clear();
    }
    sequencePhonics.clear();
    countSequence = 0;
    isPlaySpacing = false;
    t = 0.0f;
    playing_ = false;
    fullWordSoundClip.reset();
    // Without this a clip still loading could fill fullWordSoundClip after the reset.
    ++build_;
}

} // namespace DicLibrary
