#!/usr/bin/env python3
"""Cross-checks of shrinking, the mode conversions and the operations on two
networks with networkx.

Random multigraphs with loops and multiple lines are written as network
files; transforms2_driver runs the real code and prints the result.
- Shrinking by a random partition (0: single vertex) equals networkx's
  quotient graph over the blocks: per pair of blocks the sum of the values,
  and the pairs that survive a minimum of k lines are those with at least k
  lines (lines inside a block, which the quotient graph leaves out, are
  compared with the sums inside each block); lines between two single
  vertices are copied one by one.
- The incidence network projected by networkx onto the original vertices
  (bipartite.weighted_projected_graph) gives, off the diagonal, the number of
  lines between every pair; 1-Mode to 2-Mode followed by Rows=Cols gives the
  network back.
- Union of lines and of vertices equal networkx's on the multigraphs
  (lines added, disjoint_union); intersections and differences have
  networkx's intersection and difference of the line pairs as their pairs,
  each with the first network's lines.

Usage: transforms2_networkx.py PATH_TO_TRANSFORMS2_DRIVER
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
from networkx.algorithms import bipartite

DRIVER = None


def write_net(path, n, arcs, edges):
    with open(path, "w") as f:
        f.write("*Vertices %d\n" % n)
        f.write("*Arcs\n")
        for u, v, w in arcs:
            f.write("%d %d %s\n" % (u, v, repr(w)))
        f.write("*Edges\n")
        for u, v, w in edges:
            f.write("%d %d %s\n" % (u, v, repr(w)))


def run(*args):
    out = driver_server.run([DRIVER] + [str(a) for a in args], capture_output=True, check=True)
    return json.loads(out.stdout.decode("utf-8"))


def random_multigraph(rng, n, m, directed):
    g = nx.MultiDiGraph() if directed else nx.MultiGraph()
    g.add_nodes_from(range(1, n + 1))
    for _ in range(m):
        u = rng.randint(1, n)
        v = u if rng.random() < 0.1 else rng.randint(1, n)
        # The reader drops lines of value 0.
        g.add_edge(u, v, weight=float(rng.choice([-2, 1, 2, 3, 5])))
    return g


def key(u, v, directed):
    return (u, v) if directed else (min(u, v), max(u, v))


class Base(unittest.TestCase):
    def setUp(self):
        self.rng = random.Random(20261215)
        self.dir = tempfile.mkdtemp()

    def file_of(self, g, name):
        path = os.path.join(self.dir, name)
        lines = [(u, v, w) for u, v, w in g.edges(data="weight")]
        write_net(path, g.number_of_nodes(), lines if g.is_directed() else [],
                  [] if g.is_directed() else lines)
        return path


class ShrinkAgainstQuotientGraphs(Base):
    def check(self, directed):
        for trial in range(6):
            n = 30
            g = random_multigraph(self.rng, n, 150, directed)
            values = [self.rng.choice([0, 0, 1, 2, 3, 7]) for _ in range(n)]
            path = self.file_of(g, "g%d.net" % trial)
            clu = os.path.join(self.dir, "p%d.clu" % trial)
            with open(clu, "w") as f:
                f.write("\n".join(str(v) for v in values) + "\n")
            # The blocks in the order the result numbers them: clusters by
            # first appearance, then the single vertices.
            order, blocks = [], {}
            for v, c in enumerate(values, start=1):
                if c != 0 and c not in blocks:
                    blocks[c] = set()
                    order.append(c)
                if c != 0:
                    blocks[c].add(v)
            parts = [blocks[c] for c in order] + [{v} for v, c in enumerate(values, 1) if c == 0]
            number = {v: i + 1 for i, b in enumerate(parts) for v in b}
            q = nx.quotient_graph(g, parts, relabel=True)
            sums, counts = defaultdict(float), Counter()
            # A multigraph's quotient has an edge per joined pair of original
            # vertices, holding that pair's parallel edges.
            for a, b, _key, parallel in q.edges(keys=True, data=True):
                k = key(a + 1, b + 1, directed)
                for data in parallel.values():
                    sums[k] += data["weight"]
                    counts[k] += 1
            # Lines inside a block become loops, which the quotient leaves out.
            for u, v, w in g.edges(data="weight"):
                if number[u] == number[v]:
                    k = (number[u], number[u])
                    sums[k] += w
                    counts[k] += 1
            # Lines between two single vertices are copied one by one.
            clusters = len(order)
            copied = Counter()
            for u, v, w in g.edges(data="weight"):
                if number[u] > clusters and number[v] > clusters:
                    copied[key(number[u], number[v], directed) + (round(w, 9),)] += 1
            for minimum in (1, 2, 3):
                net = run("shrink", path, clu, minimum)
                self.assertEqual(net["n"], len(parts))
                got = Counter()
                for a, b, value, edge, _r in net["lines"]:
                    self.assertEqual(edge, not directed)
                    got[key(a, b, directed) + (round(value, 9),)] += 1
                want = Counter(copied)
                for k, s in sums.items():
                    if min(k) <= clusters and counts[k] >= minimum:
                        want[k + (round(s, 9),)] += 1
                self.assertEqual(got, want, "minimum %d" % minimum)

    def test_directed(self):
        self.check(True)

    def test_undirected(self):
        self.check(False)


class ModeConversions(Base):
    def test_incidence_projection(self):
        for trial in range(6):
            g = random_multigraph(self.rng, 15, 40, False)
            net = run("incidence", self.file_of(g, "i%d.net" % trial))
            n = g.number_of_nodes()
            self.assertEqual(net["n1"], n)
            b = nx.Graph()
            b.add_nodes_from(range(1, net["n"] + 1))
            b.add_edges_from((a, c) for a, c, _v, _e, _r in net["lines"])
            p = bipartite.weighted_projected_graph(b, range(1, n + 1), ratio=False)
            got = {key(u, v, False): w for u, v, w in p.edges(data="weight")}
            want = Counter(key(u, v, False) for u, v in g.edges() if u != v)
            self.assertEqual(got, dict(want))

    def test_round_trip(self):
        for directed in (True, False):
            g = random_multigraph(self.rng, 12, 50, directed)
            net = run("roundtrip", self.file_of(g, "r%d.net" % directed))
            got = Counter()
            for a, b, value, edge, _r in net["lines"]:
                got[key(a, b, not edge) + (round(value, 9),)] += 1
            want = Counter()
            for u, v, w in g.edges(data="weight"):
                # An edge is written once from each end.
                want[key(u, v, directed) + (round(w, 9),)] += 1 if directed else 2
            self.assertEqual(got, want)


class TwoNetworks(Base):
    def pairs(self, net):
        out = Counter()
        for a, b, value, edge, _r in net["lines"]:
            out[key(a, b, not edge)] += 1
        return out

    def test_unions_intersections_differences(self):
        for directed in (True, False):
            for trial in range(4):
                g = random_multigraph(self.rng, 10, 30, directed)
                h = random_multigraph(self.rng, 8, 30, directed)
                a, b = self.file_of(g, "a.net"), self.file_of(h, "b.net")
                # Union of lines: the larger network with the other's lines added.
                u = nx.MultiDiGraph() if directed else nx.MultiGraph()
                u.add_nodes_from(g)
                u.add_edges_from(g.edges())
                u.add_edges_from(h.edges())
                self.assertEqual(self.pairs(run("two", a, b, "fuse")),
                                 Counter(key(x, y, directed) for x, y in u.edges()))
                d = nx.disjoint_union(g, h)  # nodes 0.., the second after the first
                self.assertEqual(self.pairs(run("two", a, b, "addnet")),
                                 Counter(key(x + 1, y + 1, directed) for x, y in d.edges()))
                simple = nx.DiGraph if directed else nx.Graph
                sg, sh = simple(g), simple(h)
                sh.add_nodes_from(sg)
                sg.add_nodes_from(sh)
                first = Counter(key(x, y, directed) for x, y in g.edges())
                inter = {key(x, y, directed) for x, y in nx.intersection(sg, sh).edges()}
                diff = {key(x, y, directed) for x, y in nx.difference(sg, sh).edges()}
                for op in ("intersect", "crossintersect"):
                    self.assertEqual(self.pairs(run("two", a, b, op, 1)),
                                     Counter({k: first[k] for k in inter}), op)
                for op in ("difference", "crossdifference"):
                    self.assertEqual(self.pairs(run("two", a, b, op)),
                                     Counter({k: first[k] for k in diff}), op)


if __name__ == "__main__":
    DRIVER = sys.argv.pop(1)
    unittest.main()
