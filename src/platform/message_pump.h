// Lets pending window messages through during a long computation. The Qt
// build points the hook at its event processing; headless runs and tests
// leave it empty, so PumpMessages does nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace vanzo {

// The thread that installs the pump is the one whose messages it lets
// through; calls from other threads do nothing. A new pump clears the pass.
void SetMessagePump(std::function<void()> pump);
void PumpMessages();

// True on the pump's thread once MessagePumpPeriod has passed since messages
// last went through: cheap enough for the inner loop of long work.
bool MessagePumpDue();

inline constexpr int MessagePumpPeriodMs = 50;

// What letting messages through means for the running program, set after
// the pump: the command frame's LetMessagesThrough of the run's session (it
// tells the windows' handlers that a command is on its way); PumpMessages
// when none is set.
void SetMessagePass(std::function<void()> pass);

// For the inner loops of the object model's long passes (copies, walks over
// every line): every 1024th call looks at the clock, and once
// MessagePumpPeriodMs has passed the messages go through (the pass).
void KeepMessagesFlowing();

// The same without the count, for loops whose steps take long (a block of a
// file): the messages go through when MessagePumpPeriodMs has passed.
void PassMessagesWhenDue();

// table becomes size empty entries, made a stretch at a time with the
// messages let through between (PassMessagesWhenDue): the first touch of the
// memory of a table of a million entries can take a tenth of a second.
template <class T> void AssignEmptyPassingMessages(std::vector<T>& table, std::size_t size) {
    constexpr std::size_t Stretch = std::size_t{1} << 16;
    table.clear();
    table.reserve(size);
    while (table.size() < size) {
        table.resize(std::min(size, table.size() + Stretch));
        PassMessagesWhenDue();
    }
}

} // namespace vanzo
