/*
 * Turns a crash into a text file that a later run can send. Install fixes the file's path and the
 * build text in static buffers before it hooks the signals and std::terminate, so WriteReport
 * finds both ready whichever handler calls it. ReportPending works on what earlier runs left: it
 * logs each .txt file as an event and then moves it out of the folder it scans.
 */
#include "monetization/startup/CrashReporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <exception>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "monetization/analytics/FirebaseAnalyticsManager.h"

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr size_t kPathCapacity = 4096;

// Made before any crash: a handler must not allocate.
char reportPath[kPathCapacity];
char buildText[256];

// write() may take only part of the text, so the loop goes on from where it stopped; an error or a
// zero result ends it and leaves the text short.
void Write(int fd, const char* text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t written = ::write(fd, text, left);
        if (written <= 0)
            return;
        text += written;
        left -= static_cast<size_t>(written);
    }
}

// Decimal text of `value` into `buffer` without allocating.
const char* Decimal(long long value, char (&buffer)[32]) {
    // Digits are laid down from the back, so the result points into `buffer` and lasts only until
    // that is reused. For -42 the terminator goes in first, then '2', '4' and '-'.
    char* end = buffer + sizeof buffer - 1;
    *end = '\0';
    const bool negative = value < 0;
    // Negated as unsigned, because the smallest long long has no positive counterpart in its own
    // type.
    unsigned long long magnitude =
        negative ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    // The body runs before the test, so 0 still gives "0".
    do {
        *--end = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (negative)
        *--end = '-';
    return end;
}

void WriteReport(const char* what) {
    // The path stays the same for the whole process, so a second report would replace the first.
    const int fd = ::open(reportPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return;
    char number[32];
    Write(fd, "time: ");
    Write(fd, Decimal(static_cast<long long>(::time(nullptr)), number));
    Write(fd, "\nbuild: ");
    Write(fd, buildText);
    Write(fd, "\nwhat: ");
    Write(fd, what);
    Write(fd, "\nstack:\n");
    void* frames[64];
    const int count = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, count, fd);
    ::close(fd);
}

void OnSignal(int signal) {
    WriteReport(::strsignal(signal));
    // Die of the same signal, as the process would have without us.
    struct sigaction fallback {};
    // With OnSignal still in place, the raised signal would come back here instead of ending the
    // process.
    fallback.sa_handler = SIG_DFL;
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal);
}

void OnTerminate() {
    std::string what = CrashReporter::ReportUncaughtExceptionsAsFatal
                           ? "fatal: uncaught exception"
                           : "uncaught exception";
    // std::terminate can also be reached with no exception in flight; the pointer is then null and
    // must not be rethrown.
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            // Rethrowing is how the type is found: a std::runtime_error("bad map") adds ": bad
            // map", while a type outside std::exception leaves the text as it is.
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            what += std::string(": ") + e.what();
        } catch (...) {
        }
    }
    WriteReport(what.c_str());
    struct sigaction fallback {};
    // abort() raises SIGABRT, which Install hooked. Without the default back, OnSignal would
    // truncate this report and lose the exception's text.
    fallback.sa_handler = SIG_DFL;
    ::sigaction(SIGABRT, &fallback, nullptr);
    std::abort();
}

}  // namespace

void CrashReporter::Install(const std::filesystem::path& dataDirectory, std::string build) {
    const std::filesystem::path folder = dataDirectory / "crashes";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string path =
        (folder / ("crash-" + std::to_string(::time(nullptr)) + "-" + std::to_string(::getpid()) +
                   ".txt"))
            .string();
    // The terminator needs a byte too, so 4095 characters is the longest path that fits. Returning
    // here leaves the handlers uninstalled.
    if (error || path.size() >= kPathCapacity) {
        engine::Log::Warning("crash reports are off: cannot use " + folder.string());
        return;
    }
    std::memcpy(reportPath, path.c_str(), path.size() + 1);
    std::snprintf(buildText, sizeof buildText, "%s", build.c_str());
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals) ::sigaction(signal, &action, nullptr);
    std::set_terminate(OnTerminate);
}

int CrashReporter::ReportPending(const std::filesystem::path& dataDirectory) {
    const std::filesystem::path folder = dataDirectory / "crashes";
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return 0;
    int reported = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // Also passes over the "reported" folder, where files already sent end up.
        if (!entry.is_regular_file() || entry.path().extension() != ".txt")
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string report = text.str();
        engine::Log::Warning("the last run crashed: " + entry.path().filename().string());
        FirebaseAnalyticsManager::LogEvent(
            "crash", {{"file", entry.path().filename().string()}, {"report", report}});
        std::filesystem::create_directories(folder / "reported", error);
        std::filesystem::rename(entry.path(), folder / "reported" / entry.path().filename(), error);
        ++reported;
    }
    return reported;
}
