/*
 * Checks that a generous limit on a storage's room does not make it claim more than the disk below
 * has free.
 */
#include <limits>

#include <gtest/gtest.h>

#include "desktop/DiskFiles.h"
#include "standins/phone/FlakyStorage.h"
#include "support/TemporaryFolder.h"

namespace standins {
namespace {

TEST(FlakyStorage, ALimitedRoomIsNeverMoreThanTheDiskBelowHas) {
    const support::TemporaryFolder temporary;
    desktop::DiskFiles disk(temporary.Folder() + "/data", temporary.Folder());
    FlakyStorage storage(disk);
    disk.CreateFolder(disk.DataFolder());
    disk.Replace(disk.DataFolder() + "/kept", "bytes");
    constexpr std::uint64_t MOST = std::numeric_limits<std::uint64_t>::max();
    // The first limit is the highest signed 64-bit number and the second the highest unsigned one,
    // to which adding even the five bytes already kept would wrap round to 4.
    for (const std::uint64_t limit : {MOST / 2, MOST}) {
        SCOPED_TRACE(limit);
        storage.LimitRoom(limit);
        const std::optional<std::uint64_t> room = storage.FreeBytes(disk.DataFolder());
        const std::optional<std::uint64_t> onDisk = disk.FreeBytes(disk.DataFolder());
        ASSERT_TRUE(room && onDisk);
        // Others may write to the disk meanwhile.
        EXPECT_NEAR(static_cast<double>(*room), static_cast<double>(*onDisk), 64 << 20);
    }
}

}  // namespace
}  // namespace standins
