#pragma once
// Names for parameterised test cases, from the case as its PrintTo shows it: letters and digits
// kept, every run of anything else as one '_', and the case's index appended so names stay
// unique. INSTANTIATE_TEST_SUITE_P(..., testing_support::PrintedCaseName()).
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace testing_support {

struct PrintedCaseName {
    template <class P>
    std::string operator()(const testing::TestParamInfo<P>& info) const {
        std::string name;
        for (char c : testing::PrintToString(info.param)) {
            if (std::isalnum(static_cast<unsigned char>(c)))
                name += c;
            else if (!name.empty() && name.back() != '_')
                name += '_';
        }
        if (!name.empty() && name.back() != '_') name += '_';
        return name + std::to_string(info.index);
    }
};

}  // namespace testing_support
