// The default vertex records of a large network come from a pool and are
// still records of their own: shared, kept and given back one by one.
#include "core/frame/session.h"
#include "core/model/vertex_record_pool.h"
#include "transform/network_lifecycle.h"

#include <gtest/gtest.h>

#include <thread>

namespace vanzo {
namespace {

TEST(VertexRecordPool, LargeNetworkRecordsStayRecordsOfTheirOwn) {
    if (!FullVertexData)
        GTEST_SKIP() << "no vertex records";
    Session s;
    NewCurrentNetwork(s, 40000, 0); // records from more than one block
    net1* net = s.CurrentNetwork;
    EXPECT_EQ(net->vd[1]->id, "v1");
    EXPECT_EQ(net->vd[40000]->id, "v40000");
    EXPECT_EQ(net->vd[1]->opis, net->vd[40000]->opis);
    EXPECT_EQ(net->vd[7].use_count(), 1);
    datavp kept = net->vd[7];
    datavp keptElsewhere = net->vd[39999];
    EXPECT_EQ(net->vd[7].use_count(), 2);
    EXPECT_EQ(net->vd[8].use_count(), 1);
    DisposeNetwork(s, net, false, false);
    EXPECT_EQ(kept.use_count(), 1);
    EXPECT_EQ(kept->id, "v7");
    // The last records go on another thread, and their blocks with them.
    std::thread([&] {
        kept.reset();
        keptElsewhere.reset();
    }).join();

    // Records made on a thread of its own, while the first thread's pool is open.
    VertexRecordPool pool;
    datavp here = PooledVertexRecord();
    std::thread([] {
        VertexRecordPool other;
        datavp there = PooledVertexRecord();
        there->id = "there";
        EXPECT_EQ(there.use_count(), 1);
    }).join();
    here->id = "here";
    EXPECT_EQ(here->id, "here");
}

} // namespace
} // namespace vanzo
