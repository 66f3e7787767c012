/*
 * Sends each message to up to three outputs kept in one shared state: a sink, standard error and a
 * file opened for appending. LogCapture takes the sink's place while it lives, keeps copies of
 * what arrives and puts the previous sink back at the end.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <memory>

namespace engine {
namespace {

struct LogState {
    bool console = true;
    std::unique_ptr<std::ofstream> file;
    Log::Sink sink;
};

LogState& state() {
    static LogState instance;
    return instance;
}

const char* prefix(LogType type) {
    switch (type) {
        case LogType::Error:
            return "error: ";
        case LogType::Warning:
            return "warning: ";
        case LogType::Log:
            return "";
    }
    return "";
}

}  // namespace

void Log::Write(LogType type, std::string_view message) {
    LogState& s = state();
    if (s.sink)
        s.sink(type, message);
    if (s.console) {
        // The length is passed because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", prefix(type), static_cast<int>(message.size()),
                     message.data());
    }
    if (s.file) {
        *s.file << prefix(type) << message << '\n';
        // Flushed per message, so that the file still has the last lines if the process crashes.
        s.file->flush();
    }
}

void Log::SetFile(const std::string& path) {
    LogState& s = state();
    s.file.reset();
    if (path.empty())
        return;
    auto file = std::make_unique<std::ofstream>(path, std::ios::app);
    if (*file) {
        s.file = std::move(file);
    } else {
        // No file is set at this point, so this error reaches just the sink and the console.
        Error("cannot open log file " + path);
    }
}

void Log::SetConsole(bool on) {
    state().console = on;
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(state().sink);
    state().sink = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    // Copies the text, as the view may not outlive the call.
    previous_ = Log::SetSink([this](LogType type, std::string_view message) {
        entries_.push_back({type, std::string(message)});
    });
    Log::SetConsole(false);
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
    Log::SetConsole(true);
}

bool LogCapture::Contains(std::string_view text) const {
    for (const Entry& entry : entries_) {
        if (entry.message.find(text) != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace engine
