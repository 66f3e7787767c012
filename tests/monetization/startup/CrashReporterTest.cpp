// Crash reports: a process that dies of a fatal signal or an uncaught exception leaves a report,
// and the next start reports it once and moves it aside.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "monetization/analytics/AnalyticsClient.h"
#include "monetization/startup/CrashReporter.h"
#include "tests/monetization/support/AdsRun.h"

namespace {

std::filesystem::path Folder(const char* name) {
    // The same in the re-run death test child, so no random part.
    const auto folder =
        std::filesystem::temp_directory_path() / (std::string("knotfall-crash-test-") + name);
    return folder;
}

std::string OnlyReport(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> reports;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "crashes", missing))
        if (entry.is_regular_file())
            reports.push_back(entry.path());
    EXPECT_EQ(reports.size(), 1u);
    if (reports.empty())
        return {};
    std::ifstream in(reports.front());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Dies as `crash` makes it, with the reporter installed, then checks the report and its sending.
// One death per test: the death test's child runs the test again up to its own death.
void ExpectReportOfACrash(const char* name, void (*crash)(), const char* what) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto folder = Folder(name);
    std::filesystem::remove_all(folder);
    EXPECT_DEATH(
        {
            CrashReporter::Install(folder, "Knotfall test");
            crash();
        },
        "");
    const std::string report = OnlyReport(folder);
    EXPECT_NE(report.find("time: "), std::string::npos);
    EXPECT_NE(report.find("build: Knotfall test"), std::string::npos);
    EXPECT_NE(report.find(what), std::string::npos) << report;
    EXPECT_NE(report.find("stack:\n"), std::string::npos);

    // The next start reports it once and moves it aside.
    monetization_testing::AdsRun run;
    EXPECT_EQ(CrashReporter::ReportPending(folder), 1);
    EXPECT_EQ(CrashReporter::ReportPending(folder), 0);
    const auto events = engine::Engine::Current().System<AnalyticsClients>().firebase.Recent();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "crash");
    EXPECT_FALSE(std::filesystem::is_empty(folder / "crashes" / "reported"));
    std::filesystem::remove_all(folder);
}

TEST(CrashReporterDeathTest, AFatalSignalLeavesAReport) {
    ExpectReportOfACrash("abort", [] { std::abort(); }, "what: Aborted");
}

TEST(CrashReporterDeathTest, AnUncaughtExceptionLeavesAReport) {
    // Thrown where nothing catches it (the death test would catch one thrown in its body).
    ExpectReportOfACrash(
        "exception",
        [] { std::thread([] { throw std::runtime_error("the rope snapped"); }).join(); },
        "what: uncaught exception: the rope snapped");
}

}  // namespace
