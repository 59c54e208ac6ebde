// SPDX-License-Identifier: MIT
// The user's decimal symbol on Linux: the environment's numeric locale.
#include "morvane/decimal_separator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using morvane::environmentDecimalSeparator;

namespace {

// The environment's numeric locale, as printf and `locale decimal_point` see
// it; "." for a locale that is not installed.
struct LocaleCase {
    const char* name;
    char32_t separator;
};

// The tests change variables that belong to the whole process, so the fixture saves them before
// each case and puts them back afterwards, even when a check fails.
class EnvironmentSeparator : public testing::TestWithParam<LocaleCase> {
  protected:
    void SetUp() override {
        // Only variables that are set get saved. The value is copied into a string because a later
        // setenv may invalidate the pointer from getenv.
        for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"})
            if (const char* value = std::getenv(variable))
                saved_.emplace_back(variable, value);
    }
    void TearDown() override {
        // All three are cleared first, so that a variable that was unset before the test ends up
        // unset again and not left at the test's value.
        for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"})
            unsetenv(variable);
        for (const auto& [name, value] : saved_)
            setenv(name.c_str(), value.c_str(), 1);
    }

  private:
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_P(EnvironmentSeparator, FromTheCLibrary) {
    // LC_ALL overrides LC_NUMERIC, which overrides LANG, so an inherited LC_ALL would hide the
    // variable under test.
    unsetenv("LC_ALL");
    setenv("LANG", "C.UTF-8", 1);
    setenv("LC_NUMERIC", GetParam().name, 1);
    EXPECT_EQ(environmentDecimalSeparator(), GetParam().separator) << "LC_NUMERIC";
    // With LC_NUMERIC at "C", a comma for de_DE.UTF-8 can now come only from LC_ALL.
    setenv("LC_NUMERIC", "C", 1);
    setenv("LC_ALL", GetParam().name, 1);
    EXPECT_EQ(environmentDecimalSeparator(), GetParam().separator) << "LC_ALL";
}

INSTANTIATE_TEST_SUITE_P(Locales, EnvironmentSeparator,
                         testing::Values(LocaleCase{"C", U'.'}, LocaleCase{"de_DE.UTF-8", U','},
                                         LocaleCase{"de_DE", U','}, // ISO-8859-1
                                         LocaleCase{"es_PE.UTF-8", U','},
                                         LocaleCase{"ar_EG.UTF-8", U'.'},
                                         LocaleCase{"fa_IR.UTF-8", U'.'},
                                         LocaleCase{"ps_AF.UTF-8", U'\u066B'},
                                         LocaleCase{"xx_YY.UTF-8", U'.'}), // not installed
                         // The locale's name, "_" for "." and "-".
                         [](const testing::TestParamInfo<LocaleCase>& info) {
                             // GoogleTest allows only letters, digits and underscores here:
                             // de_DE.UTF-8 becomes de_DE_UTF_8, which stays distinct from de_DE.
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '.' || c == '-')
                                     c = '_';
                             return name;
                         });

} // namespace
