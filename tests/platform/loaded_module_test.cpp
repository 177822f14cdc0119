// Loading a shared library while the program runs and finding a function
// in it; eighthouse-cli --pdf loads its writer so (tests/cli/cli_pdf_test).
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "loaded_module.h"

namespace {

TEST(LoadedModuleTest, AFunctionOfALoadedModuleCanBeCalled)
{
    const eh::Result<eh::LoadedModule> module = eh::LoadedModule::load("libc.so.6");
    ASSERT_TRUE(module) << module.error().message;
    const eh::Result<void *> function = module->function("strlen");
    ASSERT_TRUE(function) << function.error().message;
    const auto length = reinterpret_cast<std::size_t (*)(const char *)>(*function);
    EXPECT_EQ(length("four"), 4U);
}

TEST(LoadedModuleTest, AMissingModuleOrFunctionIsReportedByName)
{
    const std::string missing = "/nonexistent/folder/eighthouse-cli-pdf.so";
    const eh::Result<eh::LoadedModule> notThere = eh::LoadedModule::load(missing);
    ASSERT_FALSE(notThere);
    EXPECT_NE(notThere.error().message.find(missing), std::string::npos) << notThere.error().message;

    const eh::Result<eh::LoadedModule> module = eh::LoadedModule::load("libc.so.6");
    ASSERT_TRUE(module) << module.error().message;
    const eh::Result<void *> function = module->function("ehNoSuchFunction");
    ASSERT_FALSE(function);
    EXPECT_NE(function.error().message.find("ehNoSuchFunction"), std::string::npos)
        << function.error().message;
}

}  // namespace
