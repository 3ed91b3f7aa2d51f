// The speech-word records of the speaking game: a child creates a practice run, uploads each
// assessed word into it with its recording, and reads back its report and its words page by
// page. Each child reads and writes only its own runs and words, by its token.
#include "tools/standin/Reply.h"
#include "tools/standin/Server.h"

#include <httplib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace standin {
namespace {

// The longest test_id taken, in bytes; one of exactly 128 still passes.
constexpr std::size_t kMaxId = 128;
constexpr std::int64_t kPageSize = 10;
constexpr std::size_t kSoundIdLength = 10;

bool IsSoundId(const std::string& id) {
    return id.size() == kSoundIdLength && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
}

// Takes plain ASCII digits only, so a sign, a space or a decimal point is refused. The limit on
// digits lets callers convert the text afterwards without overflow.
bool IsNumber(const std::string& text, std::size_t maxDigits) {
    return !text.empty() && text.size() <= maxDigits &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The digit check runs first, so std::stoi never sees text it would throw on. "100" and "007"
// pass; "101" and "1000" do not.
bool IsScore(const std::string& text) { return IsNumber(text, 3) && std::stoi(text) <= 100; }

// The parts of a multipart body in the order they came; the file part's content is the recording.
struct Parts {
    WordRecords::Upload upload;
    // Counts the parts that came with a file name; the upload route accepts exactly one.
    int files = 0;
    // False only when the request is no multipart form; missing or wrong fields are left to the
    // route to find.
    bool ok = true;
};

// The reader calls the first function at the head of each part and the second, perhaps several
// times, with pieces of its content. The pieces are appended to whatever current points at.
Parts ReadParts(const httplib::Request& request, const httplib::ContentReader& reader) {
    Parts parts;
    if (!request.is_multipart_form_data()) {
        parts.ok = false;
        return parts;
    }
    std::string* current = nullptr;
    reader(
        [&](const httplib::MultipartFormData& part) {
            if (!part.filename.empty()) {
                ++parts.files;
                // The file part is listed among the fields too, with an empty value, so its name
                // and its place in the order are kept while its bytes go to upload.file.
                parts.upload.fields.emplace_back(part.name, "");
                current = &parts.upload.file;
                // A second file would replace the first rather than be joined to it; the count of
                // two then makes the route refuse the upload.
                current->clear();
            } else {
                parts.upload.fields.emplace_back(part.name, "");
                // This points into the vector, and the next emplace_back may move its elements.
                // That is harmless because each new part sets current again before any content is
                // appended.
                current = &parts.upload.fields.back().second;
            }
            return true;
        },
        [&](const char* data, std::size_t length) {
            if (current) current->append(data, length);
            return true;
        });
    return parts;
}

// The first field of that name wins. A missing field and an empty one both give an empty text; Has
// tells them apart.
std::string FieldOf(const WordRecords::Upload& upload, const std::string& name) {
    for (const auto& [key, value] : upload.fields)
        if (key == name) return value;
    return {};
}

// Needed for the file part, whose listed value is empty even when a recording came with it.
bool Has(const WordRecords::Upload& upload, const std::string& name) {
    return std::any_of(upload.fields.begin(), upload.fields.end(), [&](const auto& f) { return f.first == name; });
}

} // namespace

// The handlers keep a pointer to this server, so it must outlive their use by http_. Each child
// route takes the owner from the token, never from a parameter, and passes it to wordRecords_.
void Server::WordRecordRoutes() {
    http_->Post("/api/speech_word_record/record/create", [this](const Request& request, Response& response) {
        auto child = Authorize(request, response, TokenKind::Child);
        if (!child) return;
        auto test = Reply::FormField(request, response, "test_id");
        if (!test) return;
        if (test->size() > kMaxId) return Reply::Error(response, 400, "test_id is too long");
        Reply::Json(response, wordRecords_.Create(*child, *test));
    });
    http_->Post(R"(/api/speech_word_record/record/words_records/([^/]+))",
                [this](const Request& request, Response& response, const httplib::ContentReader& reader) {
                    auto child = Authorize(request, response, TokenKind::Child);
                    // The token is checked before ReadParts, so a refused request does not get its
                    // recording read into memory.
                    if (!child) return;
                    const std::string id = request.matches[1];
                    Parts parts = ReadParts(request, reader);
                    if (!parts.ok) return Reply::Error(response, 400, "a multipart form is expected");
                    const WordRecords::Upload& upload = parts.upload;
                    // A run of another child and an unknown run get the same 404, since Owns looks
                    // for the id and the owner together.
                    if (!wordRecords_.Owns(*child, id)) return Reply::Error(response, 404, "no record " + id);
                    if (FieldOf(upload, "record_id ") != id)
                        return Reply::Error(response, 400, "record_id does not name the record of the path");
                    if (parts.files != 1 || !Has(upload, "file"))
                        return Reply::Error(response, 400, "one recording is expected");
                    if (!IsSoundId(FieldOf(upload, "sound_id")))
                        return Reply::Error(response, 400, "sound_id is not 10 letters or digits");
                    if (FieldOf(upload, "text").empty()) return Reply::Error(response, 400, "text is empty");
                    // Add converts the score with std::stoll, which throws on text that is no
                    // number, so this check has to come before it.
                    if (!IsScore(FieldOf(upload, "score")))
                        return Reply::Error(response, 400, "score is not an integer from 0 to 100");
                    Reply::Json(response, wordRecords_.Add(*child, id, upload));
                });
    http_->Get("/api/speech_word_record/report", [this](const Request& request, Response& response) {
        auto child = Authorize(request, response, TokenKind::Child);
        if (!child) return;
        Reply::Json(response, wordRecords_.Report(*child));
    });
    // The words newest first, `kPageSize` a page; `page` counts from 1 (the first without it).
    http_->Get("/api/speech_word_record/record/words/records", [this](const Request& request, Response& response) {
        auto child = Authorize(request, response, TokenKind::Child);
        if (!child) return;
        std::int64_t page = 1;
        if (request.has_param("page")) {
            const std::string text = request.get_param_value("page");
            // Nine digits at most keep the row offset small enough for 64 bits: page 999999999
            // gives an offset of 9999999980. "0" passes the digit check and is refused by the
            // second test.
            if (!IsNumber(text, 9) || std::stoll(text) < 1)
                return Reply::Error(response, 400, "page is not a positive number");
            page = std::stoll(text);
        }
        const WordRecords::Page found = wordRecords_.Words(*child, page, kPageSize);
        Json words = Json::array();
        // Each word is copied because found is const and the copy is changed: the stored file name
        // is swapped for an address that the recording route below answers.
        for (Json word : found.words) {
            word["sound_uri"] = Origin() + "/word_records/" + word.value("file", std::string());
            word.erase("file");
            words.push_back(std::move(word));
        }
        // Rounds up: 21 words give (21 + 9) / 10 = 3 pages and 20 give 2. No words still count as
        // one empty page.
        const std::int64_t pages = std::max<std::int64_t>(1, (found.totalCount + kPageSize - 1) / kPageSize);
        Reply::Json(response, {{"words_records", words},
                               {"totalCount", found.totalCount},
                               {"currentPage", page},
                               {"totalPages", pages},
                               {"pageSize", kPageSize}});
    });
    // A recording, by the name the store gave it.
    http_->Get(R"(/word_records/([^/]+))", [this](const Request& request, Response& response) {
        // Recording gives a path only for a name of the form that Add makes and a file that
        // exists; anything else is a 404.
        auto file = wordRecords_.Recording(request.matches[1]);
        if (!file) return Reply::Error(response, 404, "no such recording");
        std::ifstream in(*file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        response.set_content(bytes.str(), "audio/wav");
    });
}

} // namespace standin
