// demo-account: signs a demo parent and child in at a running stand-in and writes the
// session for `vorlex --session FILE`.
//
//     demo-account --port P --out FILE [--password-file FILE] [--school ROLE --school-passwords FILE]
//
// The demo parent's password is the first line of the password file. When the file is
// missing (or none is named), a random password is made, printed once, and kept in the
// file for the next sign-in on the same stand-in data. The session and password files
// hold secrets, so they are written readable by their owner only and nothing of the
// session is printed. With --school, the session also holds the first school user of that role
// ("teacher" or "student") signed in at the school server, under "school", with the passwords
// file the stand-in wrote (<its data folder>/school/passwords.json). Exit status 2 for bad
// arguments, 1 when a step fails.
#include "tools/standin/Crypto.h"
#include "tools/standin/DemoAccount.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace {

// Writes the text, readable by its owner only; false when it cannot be written.
bool WritePrivate(const std::string& file, const std::string& text) {
    const mode_t previous = umask(077);
    std::ofstream out(file, std::ios::trunc);
    umask(previous);
    out << text << '\n';
    return static_cast<bool>(out.flush());
}

// The kept password, or a new one (printed once and kept when a file is named).
std::optional<std::string> DemoPassword(const std::string& file) {
    std::string password;
    std::ifstream kept(file);
    if (!file.empty() && std::getline(kept, password) && !password.empty()) return password;
    password = standin::Crypto::RandomHex(16);
    if (!file.empty() && !WritePrivate(file, password)) {
        std::fprintf(stderr, "demo-account: cannot write %s\n", file.c_str());
        return std::nullopt;
    }
    std::printf("demo account \"demo\" has the new password %s%s%s\n", password.c_str(),
                file.empty() ? "" : ", kept in ", file.c_str());
    return password;
}

} // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string out;
    std::string passwordFile;
    std::string schoolRole;
    std::string schoolPasswords;
    bool known = true;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--port") port = std::atoi(argv[i + 1]);
        else if (name == "--out") out = argv[i + 1];
        else if (name == "--password-file") passwordFile = argv[i + 1];
        else if (name == "--school") schoolRole = argv[i + 1];
        else if (name == "--school-passwords") schoolPasswords = argv[i + 1];
        else known = false;
    }
    const bool schoolKnown = schoolRole.empty()
                                 ? schoolPasswords.empty()
                                 : (schoolRole == "teacher" || schoolRole == "student") && !schoolPasswords.empty();
    if (!known || !schoolKnown || argc % 2 != 1 || port <= 0 || port > 65535 || out.empty()) {
        std::fprintf(stderr, "usage: demo-account --port P --out FILE [--password-file FILE] [--school teacher|student "
                             "--school-passwords FILE]\n");
        return 2;
    }
    auto password = DemoPassword(passwordFile);
    if (!password) return 1;
    std::string error;
    auto session = standin::SignInDemoAccount(port, *password, error);
    if (!session) {
        std::fprintf(stderr, "demo-account: %s\n", error.c_str());
        return 1;
    }
    if (!schoolRole.empty()) {
        auto school = standin::SignInSchoolUser(port, schoolRole, schoolPasswords, error);
        if (!school) {
            std::fprintf(stderr, "demo-account: %s\n", error.c_str());
            return 1;
        }
        (*session)["school"] = std::move(*school);
    }
    if (!WritePrivate(out, session->dump())) {
        std::fprintf(stderr, "demo-account: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("demo account \"demo\" signed in with child %s\n",
                session->at("child").at("children_data").value("firstname", "").c_str());
    return 0;
}
