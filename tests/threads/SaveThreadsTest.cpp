/*
 * Checks that saves made on another thread lose nothing and tear nothing. The first test uses the
 * thread alone; the others go through the store, where they change records after a save or end the
 * app around one, then load the database again.
 */
#include <future>

#include <gtest/gtest.h>

#include "account/store/SaveThread.h"
#include "support/PlayerStore.h"
#include "support/Stage.h"

namespace account {
namespace {

using namespace support;
using Store = SaveLoadManager;

TEST(SaveThreads, ARequestDuringAWriteCausesOneMore) {
    std::promise<void> begun, posted;
    int writes = 0;
    SaveThread thread;
    thread.Post([&] {
        // The first promise tells the test that the write has begun, and the second keeps it going
        // until the next request is in.
        begun.set_value();
        posted.get_future().wait();
        ++writes;
    });
    begun.get_future().wait();
    thread.Post([&] { ++writes; });
    posted.set_value();
    thread.Wait();
    EXPECT_EQ(writes, 2);
}

TEST(SaveThreads, WithoutAProfileTheSetIsWrittenAsItWasWhenAsked) {
    Stage stage;
    StartPlayerStore("ann@example.com");
    Store::SetProfile({});
    for (int round = 0; round < 10; ++round) {
        const auto record = AddSession("a");
        Store::Save();
        record->startTime = "b";
    }
    Store::ClearPlayerData();
    Store::GetPlayerData()->userProfile.email = "ann@example.com";
    ASSERT_TRUE(Store::Load());
    // At the tenth save, nine records already held "b" and the newest still "a". Its later change
    // must not reach the database.
    EXPECT_EQ(HeldSessions(), "bbbbbbbbba");
    EXPECT_EQ(stage.Logged("Profile instance not detected"), 10);
}

TEST(SaveThreads, AQuitOrAKillDuringAWriteLeavesAWholeDatabase) {
    Stage stage;
    StartPlayerStore("ann@example.com");
    Store::Save();
    for (int round = 0; round < 10; ++round) {
        Store::SetProfile({});
        AddSession("a")->mentalState.assign(100'000, '5');
        Store::Save();
        Store::Save();
        // The pause grows from 0 to 2.7 ms, so that the app ends at different points of the write.
        std::this_thread::sleep_for(round * 300us);
        if (round % 2 == 0) {
            Store::Stop();
            Store::SetProfile({.onSaved = [](const auto&) {}});
            Store::Save();  // Must not wait for a thread that has gone.
        }
        stage.Relaunch();
        StartPlayerStore("ann@example.com");
        ASSERT_TRUE(Store::Load());
    }
}

}  // namespace
}  // namespace account
