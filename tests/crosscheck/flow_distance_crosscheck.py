#!/usr/bin/env python3
"""Cross-checks of bicomponents, maximum flows and distance distributions
with networkx and igraph.

Random networks with loops, multiple lines and both arcs and edges are
written as network files; flow_distance_driver runs the real code on them.
Bicomponents ignore direction: the vertex sets of those of at least 3
vertices (bridges excluded) must be networkx's and igraph's, and with
minimum size 2 the vertices in more than one are the articulation points.
A maximum flow takes an edge as two opposite arcs and parallel arcs as one
of their summed capacity. Counting units, every augmenting path carries one
unit and a line stays usable while its residual value exceeds 0.0001, so a
line of value c has the capacity ceil(c - 0.0001); the networks' values are
fractional as well as whole for this reason. The flows among the members of
a cluster are each pair's networkx flow. Distance
histograms follow arcs (edges both ways) and are igraph's path length
histograms; from a subset of sources they are networkx's BFS distances.

Usage: flow_distance_crosscheck.py PATH_TO_FLOW_DISTANCE_DRIVER
"""
import json
import math
import os
import random
import driver_server
import sys
import tempfile
import unittest
from collections import Counter

import igraph
import networkx as nx

DRIVER = None


def write_net(path, n, arcs, edges):
    with open(path, "w") as f:
        f.write("*Vertices %d\n*Arcs\n" % n)
        for u, v, w in arcs:
            f.write("%d %d %s\n" % (u, v, w))
        f.write("*Edges\n")
        for u, v, w in edges:
            f.write("%d %d %s\n" % (u, v, w))


def run(path, *args):
    out = driver_server.run([DRIVER, path] + [str(a) for a in args], capture_output=True,
                            check=True)
    return json.loads(out.stdout.decode("utf-8"))


