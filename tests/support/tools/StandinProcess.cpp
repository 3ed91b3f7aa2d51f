#include "tests/tools/StandinProcess.h"
#include "tests/tools/StandinRequests.h"

#include <httplib.h>

#include <csignal>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace tools_testing {

StandinProcess::StandinProcess(const std::filesystem::path& data, const std::filesystem::path& log,
                               const std::vector<std::string>& options)
    : data_(data) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
    // Its error output goes to a file, not to the test's: a test that crashes leaves the stand-in
    // running, and the test runner would wait for the end of a pipe that process still holds.
    std::filesystem::create_directories(data);
    const std::string errors = (data / "standin-stderr.log").string();
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    std::vector<std::string> args = {STANDIN_BIN, "--port",      "0",     "--content", STANDIN_CONTENT,
                                     "--data",    data.string(), "--log", log.string()};
    args.insert(args.end(), options.begin(), options.end());
    // These pointers lead into the strings of args, which must not change until the process is
    // spawned. The list has to end with a null pointer.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&pid_, STANDIN_BIN, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must be closed before reading. Otherwise the pipe would
    // stay open after the process died, and fgets would wait forever.
    close(pipe_fds[1]);
    if (spawned != 0) {
        // After a failed spawn the pid has no defined value; -1 keeps Stop from signalling some
        // other process.
        pid_ = -1;
        close(pipe_fds[0]);
        return;
    }
    // The first line is the port; the pipe closes when the process ends before printing it.
    FILE* out = fdopen(pipe_fds[0], "r");
    char line[32] = {};
    // Output that does not begin with a number gives 0, which skips the health check below.
    if (out && std::fgets(line, sizeof line, out)) port_ = std::atoi(line);
    if (out) std::fclose(out);
    if (port_ > 0 && !AnswersHealthCheck()) port_ = -1;
}

// Any answer counts, also the 503 of an outage given with --unavailable.
bool StandinProcess::AnswersHealthCheck() const {
    // The process runs on the wall clock: the limit only guards against one that never answers.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    httplib::Client client("127.0.0.1", port_);
    client.set_connection_timeout(1);
    while (std::chrono::steady_clock::now() < deadline) {
        // A refused connection gives an empty result, so the loop tries again after 20
        // milliseconds.
        if (client.Get("/healthcheck")) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

StandinProcess::~StandinProcess() { Stop(); }

std::unique_ptr<httplib::Client> StandinProcess::Client() const {
    auto client = std::make_unique<httplib::Client>("127.0.0.1", port_);
    client->set_read_timeout(10);
    return client;
}

Answer StandinProcess::Send(const std::string& method, const std::string& path, const std::string& token,
                            const std::string& body, const std::string& type) const {
    // The qualified name is needed because this method hides the free function of the same name.
    return tools_testing::Send(*Client(), method, path, token, body, type);
}

Answer StandinProcess::Form(const std::string& path, const std::string& token, const std::string& fields) const {
    return Send("POST", path, token, fields, "application/x-www-form-urlencoded");
}

// Trades the key on the first line of the data directory's speech_key file for a token. A failed
// request or any status but 200 gives an empty string.
std::string StandinProcess::SpeechToken() const {
    std::ifstream file(data_ / "speech_key");
    std::string key;
    std::getline(file, key);
    auto answer = Client()->Post("/region/sts/v1.0/issueToken", {{"Ocp-Apim-Subscription-Key", key}}, "", "text/plain");
    return answer && answer->status == 200 ? answer->body : std::string();
}

// Fields missing from the answer become empty strings, so a refused sign-up shows as an empty
// token and id.
StandinProcess::Parent StandinProcess::SignUpParent() const {
    const auto parent = Form("/api/users", "", "username=ann&password=Secret1").json();
    return {parent.value("token", ""), parent.value("_id", "")};
}

// Takes two requests, both with the parent's token: the first creates the child and yields its id,
// the second exchanges that id for the child's own token, which is returned.
std::string StandinProcess::AddChild(const Parent& parent, const std::string& name) const {
    const nlohmann::json child = {{"parent_id", parent.id}, {"firstname", name}};
    const std::string id = Send("POST", "/api/users/children", parent.token, child.dump()).json().value("_id", "");
    return Form("/api/users/children/gettoken", parent.token, "id=" + id).json().value("token", "");
}

// Waits for the process after the signal, so no zombie remains and its log is complete on return.
// Resetting the pid makes a further call, such as the destructor's, do nothing and return -1. A
// process ended by a signal instead of its own exit also gives -1.
int StandinProcess::Stop() {
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace tools_testing
