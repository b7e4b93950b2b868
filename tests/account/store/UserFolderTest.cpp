/*
 * Checks that UserFolderName leaves ordinary addresses as they are and gives awkward ones distinct
 * names that fit in a single path component.
 */
#include <set>

#include <gtest/gtest.h>

#include "account/store/UserFolder.h"

namespace account {
namespace {

using namespace std::string_literals;

TEST(UserFolder, OrdinaryAddressesAreUnchanged) {
    for (const char* email : {"Ann.Lee+zen@example.com", "o'neil%41@example.com", "禅@example.jp"})
        EXPECT_EQ(UserFolderName(email), email);
}

TEST(UserFolder, AnyOtherAddressGetsOneComponentOfItsOwn) {
    const std::string longName(300, 'x');
    // Seeded with names that no address may map to, so insert fails for a reserved name as well as
    // for two addresses that share one.
    std::set<std::string> taken{"", ".", "..", "data", "Token.dat"};
    for (const std::string& email :
         {"."s, ".."s, "data"s, "Token.dat"s, "../a@x"s, "/a@x"s, "a/b@x"s, "a%2Fb@x"s, "a%2Fb%40x"s,
          "a\\b@x"s, "a@x\0b"s, "a@x\n"s, longName + "@a", longName + "@b"}) {
        const std::string name = UserFolderName(email);
        // The s suffix keeps the trailing \0 in the searched set; a plain literal would end before
        // it.
        EXPECT_EQ(name.find_first_of("/\\\n\0"s), std::string::npos) << name;
        EXPECT_LE(name.size(), 255u);
        EXPECT_TRUE(taken.insert(name).second) << name;
    }
}

}  // namespace
}  // namespace account
