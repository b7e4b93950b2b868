/*
 * Checks that pending sessions survive a disk that fails in the middle of loading or saving.
 * Failing runs one store action while a chosen range of file calls fails, and the tests move that
 * range along call by call until the action makes too few calls to be hit. Each round starts from
 * Reset, and the outcome is read back with a working disk. The names of the failed calls are
 * gathered, so a test can prove that it reached the kinds of call it is about.
 */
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
        // An earlier round may have left other sessions behind, so the old file goes first. The
        // relaunch at the end drops what is in memory, and "old" is then on disk only.
        Store::DeleteSaveFile();
        AddSession("old");
        Store::Save();
        Relaunch();
    }

    /// False when the action made too few calls for any to fail.
    bool Failing(int first, int last, const auto& action) {
        // The faults last as long as this object, so the disk works again once the function
        // returns.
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
        // There is no upper limit here: the loop ends when Save finishes before reaching the call
        // that should fail.
        for (int call = 0;; ++call) {
            SCOPED_TRACE(fmt::format("call {}, stays down: {}", call, diskStaysDown));
            Reset();
            ASSERT_TRUE(Store::Load());
            AddSession("+new");
            // The log keeps growing over the rounds, so only a rise in the count tells whether
            // this save complained.
            const int errors = stage.Logged("Cannot save");
            if (!Failing(call, diskStaysDown ? INT_MAX : call, Store::Save)) break;
            const bool hasComplained = stage.Logged("Cannot save") > errors;

            ASSERT_TRUE(Store::Load());
            // A save that reported no error must have stored the new session, even if some call
            // failed on the way; one that complained must have left the old state whole.
            EXPECT_EQ(HeldSessions(), hasComplained ? "old" : "old+new");
            // Whatever the broken save left behind must not block the next one.
            AddSession("+later");
            Store::Save();
            EXPECT_THAT(StoredSessions(), EndsWith("+later"));
        }
    }
    // Without this check the loop would also pass if the faults missed the calls that matter.
    EXPECT_THAT(failedCalls, IsSupersetOf({"mkdir", "open", "write", "fsync", "rename"}));
}

TEST_F(DatabaseFaults, APassingReadErrorLosesNoPendingSession) {
    for (int call = 0;; ++call) {
        Reset();
        if (!Failing(call, call, Store::Load)) break;
        // The session is added although loading may have failed, so the save has to bring in the
        // old one from disk instead of writing only what is in memory.
        AddSession("+new");
        Store::Save();
        EXPECT_EQ(StoredSessions(), "old+new") << call;
    }
    EXPECT_THAT(failedCalls, IsSupersetOf({"access", "open", "read"}));
}

TEST_F(DatabaseFaults, AReadErrorThatOutlastsTheFirstSaveLosesNoPendingSession) {
    Reset();
    stage.device.storage.failsReads = true;
    EXPECT_FALSE(Store::Load());
    AddSession("+new");
    // This save cannot read the old sessions either. "+new" must therefore be kept until the later
    // save, when reading works and all three come together.
    Store::Save();
    stage.device.storage.failsReads = false;
    AddSession("+later");
    Store::Save();
    EXPECT_EQ(StoredSessions(), "old+new+later");
}

TEST_F(DatabaseFaults, ADatabaseThatCanBeNeitherReadNorMovedIsNotOverwritten) {
    // A disk that cannot read fails the first calls; a damaged database is read, and then fails to move.
    for (const bool isDamaged : {false, true}) {
        failedCalls.clear();
        // For the intact database calls 0 to `first` fail, one more each round, until a read is
        // among them. For the damaged one all calls from `first` on fail, so a growing `first`
        // lets the reading through and then stops the rename.
        for (int first = 0; !failedCalls.contains("rename"); ++first) {
            SCOPED_TRACE(fmt::format("damaged: {}, failing from call {}", isDamaged, first));
            Reset();
            const std::string path = Store::GetUserFolder() + "/gameDB";
            platform::Files& files = Device().files;
            if (isDamaged) files.Replace(path + ".zip", "not an archive");
            const std::string old = files.Read(path + ".zip");
            const int start = isDamaged ? first : 0;
            // Nothing has been loaded since Reset, so Save itself has to deal with the file it
            // finds.
            ASSERT_TRUE(Failing(start, isDamaged ? INT_MAX : first, Store::Save));
            const bool wasMoved = files.Exists(path + ".unreadable-1.zip");
            // The old bytes must still exist under one of the two names, whether or not the file
            // was moved aside.
            EXPECT_EQ(files.Read(path + (wasMoved ? ".unreadable-1.zip" : ".zip")), old);
            if (!isDamaged && failedCalls.contains("read")) break;
        }
    }
}

}  // namespace
}  // namespace account
