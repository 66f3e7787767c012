#pragma once
// Crash reports: a fatal signal (segmentation fault, bus error, illegal instruction, floating
// point error, abort) or an uncaught exception writes a report (time, build, what happened, the
// stack) to "crashes/" in the data directory, and the next start reports every report it finds
// to Firebase's client (a "crash" event) and moves it to "crashes/reported/".
//
// The handlers only use what is safe inside a signal handler: the report's path is made before
// any crash, and writing is plain write() calls and backtrace_symbols_fd().

#include <filesystem>
#include <string>

class CrashReporter {
public:
    // Set by the loading stage once Firebase is available: uncaught exceptions count as fatal
    // crashes (reported as such) rather than as plain aborts.
    static inline bool ReportUncaughtExceptionsAsFatal = false;

    // Installs the handlers, writing to `dataDirectory`/crashes. `build` names this build.
    static void Install(const std::filesystem::path& dataDirectory, std::string build);
    // Sends the reports left by earlier runs and moves them aside; returns how many.
    static int ReportPending(const std::filesystem::path& dataDirectory);
};
