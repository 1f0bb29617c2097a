#!/usr/bin/env python3
"""Cross-checks of traversal weights with numpy and of degree generalized
cores with igraph's coreness.

Random acyclic networks (arcs from lower to higher numbers, with parallel
arcs, shuffled vertex numbers) are written as network files; citation_driver
runs the real code on them. The search path counts are solutions of linear
systems over the adjacency matrix A: for SPC in = s + A^T in (s the
sources) and out = t + A out (t the sinks); SPLC starts every vertex with 1
forwards, SPNP in both directions. The raw weight of an arc u->w is
in(u) * out(w). Degree p-cores (input, output, all) of loop-free networks
are igraph's coreness in the same mode.

Usage: citation_crosscheck.py PATH_TO_CITATION_DRIVER
"""
import json
import os
import random
import driver_server
import sys
import tempfile
import unittest

import igraph
import numpy as np

DRIVER = None


def write_net(path, n, arcs, edges=()):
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


def random_dag(rng, n, m):
    perm = list(range(1, n + 1))
    rng.shuffle(perm)
    arcs = []
    for _ in range(m):
        a, b = sorted(rng.sample(range(n), 2))
        arcs.append((perm[a], perm[b]))
    arcs += arcs[: len(arcs) // 10]
    return arcs


def counts(n, arcs, method):
    a = np.zeros((n, n))
    for u, w in arcs:
        a[u - 1, w - 1] += 1
    indeg = a.sum(axis=0)
    outdeg = a.sum(axis=1)
    eye = np.eye(n)
    start_in = np.ones(n) if method > 0 else (indeg == 0).astype(float)
    start_out = np.ones(n) if method == 2 else (outdeg == 0).astype(float)
    cin = np.linalg.solve(eye - a.T, start_in)
    cout = np.linalg.solve(eye - a, start_out)
    sinks = (outdeg == 0) & (indeg > 0)
    flow = (0.0 if method == 0 else 1.0) + cin[sinks].sum()
    if method == 2:
        flow += cin[outdeg > 0].sum()
    return cin, cout, flow


class CitationCrossCheck(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.path = os.path.join(self.dir, "g.net")

    def test_traversal_weights_equal_numpy(self):
        rng = random.Random(21)
        for _ in range(12):
            n = rng.randint(20, 300)
            arcs = random_dag(rng, n, rng.randint(n, 4 * n))
            write_net(self.path, n, arcs)
            for method in (0, 1, 2):
                got = run(self.path, "weights", method)
                cin, cout, flow = counts(n, arcs, method)
                np.testing.assert_allclose(got["in"], cin, rtol=1e-9)
                np.testing.assert_allclose(got["out"], cout, rtol=1e-9)
                self.assertAlmostEqual(got["flow"] / flow, 1.0, places=9)
                expected = sorted((u, w, cin[u - 1] * cout[w - 1]) for u, w in arcs)
                arcs_got = sorted(tuple(x) for x in got["arcs"])
                self.assertEqual([x[:2] for x in arcs_got], [x[:2] for x in expected])
                np.testing.assert_allclose([x[2] for x in arcs_got], [x[2] for x in expected],
                                           rtol=1e-9)

    def test_degree_pcores_equal_igraph_coreness(self):
        rng = random.Random(22)
        for _ in range(20):
            n = rng.randint(5, 200)
            arcs = []
            for _ in range(rng.randint(0, 5 * n)):
                u, v = rng.randint(1, n), rng.randint(1, n)
                if u != v:
                    arcs.append((u, v))
            arcs += arcs[: len(arcs) // 10]
            write_net(self.path, n, arcs)
            g = igraph.Graph(n=n, edges=[(u - 1, v - 1) for u, v in arcs], directed=True)
            for kind, mode in ((1, "in"), (2, "out"), (3, "all")):
                got = run(self.path, "pcore", kind)
                self.assertEqual([int(x) for x in got], g.coreness(mode=mode), kind)
            # Edges only: the all-degree cores of the undirected network.
            write_net(self.path, n, [], arcs)
            u = igraph.Graph(n=n, edges=[(a - 1, b - 1) for a, b in arcs])
            self.assertEqual([int(x) for x in run(self.path, "pcore", 3)], u.coreness())


if __name__ == "__main__":
    DRIVER = sys.argv.pop(1)
    unittest.main()
