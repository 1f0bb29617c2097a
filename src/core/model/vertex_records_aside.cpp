/*
 * Makes a network's records on a second thread and publishes progress through made_, the highest
 * vertex number ready. Each release store there pairs with a waiter's acquire load, so a waiter
 * that sees v also sees the records up to v. A failure is kept in failure_ and rethrown on the
 * waiting thread. The destructor joins, so the network must outlive this object.
 */
#include "core/model/vertex_records_aside.h"

#include "platform/message_pump.h"

#include <limits>
#include <string>
#include <system_error>

namespace vanzo {

VertexRecordsAside::VertexRecordsAside(net1& net) : net_(net) {
    try {
        thread_ = std::thread([this] { Make(); });
    } catch (const std::system_error&) {
        SetDefaultVertexData(net_, std::string());
        made_.store(net_.dimen, std::memory_order_release);
    }
}

VertexRecordsAside::~VertexRecordsAside() {
    if (thread_.joinable())
        thread_.join();
}

void VertexRecordsAside::Make() {
    try {
        MakeDefaultVertexRecords(net_, std::string(), [this](vint v) {
            made_.store(v, std::memory_order_release);
            made_.notify_all();
        });
    } catch (...) {
        // Below every vertex number, so that no waiter takes a record that
        // was not made; the waiters find the failure.
        failure_ = std::current_exception();
        failed_.store(true, std::memory_order_release);
        made_.store(-1, std::memory_order_release);
        made_.notify_all();
        return;
    }
    // Every waiter wakes, also when the network has no vertex.
    made_.store(std::numeric_limits<vint>::max(), std::memory_order_release);
    made_.notify_all();
}

void VertexRecordsAside::WaitLonger(vint v) {
    for (;;) {
        // Read before failed_: in the other order a failure between the two loads could be missed,
        // and the wait on -1 would never end.
        const vint now = made_.load(std::memory_order_acquire);
        if (failed_.load(std::memory_order_acquire))
            std::rethrow_exception(failure_);
        if (now >= v)
            return;
        PassMessagesWhenDue();
        made_.wait(now, std::memory_order_acquire);
    }
}

void VertexRecordsAside::Finish() {
    if (thread_.joinable())
        thread_.join();
    if (failed_.load(std::memory_order_acquire)) {
        // Cleared so that a second Finish does not throw again.
        failed_.store(false, std::memory_order_relaxed);
        std::rethrow_exception(failure_);
    }
}

} // namespace vanzo
