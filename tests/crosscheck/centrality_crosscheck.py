#!/usr/bin/env python3
"""Cross-checks of betweenness and closeness searches with networkx.

Random simple networks (arcs only, or edges only) are written as network
files; centrality_driver runs the real searches on them. Betweenness counts
every ordered pair, so on edges it is twice networkx's unnormalised value;
on arcs it equals it. The vertices reached and the sums of distances follow
networkx's breadth-first distances (Output: from the vertex, Input: to it).
Parallel lines count as separate shortest paths, which networkx does not
do, so they are checked on hand-made cases with the values worked out.

Usage: centrality_crosscheck.py PATH_TO_CENTRALITY_DRIVER
"""
import json
import os
import random
import driver_server
import sys
import tempfile
import unittest

import networkx as nx

DRIVER = None


def write_net(path, n, arcs, edges):
    with open(path, "w") as f:
        f.write("*Vertices %d\n*Arcs\n" % n)
        for u, v in arcs:
            f.write("%d %d 1\n" % (u, v))
        f.write("*Edges\n")
        for u, v in edges:
            f.write("%d %d 1\n" % (u, v))


def run(path, *args):
    out = driver_server.run([DRIVER, path] + [str(a) for a in args], capture_output=True,
                            check=True)
    return json.loads(out.stdout.decode("utf-8"))


def simple_lines(rng, n, m):
    pairs = set()
    while len(pairs) < m:
        u, v = rng.randint(1, n), rng.randint(1, n)
        if u != v:
            pairs.add((u, v))
    return sorted(pairs)


class CentralityCrossCheck(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.path = os.path.join(self.dir, "in.net")

    def close_lists(self, got, want, what):
        self.assertEqual(len(got), len(want), what)
        for v, (a, b) in enumerate(zip(got, want), 1):
            self.assertAlmostEqual(a, b, delta=1e-9 * max(1.0, abs(b)), msg="%s %d" % (what, v))

    def test_random_simple_networks(self):
        rng = random.Random(22)
        for rnd in range(12):
            n = rng.randint(5, 60)
            m = rng.randint(n, 3 * n)
            pairs = simple_lines(rng, n, m)
            directed = rnd % 2 == 0
            if directed:
                write_net(self.path, n, pairs, [])
                g = nx.DiGraph()
            else:
                # One edge per unordered pair.
                pairs = sorted({(min(u, v), max(u, v)) for u, v in pairs})
                write_net(self.path, n, [], pairs)
                g = nx.Graph()
            g.add_nodes_from(range(1, n + 1))
            g.add_edges_from(pairs)
            bc = nx.betweenness_centrality(g, normalized=False)
            scale = 1 if directed else 2
            self.close_lists(run(self.path, "betweenness"),
                             [scale * bc[v] for v in range(1, n + 1)], "betweenness %d" % rnd)
            for mode, graph in ((1, g), (0, g.reverse() if directed else g),
                                (2, g.to_undirected())):
                got = run(self.path, "reach", mode)
                reached, sums = [], []
                for v in range(1, n + 1):
                    d = nx.single_source_shortest_path_length(graph, v)
                    reached.append(len(d) - 1)
                    sums.append(sum(d.values()))
                self.assertEqual(got["reached"], reached, "reached %d mode %d" % (rnd, mode))
                self.assertEqual(got["sum"], sums, "sums %d mode %d" % (rnd, mode))

    def test_parallel_lines_are_separate_paths(self):
        # a->b twice, a->d, b->c, d->c: of the paths a..c two pass b, one d.
        write_net(self.path, 4, [(1, 2), (1, 2), (1, 4), (2, 3), (4, 3)], [])
        self.close_lists(run(self.path, "betweenness"), [0, 2 / 3, 0, 1 / 3], "parallel arcs")
        # An arc beside an edge: two ways from 1 to 2, both on to 3.
        write_net(self.path, 3, [(1, 2)], [(1, 2), (2, 3)])
        # Pairs through 2: (1,3), (3,1); each has all its paths through 2.
        self.close_lists(run(self.path, "betweenness"), [0, 2, 0], "arc beside edge")


if __name__ == "__main__":
    DRIVER = sys.argv.pop(1)
    unittest.main()
