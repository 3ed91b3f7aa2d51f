#pragma once
// What the benchmark programs report beside Google Benchmark's own lines:
// every benchmark runs several repetitions, interleaved at random with the
// other benchmarks' so that neighbours in time share the machine's state; a
// ratio (or difference) is taken for each pair of repetitions, and its median
// and spread over all pairs are printed as one tab-separated line,
//     result<TAB>what<TAB>median<TAB>lowest<TAB>highest<TAB>unit<TAB>target
// which scripts/bench gathers into its table.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Keeps each repetition's processor time per iteration (seconds; the
// programs are single-threaded, and other load on the machine leaves it
// alone), by benchmark name;
// the console shows the aggregates only.
class RepetitionTimes : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::vector<double>> perIteration;

    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown;
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                perIteration[run.run_name.function_name].push_back(run.cpu_accumulated_time /
                                                                   static_cast<double>(run.iterations));
            if (run.run_type == Run::RT_Aggregate || run.repetitions <= 1) shown.push_back(run);
        }
        if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
    }

    // f over the repetitions of a and b, paired in the order they ran.
    std::vector<double> Paired(const std::string& a, const std::string& b,
                               const std::function<double(double, double)>& f) const {
        std::vector<double> out;
        auto ia = perIteration.find(a), ib = perIteration.find(b);
        if (ia == perIteration.end() || ib == perIteration.end()) return out;
        const std::size_t n = std::min(ia->second.size(), ib->second.size());
        for (std::size_t i = 0; i < n; ++i) out.push_back(f(ia->second[i], ib->second[i]));
        return out;
    }
};

inline double Ratio(double a, double b) { return b > 0.0 ? a / b : 0.0; }

// Prints the result line of the values: median, lowest and highest.
inline void PrintResult(const std::string& what, std::vector<double> values, const std::string& unit,
                        const std::string& target) {
    if (values.empty()) {
        std::printf("result\t%s\t-\t-\t-\t%s\t%s\n", what.c_str(), unit.c_str(), target.c_str());
        return;
    }
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
    std::printf("result\t%s\t%.3f\t%.3f\t%.3f\t%s\t%s\n", what.c_str(), median, values.front(), values.back(),
                unit.c_str(), target.c_str());
}

// Runs the program's benchmarks with the repetitions interleaved at random
// (unless the command line says otherwise), then calls report.
inline int RunAndReport(int argc, char** argv, int repetitions,
                        const std::function<void(const RepetitionTimes&)>& report) {
    std::vector<std::string> args(argv, argv + argc);
    const std::string reps = "--benchmark_repetitions=" + std::to_string(repetitions);
    args.insert(args.begin() + 1, {reps, "--benchmark_enable_random_interleaving=true"});
    std::vector<char*> raw;
    for (std::string& a : args) raw.push_back(a.data());
    int count = static_cast<int>(raw.size());
    benchmark::Initialize(&count, raw.data());
    if (benchmark::ReportUnrecognizedArguments(count, raw.data())) return 1;
    RepetitionTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);
    benchmark::Shutdown();
    std::fflush(stdout);
    report(times);
    return 0;
}

} // namespace bench
