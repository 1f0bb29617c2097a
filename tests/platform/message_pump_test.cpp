/*
 * Checks that PumpMessages calls the installed hook once each time.
 */
#include "platform/message_pump.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

TEST(MessagePump, RunsTheInstalledHookAndNothingWithout) {
    PumpMessages(); // no hook: nothing happens
    int calls = 0;
    SetMessagePump([&] { ++calls; });
    PumpMessages();
    PumpMessages();
    EXPECT_EQ(calls, 2);
    // The hook refers to the local calls, so it must not outlive this test.
    SetMessagePump(nullptr);
    PumpMessages();
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace vanzo
