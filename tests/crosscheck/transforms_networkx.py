#!/usr/bin/env python3
"""Cross-checks of the network transformations with networkx.

Random multigraphs with loops (one directed, one undirected) are written as
network files; net_convert transforms them with the real code, and the
result's lines, as a multiset of (tail, head, value) or of unordered pairs
with values, must equal what networkx gives: reverse() for Transpose,
MultiGraph's add_edges_from for Arcs->Edges, to_directed() for Edges->Arcs (where a loop
edge becomes two loop arcs), and the multiple lines merged by the sum, the
count, the minimum and the maximum of their values, or the loops removed.

Usage: transforms_networkx.py PATH_TO_NET_CONVERT
"""
import json
import os
import random
import driver_server
import sys
import tempfile
import unittest
from collections import Counter, defaultdict

import networkx as nx

CONVERT = None


def write_net(path, n, arcs, edges):
    with open(path, "w") as f:
        f.write("*Vertices %d\n" % n)
        f.write("*Arcs\n")
        for u, v, w in arcs:
            f.write("%d %d %s\n" % (u, v, repr(w)))
        f.write("*Edges\n")
        for u, v, w in edges:
            f.write("%d %d %s\n" % (u, v, repr(w)))


def transformed(path, op):
    out = driver_server.run([CONVERT, "transform", path, op], capture_output=True, check=True)
    return json.loads(out.stdout.decode("utf-8"))


def line_multiset(net):
    """Arcs as (tail, head, value), edges as (min, max, value), apart."""
    arcs, edges = Counter(), Counter()
    for a, b, value, edge, _relation, _label in net["lines"]:
        if edge:
            edges[(min(a, b), max(a, b), round(value, 9))] += 1
        else:
            arcs[(a, b, round(value, 9))] += 1
    return arcs, edges


def graph_multiset(g):
    out = Counter()
    for u, v, w in g.edges(data="weight"):
        key = (u, v) if g.is_directed() else (min(u, v), max(u, v))
        out[key + (round(w, 9),)] += 1
    return out


def merged(g, how):
    """The multiple lines of g merged into one line per pair, as networkx
    simple graphs built by accumulating the parallel lines."""
    groups = defaultdict(list)
    for u, v, w in g.edges(data="weight"):
        key = (u, v) if g.is_directed() else (min(u, v), max(u, v))
        groups[key].append(w)
    h = nx.DiGraph() if g.is_directed() else nx.Graph()
    for (u, v), ws in groups.items():
        value = {"sum": sum(ws), "count": float(len(ws)), "min": min(ws), "max": max(ws),
                 "single": 1.0}[how]
        if how in ("count", "single") and len(groups) == g.number_of_edges():
            value = ws[0]  # nothing merged: the values stay
        h.add_edge(u, v, weight=value)
    return h


def undirected(g):
    """g's lines as edges. (MultiDiGraph.to_undirected() joins an arc and
    its opposite when their keys agree, so the lines are added afresh.)"""
    u = nx.MultiGraph()
    u.add_nodes_from(g)
    u.add_edges_from(g.edges(data=True))
    return u


def random_multigraph(rng, n, m, directed):
    g = nx.MultiDiGraph() if directed else nx.MultiGraph()
    g.add_nodes_from(range(1, n + 1))
    for _ in range(m):
        u = rng.randint(1, n)
        # Many loops and parallel lines: few vertices, some repeated pairs.
        v = u if rng.random() < 0.15 else rng.randint(1, n)
        # The reader drops lines of value 0: every value differs from 0.
        g.add_edge(u, v, weight=float(rng.choice([-3, -1, 1, 2, 3, 5, 8])))
    return g


class TransformsAgainstNetworkx(unittest.TestCase):
    def setUp(self):
        self.rng = random.Random(20261215)
        self.dir = tempfile.mkdtemp()

    def file_of(self, g, name):
        path = os.path.join(self.dir, name)
        lines = [(u, v, w) for u, v, w in g.edges(data="weight")]
        write_net(path, g.number_of_nodes(), lines if g.is_directed() else [],
                  [] if g.is_directed() else lines)
        return path

    def test_directed(self):
        for trial in range(8):
            g = random_multigraph(self.rng, 12, 80, True)
            path = self.file_of(g, "d%d.net" % trial)
            arcs, edges = line_multiset(transformed(path, "tran"))
            self.assertEqual(arcs, graph_multiset(g.reverse()))
            self.assertFalse(edges)
            arcs, edges = line_multiset(transformed(path, "atoe"))
            self.assertFalse(arcs)
            self.assertEqual(edges, graph_multiset(undirected(g)))
            for op, how in (("simpls", "sum"), ("simpld", "count"), ("simplmin", "min"),
                            ("simplmax", "max"), ("simplsingle", "single")):
                arcs, _ = line_multiset(transformed(path, op))
                self.assertEqual(arcs, graph_multiset(merged(g, how)), op)
            h = nx.MultiDiGraph(g)
            h.remove_edges_from(list(nx.selfloop_edges(h)))
            arcs, _ = line_multiset(transformed(path, "dloops"))
            self.assertEqual(arcs, graph_multiset(h))

    def test_undirected(self):
        for trial in range(8):
            g = random_multigraph(self.rng, 12, 80, False)
            path = self.file_of(g, "u%d.net" % trial)
            arcs, edges = line_multiset(transformed(path, "etoa"))
            self.assertFalse(edges)
            # networkx keeps one arc for a loop; a loop edge gives two loop arcs.
            expected = graph_multiset(g.to_directed())
            for u, v, w in g.edges(data="weight"):
                if u == v:
                    expected[(u, v, round(w, 9))] += 1
            self.assertEqual(arcs, expected)
            for op, how in (("simpls", "sum"), ("simpld", "count"), ("simplmin", "min"),
                            ("simplmax", "max")):
                _, edges = line_multiset(transformed(path, op))
                self.assertEqual(edges, graph_multiset(merged(g, how)), op)

    def test_arcs_to_edges_and_back(self):
        # Both directions of conversion: a directed multigraph through edges
        # and back to arcs gives every arc and its opposite.
        g = random_multigraph(self.rng, 10, 60, True)
        path = self.file_of(g, "both.net")
        net = transformed(path, "atoe")
        u = nx.MultiGraph()
        u.add_nodes_from(range(1, 11))
        for a, b, value, _edge, _r, _l in net["lines"]:
            u.add_edge(a, b, weight=value)
        back = self.file_of(u, "back.net")
        arcs, _ = line_multiset(transformed(back, "etoa"))
        expected = graph_multiset(undirected(g).to_directed())
        for a, b, w in g.edges(data="weight"):
            if a == b:
                expected[(a, b, round(w, 9))] += 1
        self.assertEqual(arcs, expected)


if __name__ == "__main__":
    CONVERT = sys.argv.pop(1)
    unittest.main()
