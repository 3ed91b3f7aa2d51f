// The AI chat service's routes, answered from documents/ai_chat.json of the content folder with
// no outside service: the product's under "/api/" (the parent's token) and the school edition's
// under "/wexa/" (the school user's token), each in its own answer shapes.
//   ai/chat                a reply chosen by the words of the question, then of the injection
//                          ("replies"), else "default"; a keyword of "actions" answers with its
//                          action; answer_related when the injection is one of "questions" and
//                          the child's answer holds one of its answers
//   ai/powerchat           "powerchat"
//   ai/grammarcorrection   the sentence with each "wrong" phrase of "grammar" made "right", and
//                          the word-by-word difference [[-1|0|1, text], ...]; model "d" its verdict
//   ai/bubble_quest        "bubble_quest"
//   suggestion_ai?amount=N the first N of "suggestions"
#include "tools/standin/Reply.h"
#include "tools/standin/Server.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace standin {
// Named, not anonymous: the stand-in builds several route files as one unit.
namespace airoutes {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The lower-case words of a text, split at anything but letters, digits and apostrophes.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words(1);
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '\'') words.back() += static_cast<char>(std::tolower(c));
        else if (!words.back().empty()) words.emplace_back();
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

bool HoldsAny(const std::vector<std::string>& words, const Json& wanted) {
    if (!wanted.is_array()) return false;
    for (const Json& word : wanted)
        if (word.is_string() && std::find(words.begin(), words.end(), Lower(word.get<std::string>())) != words.end())
            return true;
    return false;
}

std::string Text(const Json& body, const char* key) {
    const auto found = body.find(key);
    return found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The words split at single spaces, as the app compares them.
std::vector<std::string> Spaced(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The word-by-word difference of two sentences by their longest common run of words.
Json Diff(const std::string& from, const std::string& to) {
    const std::vector<std::string> a = Spaced(from), b = Spaced(to);
    std::vector<std::vector<int>> common(a.size() + 1, std::vector<int>(b.size() + 1, 0));
    for (std::size_t i = a.size(); i-- > 0;)
        for (std::size_t j = b.size(); j-- > 0;)
            common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    Json diff = Json::array();
    std::size_t i = 0, j = 0;
    auto add = [&diff](int operation, const std::string& word) {
        diff.push_back(Json::array({operation, diff.empty() ? word : " " + word}));
    };
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) add(0, a[i++]), ++j;
        else if (j < b.size() && (i == a.size() || common[i][j + 1] > common[i + 1][j])) add(1, b[j++]);
        else add(-1, a[i++]);
    }
    return diff;
}

// The sentence with every wrong phrase of the table, matched without regard to case at word
// boundaries, replaced by its right form.
std::string Corrected(std::string sentence, const Json& table) {
    if (!table.is_array()) return sentence;
    for (const Json& row : table) {
        const std::string wrong = Lower(Text(row, "wrong")), right = Text(row, "right");
        if (wrong.empty()) continue;
        std::size_t at = 0;
        while ((at = Lower(sentence).find(wrong, at)) != std::string::npos) {
            const std::size_t end = at + wrong.size();
            const bool starts = at == 0 || !std::isalnum(static_cast<unsigned char>(sentence[at - 1]));
            const bool ends = end == sentence.size() || !std::isalnum(static_cast<unsigned char>(sentence[end]));
            if (!starts || !ends) {
                ++at;
                continue;
            }
            sentence.replace(at, wrong.size(), right);
            at += right.size();
        }
    }
    return sentence;
}

} // namespace airoutes

