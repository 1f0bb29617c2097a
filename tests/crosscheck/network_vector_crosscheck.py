#!/usr/bin/env python3
"""Cross-checks of the network-and-vector procedures.

Random networks with valued arcs and edges (loops and parallel lines
included) are written as network files; network_vector_driver runs the real
procedures on them. Neighbour sums, minima and maxima are compared with
numpy reductions over the network's sparse (coordinate) form; the harmonic
function with a numpy solve of the Dirichlet problem; the diffusion
partition with a numpy iteration of the threshold rule; the bow-tie classes
with networkx's strongly connected components and reachability.

Usage: network_vector_crosscheck.py PATH_TO_NETWORK_VECTOR_DRIVER
"""
import json
import os
import random
import driver_server
import sys
import tempfile
import unittest

import networkx as nx
import numpy as np

DRIVER = None
INF = 999999999.0


def write_net(path, n, arcs, edges):
    with open(path, "w") as f:
        f.write("*Vertices %d\n*Arcs\n" % n)
        for u, v, w in arcs:
            f.write("%d %d %r\n" % (u, v, w))
        f.write("*Edges\n")
        for u, v, w in edges:
            f.write("%d %d %r\n" % (u, v, w))


def write_vector(path, values):
    with open(path, "w") as f:
        for x in values:
            f.write("%.17g\n" % float(x))


def run(*args):
    out = driver_server.run([DRIVER] + [str(a) for a in args], capture_output=True, check=True)
    return json.loads(out.stdout.decode("utf-8"))


def random_lines(rng, n, m, loops=True):
    lines = []
    for _ in range(m):
        u, v = rng.randint(1, n), rng.randint(1, n)
        if u == v and not loops:
            continue
        # The reader leaves out lines of value 0.
        lines.append((u, v, float(rng.choice([-5, -2, -1, 1, 2, 3, 7, 9]))))
    return lines


def incidence(n, arcs, edges, mode):
    """(vertex, other end, value) once for every line at a vertex passing
    the direction: 0 entering, 1 leaving, 2 all; a loop is met once."""
    at, other, val = [], [], []
    for u, v, w in arcs:
        if u == v:
            at.append(u); other.append(u); val.append(w)
            continue
        if mode in (1, 2):
            at.append(u); other.append(v); val.append(w)
        if mode in (0, 2):
            at.append(v); other.append(u); val.append(w)
    for u, v, w in edges:
        at.append(u); other.append(v); val.append(w)
        if u != v:
            at.append(v); other.append(u); val.append(w)
    return np.array(at, dtype=int) - 1, np.array(other, dtype=int) - 1, np.array(val)


