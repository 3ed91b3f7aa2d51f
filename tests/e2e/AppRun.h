#pragma once
#include "tests/tools/StandinProcess.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace e2e {

// One line of the stand-in's request log.
struct Request {
    std::string method;
    std::string path;
    std::string auth; // digest of the Authorization header; empty without one
    int status = 0;
    std::string event; // the analytics relay's tracked event; empty for other requests
};

// The app's exit status and everything it printed.
struct AppResult {
    int status = -1;
    std::string log;
};

// One run as scripts/run makes it, in a fresh folder: the stand-in on a free loopback
// port writing the app's settings, then the app with those settings and its own data
// folder, stepped with a fixed clock.
class AppRun {
public:
    explicit AppRun(const std::vector<std::string>& standinOptions = {});

    int Port() const { return standin_.port(); }
    std::string Origin() const { return standin_.Origin(); }
    // Puts a document of the stand-in's in place of the sample one while it runs.
    void Override(const std::string& document, const std::string& json) const;
    // Sets one of the app's build settings (its JSON text) in the settings the stand-in wrote.
    void Setting(const std::string& name, const std::string& json) const;
    // Signs the demo parent and child in and hands their session to the next Run.
    void SignInDemoAccount();
    // The same with the stand-in's first school user of the role ("teacher" or "student") signed
    // in at its school server too, as `demo-account --school` makes the session: the run starts
    // in school mode.
    void SignInSchoolUser(const std::string& role);
    // Makes the demo parent and child without handing their session to the app; the
    // parent's password, for a run that signs in through the onboarding pages.
    std::string MakeDemoAccount();
    // Keeps the child's game state (a JSON object) at the stand-in, as the app stores it
    // after a run, and signs in again so that the next Run starts from it.
    void KeepChildGameData(const std::string& json);
    // The tokens of the session signed in (parent, child); empty without one.
    const std::vector<std::string>& Tokens() const { return tokens_; }

    // The app's data folder.
    std::filesystem::path AppData() const;
    // Empties the app's data folder, as on a device the app was installed on afresh.
    void ForgetAppData() const;
    // Stores a text preference in the app's data folder, as the app would have kept it; and
    // reads one back (empty when it is not there).
    void Preference(const std::string& key, const std::string& value) const;
    std::string PreferenceValue(const std::string& key) const;
    // A file of the run's folder with the text (an input script); its path.
    std::filesystem::path WriteFile(const std::string& name, const std::string& text) const;

    // Runs the app with its settings, data folder, --fixed-dt 0.02 and the options, until
    // it exits (killed after two minutes of wall time, status -1 then).
    AppResult Run(const std::vector<std::string>& options);
    // The same, calling `whileRunning` with the log so far every few milliseconds while the
    // app runs; once it returns false the app is stopped (SIGTERM, status -1 then).
    AppResult Run(const std::vector<std::string>& options,
                  const std::function<bool(const std::string& logSoFar)>& whileRunning);
    // The stand-in's request log as written, and read into its lines after those of the
    // readiness check that the start of the stand-in made.
    std::string RequestLog() const;
    std::vector<Request> Requests() const;
    // How many requests of the method to the path the stand-in answered with 200.
    long Served(const std::string& method, const std::string& path) const;

private:
    tools_testing::TempFolder folder_;
    tools_testing::StandinProcess standin_;
    std::vector<std::string> tokens_;
    std::filesystem::path session_;
    std::string demoPassword_; // one for the run, so a second sign-in logs the same parent in again
    const std::string& DemoPassword();
    std::size_t readinessLines_ = 0;
};

// Runs the program (args[0], a path) with stdout and stderr into the file; its exit status,
// -1 when it had to be killed (after two minutes of wall time) or did not end normally.
int RunProcess(std::vector<std::string> args, const std::filesystem::path& output,
               const std::function<bool()>& whileRunning = {});
std::string ReadText(const std::filesystem::path& file);

// The "[Network] SendWebRequest '<method>' uri :<address>" lines of a log, as method and address.
std::vector<std::pair<std::string, std::string>> SentRequests(const std::string& log);
// A button as a run with --screenshot reports it: its name, the screen point at its centre and
// the colour it is drawn in.
struct DrawnButton {
    std::string name;
    float x = 0;
    float y = 0;
    unsigned rgba = 0;
};
std::vector<DrawnButton> DrawnButtons(const std::string& log);

// The sample home page (the "homepage_topic" document) with the cell that opens the game type
// moved to the front of the first group, where the first tap of a script finds it.
std::string HomeWithCellFirst(const std::string& type);

// The log's lines that hold the text, in order.
std::vector<std::string> LinesWith(const std::string& log, const std::string& text);

// A sound file of the run's folder, `name`: espeak-ng's English voice saying the words once; its path.
std::string Voice(const AppRun& run, const std::string& name, const std::string& words);

} // namespace e2e
