#pragma once
// Test names for the rows of a table test: each row's `name` with every character that
// GoogleTest does not allow in a name turned into '_'.
#include <cctype>
#include <string>

// For INSTANTIATE_TEST_SUITE_P(..., ::testing::ValuesIn(kCases), RowName()).
struct RowName {
    template <class ParamInfo>
    std::string operator()(const ParamInfo& info) const {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    }
};
