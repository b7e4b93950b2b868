#include <climits>

#include <gmock/gmock.h>

#include "account/Prelude.h"
#include "faults/FailingDisk.h"
#include "platform/Files.h"
#include "support/PlayerStore.h"
#include "support/Stage.h"

namespace account {
namespace {

using namespace support;
using namespace testing;
using Store = SaveLoadManager;

struct DatabaseFaults : Test {
    void Relaunch() {
        stage.Relaunch();
        StartPlayerStore("ann@example.com");
    }

    /// Launches on a phone whose database holds the pending session "old".
    void Reset() {
        Relaunch();
        Store::DeleteSaveFile();
        AddSession("old");
        Store::Save();
        Relaunch();
    }

    /// False when the action made too few calls for any to fail.
    bool Failing(int first, int last, const auto& action) {
        const faults::FailingDisk disk(first, last);
        action();
        failedCalls.merge(disk.Failed());
        return !disk.Failed().empty();
    }

    std::string StoredSessions() {
        Relaunch();
        return Store::Load() ? HeldSessions() : "no database";
    }

    Stage stage;
    std::set<std::string> failedCalls;
};

TEST_F(DatabaseFaults, WhicheverCallOfASaveFailsTheOldDatabaseOrTheNewOneIsThere) {
    // When all later calls fail too, the disk is left as by a kill at that moment.
    for (const bool diskStaysDown : {false, true}) {
        for (int call = 0;; ++call) {
            SCOPED_TRACE(fmt::format("call {}, stays down: {}", call, diskStaysDown));
            Reset();
            ASSERT_TRUE(Store::Load());
            AddSession("+new");
            const int errors = stage.Logged("Cannot save");
            if (!Failing(call, diskStaysDown ? INT_MAX : call, Store::Save)) break;
            const bool hasComplained = stage.Logged("Cannot save") > errors;

            ASSERT_TRUE(Store::Load());
            EXPECT_EQ(HeldSessions(), hasComplained ? "old" : "old+new");
            AddSession("+later");
            Store::Save();
            EXPECT_THAT(StoredSessions(), EndsWith("+later"));
        }
    }
    EXPECT_THAT(failedCalls, IsSupersetOf({"mkdir", "open", "write", "fsync", "rename"}));
}

TEST_F(DatabaseFaults, APassingReadErrorLosesNoPendingSession) {
    for (int call = 0;; ++call) {
        Reset();
        if (!Failing(call, call, Store::Load)) break;
        AddSession("+new");
        Store::Save();
        EXPECT_EQ(StoredSessions(), "old+new") << call;
    }
    EXPECT_THAT(failedCalls, IsSupersetOf({"access", "open", "read"}));
}

TEST_F(DatabaseFaults, ADatabaseThatCanBeNeitherReadNorMovedIsNotOverwritten) {
    for (int last = 0; !failedCalls.contains("rename"); ++last) {
        Reset();
        const std::string path = Store::GetUserFolder() + "/gameDB";
        platform::Files& files = Device().files;
        const std::string old = files.Read(path + ".zip");
        ASSERT_TRUE(Failing(0, last, Store::Save));
        const bool wasMoved = files.Exists(path + ".unreadable-1.zip");
        EXPECT_EQ(files.Read(path + (wasMoved ? ".unreadable-1.zip" : ".zip")), old) << last;
    }
}

}  // namespace
}  // namespace account
