// The speaking game's school assignment: its words fetched one after another, and the record
// of the finished list posted to the school server.
#include "dictionaryscreens/speechlab/DicVovodeGame.h"

#include "backend/localization/StringExtension.h"
#include "foundation/ui/VorlexDialog.h"
#include "school/WexaCanvas.h"
#include "school/WexaDataCenter.h"
#include "school/WexaNetworkManager.h"
#include "school/WexaStorage.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonMapping.h"
#include "engine/json/JsonUtility.h"

namespace DicSpeaking {

namespace {} // namespace

// Fetches the assignment's group of word ids, then hands them to WexaLoadPhonicData, which gets
// the words one at a time. The overlay goes up here and comes down when the last word is in or a
// step fails.
void DicVovodeGame::WexaProcessPhonicGroup() {
    const auto& assignment = WEXA::WexaDataCenter::Instance()->selectedAssignment;
    // Tested before the overlay is shown, so leaving here does not strand the child under it.
    if (!assignment) return;
    Overlay(true);
    WexaNetworkManager::Instance()->GetPhonicGroupById(
        assignment->phonic_group_id,
        engine::BindTo(this,
                       [this](const std::string& text) {
                           auto group = engine::JsonUtility::FromJson<WEXA::PhonicGroupData>(text);
                           if (!group) {
                               AssignmentUnreadable("the phonic group: " + group.error());
                               return;
                           }
                           // Has to be empty before loading starts, because its size serves as the
                           // index of the next id.
                           dicSpkPhonicList.clear();
                           WexaLoadPhonicData(std::move(group->phonic_ids));
                       }),
        engine::BindTo(this, [this](const std::string& error) { AssignmentUnreadable("the phonic group: " + error); }));
}

// Each reply appends one word and calls this again. With three ids and one word loaded, the size
// is 1, so ids[1] is requested next; at size 3 the request branch is skipped and the game starts.
void DicVovodeGame::WexaLoadPhonicData(std::vector<std::string> ids) {
    if (dicSpkPhonicList.size() < ids.size()) {
        // Copied out before the id list is moved into the reply handler below.
        const std::string id = ids[dicSpkPhonicList.size()];
        WexaNetworkManager::Instance()->GetPhonicDataById(
            id,
            engine::BindTo(this,
                           [this, ids = std::move(ids)](const std::string& text) mutable {
                               auto word = engine::JsonUtility::FromJson<DicPhonicsData>(text);
                               if (!word) {
                                   // A bad word ends the chain, and BackToPicker drops the words
                                   // already loaded, so a partial list is not played.
                                   AssignmentUnreadable("a phonic word: " + word.error());
                                   return;
                               }
                               dicSpkPhonicList.push_back(std::move(*word));
                               WexaLoadPhonicData(std::move(ids));
                           }),
            engine::BindTo(this,
                           [this](const std::string& error) { AssignmentUnreadable("a phonic word: " + error); }));
        return;
    }
    Overlay(false);
    // The game may have been hidden while the words were loading; a round is not started on an
    // inactive object.
    if (!gameObject()->activeInHierarchy()) return;
    if (dicSpkPhonicList.empty()) {
        VorlexDialogSetup("Cannot find data");
        return;
    }
    ListArrived();
}

// A group or word that cannot be fetched or read leaves the child on the picker, not under the overlay.
void DicVovodeGame::AssignmentUnreadable(const std::string& why) {
    // The reason goes to the log alone; the child just sees the picker.
    engine::Debug::LogError("DicVovodeGame: cannot read " + why);
    BackToPicker();
}

WEXA::StudentAssignment DicVovodeGame::SummaryAssignmentScore() const {
    // Starts from the student's existing record when there is one, so its other fields are kept,
    // else from an empty one.
    WEXA::StudentAssignment record =
        WEXA::WexaDataCenter::Instance()->RequestStudentAssignment().value_or(WEXA::StudentAssignment{});
    // The word entries are rebuilt from this run, so earlier ones must not stay beside them.
    record.phonicsRecords.clear();
    int sum = 0;
    std::size_t i = 0;
    for (const auto& [word, data] : wordDict) {
        WEXA::PhonicsRecord entry;
        entry.score = data.resultScore;
        entry.text = data.word;
        if (const DicPhonicsData* phonic = GetDicPhonicsData(static_cast<int>(i))) entry.phonics_id = phonic->_id;
        entry.sound_id = WEXA::WexaStorage::GetSoundId(data.word);
        for (const PhoneDataSlot& slot : data.phoneData) entry.break_down.push_back({slot.phone, slot.quality_score});
        record.phonicsRecords.push_back(std::move(entry));
        sum += data.resultScore;
        ++i;
    }
    // Integer mean over the words that have an entry: 80 and 75 give 155 / 2 = 77. The empty case
    // is split off to avoid dividing by zero.
    record.score = record.phonicsRecords.empty() ? 0 : sum / static_cast<int>(record.phonicsRecords.size());
    return record;
}

void DicVovodeGame::PostAssignmentRecord(WEXA::StudentAssignment record) {
    // Stays up until Stored or NotStored takes it down.
    Overlay(true);
    WEXA::WexaStorage::SendAttempt(record, Stored(record), NotStored(record));
}

// The summary of the stored attempt, once the game's overlay is off.
std::function<void()> DicVovodeGame::Stored(WEXA::StudentAssignment record) {
    return engine::BindTo(this, [this, record] {
        // Taken down first, so the summary does not open beneath it.
        Overlay(false);
        if (WEXA::WexaCanvas* overlay = WEXA::WexaCanvas::Instance()) overlay->ShowSummaryFormResult(record);
    });
}

// The attempt and its recordings stay kept (the school home sends them again when it starts);
// the child may send them again now or leave.
std::function<void(std::string)> DicVovodeGame::NotStored(WEXA::StudentAssignment record) {
    return engine::BindTo(this, [this, record](const std::string& error) {
        engine::Debug::LogError("DicVovodeGame: the assignment record was not stored: " + error);
        Overlay(false);
        VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK, VorlexDialog::Txt::Cancel);
        VorlexDialog::Show(VorlexDialog::Type::Fail, StringExtension::Translate(kAssignmentNotSaved),
                           VorlexDialog::ButtonType::OKCancel,
                           engine::BindTo(this,
                                          [this, record] {
                                              Overlay(true);
                                              // Sends what storage kept instead of adding the
                                              // attempt again. The same two handlers are passed
                                              // on, so a further failure brings this dialog back
                                              // until the record is stored or the child leaves.
                                              WEXA::WexaStorage::SendUnsent(Stored(record), NotStored(record));
                                          }),
                           engine::BindTo(this, [this] { OnClickBackButton(); }));
    });
}

} // namespace DicSpeaking
