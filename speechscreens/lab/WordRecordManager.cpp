/*
 * Fills the recorded-words panel from JSON answers of the server and replays single recordings.
 * Open instantiates the panel under its own holder; Start then wires the buttons and sends two
 * independent requests, one for the summary tiles and one for the first page of words. Their
 * answers may come in either order, as they fill different containers. Read turns each answer into
 * a struct, and an unreadable one changes nothing on the panel. currentPage moves only when a page
 * has really been shown, and paging relies on that.
 */
#include "speechscreens/lab/WordRecordManager.h"
#include "speechscreens/lab/WordAnalytic.h"

#include "speech/recognition/SttManager.h"

#include "foundation/files/Loader.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UiSound.h"
#include "foundation/ui/UniversalBack.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioDecoder.h"
#include "engine/net/DownloadHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kReplayBoost = 5.0f;
const engine::Color kRed(1.0f, 0.0f, 0.0f, 1.0f);
const engine::Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);
// Inclusive: a score of 49 is shown in red, while 50 keeps the colour of the row template.
constexpr int kRedAtMost = 49;

// Text that is not JSON and JSON that does not fit T both give nullopt, so callers need a single
// check. Only the second case logs a warning.
template <typename T>
std::optional<T> Read(const std::string& answer) {
    auto parsed = engine::JsonUtility::Parse(answer);
    if (!parsed) return std::nullopt;
    auto record = engine::JsonUtility::FromJsonValue<T>(*parsed);
    if (!record) {
        engine::Debug::LogWarning("[WordRecordManager] " + record.error());
        return std::nullopt;
    }
    return std::move(*record);
}

} // namespace

void WordRecorder::Start() {
    if (repeatBtn) repeatBtn->onClick().AddListener([this] { WordRepeat(); });
}

void WordRecorder::WordRepeat() {
    // The placeholder row of an empty list has no address, so a tap on its button ends here.
    if (soundUri.empty()) return;
    Quor::Loader::DownloadAsync(
        soundUri, engine::BindTo(this, [this](std::shared_ptr<engine::DownloadHandler> download) {
            if (!download) return;
            // Decoded in memory: the address names no file of the device.
            auto clip = engine::AudioDecoder::Decode(download->data(), engine::AudioType::WAV, "voice");
            if (!clip) {
                engine::Debug::LogWarning("[WordRecorder] not a recording: " + soundUri);
                return;
            }
            // Assigned only after decoding has succeeded, so a bad download leaves the earlier
            // recording in place.
            voice = clip;
            if (SoundManager* sound = SoundManager::Instance())
                sound->PlaySound(SttManager::AudioClipVolumeBooster(*clip, kReplayBoost));
        }));
}

WordRecordManager* WordRecordManager::Open(engine::Transform* parent) {
    engine::GameObject* holder = engine::GameObject::CreateWith<engine::RectTransform>("WordRecordHolder");
    holder->transform()->SetParent(parent, false);
    auto* rect = static_cast<engine::RectTransform*>(holder->transform());
    // Anchors on the parent's opposite corners with no extra size make the holder cover the parent
    // exactly.
    rect->anchorMin({0.0f, 0.0f});
    rect->anchorMax({1.0f, 1.0f});
    rect->sizeDelta({0.0f, 0.0f});
    // The panel must sit under the holder, not directly under parent: ClosePanel destroys whatever
    // object is the panel's parent, which would otherwise be the caller's own.
    engine::GameObject* panel =
        engine::Object::Instantiate(engine::ObjectTemplate::Find(kTemplatePath), holder->transform());
    // The template's root is inactive, so the copy has to be switched on.
    panel->SetActive(true);
    return panel->GetComponent<WordRecordManager>();
}

void WordRecordManager::Start() {
    if (exitBtn)
        exitBtn->onClick().AddListener([this] {
            if (UniversalBack* back = UniversalBack::Instance()) back->Show();
            QuorUI::PlayNamedSound("SFX_ClickCancel");
            ClosePanel();
        });
    if (loadMoreBtn) loadMoreBtn->onClick().AddListener([this] { LoadMore(); });
    CloneRecordObj();
    CloneWordRecordObj(1);
}

