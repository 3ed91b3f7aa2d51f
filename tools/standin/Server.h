#pragma once
#include "tools/standin/Content.h"
#include "tools/standin/Options.h"
#include "tools/standin/Progress.h"
#include "tools/standin/RequestLog.h"
#include "tools/standin/Store.h"
#include "tools/standin/WordRecords.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace standin {

class DatabaseServer;
class DatabaseTree;
class SpeechTokens;
class TeacherScript;

// The stand-in of the product's services on 127.0.0.1: the health check, the content
// documents, the localisation tables and asset bundles of the content folder, and the
// account and child routes of the REST API under "/api/" over the store in the data
// folder. Every answer is JSON (or a content file); a bad request gets 400 (also a path
// holding a control character, or a JSON body past the engine reader's depth bound), a
// body over 1 MiB 413, a missing, unknown or ended token 401, never a crash.
//
// Addresses, with ORIGIN = "http://127.0.0.1:<port>":
//   ORIGIN/healthcheck                 the connection check
//   ORIGIN/master/vorlex_master.json   the master configuration
//   ORIGIN/api/<route>                 the REST API (content documents and account routes)
//   ORIGIN/content/<file>              the content folder's "files/" (localisation tables, resource files)
//   ORIGIN/bundles/<file>              the content folder's "bundles/" (bundles.json and bundles)
//   ORIGIN/media/<file>                the pictures, sounds and clips the build made
//   ORIGIN/subtitles/<file>            the clips' subtitles
//   ORIGIN/word_records/<file>         the children's uploaded word recordings
//   ORIGIN/api/speech/token            an access token of the speech service for a signed-in child
//   ORIGIN/<region>/speech/recognition/conversation/cognitiveservices/v1
//                                      the speech service's speech-to-text (its key, SpeechKey, or a token)
//   ORIGIN/<region>/sts/v1.0/issueToken  the speech service's access tokens (for the same key)
//   ORIGIN/<region>/cognitiveservices/v1 its text-to-speech, spoken by espeak-ng (with a token)
//   ORIGIN/control/rtdb                the realtime database's service side, behind the control token
//                                      (DatabaseRoutes.cpp)
//
// The realtime database (DatabaseTree, in memory) listens on a port of its own (StartDatabase);
// its connections authenticate with the parents' session tokens of the store.
//
// A path given with --unavailable PATH:N has its first N requests refused with 503, so
// that a run meets a service that stops answering part-way (the request log shows them);
// one given with --slow PATH:MS has each answer wait MS milliseconds, so that a run meets
// a request still under way.
class Server {
public:
    // Opens the store and the log; throws std::runtime_error when either cannot be opened.
    explicit Server(const Options& options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Binds 127.0.0.1 at the port (0: a free one); the bound port, or -1.
    int Bind(int port);
    // "http://127.0.0.1:<port>" once bound.
    const std::string& Origin() const { return content_.Origin(); }
    // Starts the realtime database's listener at 127.0.0.1 and the port (0: a free one); the bound port, or -1.
    int StartDatabase(int port);
    // "ws://127.0.0.1:<port>/" once started.
    std::string DatabaseAddress() const;
    // Serves until Stop; false when it could not listen.
    bool Run();
    // Safe from any thread.
    void Stop();

private:
    using Request = httplib::Request;
    using Response = httplib::Response;

    void ContentRoutes();
    void AccountRoutes();
    void ChildRoutes();
    // Removes what the deleted owners did and earned (progress and word records), so that a
    // deletion the parent asked for leaves nothing of them.
    void ForgetProgress(const std::vector<std::string>& owners);
    // The learning path, home page, news, game data and subtitles of the curriculum.
    void CurriculumRoutes();
    // What a child completed and earned, kept per child.
    void ProgressRoutes();
    // The cloud speech service's speech-to-text, with pronunciation assessment (SpeechRoutes.cpp).
    void SpeechRoutes();
    // The parent's private conversation, the analytics relay and the notification subjects.
    void MessageRoutes();
    // Its access tokens and text-to-speech (SynthesisRoutes.cpp).
    void SynthesisRoutes();
    // The speech service's access token for a signed-in child (SpeechTokenRoutes.cpp).
    void SpeechTokenRoutes();
    // The speech-word records of the speaking game, kept per child (WordRecordRoutes.cpp).
    void WordRecordRoutes();
    // The picture dictionary's library and each child's stars in it (DictionaryRoutes.cpp).
    void DictionaryRoutes();
    // The curve letters' blueprints for their author: the list and its rewrites (BlueprintRoutes.cpp).
    void BlueprintRoutes();
    // The speech lab's class codes and the school edition's assignments (SchoolRoutes.cpp).
    void SchoolRoutes();
    // The control route of the realtime database: set, push, get and drop (DatabaseRoutes.cpp).
    void DatabaseRoutes();
    // The competitive quiz's competitions, their score entries and the added scores (CompetitionRoutes.cpp).
    void CompetitionRoutes();
    // The live classes, their members' lines, answers and reactions and the parents' bookings (LiveRoutes.cpp).
    void LiveRoutes();
    // The playroom's shop: its catalogue, each child's owned items, purchases and deductions (ShopRoutes.cpp).
    void ShopRoutes();
    // The owner under which a child's owned items are kept as balances.
    static std::string ItemOwner(const std::string& child) { return child + "/items"; }
    // A new child of the demo account starts with the food of the content's "demo_child_items".
    void GiveDemoItems(const std::string& child);
    // The AI chat service: chat, grammar correction, bubble quests and talking topics (AiRoutes.cpp).
    void AiRoutes();
    // The version record with the test build's version added to its `report` list, when one is set.
    std::string WithTestBuild(const std::string& record) const;
    // A curve letter game's content set with the author's rewrites of its blueprints.
    std::string WithBlueprintEdits(std::string contentSet);

    // The owner of the request's Authorization token of that kind; otherwise answers 401.
    std::optional<std::string> Authorize(const Request& request, Response& response, TokenKind kind);
    // Whether this request for the path is one of those to refuse (counts it).
    bool Refuse(const std::string& path);

    std::unique_ptr<httplib::Server> http_;
    // The speech service's access tokens, shared by its routes and the product's token route.
    std::shared_ptr<SpeechTokens> speechTokens_;
    Content content_;
    Store store_;
    Progress progress_;
    WordRecords wordRecords_;
    RequestLog log_;
    std::mutex outagesMutex_;
    std::vector<Outage> outages_;
    const std::vector<Delay> delays_;
    const std::string author_;
    const std::filesystem::path blueprintEdits_; // blueprint id -> its lines and line settings
    std::mutex blueprintsMutex_;
    const std::string controlToken_;
    const std::string testBuild_; // an app version the version record reports as a test build
    std::unique_ptr<DatabaseTree> tree_;
    std::unique_ptr<DatabaseServer> database_;
    std::unique_ptr<TeacherScript> teacher_; // writes into tree_, so it stops before the tree goes
};

} // namespace standin
