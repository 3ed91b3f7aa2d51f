#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

struct CheckRun {
    int status = -1;
    std::string output;
};

CheckRun RunCheck(const std::string& program) {
    const std::string command = std::string(ODRCHECK) + " --root " + SOURCE_ROOT + " " + program + " 2>&1";
    CheckRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        run.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The line of the output that names the definition, or empty.
std::string LineNaming(const std::string& output, const std::string& name) {
    for (std::size_t start = 0; start < output.size();) {
        std::size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        const std::string line = output.substr(start, end - start);
        if (line.find(": " + name + " defined differently at ") != std::string::npos) return line;
        start = end + 1;
    }
    return "";
}

const std::string kCircle = "tests/odr/fixture/clash/Circle.cpp:";
const std::string kSquare = "tests/odr/fixture/clash/Square.cpp:";

struct Case {
    const char* program;
    int status;
    std::vector<std::string> reported;    // names reported with a place in each unit
    std::vector<std::string> notReported; // names the program's information cannot show
};

// Two units that each define a Shape with an inline member and a Point without one: with line
// tables only (as the tree builds) the check finds Shape through its member function; with full
// debug information it finds both types too. One Shape from one header in both units passes.
TEST(OdrCheck, FindsTheNamesTwoUnitsDefineAtTwoPlaces) {
    const std::vector<Case> cases = {
        {CLASH, 1, {"Shape::Describe[abi:cxx11]() const"}, {"Shape", "Point"}},
        {CLASH_TYPES, 1, {"Shape::Describe[abi:cxx11]() const", "Shape", "Point"}, {}},
        {SHARED, 0, {}, {"Shape", "Shape::Describe[abi:cxx11]() const"}},
    };
    for (const Case& c : cases) {
        const CheckRun run = RunCheck(c.program);
        EXPECT_EQ(run.status, c.status) << c.program << "\n" << run.output;
        for (const std::string& name : c.reported) {
            const std::string line = LineNaming(run.output, name);
            EXPECT_NE(line.find(c.program), std::string::npos) << name << "\n" << run.output;
            EXPECT_NE(line.find(kCircle), std::string::npos) << name << "\n" << run.output;
            EXPECT_NE(line.find(kSquare), std::string::npos) << name << "\n" << run.output;
        }
        for (const std::string& name : c.notReported) {
            EXPECT_EQ(LineNaming(run.output, name), "") << c.program << "\n" << run.output;
        }
        if (c.status == 0) {
            EXPECT_NE(run.output.find("no name defined twice"), std::string::npos) << run.output;
        }
    }
}

TEST(OdrCheck, AProgramWithoutDebugInformationIsAnError) {
    const CheckRun run = RunCheck(std::string(SOURCE_ROOT) + "/tests/odr/OdrCheckTest.cpp");
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("no debug information"), std::string::npos) << run.output;
}

} // namespace
