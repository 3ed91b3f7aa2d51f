/*
 * Prints log lines to standard error and hands each one to the registered sinks. The Log functions
 * all end in Write, which copies the sink list and console flag from one mutex-guarded state,
 * releases the lock, then prints and calls the sinks on the caller's thread.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct SinkSlot {
    int id;
    // Shared so that a Write already holding a copy keeps the callable alive after RemoveSink
    // erases the slot.
    std::shared_ptr<Debug::Sink> sink;
};

struct LogState {
    std::mutex mutex;
    std::vector<SinkSlot> sinks;
    int nextId = 1;
    bool console = true;
};

LogState& SharedLog() {
    // Made on first use, so logging from a static initialiser finds it ready.
    static LogState state;
    return state;
}

const char* Prefix(LogType type) {
    switch (type) {
    case LogType::Warning: return "[warning] ";
    case LogType::Error: return "[error] ";
    case LogType::Exception: return "[exception] ";
    case LogType::Log: break;
    }
    return "";
}

} // namespace

void Debug::Write(LogType type, std::string_view message) {
    // The entry owns a copy of the text: a string_view need not end in a null character, which the
    // %s below relies on.
    LogEntry entry{type, std::string(message)};
    std::vector<std::shared_ptr<Sink>> sinks;
    bool console;
    {
        std::lock_guard lock(SharedLog().mutex);
        console = SharedLog().console;
        for (auto& slot : SharedLog().sinks) sinks.push_back(slot.sink);
    }
    if (console) std::fprintf(stderr, "%s%s\n", Prefix(type), entry.message.c_str());
    // Sinks run outside the lock so that a sink may itself log or unregister.
    for (auto& sink : sinks) (*sink)(entry);
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogException(const std::exception& error) { Write(LogType::Exception, error.what()); }

void Debug::LogException(std::exception_ptr error) {
    try {
        // A null pointer logs nothing; rethrowing gives the handlers below the held exception by
        // its type.
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        LogException(e);
    } catch (...) {
        Write(LogType::Exception, "unknown exception");
    }
}

int Debug::AddSink(Sink sink) {
    std::lock_guard lock(SharedLog().mutex);
    int id = SharedLog().nextId++;
    SharedLog().sinks.push_back({id, std::make_shared<Sink>(std::move(sink))});
    return id;
}

void Debug::RemoveSink(int id) {
    std::lock_guard lock(SharedLog().mutex);
    std::erase_if(SharedLog().sinks, [id](const SinkSlot& s) { return s.id == id; });
}

void Debug::SetConsoleOutput(bool on) {
    std::lock_guard lock(SharedLog().mutex);
    SharedLog().console = on;
}

} // namespace engine
