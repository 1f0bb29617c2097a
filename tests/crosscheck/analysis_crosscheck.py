#!/usr/bin/env python3
"""Cross-checks of components, topological levels, degrees, cores and
extraction with networkx and igraph.

Random networks with loops, multiple lines and both arcs and edges are
written as network files; analysis_driver runs the real code on them. An
edge joins its ends both ways, so for the other programs it is two opposite
arcs where direction matters. Weak components must equal networkx's and
igraph's up to relabelling (and be numbered by their smallest vertex),
strong components likewise; topological levels are networkx's topological
generations; degrees count as the program's table says; core numbers (on
loop-free networks) are igraph's coreness; an extracted subnetwork holds the
lines networkx's induced subgraph holds.

Usage: analysis_crosscheck.py PATH_TO_ANALYSIS_DRIVER
"""
import json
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
        for u, v in arcs:
            f.write("%d %d 1\n" % (u, v))
        f.write("*Edges\n")
        for u, v in edges:
            f.write("%d %d 1\n" % (u, v))


def run(path, *args):
    out = driver_server.run([DRIVER, path] + [str(a) for a in args], capture_output=True,
                            check=True)
    return json.loads(out.stdout.decode("utf-8"))


def random_network(rng, n, m, loops=True):
    arcs, edges = [], []
    for _ in range(m):
        u, v = rng.randint(1, n), rng.randint(1, n)
        if u == v and not loops:
            continue
        (edges if rng.random() < 0.3 else arcs).append((u, v))
    # Some parallel lines.
    arcs += arcs[: len(arcs) // 10]
    return arcs, edges


def directed(n, arcs, edges):
    g = nx.MultiDiGraph()
    g.add_nodes_from(range(1, n + 1))
    g.add_edges_from(arcs)
    g.add_edges_from(edges)
    g.add_edges_from((v, u) for u, v in edges)
    return g


def blocks(labels):
    """The partition as a set of frozensets of vertices."""
    groups = {}
    for v, c in enumerate(labels, start=1):
        groups.setdefault(c, set()).add(v)
    return {frozenset(b) for b in groups.values()}


class AnalysisCrossCheck(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.path = os.path.join(self.dir, "g.net")

    def networks(self, count=12, loops=True):
        rng = random.Random(20261215)
        for k in range(count):
            n = rng.randint(1, 40)
            m = rng.randint(0, 2 * n)
            arcs, edges = random_network(rng, n, m, loops)
            write_net(self.path, n, arcs, edges)
            yield n, arcs, edges

    def test_components(self):
        for n, arcs, edges in self.networks():
            g = directed(n, arcs, edges)
            weak = run(self.path, "weak")
            self.assertEqual(blocks(weak),
                             {frozenset(c) for c in nx.weakly_connected_components(g)})
            # Numbered by their smallest vertex.
            firsts = [weak[v - 1] for v in range(1, n + 1)
                      if weak[v - 1] not in weak[: v - 1]]
            self.assertEqual(firsts, list(range(1, len(firsts) + 1)))
            strong = run(self.path, "strong")
            self.assertEqual(blocks(strong),
                             {frozenset(c) for c in nx.strongly_connected_components(g)})
            ig = igraph.Graph(n=n + 1, edges=list(g.edges()), directed=True)
            ig_strong = ig.connected_components(mode="strong").membership[1:]
            self.assertEqual(blocks(strong), blocks(ig_strong))
            # A strong component closes after every one it reaches: the arcs
            # between components run from higher numbers to lower ones.
            for u, v in g.edges():
                self.assertGreaterEqual(strong[u - 1], strong[v - 1])

    def test_topological_levels(self):
        rng = random.Random(7)
        for k in range(15):
            n = rng.randint(1, 40)
            arcs = []
            for _ in range(rng.randint(0, 3 * n)):
                u, v = sorted(rng.sample(range(1, n + 1), 2)) if n > 1 else (1, 1)
                if u != v:
                    arcs.append((u, v))
            arcs += arcs[: len(arcs) // 5]
            edges = []
            if k % 5 == 4 and n > 1:
                edges = [(1, 2)]  # an edge is a cycle
            write_net(self.path, n, arcs, edges)
            got = run(self.path, "topo")
            g = directed(n, arcs, edges)
            self.assertEqual(got["acyclic"], nx.is_directed_acyclic_graph(g))
            if not got["acyclic"]:
                continue
            position = {v: i for i, v in enumerate(got["order"])}
            for u, v in g.edges():
                self.assertLess(position[u], position[v])
            for level, generation in enumerate(nx.topological_generations(g), start=1):
                for v in generation:
                    self.assertEqual(got["levels"][v - 1], level)

    def test_degrees(self):
        for n, arcs, edges in self.networks():
            d = nx.MultiDiGraph()
            d.add_nodes_from(range(1, n + 1))
            d.add_edges_from(arcs)
            u = nx.MultiGraph()
            u.add_nodes_from(range(1, n + 1))
            u.add_edges_from(edges)
            for mode, of in ((0, d.in_degree), (1, d.out_degree), (2, d.degree)):
                expected = [of(v) + u.degree(v) for v in range(1, n + 1)]
                self.assertEqual(run(self.path, "degrees", mode), expected, mode)

    def test_cores(self):
        for n, arcs, edges in self.networks(loops=False):
            # Mode 2 counts every line once at each end; modes 0 and 1 see an
            # edge as two opposite arcs.
            both = arcs + edges + [(v, u) for u, v in edges]
            for mode, name, lines in ((0, "in", both), (1, "out", both),
                                      (2, "all", arcs + edges)):
                ig = igraph.Graph(n=n + 1, edges=lines, directed=True)
                expected = ig.coreness(mode=name)[1:]
                self.assertEqual(run(self.path, "cores", mode), expected, mode)

    def test_extraction(self):
        rng = random.Random(3)
        for n, arcs, edges in self.networks():
            kept = sorted(rng.sample(range(1, n + 1), rng.randint(1, n)))
            got = run(self.path, "extract", ",".join(map(str, kept)))
            self.assertEqual(got["n"], len(kept))
            image = {v: i for i, v in enumerate(kept, start=1)}
            g = nx.MultiDiGraph()
            g.add_edges_from(arcs)
            h = nx.MultiGraph()
            h.add_edges_from(edges)
            expected = Counter((image[a], image[b], False)
                               for a, b in g.subgraph(kept).edges())
            expected.update((min(image[a], image[b]), max(image[a], image[b]), True)
                            for a, b in h.subgraph(kept).edges())
            seen = Counter((a, b, e) if not e else (min(a, b), max(a, b), e)
                           for a, b, _w, e in got["lines"])
            self.assertEqual(seen, expected)


if __name__ == "__main__":
    DRIVER = sys.argv.pop(1)
    unittest.main()
