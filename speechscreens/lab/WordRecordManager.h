#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/json/JsonMapping.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

// One summary tile of the recorded-words screen.
class Recorder : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> standardText;
};

// One recorded word: its score, and a button that downloads the child's recording and plays
// it five times louder. The recording is decoded from the downloaded bytes; no file is made.
class WordRecorder : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> repeatBtn;
    engine::Ref<engine::Text> word;
    engine::Ref<engine::Text> scoreText;
    std::string soundUri;
    std::shared_ptr<engine::AudioClip> voice; // the last downloaded recording

    void WordRepeat();

protected:
    void Start() override;
};

// The child's speaking record: four summary tiles from the report and the list of recorded
// words, a page at a time, each with its score and the replay of its recording. The panel
// lives under a holder object that closing it destroys.
class WordRecordManager : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/WordRecordPanel";

    struct RecordData {
        int pronunciation_score = 0;
        int fluency_score = 0;
        int practices_count = 0;
        int volcabulary_practiced = 0;
        std::string _id;
        std::string user_id;
        std::string latest_update;
    };
    struct WordRecord {
        std::string text;
        int score = 0;
        std::string sound_uri;
    };
    struct WordRecordData {
        std::vector<WordRecord> words_records;
        int totalCount = 0;
        int currentPage = 0;
        int totalPages = 0;
        int pageSize = 0;
    };

    engine::ObjectTemplate recordClone;     // a summary tile carrying Recorder
    engine::Ref<engine::Transform> records; // holds the tiles
    engine::ObjectTemplate wordRecordClone; // a word row carrying WordRecorder
    engine::Ref<engine::Transform> words;   // holds the rows
    engine::Ref<engine::Button> exitBtn, loadMoreBtn;
    int currentPage = 0;

    // Opens the panel under a new holder below `parent`.
    static WordRecordManager* Open(engine::Transform* parent);

    void ClosePanel();
    void CloneRecordObj();
    void CloneWordRecordObj(int page);
    void LoadMore();

protected:
    void Start() override;

private:
    void ShowReport(const std::string& answer);
    void ShowWords(int page, const std::string& answer);
    WordRecorder* AddRow(const std::string& text, const std::string& score);

    bool lastPage_ = false;
};

ENGINE_JSON(WordRecordManager::RecordData, pronunciation_score, fluency_score, practices_count, volcabulary_practiced,
            _id, user_id, latest_update)
ENGINE_JSON(WordRecordManager::WordRecord, text, score, sound_uri)
ENGINE_JSON(WordRecordManager::WordRecordData, words_records, totalCount, currentPage, totalPages, pageSize)
