#pragma once
// The engine log: error, warning and plain messages to standard error and, once a data directory
// is known, to a log file inside it. Tests can capture what is written.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Error, Warning, Log };

class Log {
public:
    static void Write(LogType type, std::string_view message);
    static void Error(std::string_view message) { Write(LogType::Error, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Info(std::string_view message) { Write(LogType::Log, message); }

    // Appends every later message to `path` as well (created if missing). Empty turns it off.
    static void SetFile(const std::string& path);
    // Standard error output on or off (tests switch it off to keep their output readable).
    static void SetConsole(bool on);

    // Receives every message while set; returns the previous sink. Used by tests and by the
    // scenario driver, which reports errors in its state dump.
    using Sink = std::function<void(LogType, std::string_view)>;
    static Sink SetSink(Sink sink);
};

// Captures log output for the lifetime of the object and silences the console meanwhile.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Entry {
        LogType type;
        std::string message;
    };
    const std::vector<Entry>& Entries() const { return entries_; }
    bool Contains(std::string_view text) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
    Log::Sink previous_;
};

}  // namespace engine
