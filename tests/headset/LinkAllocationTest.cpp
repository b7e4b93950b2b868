/*
 * Counts heap allocations by replacing the global operator new, and checks that GetConnectionState
 * makes none.
 */
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "support/Headset.h"

// A sanitizer needs its own `operator new`.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

namespace {

// Kept per thread, so allocations on other threads do not disturb the count.
thread_local std::size_t allocations = 0;

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

TEST(LinkAllocation, AskingForTheStateAllocatesNothing) {
    support::Stage stage;
    headset::BKV_Manager& link = support::AddHeadsetLink(stage);
    support::ConnectHeadset(stage);
    // A count above zero proves that the replacement is in use; the exchange resets it for the
    // measurement.
    ASSERT_GT(std::exchange(allocations, 0), 0u);

    const headset::KVConnectionState state = link.GetConnectionState();
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(state, headset::KVConnectionState::READY);
}

#endif