def random_network(rng, n, m, edge_share=0.3):
    arcs, edges = [], []
    for _ in range(m):
        u, v = rng.randint(1, n), rng.randint(1, n)
        (edges if rng.random() < edge_share else arcs).append((u, v, rng.randint(1, 5)))
    arcs += arcs[: len(arcs) // 10]
    edges += edges[: len(edges) // 10]
    return arcs, edges


def flow_graph(n, arcs, edges, counted):
    """The networkx capacities: the values, or in units ceil(value - 0.0001)."""
    g = nx.DiGraph()
    g.add_nodes_from(range(1, n + 1))

    def add(u, v, w):
        c = max(0, math.ceil(w - 0.0001)) if counted else w
        if u == v:
            return
        if g.has_edge(u, v):
            g[u][v]["capacity"] += c
        else:
            g.add_edge(u, v, capacity=c)

    for u, v, w in arcs:
        add(u, v, w)
    for u, v, w in edges:
        add(u, v, w)
        add(v, u, w)
    return g


class FlowDistanceCrossCheck(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.path = os.path.join(self.dir, "g.net")

    def test_bicomponents(self):
        rng = random.Random(20)
        for n, m in [(12, 14), (30, 40), (60, 70), (200, 260), (400, 900)]:
            arcs, edges = random_network(rng, n, m)
            write_net(self.path, n, arcs, edges)
            g = nx.Graph()
            g.add_nodes_from(range(1, n + 1))
            g.add_edges_from((u, v) for u, v, _ in arcs + edges if u != v)
            expected = {frozenset(b) for b in nx.biconnected_components(g) if len(b) >= 3}
            ig = igraph.Graph(n=n + 1, edges=[(u, v) for u, v, _ in arcs + edges if u != v])
            from_igraph = {frozenset(b) for b in ig.biconnected_components() if len(b) >= 3}
            self.assertEqual(expected, from_igraph)
            got = run(self.path, "bic", 3)
            lines = arcs + edges
            # The driver lists lines in the order of the file: arcs, then edges.
            groups = {}
            for (u, v, _), r in zip(lines, got["relations"]):
                if r > 0:
                    groups.setdefault(r, set()).update((u, v))
            self.assertEqual({frozenset(b) for b in groups.values()}, expected, (n, m))
            self.assertEqual(got["count"], len(expected))
            # Every line between two vertices of one counted bicomponent, but
            # for a loop, carries its number.
            for (u, v, _), r in zip(lines, got["relations"]):
                if u != v and any(u in b and v in b for b in expected):
                    self.assertGreater(r, 0, (u, v))
            two = run(self.path, "bic", 2)
            articulation = {v for v, k in enumerate(two["in"], start=1) if k > 1}
            self.assertEqual(articulation, set(nx.articulation_points(g)), (n, m))

    def test_maximum_flows(self):
        rng = random.Random(21)
        values = [1, 2, 3, 5, 0.5, 1.5, 2.25]
        for n, m in [(8, 20), (20, 60), (50, 200), (120, 500)]:
            for share in (0.0, 0.3, 1.0):
                arcs, edges = random_network(rng, n, m, share)
                arcs = [(u, v, rng.choice(values)) for u, v, _ in arcs]
                edges = [(u, v, rng.choice(values)) for u, v, _ in edges]
                write_net(self.path, n, arcs, edges)
                for counted in (False, True):
                    g = flow_graph(n, arcs, edges, counted)
                    for _ in range(4):
                        s, t = rng.sample(range(1, n + 1), 2)
                        expected = nx.maximum_flow_value(g, s, t)
                        got = run(self.path, "flow", s, t, "lines" if counted else "values")
                        self.assertAlmostEqual(got, expected, places=6,
                                               msg=(n, m, share, counted, s, t))
                    if n > 20:
                        continue
                    members = rng.sample(range(1, n + 1), 4)
                    got = run(self.path, "pairs", ",".join(map(str, members)),
                              "lines" if counted else "values")
                    undirected = share == 1.0
                    expected = []
                    for a, s in enumerate(members):
                        for b, t in enumerate(members):
                            if a == b or (undirected and b < a):
                                continue
                            value = nx.maximum_flow_value(g, s, t)
                            if value > 0:
                                expected.append([a, b, value])
                    self.assertEqual([p[:2] for p in got], [p[:2] for p in expected])
                    for p, q in zip(got, expected):
                        self.assertAlmostEqual(p[2], q[2], places=6, msg=(n, m, counted, p))


    def test_distance_histograms(self):
        rng = random.Random(22)
        for n, m in [(10, 12), (40, 60), (150, 300), (300, 500)]:
            arcs, edges = random_network(rng, n, m)
            write_net(self.path, n, arcs, edges)
            ig = igraph.Graph(n=n, directed=True,
                              edges=[(u - 1, v - 1) for u, v, _ in arcs] +
                              [(u - 1, v - 1) for u, v, _ in edges] +
                              [(v - 1, u - 1) for u, v, _ in edges])
            hist = ig.path_length_hist(directed=True)
            expected = [0] * max((int(b[0]) for b in hist.bins()), default=0)
            for start, _, count in hist.bins():
                expected[int(start) - 1] = count
            got = run(self.path, "distances")
            self.assertEqual(got["counts"], expected, (n, m))
            self.assertEqual(got["unreachable"], hist.unconnected, (n, m))
            # From some sources only.
            g = nx.MultiDiGraph()
            g.add_nodes_from(range(1, n + 1))
            g.add_edges_from((u, v) for u, v, _ in arcs + edges)
            g.add_edges_from((v, u) for u, v, _ in edges)
            sources = rng.sample(range(1, n + 1), 5)
            counts = Counter()
            for s in sources:
                for v, d in nx.single_source_shortest_path_length(g, s).items():
                    if v != s:
                        counts[d] += 1
            largest = max(counts, default=0)
            got = run(self.path, "distances", ",".join(map(str, sources)))
            self.assertEqual(got["counts"], [counts[d] for d in range(1, largest + 1)])
            self.assertEqual(got["unreachable"], len(sources) * (n - 1) - sum(counts.values()))


if __name__ == "__main__":
    DRIVER = sys.argv.pop(1)
    unittest.main()