class NetworkVectorCrossCheck(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.net = os.path.join(self.dir, "in.net")
        self.vec = os.path.join(self.dir, "in.vec")

    def close(self, got, want, what, tol=1e-9):
        self.assertEqual(len(got), len(want), what)
        for v, (a, b) in enumerate(zip(got, want), 1):
            self.assertAlmostEqual(a, b, delta=tol * max(1.0, abs(b)), msg="%s %d" % (what, v))

    def test_neighbour_sums_minima_maxima(self):
        rng = random.Random(24)
        for rnd in range(10):
            n = rng.randint(3, 80)
            arcs = random_lines(rng, n, rng.randint(0, 3 * n))
            edges = random_lines(rng, n, rng.randint(0, 2 * n))
            x = np.array([float(rng.randint(-20, 20)) for _ in range(n)])
            write_net(self.net, n, arcs, edges)
            write_vector(self.vec, x)
            for mode in (0, 1, 2):
                at, other, val = incidence(n, arcs, edges, mode)
                for include in (0, 1):
                    want = np.zeros(n)
                    np.add.at(want, at, x[other])
                    if include:
                        want += x
                    self.close(run(self.net, self.vec, "sum", mode, include), want,
                               "sum %d %d" % (mode, include))
                    lo = x.copy() if include else np.full(n, INF)
                    np.minimum.at(lo, at, x[other])
                    self.close(run(self.net, self.vec, "min", mode, include), lo, "min")
                    hi = x.copy() if include else np.full(n, -INF)
                    np.maximum.at(hi, at, x[other])
                    self.close(run(self.net, self.vec, "max", mode, include), hi, "max")
                want = np.zeros(n)
                np.add.at(want, at, val)
                self.close(run(self.net, self.vec, "linesum", mode), want, "linesum")
                lo = np.full(n, INF)
                np.minimum.at(lo, at, val)
                lo[np.abs(lo) == INF] = 0
                self.close(run(self.net, self.vec, "linemin", mode), lo, "linemin")
                hi = np.full(n, -INF)
                np.maximum.at(hi, at, val)
                hi[np.abs(hi) == INF] = 0
                self.close(run(self.net, self.vec, "linemax", mode), hi, "linemax")

    def test_harmonic_function_solves_the_dirichlet_problem(self):
        rng = random.Random(7)
        for rnd in range(8):
            n = rng.randint(4, 40)
            # A connected network of positive edges: a path plus random edges.
            edges = [(v, v + 1, float(rng.randint(1, 5))) for v in range(1, n)]
            edges += [(u, v, float(rng.randint(1, 5))) for u, v, _ in
                      random_lines(rng, n, n, loops=False)]
            fixed = sorted(rng.sample(range(1, n + 1), rng.randint(1, max(1, n // 3))))
            x = np.array([float(rng.randint(0, 100)) for _ in range(n)])
            write_net(self.net, n, [], edges)
            write_vector(self.vec, x)
            got = run(self.net, self.vec, "harmonic", 2, ",".join(map(str, fixed)))
            a = np.zeros((n, n))
            for u, v, w in edges:
                a[u - 1, v - 1] += w
                a[v - 1, u - 1] += w
            lap = np.diag(a.sum(axis=1)) - a
            free = [v - 1 for v in range(1, n + 1) if v not in fixed]
            fix = [v - 1 for v in fixed]
            want = x.copy()
            if free:
                rhs = -lap[np.ix_(free, fix)] @ x[fix]
                want[free] = np.linalg.solve(lap[np.ix_(free, free)], rhs)
            # The iteration stops once no value moves by more than 0.0001.
            self.close(got, want, "harmonic", tol=1e-2)

    def test_diffusion_follows_the_threshold_rule(self):
        rng = random.Random(11)
        for rnd in range(10):
            n = rng.randint(3, 60)
            arcs = random_lines(rng, n, rng.randint(n, 4 * n))
            edges = random_lines(rng, n, rng.randint(0, n))
            x = np.array([rng.choice([0.0, 0.1, 0.25, 0.5, 0.75, 1.0]) for _ in range(n)])
            seeds = rng.sample(range(1, n + 1), rng.randint(1, 3))
            write_net(self.net, n, arcs, edges)
            write_vector(self.vec, x)
            got = run(self.net, self.vec, "diffusion", ",".join(map(str, seeds)))
            # A[u, w]: the lines leaving u for w (an edge both ways, a loop once).
            a = np.zeros((n, n))
            for u, v, _ in arcs:
                a[u - 1, v - 1] += 1
            for u, v, _ in edges:
                a[u - 1, v - 1] += 1
                if u != v:
                    a[v - 1, u - 1] += 1
            # The input degree counts an edge loop twice.
            indeg = a.sum(axis=0) + np.array(
                [sum(1 for u, v, _ in edges if u == v == w + 1) for w in range(n)])
            value = np.zeros(n, dtype=int)
            value[[v - 1 for v in seeds]] = 1
            count = np.zeros(n)
            step = 1
            while True:
                count += (value == step).astype(float) @ a
                step += 1
                with np.errstate(divide="ignore", invalid="ignore"):
                    ok = (value == 0) & (indeg >= 1) & (x <= count / np.where(indeg > 0, indeg, 1))
                if not ok.any():
                    break
                value[ok] = step
            self.assertEqual(got, value.tolist())

    def test_bow_tie_with_networkx(self):
        rng = random.Random(5)
        checked = 0
        while checked < 12:
            n = rng.randint(5, 70)
            pairs = {(u, v) for u, v, _ in random_lines(rng, n, rng.randint(n // 2, 2 * n),
                                                        loops=False)}
            g = nx.DiGraph()
            g.add_nodes_from(range(1, n + 1))
            g.add_edges_from(pairs)
            sccs = sorted(nx.strongly_connected_components(g), key=len, reverse=True)
            if len(sccs) > 1 and len(sccs[0]) == len(sccs[1]):
                continue  # ties are settled by the component numbering
            core = sccs[0]
            c = next(iter(core))
            into = nx.ancestors(g, c) - core
            out = nx.descendants(g, c) - core
            others = set(g) - core - into - out
            h = g.subgraph(others | into).copy()
            h.remove_edges_from([(u, v) for u, v in list(h.edges) if v in into])
            from_in = set().union(*[nx.descendants(h, v) for v in into]) & others if into else set()
            k = g.subgraph(others | out).copy()
            k.remove_edges_from([(u, v) for u, v in list(k.edges) if u in out])
            to_out = set().union(*[nx.ancestors(k, v) for v in out]) & others if out else set()
            weak = next(w for w in nx.weakly_connected_components(g) if c in w)
            want = []
            for v in range(1, n + 1):
                if v in core:
                    want.append(1)
                elif v in into:
                    want.append(2)
                elif v in out:
                    want.append(3)
                elif v in from_in and v in to_out:
                    want.append(4)
                elif v in weak:
                    want.append(5)
                else:
                    want.append(0)
            write_net(self.net, n, [(u, v, 1.0) for u, v in sorted(pairs)], [])
            self.assertEqual(run(self.net, "-", "bowtie"), want)
            checked += 1


if __name__ == "__main__":
    DRIVER = sys.argv.pop(1)
    unittest.main()