void WordRecordManager::ClosePanel() {
    if (engine::Transform* parent = transform()->parent()) engine::Object::Destroy(parent->gameObject());
}

void WordRecordManager::CloneRecordObj() {
    WordAnalytic::Instance()->GetWordReport(engine::BindTo(this, [this](std::string answer) { ShowReport(answer); }));
}

void WordRecordManager::ShowReport(const std::string& answer) {
    const auto report = Read<RecordData>(answer);
    if (!report) return;
    // The two scores carry a percent sign and the two counts do not: a fluency of 87 reads "87%",
    // 12 practices read "12".
    const std::pair<std::string, const char*> tiles[] = {
        {std::to_string(report->pronunciation_score) + "%", "Pronunciation"},
        {std::to_string(report->fluency_score) + "%", "Fluency"},
        {std::to_string(report->practices_count), "Practices"},
        {std::to_string(report->volcabulary_practiced), "Vocabulary"}};
    for (const auto& [score, standard] : tiles) {
        engine::GameObject* tile = engine::Object::Instantiate(recordClone, records ? records.get() : transform());
        if (auto* recorder = tile->GetComponent<Recorder>()) {
            if (recorder->scoreText) recorder->scoreText->text(score);
            if (recorder->standardText) recorder->standardText->text(standard);
        }
        tile->SetActive(true);
    }
}

void WordRecordManager::CloneWordRecordObj(int page) {
    // Set by ShowWords at the end of the list; from then on no more pages are requested.
    if (lastPage_) return;
    // The wanted page goes to the server as the query's `page`.
    WordAnalytic::Instance()->GetAllWordReport(
        engine::BindTo(this, [this, page](std::string answer) { ShowWords(page, answer); }), page);
}

// currentPage changes only when an answer is shown. With page 2 on screen, each tap asks for page
// 3 until it arrives, so a failed request is repeated simply by tapping again.
void WordRecordManager::LoadMore() { CloneWordRecordObj(currentPage + 1); }

WordRecorder* WordRecordManager::AddRow(const std::string& text, const std::string& score) {
    engine::GameObject* row = engine::Object::Instantiate(wordRecordClone, words ? words.get() : transform());
    auto* recorder = row->GetComponent<WordRecorder>();
    if (recorder) {
        if (recorder->word) recorder->word->text(text);
        if (recorder->scoreText) recorder->scoreText->text(score);
    }
    row->SetActive(true);
    return recorder;
}

void WordRecordManager::ShowWords(int page, const std::string& answer) {
    // A page shown already (asked for twice by quick taps) adds nothing.
    if (page <= currentPage) return;
    const auto list = Read<WordRecordData>(answer);
    if (!list) return;
    // Moved only after the answer was read. The number is the page asked for, not the currentPage
    // field inside the answer.
    currentPage = page;
    if (list->words_records.empty()) {
        // An empty page still gets one row, so the list does not look as if it were loading. Its
        // soundUri stays empty, which makes its replay button do nothing.
        if (WordRecorder* row = AddRow("Empty", "0%"); row && row->scoreText) row->scoreText->color(kRed);
    }
    for (const WordRecord& record : list->words_records) {
        WordRecorder* row = AddRow(record.text, std::to_string(record.score) + "%");
        if (!row) continue;
        row->soundUri = record.sound_uri;
        if (record.score <= kRedAtMost && row->scoreText) row->scoreText->color(kRed);
    }
    // Page 2 of 3 returns here and keeps the button; page 3 of 3 goes on. An empty record with a
    // totalPages of 0 also goes on, since 1 is not below 0.
    if (currentPage < list->totalPages || !loadMoreBtn) return;
    // The last page: the button turns grey and takes no more taps.
    lastPage_ = true;
    if (auto* image = loadMoreBtn->GetComponent<engine::Image>()) image->color(kGrey);
    loadMoreBtn->interactable(false);
}
