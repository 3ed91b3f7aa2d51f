// The curriculum of the content folder: the learning path's levels, units, lessons and
// activities, the home page's topics, groups and cells, the playground, news and
// marketing lists, the dashboard, the game-data sets and the clips' subtitles.
#include "tools/standin/ContentFiles.h"
#include "tools/standin/CurriculumLists.h"
#include "tools/standin/Reply.h"
#include "tools/standin/Server.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <set>
#include <string>

namespace standin {
namespace {

// The element of a list whose "_id" is the id; null when none is.
const Json* WithId(const Json& list, const std::string& id) {
    if (!list.is_array()) return nullptr;
    for (const Json& item : list)
        if (item.is_object() && item.value("_id", std::string()) == id) return &item;
    return nullptr;
}

// Every activity of the learning path's units, in order.
std::vector<const Json*> Activities(const Json& units) {
    std::vector<const Json*> found;
    for (const Json& unit : ListOf(units))
        for (const Json& lesson : ListOf(unit, "lessons"))
            for (const Json& activity : ListOf(lesson, "activities")) found.push_back(&activity);
    return found;
}

// The storybooks' versions set by the control route, kept in the data folder as
// {book id: updated_at}: the storybook answers (game type "ESL") carry them in place of
// the content's, so that a test sees a book change on the server.
constexpr const char* kBookGameType = "ESL";
constexpr const char* kBookVersions = "book_versions.json";
std::mutex bookVersionsMutex;

Json BookVersions(const std::filesystem::path& dataFolder) {
    const auto text = ReadWholeFile(dataFolder / kBookVersions);
    Json versions = text ? Json::parse(*text, nullptr, false) : Json();
    return versions.is_object() ? versions : Json::object();
}

// Every record of the answer whose "_id" has a version takes it as its updated_at.
void ApplyBookVersions(Json& node, const Json& versions) {
    if (node.is_array())
        for (Json& item : node) ApplyBookVersions(item, versions);
    if (!node.is_object()) return;
    const auto id = node.find("_id");
    if (id != node.end() && id->is_string() && node.contains("updated_at")) {
        const auto version = versions.find(id->get<std::string>());
        if (version != versions.end()) node["updated_at"] = *version;
    }
    for (auto& [key, value] : node.items())
        if (value.is_structured()) ApplyBookVersions(value, versions);
}

std::string WithBookVersions(const std::string& type, std::string answer, const std::filesystem::path& dataFolder) {
    if (type != kBookGameType) return answer;
    Json versions;
    {
        std::lock_guard lock(bookVersionsMutex);
        versions = BookVersions(dataFolder);
    }
    if (versions.empty()) return answer;
    Json parsed = Json::parse(answer, nullptr, false);
    if (parsed.is_discarded()) return answer;
    ApplyBookVersions(parsed, versions);
    return parsed.dump();
}

} // namespace

void Server::CurriculumRoutes() {
    // A document of the content folder as JSON; answers 500 when it is missing or broken.
    auto load = [this](const std::string& name, Response& response) -> std::optional<Json> {
        auto text = content_.Document(name);
        Json parsed = text ? Json::parse(*text, nullptr, false) : Json();
        if (!text || parsed.is_discarded()) {
            Reply::Error(response, 500, "the document " + name + " is missing or broken");
            return std::nullopt;
        }
        return parsed;
    };
    // Routes that answer one document as it is, with the token kind the app sends.
    struct DocumentRoute {
        const char* path;
        const char* document;
        TokenKind kind;
    };
    const DocumentRoute documents[] = {
        {"/api/learningpath/level", "learningpath_level", TokenKind::Child},
        {"/api/homepage/topic", "homepage_topic", TokenKind::Parent},
        {"/api/playgroundview", "playgroundview", TokenKind::Child},
        {"/api/news/banner", "news_banner", TokenKind::Parent},
        {"/api/news/announcement", "news_announcement", TokenKind::Parent},
        {"/api/marketing_scroll_page/url_list", "marketing_scroll_page", TokenKind::Parent},
        {"/api/personal_play/", "personal_play", TokenKind::Child},
    };
    for (const DocumentRoute& route : documents) {
        const std::string document = route.document;
        const TokenKind kind = route.kind;
        http_->Get(route.path, [this, load, document, kind](const Request& request, Response& response) {
            if (!Authorize(request, response, kind)) return;
            if (auto body = load(document, response)) Reply::Json(response, *body);
        });
    }

    // The units of the whole path, or those of [startIndex, startIndex + length).
    http_->Get("/api/learningpath", [this, load](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Child)) return;
        auto units = load("learningpath", response);
        if (!units) return;
        if (!request.has_param("startIndex") && !request.has_param("length")) return Reply::Json(response, *units);
        auto start = Reply::Count(request, response, "startIndex");
        if (!start) return;
        auto length = Reply::Count(request, response, "length");
        if (!length) return;
        Json slice = Json::array();
        for (std::size_t i = *start; i < units->size() && i - *start < *length; ++i) slice.push_back((*units)[i]);
        Reply::Json(response, slice);
    });
    http_->Get("/api/learningpath/units/list", [this, load](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Child)) return;
        auto units = load("learningpath", response);
        if (!units) return;
        Json list = Json::array();
        for (const Json& unit : ListOf(*units))
            if (unit.is_object())
                list.push_back({{"_id", unit.value("_id", "")},
                                {"name", unit.value("name", "")},
                                {"img_uri", unit.value("img_uri", "")}});
        Reply::Json(response, list);
    });
    http_->Get("/api/learningpath/units/data", [this, load](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Child)) return;
        auto id = Reply::Field(request, response, "_id");
        if (!id) return;
        auto units = load("learningpath", response);
        if (!units) return;
        const Json* unit = WithId(*units, *id);
        if (!unit) return Reply::Error(response, 404, "no unit " + *id);
        Reply::Json(response, *unit);
    });
    http_->Get("/api/learningpath/activity", [this, load](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Parent)) return;
        auto id = Reply::Field(request, response, "id");
        if (!id) return;
        auto units = load("learningpath", response);
        if (!units) return;
        for (const Json* activity : Activities(*units))
            if (activity->value("_id", std::string()) == *id) return Reply::Json(response, *activity);
        Reply::Error(response, 404, "no activity " + *id);
    });

    // A topic by its id, or every topic.
    http_->Get("/api/homepage", [this, load](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Parent)) return;
        auto topics = load("homepage_topic", response);
        if (!topics) return;
        if (!request.has_param("id")) return Reply::Json(response, *topics);
        const Json* topic = WithId(*topics, request.get_param_value("id"));
        if (!topic) return Reply::Error(response, 404, "no topic " + request.get_param_value("id"));
        Reply::Json(response, *topic);
    });
    // A group with its cells by its id, or the ids and titles of every group.
    http_->Get("/api/homepage/homegroupdata", [this, load](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Parent)) return;
        auto topics = load("homepage_topic", response);
        if (!topics) return;
        Json groups = Json::array();
        for (const Json& topic : ListOf(*topics))
            for (const Json& group : ListOf(topic, "group_datas")) groups.push_back(group);
        if (!request.has_param("id")) {
            Json list = Json::array();
            for (const Json& group : groups)
                if (group.is_object())
                    list.push_back({{"_id", group.value("_id", "")}, {"title", group.value("title", "")}});
            return Reply::Json(response, list);
        }
        const Json* group = WithId(groups, request.get_param_value("id"));
        if (!group) return Reply::Error(response, 404, "no group " + request.get_param_value("id"));
        Reply::Json(response, *group);
    });

    // The dashboard of the content folder with the child's own quest records.
    http_->Get("/api/dashboard", [this, load](const Request& request, Response& response) {
        auto child = Authorize(request, response, TokenKind::Child);
        if (!child) return;
        auto dashboard = load("dashboard", response);
        if (!dashboard) return;
        Json records = Json::array();
        for (auto& record : progress_.Records(*child, "quest")) records.push_back(std::move(record));
        (*dashboard)["weekly_record"] = std::move(records);
        Reply::Json(response, *dashboard);
    });

    // One content set of a game: games/<game_type>/<game_id>.json of the content folder.
    http_->Get("/api/game", [this](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Child)) return;
        auto type = Reply::Field(request, response, "game_type");
        if (!type) return;
        auto id = Reply::Field(request, response, "game_id");
        if (!id) return;
        auto file = ResolveInside(content_.Folder() / "games", *type + "/" + *id + ".json");
        auto text = file ? ReadWholeFile(*file) : std::nullopt;
        if (!text) return Reply::Error(response, 404, "no game " + *type + " " + *id);
        std::string game = content_.WithOrigin(*text);
        if (*type == "TRACING_BEZIER") game = WithBlueprintEdits(std::move(game));
        game = WithBookVersions(*type, std::move(game), content_.DataFolder());
        response.set_content(std::move(game), "application/json");
    });

    // The quiz-to-goal race's question sets: a category's (games/WWA/category/<id>.json, a category
    // of games/WWA/categories.json), else a lesson game's (games/WWA/<id>.json).
    http_->Get("/api/wordwalk", [this](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Child)) return;
        auto id = Reply::Field(request, response, "category_id");
        if (!id) return;
        std::optional<std::string> text;
        for (const std::string& path : {"WWA/category/" + *id + ".json", "WWA/" + *id + ".json"})
            if (auto file = ResolveInside(content_.Folder() / "games", path); file && !text)
                text = ReadWholeFile(*file);
        if (!text) return Reply::Error(response, 404, "no question set " + *id);
        response.set_content(content_.WithOrigin(*text), "application/json");
    });

    // The categories of a game type's content sets: games/<game_type>/categories.json.
    http_->Get("/api/game/category", [this](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Child)) return;
        auto type = Reply::Field(request, response, "game_type");
        if (!type) return;
        auto file = ResolveInside(content_.Folder() / "games", *type + "/categories.json");
        auto text = file ? ReadWholeFile(*file) : std::nullopt;
        if (!text) return Reply::Error(response, 404, "no categories of " + *type);
        response.set_content(WithBookVersions(*type, content_.WithOrigin(*text), content_.DataFolder()),
                             "application/json");
    });

    // The service side changes a storybook's version, {"_id": book id, "updated_at": text},
    // behind the control token; the book and its category then answer with it.
    http_->Post("/control/book_version", [this](const Request& request, Response& response) {
        if (controlToken_.empty()) return Reply::Error(response, 404, "no control token was given");
        if (request.get_header_value("Authorization") != controlToken_)
            return Reply::Error(response, 401, "the control token does not match");
        auto body = Reply::JsonObject(request, response);
        if (!body) return;
        const Json id = body->value("_id", Json());
        const Json version = body->value("updated_at", Json());
        if (!id.is_string() || !IsPlainName(id.get<std::string>()) || !version.is_string())
            return Reply::Error(response, 400, "a book version needs a book _id and an updated_at text");
        std::lock_guard lock(bookVersionsMutex);
        Json versions = BookVersions(content_.DataFolder());
        versions[id.get<std::string>()] = version;
        const auto file = content_.DataFolder() / kBookVersions;
        const auto written = std::filesystem::path(file).concat(".new");
        std::ofstream(written, std::ios::binary | std::ios::trunc) << versions.dump();
        std::error_code error;
        std::filesystem::rename(written, file, error);
        if (error) return Reply::Error(response, 500, "the book versions cannot be kept");
        Reply::Json(response, Json{{"updated_at", version}});
    });

    // Each media address of ours mapped to the subtitles of the same name, when there are
    // any ("<origin>/media/clips/hello.mp4" to "<origin>/subtitles/hello.srt").
    auto subtitles = [this](const char* key, const std::string& folder) {
        return [this, key, folder](const Request& request, Response& response) {
            if (!Authorize(request, response, TokenKind::Child)) return;
            const std::string prefix = content_.Origin() + "/media/" + folder + "/";
            Json map = Json::object();
            for (std::size_t i = 0; i < request.get_param_value_count(key); ++i) {
                const std::string uri = request.get_param_value(key, i);
                const auto dot = uri.rfind('.');
                if (!uri.starts_with(prefix) || dot == std::string::npos || dot < prefix.size()) continue;
                const std::string stem = uri.substr(prefix.size(), dot - prefix.size());
                if (ResolveInside(content_.Folder() / "subtitles", stem + ".srt"))
                    map[uri] = content_.Origin() + "/subtitles/" + stem + ".srt";
            }
            Reply::Json(response, map);
        };
    };
    http_->Get(R"(/api/subtitle_video_localization/videoURIWithLanguage(List)?/?)", subtitles("video_uri", "clips"));
    http_->Get(R"(/api/subtitle_sound_localization/soundURIWithLanguageList/?)", subtitles("sound_uri", "sounds"));

    // The speech lab's word sets: games/SPEECHLAB/tags.json lists the tags, words.json holds
    // each tag's words. A tag asks for the first `amount` of its words; an unknown tag has none.
    auto speechLab = [this](const std::string& name, Response& response) -> std::optional<Json> {
        auto file = ResolveInside(content_.Folder() / "games", "SPEECHLAB/" + name);
        auto text = file ? ReadWholeFile(*file) : std::nullopt;
        Json parsed = text ? Json::parse(content_.WithOrigin(*text), nullptr, false) : Json();
        if (!text || parsed.is_discarded()) {
            Reply::Error(response, 500, "the speech lab's " + name + " is missing or broken");
            return std::nullopt;
        }
        return parsed;
    };
    http_->Get("/api/speedlabtags", [this, speechLab](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Child)) return;
        if (auto tags = speechLab("tags.json", response)) Reply::Json(response, *tags);
    });
    http_->Get("/api/dicphonic/tags", [this, speechLab](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Child)) return;
        auto tag = Reply::Field(request, response, "tags");
        if (!tag) return;
        auto amount = Reply::Count(request, response, "amount");
        if (!amount) return;
        auto sets = speechLab("words.json", response);
        if (!sets) return;
        Json words = Json::array();
        if (sets->is_object() && sets->contains(*tag) && (*sets)[*tag].is_array())
            for (const Json& word : (*sets)[*tag])
                if (words.size() < *amount) words.push_back(word);
        Reply::Json(response, words);
    });
    // The curriculum standards of games/SPEECHLAB/standards.json, as they are.
    http_->Get("/api/speech_lab_standard/", [this, speechLab](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Child)) return;
        if (auto standards = speechLab("standards.json", response)) Reply::Json(response, *standards);
    });
    // A standard's words: the categories of the asked level (or only the asked category), each
    // the words of the tag of its name in lower case, the first `amount` of them in order.
    http_->Get("/api/dicphonic/standards", [this, speechLab](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Child)) return;
        auto standard = Reply::Field(request, response, "standard_id");
        if (!standard) return;
        auto level = Reply::Field(request, response, "level_id");
        if (!level) return;
        auto amount = Reply::Count(request, response, "amount");
        if (!amount) return;
        const std::string category = request.get_param_value("category_id");
        auto standards = speechLab("standards.json", response);
        if (!standards) return;
        auto sets = speechLab("words.json", response);
        if (!sets) return;
        auto find = [](const Json& list, const std::string& id) -> const Json* {
            if (!list.is_array()) return nullptr;
            for (const Json& entry : list)
                if (entry.is_object() && entry.value("_id", "") == id) return &entry;
            return nullptr;
        };
        const Json* found = find(*standards, *standard);
        const Json levels = found ? found->value("children", Json::array()) : Json::array();
        const Json* levelFound = find(levels, *level);
        if (!levelFound) {
            Reply::Error(response, 404, "no level " + *level + " in standard " + *standard);
            return;
        }
        Json words = Json::array();
        for (const Json& entry : levelFound->value("children", Json::array())) {
            if (!category.empty() && entry.value("_id", "") != category) continue;
            std::string tag = entry.value("name", "");
            std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::tolower(c); });
            if (!sets->is_object() || !sets->contains(tag) || !(*sets)[tag].is_array()) continue;
            for (const Json& word : (*sets)[tag])
                if (words.size() < *amount) words.push_back(word);
        }
        Reply::Json(response, words);
    });
    // The words of every tag whose word holds the searched text, each word once.
    http_->Get("/api/dicphonic/words/search", [this, speechLab](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Child)) return;
        auto searched = Reply::Field(request, response, "word");
        if (!searched) return;
        auto sets = speechLab("words.json", response);
        if (!sets) return;
        Json words = Json::array();
        std::set<std::string> seen;
        if (sets->is_object())
            for (const auto& [tag, list] : sets->items()) {
                if (!list.is_array()) continue;
                for (const Json& word : list) {
                    const std::string text = word.value("word", "");
                    if (text.find(*searched) != std::string::npos && seen.insert(text).second) words.push_back(word);
                }
            }
        Reply::Json(response, words);
    });
}

} // namespace standin
