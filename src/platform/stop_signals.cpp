/*
 * Notes a caught SIGINT or SIGTERM in one atomic that StopSignal reads; a CatchStopSignals object
 * saves the earlier actions when built and restores them when destroyed.
 */
#include "platform/stop_signals.h"

#include <atomic>
#include <csignal>

#include <signal.h>

namespace vanzo {

namespace {

std::atomic<int> caught{0};
// A signal handler may only use atomics that take no lock, since it can interrupt the lock's
// holder.
static_assert(std::atomic<int>::is_always_lock_free);

struct sigaction previousInt;
struct sigaction previousTerm;

extern "C" void NoteStopSignal(int signal) {
    caught.store(signal);
}

} // namespace

CatchStopSignals::CatchStopSignals() {
    caught.store(0);
    struct sigaction action {};
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    // The handler goes after the first signal: the second one ends the program.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &action, &previousInt);
    sigaction(SIGTERM, &action, &previousTerm);
}

CatchStopSignals::~CatchStopSignals() {
    sigaction(SIGINT, &previousInt, nullptr);
    sigaction(SIGTERM, &previousTerm, nullptr);
    caught.store(0);
}

int StopSignal() {
    return caught.load(std::memory_order_relaxed);
}

} // namespace vanzo
