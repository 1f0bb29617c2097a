// The default vertex records of a new network made on a thread of its own
// while the calling thread reads on: a reader of a large file with vertex
// lines parses them while the records they fill are made, and the first
// touch of the records' memory overlaps the parsing. Record v is ready for
// the caller once Wait(v) returns; Finish waits for all of them.
#pragma once

#include "core/model/network.h"

#include <atomic>
#include <exception>
#include <thread>

namespace vanzo {

class VertexRecordsAside {
public:
    // Starts making the records of net (SetDefaultVertexData with an empty
    // description); when no thread can be started they are made here.
    explicit VertexRecordsAside(net1& net);
    ~VertexRecordsAside();
    VertexRecordsAside(const VertexRecordsAside&) = delete;
    VertexRecordsAside& operator=(const VertexRecordsAside&) = delete;

    // Returns once the records of 1..v are made, letting the messages
    // through meanwhile; rethrows what stopped the making.
    void Wait(vint v) {
        if (made_.load(std::memory_order_acquire) < v)
            WaitLonger(v);
    }
    // Waits for every record; rethrows what stopped the making.
    void Finish();

private:
    void WaitLonger(vint v);
    void Make();

    net1& net_;
    std::atomic<vint> made_{0};
    std::atomic<bool> failed_{false};
    std::exception_ptr failure_;
    std::thread thread_;
};

} // namespace vanzo
