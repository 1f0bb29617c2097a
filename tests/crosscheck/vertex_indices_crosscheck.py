#!/usr/bin/env python3
"""Cross-checks of clustering coefficients, hubs and authorities, Burt's
constraint and the triadic census with networkx, igraph and numpy.

Random networks are written as network files; vertex_index_driver runs the
real procedures on them.
- CC1 on simple undirected networks is networkx's and igraph's local
  clustering (vertices of at least 2 neighbours), the Watts-Strogatz
  coefficient their mean, the transitivity networkx's; on simple directed
  networks (opposite arcs allowed) it is the arcs among the neighbours over
  r (r - 1), counted on a networkx graph.
- Hub and authority weights are the principal eigenvectors of A A^T and
  A^T A (numpy), unit length.
- The aggregate constraint is networkx's constraint, on undirected valued
  networks and on directed ones (each arc given a partner of value 0, as
  the command does, so that networkx weighs every vertex).
- The triadic census is networkx's and igraph's, also with edges, parallel
  arcs and loops, which link a pair once.

Usage: vertex_indices_crosscheck.py PATH_TO_VERTEX_INDEX_DRIVER
"""
import json
import math
import os
import random
import driver_server
import sys
import tempfile
import unittest

import igraph
import networkx as nx
import numpy as np

DRIVER = None
TRIADS = ["003", "012", "102", "021D", "021U", "021C", "111D", "111U", "030T", "030C", "201",
          "120D", "120U", "120C", "210", "300"]


def write_net(path, n, arcs, edges, values=None):
    values = values or {}
    with open(path, "w") as f:
        f.write("*Vertices %d\n*Arcs\n" % n)
        for u, v in arcs:
            f.write("%d %d %s\n" % (u, v, values.get((u, v), 1)))
        f.write("*Edges\n")
        for u, v in edges:
            f.write("%d %d %s\n" % (u, v, values.get((u, v), 1)))


def run(path, *args):
    out = driver_server.run([DRIVER, path] + [str(a) for a in args], capture_output=True,
                            check=True)
    return json.loads(out.stdout.decode("utf-8"))


def pairs(rng, n, m, ordered):
    got = set()
    while len(got) < m:
        u, v = rng.randint(1, n), rng.randint(1, n)
        if u != v:
            got.add((u, v) if ordered else (min(u, v), max(u, v)))
    return sorted(got)


class VertexIndicesCrossCheck(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.path = os.path.join(self.dir, "in.net")

    def near(self, a, b, what, tol=1e-9):
        self.assertAlmostEqual(a, b, delta=tol * max(1.0, abs(b)), msg=what)

    def test_clustering_undirected(self):
        rng = random.Random(3)
        for n, m in [(30, 60), (80, 400), (200, 600)]:
            edges = pairs(rng, n, m, False)
            write_net(self.path, n, [], edges)
            got = run(self.path, "clustering")
            g = nx.Graph()
            g.add_nodes_from(range(1, n + 1))
            g.add_edges_from(edges)
            want = nx.clustering(g)
            ig = igraph.Graph(n=n, edges=[(u - 1, v - 1) for u, v in edges])
            local = ig.transitivity_local_undirected(mode="nan")
            kept = []
            for v in range(1, n + 1):
                if g.degree(v) < 2:
                    self.assertIsNone(got["cc"][v - 1], v)
                    continue
                self.near(got["cc"][v - 1], want[v], "cc %d" % v)
                self.near(got["cc"][v - 1], local[v - 1], "igraph cc %d" % v)
                kept.append(want[v])
            self.near(got["ws"], sum(kept) / len(kept), "Watts-Strogatz")
            self.near(got["transitivity"], nx.transitivity(g), "transitivity")
            self.near(got["transitivity"], ig.transitivity_undirected(), "igraph transitivity")

    def test_clustering_directed(self):
        rng = random.Random(5)
        n = 60
        arcs = pairs(rng, n, 300, True)
        write_net(self.path, n, arcs, [])
        got = run(self.path, "clustering")
        g = nx.DiGraph()
        g.add_nodes_from(range(1, n + 1))
        g.add_edges_from(arcs)
        u = g.to_undirected()
        for v in range(1, n + 1):
            r = u.degree(v)
            if r < 2:
                self.assertIsNone(got["cc"][v - 1])
                continue
            among = g.subgraph(list(u.neighbors(v))).number_of_edges()
            self.near(got["cc"][v - 1], among / r / (r - 1), "cc %d" % v)

    def test_hubs_and_authorities(self):
        rng = random.Random(7)
        n = 50
        arcs = pairs(rng, n, 500, True)
        values = {a: rng.choice([1, 2, 3]) for a in arcs}
        write_net(self.path, n, arcs, [], values)
        got = run(self.path, "hits", 10)
        self.assertTrue(got["converged"])
        a = np.zeros((n, n))
        for (u, v), x in values.items():
            a[u - 1, v - 1] = x
        for name, m in [("authority", a.T @ a), ("hub", a @ a.T)]:
            w, vecs = np.linalg.eigh(m)
            want = np.abs(vecs[:, np.argmax(w)])
            for v in range(n):
                self.near(got[name][v], want[v], "%s %d" % (name, v + 1), 1e-7)

    def test_constraint(self):
        rng = random.Random(11)
        n = 40
        for directed in (False, True):
            lines = pairs(rng, n, 120, directed)
            values = {e: rng.choice([1, 2, 5]) for e in lines}
            if directed:
                write_net(self.path, n, lines, [], values)
                g = nx.DiGraph()
            else:
                write_net(self.path, n, [], lines, values)
                g = nx.Graph()
            g.add_nodes_from(range(1, n + 1))
            for (u, v), x in values.items():
                g.add_edge(u, v, weight=x)
            if directed:
                # networkx leaves vertices without successors out; an arc
                # of value 0 back, as the command adds, brings them in.
                for u, v in lines:
                    if not g.has_edge(v, u):
                        g.add_edge(v, u, weight=0)
            got = run(self.path, "constraint")
            want = nx.constraint(g, weight="weight")
            for v in range(1, n + 1):
                if g.degree(v) == 0:
                    self.assertEqual(got[v - 1], 1)
                else:
                    self.near(got[v - 1], want[v], "constraint %d directed=%s" % (v, directed))

    def test_triadic_census(self):
        rng = random.Random(13)
        for n, m, e in [(12, 30, 5), (100, 700, 100), (300, 1500, 200)]:
            arcs = pairs(rng, n, m, True)
            edges = pairs(rng, n, e, False)
            # Parallel arcs and loops: links are counted once, loops not at all.
            extra = arcs[:5] + [(1, 1), (2, 2)]
            write_net(self.path, n, arcs + extra, edges)
            got = run(self.path, "triads")
            g = nx.DiGraph()
            g.add_nodes_from(range(1, n + 1))
            g.add_edges_from(arcs)
            for u, v in edges:
                g.add_edge(u, v)
                g.add_edge(v, u)
            want = nx.triadic_census(g)
            self.assertEqual(got, [want[t] for t in TRIADS], n)
            ig = igraph.Graph(n=n, edges=[(u - 1, v - 1) for u, v in g.edges()], directed=True)
            self.assertEqual(got, list(ig.triad_census()), n)


if __name__ == "__main__":
    DRIVER = sys.argv.pop(1)
    unittest.main()