void Server::AiRoutes() {
    auto load = [this] {
        auto text = content_.Document("ai_chat");
        Json parsed = text ? Json::parse(*text, nullptr, false) : Json();
        return parsed.is_discarded() || !parsed.is_object() ? Json::object() : parsed;
    };
    struct Edition {
        std::string base;
        TokenKind token;
        bool school;
    };
    for (const Edition& edition :
         {Edition{"/api/", TokenKind::Parent, false}, Edition{"/wexa/", TokenKind::School, true}}) {
        const Edition e = edition;
        http_->Post(e.base + "ai/chat", [this, load, e](const Request& request, Response& response) {
            if (!Authorize(request, response, e.token)) return;
            auto body = Reply::JsonObject(request, response);
            if (!body) return;
            const Json chat = load();
            const std::vector<std::string> asked = airoutes::Words(airoutes::Text(*body, "question"));
            const std::string injection = airoutes::Text(*body, "injection");
            Json reply = {{"text", chat.value("default", "")},
                          {"index", 0},
                          {"logprobs", ""},
                          {"finish_reason", "stop"},
                          {"action_data", nullptr},
                          {"answer_related", false}};
            bool chosen = false;
            for (const Json& action : chat.value("actions", Json::array()))
                if (airoutes::HoldsAny(asked, Json::array({airoutes::Text(action, "word")}))) {
                    reply["action_data"] = action.value("action_data", Json());
                    reply["text"] = "";
                    chosen = true;
                    break;
                }
            for (const std::vector<std::string>& words : {asked, airoutes::Words(injection)}) {
                for (const Json& row : chat.value("replies", Json::array()))
                    if (!chosen && airoutes::HoldsAny(words, row.value("words", Json()))) {
                        reply["text"] = airoutes::Text(row, "text");
                        chosen = true;
                    }
            }
            for (const Json& question : chat.value("questions", Json::array()))
                if (airoutes::Text(question, "question") == injection &&
                    airoutes::HoldsAny(asked, question.value("answers", Json())))
                    reply["answer_related"] = true;
            if (e.school)
                return Reply::Json(
                    response, {{"choices", Json::array({{{"index", 0}, {"message", {{"content", reply["text"]}}}}})}});
            Reply::Json(response, Json::array({reply}));
        });
        http_->Post(e.base + "ai/powerchat", [this, load, e](const Request& request, Response& response) {
            if (!Authorize(request, response, e.token)) return;
            Reply::Json(response, Json::array({{{"text", load().value("powerchat", "")}}}));
        });
        http_->Post(e.base + "ai/grammarcorrection", [this, load, e](const Request& request, Response& response) {
            if (!Authorize(request, response, e.token)) return;
            const bool modelD = request.has_param("model") && request.get_param_value("model") == "d";
            auto sentence = Reply::FormField(request, response, e.school && !modelD ? "text" : "sentences");
            if (!sentence) return;
            const std::string right = airoutes::Corrected(*sentence, load().value("grammar", Json::array()));
            if (modelD)
                return Reply::Json(response, {{"text", *sentence},
                                              {"correctedText", right},
                                              {"explain", right == *sentence ? "" : "Say \"" + right + "\"."},
                                              {"correct", right == *sentence}});
            const Json reply = {
                {"text", right}, {"index", 0}, {"action_data", nullptr}, {"diff", airoutes::Diff(*sentence, right)}};
            Reply::Json(response, e.school ? reply : Json::array({reply}));
        });
        http_->Get(e.base + "ai/bubble_quest", [this, load, e](const Request& request, Response& response) {
            if (!Authorize(request, response, e.token)) return;
            Reply::Json(response, load().value("bubble_quest", Json::array()));
        });
        http_->Get(e.base + "suggestion_ai", [this, load, e](const Request& request, Response& response) {
            if (!Authorize(request, response, e.token)) return;
            auto amount = Reply::Count(request, response, "amount");
            if (!amount) return;
            Json topics = load().value("suggestions", Json::array());
            if (topics.size() > *amount)
                topics.erase(topics.begin() + static_cast<std::ptrdiff_t>(*amount), topics.end());
            Reply::Json(response, e.school ? topics : Json{{"result", topics}});
        });
    }
}

} // namespace standin
