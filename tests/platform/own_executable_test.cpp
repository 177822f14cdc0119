// The folder of the running program, as eighthouse-cli finds the module
// beside it.
#include <gtest/gtest.h>

#include <filesystem>

#include "own_executable.h"

namespace {

TEST(OwnExecutableTest, IsTheFolderTheBuildPutThisTestIn)
{
    const eh::Result<std::string> folder = eh::ownExecutableFolder();
    ASSERT_TRUE(folder) << folder.error().message;
    EXPECT_EQ(std::filesystem::path(*folder), std::filesystem::canonical(EH_TEST_FOLDER));
}

}  // namespace
