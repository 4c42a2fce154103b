#pragma once
// A path under the test temp folder that belongs to the running test alone: CTest runs
// the tests of one binary as parallel processes that share the temp folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

inline std::filesystem::path testTempPath(const std::string& name) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string owner = info ? std::string(info->test_suite_name()) + "." + info->name() : "global";
    return std::filesystem::path(::testing::TempDir()) / (name + "_" + owner + "_" + std::to_string(::getpid()));
}
