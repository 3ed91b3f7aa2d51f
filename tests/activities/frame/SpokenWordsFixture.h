#pragma once
#include "tests/activities/frame/FrameFixture.h"
#include "tests/speech/tts/LoopbackSynthesis.h"

#include "learning/HomeDataCenter.h"

#include <deque>
#include <string>

namespace cards_testing {

// A game that asks words of the word route and scores the child's recordings, against the
// loopback server: the word route answers `wordReplies` in order (none left: no word), the
// speech service scores every recording with the next of `scores` (0-100; none left: 90) as said
// for the word the game asks (`AskedWord`) or fails while `sttFails`, and every utterance lasts
// half a second.
class SpokenWordsFixture : public FrameFixture {
protected:
    SpokenWordsFixture() {
        Setting("speech_stt_base", server.BaseUrl() + "/{region}/stt");
        routes["GET /api/dicphonic/tags"] = [this](const testing_support::RecordedRequest&) {
            if (wordReplies.empty()) return testing_support::Reply(200, "[]");
            const std::string reply = wordReplies.front();
            wordReplies.pop_front();
            return testing_support::Reply(200, reply);
        };
        routes["POST /testregion/stt"] = [this](const testing_support::RecordedRequest&) {
            if (sttFails) return testing_support::Reply(500, "down");
            const double score = scores.empty() ? 90.0 : scores.front();
            if (!scores.empty()) scores.pop_front();
            testing_support::Reply reply(200, Assessed(AskedWord(), score));
            reply.contentType = "application/json";
            return reply;
        };
    }

    // The word the game asks the child to say now.
    virtual std::string AskedWord() const = 0;

    // The speech service's assessment of `word` said with `score`.
    static std::string Assessed(const std::string& word, double score) {
        const std::string value = std::to_string(score);
        return R"({"RecognitionStatus":"Success","DisplayText":")" + word + R"(","NBest":[{"Display":")" + word +
               R"(","AccuracyScore":)" + value + R"(,"PronScore":)" + value + R"(,"Words":[{"Word":")" + word +
               R"(","AccuracyScore":)" + value + R"(,"Phonemes":[]}]}]})";
    }

    // `count` words w<first>, … with pictures (or with the address given), the first `sheets`
    // of them sprite sheets and the last `without` of them without a picture.
    std::string Words(int count, int first = 0, int sheets = 0, const std::string& link = "", int without = 0) const {
        std::string list;
        for (int i = first; i < first + count; ++i) {
            const std::string word = "w" + std::to_string(i);
            const std::string picture = i >= first + count - without ? "" : link.empty() ? Media(word + ".png") : link;
            list += std::string(list.empty() ? "" : ",") + R"({"_id":")" + word + R"(","word":")" + word +
                    R"(","img_uri":")" + picture + R"(","is_Sprite_Sheet":)" + (i - first < sheets ? "true" : "false") +
                    "}";
        }
        return "[" + list + "]";
    }

    // A playground home cell `cellId` of the game `name` (its playground type) and set `gameId`
    // is the active cell.
    static void HomeCell(const std::string& cellId, const std::string& name, int type, const std::string& gameId) {
        HomeCellData cell;
        cell._id = cellId;
        cell.type = HCellType::PgGame;
        cell.data = engine::JsonValue::parse(R"({"_id":"pg","name":")" + name + R"(","type":)" + std::to_string(type) +
                                             R"(,"game_id":")" + gameId + R"("})");
        HomeDataCenter::Instance()->IsActive(true);
        HomeDataCenter::Instance()->Cells() = {cell};
        HomeDataCenter::Instance()->ActiveCellIndex(0);
    }

    speech_testing::LoopbackSynthesis synthesis{0.5f};
    std::deque<std::string> wordReplies;
    std::deque<double> scores;
    bool sttFails = false;
};

} // namespace cards_testing
