// The run's clock, injectable so tests can fix wall time and elapsed time.
#pragma once

#include <chrono>
#include <cstdint>

namespace vanzo {

class Clock {
public:
    virtual ~Clock() = default;
    // Wall-clock time (dates in reports and file headers).
    virtual std::chrono::system_clock::time_point Now() const = 0;
    // Monotonic milliseconds since an arbitrary start (elapsed times).
    virtual std::int64_t MonotonicMilliseconds() const = 0;
    double MonotonicSeconds() const {
        return static_cast<double>(MonotonicMilliseconds()) / 1000.0;
    }
};

class SystemClock final : public Clock {
public:
    std::chrono::system_clock::time_point Now() const override;
    std::int64_t MonotonicMilliseconds() const override;
};

// A clock that moves only when told to.
class FakeClock final : public Clock {
public:
    explicit FakeClock(std::chrono::system_clock::time_point now = {}, std::int64_t monotonicMs = 0)
        : now_(now), monotonicMs_(monotonicMs) {}

    std::chrono::system_clock::time_point Now() const override { return now_; }
    std::int64_t MonotonicMilliseconds() const override { return monotonicMs_; }

    void SetNow(std::chrono::system_clock::time_point now) { now_ = now; }
    void SetMonotonicMilliseconds(std::int64_t ms) { monotonicMs_ = ms; }
    // Moves both readings forward.
    void Advance(std::chrono::milliseconds d) {
        now_ += d;
        monotonicMs_ += d.count();
    }

private:
    std::chrono::system_clock::time_point now_;
    std::int64_t monotonicMs_;
};

} // namespace vanzo
