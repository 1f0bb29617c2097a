#!/usr/bin/python3
# One piece of work in graph-tool on an edge list that a bench program wrote:
#   graph_tool_work.py WORK EDGES VERTICES DIRECTED THREADS SOURCES REPEATS
# EDGES holds int64 pairs of 0-based vertex numbers. WORK is betweenness,
# closeness (output), weak, strong or cores (over all lines). With SOURCES > 0
# betweenness and closeness run from the first SOURCES vertices only. The
# work runs REPEATS times; prints "seconds <wall> <processor>", the least of
# each, of the work alone (building the graph is not timed), or "missing"
# when graph-tool cannot be imported.
import os
import sys
import time
import warnings

warnings.simplefilter("ignore")
try:
    import numpy
    import graph_tool.all as gt
except ImportError:
    print("missing")
    sys.exit(0)

work, path, n, directed, threads = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4] == "1", int(sys.argv[5])
sources, repeats = int(sys.argv[6]), int(sys.argv[7])
gt.openmp_set_num_threads(threads)
edges = numpy.fromfile(path, dtype=numpy.int64).reshape(-1, 2)
g = gt.Graph(directed=directed)
g.add_vertex(n)
g.add_edge_list(edges)
if work == "cores":
    g.set_directed(False)

def run():
    if work == "betweenness":
        if sources > 0:
            gt.betweenness(g, pivots=numpy.arange(sources, dtype=numpy.int64), norm=False)
        else:
            gt.betweenness(g, norm=False)
    elif work == "closeness":
        if sources > 0:
            for v in range(sources):
                gt.closeness(g, source=g.vertex(v), norm=False)
        else:
            gt.closeness(g, norm=False)
    elif work == "weak":
        gt.label_components(g, directed=False)
    elif work == "strong":
        gt.label_components(g, directed=True)
    elif work == "cores":
        gt.kcore_decomposition(g)
    else:
        sys.exit("unknown work " + work)

wall, cpu = float("inf"), float("inf")
for _ in range(repeats):
    start, startCpu = time.perf_counter(), time.process_time()
    run()
    wall = min(wall, time.perf_counter() - start)
    cpu = min(cpu, time.process_time() - startCpu)
print("seconds %.6f %.6f" % (wall, cpu))
