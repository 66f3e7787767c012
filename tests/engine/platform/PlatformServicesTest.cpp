/*
 * Starts the platform services several times on one temporary directory to check what survives
 * between runs: preferences, the log and a foreign file. Each run lives in its own block, because
 * the services write their data when the returned object is destroyed.
 */
#include "engine/platform/PlatformServices.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Network.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

// Returns an empty string when the file can't be opened.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PlatformServicesTest, StartsInTheDataDirectoryAndSavesOnQuit) {
    testing_support::TemporaryDirectory dir;
    // None of these folders exist, so starting must create the whole path.
    const std::filesystem::path data = dir / "not/yet/there";
    LogCapture capture;
    std::string error;
    {
        auto platform = PlatformServices::Start({.dataDirectory = data, .headless = true}, error);
        ASSERT_TRUE(platform) << error;
        EXPECT_EQ(&Preferences::Current(), &platform->preferences());
        Preferences::Current().SetInt("RepeatLevels", 3);
        Log::Info("hello from the run");
    }
    EXPECT_NE(ReadText(data / "knotfall.log").find("hello from the run"), std::string::npos);
    {
        auto platform = PlatformServices::Start({.dataDirectory = data, .headless = true}, error);
        ASSERT_TRUE(platform) << error;
        // No explicit save was made, so the value 3 proves that the end of the first run wrote it.
        EXPECT_EQ(Preferences::Current().GetInt("RepeatLevels", 0), 3);
    }
    std::ofstream(data / "notes.txt") << "someone else's file";
    {
        auto platform = PlatformServices::Start(
            {.dataDirectory = data, .freshData = true, .headless = true}, error);
        ASSERT_TRUE(platform) << error;
        EXPECT_FALSE(Preferences::Current().HasKey("RepeatLevels"));
    }
    // A fresh start discards the stored preferences but must leave files it doesn't own.
    EXPECT_TRUE(std::filesystem::exists(data / "notes.txt"));
    EXPECT_EQ(ReadText(data / "knotfall.log").find("hello from the run"), std::string::npos);
    // Returns the static network state to its default for later tests.
    Network::SetBackend(nullptr);
}

TEST(PlatformServicesTest, ReportsAnUnusableDataDirectory) {
    testing_support::TemporaryDirectory dir;
    std::ofstream(dir / "file") << "x";
    std::string error;
    EXPECT_FALSE(PlatformServices::Start({.dataDirectory = dir / "file"}, error));
    EXPECT_NE(error.find((dir / "file").string()), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
