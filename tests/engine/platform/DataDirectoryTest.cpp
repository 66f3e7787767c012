/*
 * Checks how the data directory is chosen from an option and the environment, and how it is
 * created on disk. The choice works on values passed in, so the first test touches neither real
 * variables nor the file system.
 */
#include "engine/platform/DataDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

TEST(DataDirectoryTest, OptionThenXdgThenHome) {
    struct Case {
        std::optional<std::filesystem::path> option;
        DataDirectoryEnvironment environment;
        std::optional<std::filesystem::path> expected;
    };
    // Listed in order of precedence. Empty strings count as unset, so the case with an empty
    // option and empty variables finds no directory.
    const Case cases[] = {
        {"/tmp/mine", {"/xdg", "/home/p"}, "/tmp/mine"},
        {std::nullopt, {"/xdg", "/home/p"}, "/xdg/knotfall"},
        {std::nullopt, {std::nullopt, "/home/p"}, "/home/p/.local/share/knotfall"},
        // A relative XDG_DATA_HOME is invalid and ignored.
        {std::nullopt, {"relative", "/home/p"}, "/home/p/.local/share/knotfall"},
        {std::filesystem::path(), {"", ""}, std::nullopt},
        {std::nullopt, {std::nullopt, std::nullopt}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(ResolveDataDirectory(c.option, c.environment, error), c.expected);
        // An error text is given exactly when no directory results.
        EXPECT_EQ(error.empty(), c.expected.has_value());
    }
}

TEST(DataDirectoryTest, CreatesMissingDirectoriesAndRefusesFiles) {
    testing_support::TemporaryDirectory dir;
    std::string error;
    EXPECT_TRUE(EnsureDirectory(dir / "a/b/c", error));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a/b/c"));
    // Repeating the call on an existing directory must also succeed.
    EXPECT_TRUE(EnsureDirectory(dir / "a/b/c", error));

    std::ofstream(dir / "file") << "x";
    EXPECT_FALSE(EnsureDirectory(dir / "file", error));
    EXPECT_NE(error.find((dir / "file").string()), std::string::npos);
}

}  // namespace
}  // namespace engine
