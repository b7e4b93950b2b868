/*
 * Sets LC_ALL to one locale name after another and checks the language tag: encodings and
 * modifiers are dropped, Chinese gains its script, and POSIX and C count as American English.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "desktop/Environment.h"

namespace desktop {
namespace {

TEST(Environment, NamesTheSystemLanguageByItsTag) {
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de-DE"}, {"zh_TW.UTF-8", "zh-Hant-TW"},
        {"zh_CN", "zh-Hans-CN"},  {"fr_FR@euro", "fr-FR"},
        {"POSIX", "en-US"},       {"C.UTF-8", "en-US"},
    };
    for (const auto& [locale, tag] : cases) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(SystemLanguage(), tag) << locale;
    }
    unsetenv("LC_ALL");
}

}  // namespace
}  // namespace desktop
