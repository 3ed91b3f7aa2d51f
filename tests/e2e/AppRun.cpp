#include "tests/e2e/AppRun.h"

#include "tools/standin/Crypto.h"
#include "tools/standin/DemoAccount.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <regex>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>

// POSIX leaves it to the program to declare this; passing it to posix_spawn gives the child the
// same environment as the test.
extern char** environ;

namespace e2e {
namespace {

constexpr auto kWallLimit = std::chrono::minutes(2);

} // namespace

// A file that is missing or cannot be opened reads as empty text, the same as an empty file.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The arguments are taken by value because argv needs writable pointers into strings that outlive
// the spawn call. args must not be empty, and args[0] is used as a path, with no search through
// PATH.
int RunProcess(std::vector<std::string> args, const std::filesystem::path& output,
               const std::function<bool()>& whileRunning) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The actions run in the order they were added, so stdout is already the file when stderr is
    // made a copy of it. Sharing one open file also shares the write position, so the two streams
    // do not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    // A process runs on the wall clock: this only guards against one that never ends.
    const auto deadline = std::chrono::steady_clock::now() + kWallLimit;
    int status = 0;
    // With WNOHANG a result of 0 means the child still runs. Once it has ended, this call collects
    // it and fills in status, and whileRunning is not asked again.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // The killed child still has to be waited for, or it would stay behind as a zombie;
            // its status is dropped in favour of -1.
            waitpid(pid, &status, 0);
            return -1;
        }
        if (whileRunning && !whileRunning()) {
            kill(pid, SIGTERM);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // An exit with 3 gives 3, while an end by a signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// folder_ is declared before standin_ and so exists when these paths are built. The caller's
// options come after the fixed ones.
AppRun::AppRun(const std::vector<std::string>& standinOptions)
    : standin_(folder_.path() / "standin", folder_.path() / "requests.log", [&] {
          std::vector<std::string> options = {"--app-settings", VORLEX_SETTINGS, "--app-settings-out",
                                              (folder_.path() / "settings.json").string()};
          options.insert(options.end(), standinOptions.begin(), standinOptions.end());
          return options;
      }()) {
    const std::string log = RequestLog();
    // Each newline already in the log counts as one start-up line. With two of them, Requests()
    // begins at the third line.
    readinessLines_ = static_cast<std::size_t>(std::count(log.begin(), log.end(), '\n'));
}

void AppRun::Override(const std::string& document, const std::string& json) const {
    std::ofstream(folder_.path() / "standin" / (document + ".json")) << json;
}

void AppRun::Setting(const std::string& name, const std::string& json) const {
    const auto file = folder_.path() / "settings.json";
    // The file is read in full before it is opened for writing, which truncates it. The value must
    // be valid JSON, so a string needs its own quotes; bad text throws.
    nlohmann::json settings = nlohmann::json::parse(ReadText(file));
    settings[name] = nlohmann::json::parse(json);
    std::ofstream(file) << settings.dump(4);
}

const std::string& AppRun::DemoPassword() {
    if (demoPassword_.empty()) demoPassword_ = standin::Crypto::RandomHex(16);
    return demoPassword_;
}

std::string AppRun::MakeDemoAccount() {
    std::string error;
    // EXPECT rather than ASSERT, since a gtest ASSERT can only return from a function without a
    // result.
    EXPECT_TRUE(standin::SignInDemoAccount(Port(), DemoPassword(), error)) << error;
    return DemoPassword();
}

void AppRun::SignInDemoAccount() {
    std::string error;
    auto session = standin::SignInDemoAccount(Port(), DemoPassword(), error);
    ASSERT_TRUE(session) << error;
    // The order is relied on elsewhere: index 0 is the parent, index 1 the child.
    tokens_ = {session->at("account").at("token").get<std::string>(),
               session->at("child").at("token").get<std::string>()};
    // A path set here is what makes Run pass --session.
    session_ = folder_.path() / "session.json";
    std::ofstream(session_) << session->dump();
}

void AppRun::SignInSchoolUser(const std::string& role) {
    SignInDemoAccount();
    std::string error;
    auto school = standin::SignInSchoolUser(Port(), role,
                                            (folder_.path() / "standin" / "school" / "passwords.json").string(), error);
    ASSERT_TRUE(school) << error;
    nlohmann::ordered_json session = nlohmann::ordered_json::parse(ReadText(session_));
    session["school"] = *school;
    std::ofstream(session_) << session.dump();
}

void AppRun::KeepChildGameData(const std::string& json) {
    if (tokens_.empty()) SignInDemoAccount();
    httplib::Client standin("127.0.0.1", Port());
    const auto kept = standin.Post("/api/childgamedata", httplib::Headers{{"Authorization", tokens_.at(1)}}, json,
                                   "application/json");
    ASSERT_TRUE(kept && kept->status == 200) << json;
    // This rewrites session.json as a whole, so anything SignInSchoolUser added to it before is
    // overwritten, and tokens_ is filled anew.
    SignInDemoAccount();
}

AppResult AppRun::Run(const std::vector<std::string>& options) { return Run(options, {}); }

AppResult AppRun::Run(const std::vector<std::string>& options,
                      const std::function<bool(const std::string& logSoFar)>& whileRunning) {
    std::vector<std::string> args = {VORLEX_EXE, "--settings", (folder_.path() / "settings.json").string(),
                                     "--data", (folder_.path() / "app").string(), "--fixed-dt", "0.02"};
    if (!session_.empty()) args.insert(args.end(), {"--session", session_.string()});
    args.insert(args.end(), options.begin(), options.end());
    const auto log = folder_.path() / "app.log";
    AppResult result;
    std::function<bool()> watch;
    // The whole log is read again at each poll. Without a callback, watch stays empty and
    // RunProcess skips the check.
    if (whileRunning) watch = [&] { return whileRunning(ReadText(log)); };
    result.status = RunProcess(args, log, watch);
    result.log = ReadText(log);
    // In the sanitizer build a report ends the app with status 1, which some runs expect anyway.
    for (const char* report : {"Sanitizer", "runtime error:"})
        EXPECT_EQ(result.log.find(report), std::string::npos) << result.log;
    return result;
}

std::filesystem::path AppRun::AppData() const { return folder_.path() / "app"; }

void AppRun::ForgetAppData() const { std::filesystem::remove_all(AppData()); }

void AppRun::Preference(const std::string& key, const std::string& value) const {
    const auto file = AppData() / "prefs.json";
    std::filesystem::create_directories(AppData());
    nlohmann::ordered_json prefs = nlohmann::ordered_json::object();
    if (std::filesystem::exists(file)) prefs = nlohmann::ordered_json::parse(ReadText(file), nullptr, false);
    // Unreadable JSON is parsed to a discarded value instead of throwing, and like any other
    // non-object it is replaced by an empty object.
    if (!prefs.is_object()) prefs = nlohmann::ordered_json::object();
    prefs[key] = {{"type", "string"}, {"value", value}};
    std::ofstream(file) << prefs.dump();
}

std::string AppRun::PreferenceValue(const std::string& key) const {
    // A missing file reads as empty text, which does not parse, so it ends in the empty result
    // below.
    const auto prefs = nlohmann::json::parse(ReadText(AppData() / "prefs.json"), nullptr, false);
    if (!prefs.is_object() || !prefs.contains(key) || !prefs[key].is_object()) return {};
    return prefs[key].value("value", std::string());
}

std::filesystem::path AppRun::WriteFile(const std::string& name, const std::string& text) const {
    const auto file = folder_.path() / name;
    std::ofstream(file) << text;
    return file;
}

std::string AppRun::RequestLog() const { return ReadText(folder_.path() / "requests.log"); }

std::vector<Request> AppRun::Requests() const {
    std::vector<Request> requests;
    std::istringstream lines(RequestLog());
    std::string line;
    // The count is tested before getline; the other way round, one line too many would be
    // consumed.
    for (std::size_t skipped = 0; skipped < readinessLines_ && std::getline(lines, line); ++skipped) {}
    while (std::getline(lines, line)) {
        const auto entry = nlohmann::json::parse(line, nullptr, false);
        if (entry.is_discarded()) {
            ADD_FAILURE() << "unreadable request log line: " << line;
            // A bad line fails the test, but the lines after it are still returned.
            continue;
        }
        requests.push_back({entry.value("method", ""), entry.value("path", ""), entry.value("auth", ""),
                            entry.value("status", 0), entry.value("event", "")});
    }
    return requests;
}

long AppRun::Served(const std::string& method, const std::string& path) const {
    const auto requests = Requests();
    return std::count_if(requests.begin(), requests.end(), [&](const Request& request) {
        return request.method == method && request.path == path && request.status == 200;
    });
}

std::vector<std::pair<std::string, std::string>> SentRequests(const std::string& log) {
    // The method must be in capitals and the address ends at the first white space: "'GET' uri
    // :/a/b" gives GET and /a/b.
    static const std::regex line(R"(\[Network\] SendWebRequest '([A-Z]+)' uri :(\S+))");
    std::vector<std::pair<std::string, std::string>> sent;
    for (std::sregex_iterator it(log.begin(), log.end(), line), end; it != end; ++it)
        sent.emplace_back((*it)[1], (*it)[2]);
    return sent;
}

std::string HomeWithCellFirst(const std::string& type) {
    nlohmann::json topics =
        nlohmann::json::parse(ReadText(std::filesystem::path(STANDIN_CONTENT) / "documents" / "homepage_topic.json"));
    for (auto& topic : topics)
        for (auto& group : topic["group_datas"])
            for (auto& cell : group["cell_datas"]) {
                // A key that is missing is added as null by operator[], and the is_object check
                // then passes over that cell.
                const nlohmann::json& game = cell["data"]["game_data"];
                if (!game.is_object() || game.value("game_type", "") != type) continue;
                auto& first = topics[0]["group_datas"][0]["cell_datas"];
                // The former first cell takes the place of the one found. Returning right after
                // the swap keeps the loops from going on over the changed arrays.
                std::swap(cell, first[0]);
                return topics.dump();
            }
    ADD_FAILURE() << "no home cell opens " << type;
    return topics.dump();
}

// The text is matched literally, not as a pattern, and a line that holds it twice is listed once.
std::vector<std::string> LinesWith(const std::string& log, const std::string& text) {
    std::vector<std::string> found;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.find(text) != std::string::npos) found.push_back(line);
    return found;
}

std::vector<DrawnButton> DrawnButtons(const std::string& log) {
    // "button OK at (640, 60.5) drawn #FF8000FF" gives the name OK, x 640, y 60.5 and rgba
    // 0xFF8000FF. Hex digits in lower case do not match.
    static const std::regex line(R"(\[Screenshot\] button (.+) at \(([-0-9.e]+), ([-0-9.e]+)\) drawn #([0-9A-F]{8}))");
    std::vector<DrawnButton> buttons;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        buttons.push_back(
            {m[1], std::stof(m[2]), std::stof(m[3]), static_cast<unsigned>(std::stoul(m[4], nullptr, 16))});
    }
    return buttons;
}

std::string Voice(const AppRun& run, const std::string& name, const std::string& words) {
    const auto wav = run.WriteFile(name, "");
    // The "--" ends the options, so words that begin with a dash are still spoken. The program's
    // own output goes to a .log file beside the sound.
    EXPECT_EQ(RunProcess({ESPEAK_NG_BIN, "-v", "en", "-w", wav.string(), "--", words}, wav.string() + ".log"), 0);
    return wav.string();
}

} // namespace e2e
