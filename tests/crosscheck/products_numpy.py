#!/usr/bin/env python3
"""Cross-checks of the products of networks with numpy and networkx.

Random networks with loops, multiple lines and mixed arcs and edges (one-mode)
or random two-mode networks with multiple lines are written as network files;
products_driver runs the real code and prints the result.
- Multiply Networks equals the dense product of the matrices of line values
  (an edge counts in both directions, a loop once) for the one-mode product,
  the product of the two-mode blocks as a one-mode network (type 21) and as a
  two-mode network of the first's rows and the second's columns (type 22);
  the result has one line per entry that some pair of lines reaches.
- Get Loops only equals the diagonal of the dense product.
- 2-Mode to 1-Mode (valued) equals B B^T over the shared neighbours (sums of
  products, of minima, of maxima), with the pairs of parallel lines counted;
  the counting form on simple two-mode networks equals networkx's
  bipartite.weighted_projected_graph off the diagonal.

Usage: products_numpy.py PATH_TO_PRODUCTS_DRIVER
"""
import json
import os
import random
import driver_server
import sys
import tempfile
import unittest
from collections import defaultdict

import networkx as nx
import numpy as np
from networkx.algorithms import bipartite

DRIVER = None


def write_net(path, n, n1, arcs, edges):
    with open(path, "w") as f:
        f.write("*Vertices %d %d\n" % (n, n1) if n1 else "*Vertices %d\n" % n)
        f.write("*Arcs\n")
        for u, v, w in arcs:
            f.write("%d %d %s\n" % (u, v, repr(w)))
        f.write("*Edges\n")
        for u, v, w in edges:
            f.write("%d %d %s\n" % (u, v, repr(w)))


def run(*args):
    out = driver_server.run([DRIVER] + [str(a) for a in args], capture_output=True, check=True)
    return json.loads(out.stdout.decode("utf-8"))


def value(rng):
    return float(rng.choice([-2, -1, 0.5, 1, 2, 3]))


def one_mode(rng, n, m):
    arcs, edges = [], []
    for _ in range(m):
        u = rng.randint(1, n)
        v = u if rng.random() < 0.15 else rng.randint(1, n)
        (arcs if rng.random() < 0.6 else edges).append((u, v, value(rng)))
    return arcs, edges


def two_mode(rng, rows, cols, m, arcs_too=True):
    arcs, edges = [], []
    for _ in range(m):
        u, v = rng.randint(1, rows), rows + rng.randint(1, cols)
        if arcs_too and rng.random() < 0.5:
            arcs.append((u, v, value(rng)) if rng.random() < 0.5 else (v, u, value(rng)))
        else:
            edges.append((u, v, value(rng)))
    return arcs, edges


def matrix(n, arcs, edges):
    a = np.zeros((n + 1, n + 1))
    for u, v, w in arcs:
        a[u, v] += w
    for u, v, w in edges:
        a[u, v] += w
        if u != v:
            a[v, u] += w
    return a


def reached(n, arcs, edges):
    """The (from, to) pairs of a line, as sets of successors."""
    s = defaultdict(set)
    for u, v, _ in arcs:
        s[u].add(v)
    for u, v, _ in edges:
        s[u].add(v)
        s[v].add(u)
    return s


class ProductsTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.rng = random.Random(28)

    def path(self, name):
        return os.path.join(self.dir, name)

    def check_product(self, out, want, structure, edges):
        got = {}
        for a, b, w, edge in out["lines"]:
            self.assertEqual(edge, edges)
            self.assertNotIn((a, b), got)
            got[(a, b)] = w
        self.assertEqual(set(got), structure)
        for (a, b), w in got.items():
            self.assertAlmostEqual(w, want[a, b], places=9)
        order = [(a, b) for a, b, _, _ in out["lines"]]
        self.assertEqual(order, sorted(order))

    def test_one_mode_product_and_its_loops(self):
        for trial in range(6):
            n = self.rng.randint(1, 12)
            a1, e1 = one_mode(self.rng, n, self.rng.randint(0, 30))
            a2, e2 = one_mode(self.rng, n, self.rng.randint(0, 30))
            write_net(self.path("a.net"), n, 0, a1, e1)
            write_net(self.path("b.net"), n, 0, a2, e2)
            A, B = matrix(n, a1, e1), matrix(n, a2, e2)
            P = A @ B
            s1, s2 = reached(n, a1, e1), reached(n, a2, e2)
            structure = {(i, k) for i in range(1, n + 1) for j in s1[i] for k in s2[j]}
            out = run("multiply", self.path("a.net"), self.path("b.net"), 1)
            self.assertEqual(out["n"], n)
            self.check_product(out, P, structure, False)
            loops = run("loops", self.path("a.net"), self.path("b.net"), 1)["values"]
            for i in range(1, n + 1):
                self.assertAlmostEqual(loops[i - 1], P[i, i], places=9, msg=(trial, i))

    def test_two_mode_products(self):
        for trial in range(6):
            s = self.rng.randint(1, 6)
            t = self.rng.randint(1, 6)
            n = s + t  # first: s rows, t columns; second: t rows, u columns
            u = s if trial % 2 == 0 else self.rng.randint(1, 6)
            a1, e1 = two_mode(self.rng, s, t, self.rng.randint(0, 25))
            a2, e2 = two_mode(self.rng, t, u, self.rng.randint(0, 25))
            write_net(self.path("a.net"), n, s, a1, e1)
            write_net(self.path("b.net"), t + u, t, a2, e2)
            A, B = matrix(n, a1, e1), matrix(t + u, a2, e2)
            block = A[1 : s + 1, s + 1 : n + 1] @ B[1 : t + 1, t + 1 : t + u + 1]
            s1, s2 = reached(n, a1, e1), reached(t + u, a2, e2)
            pairs = {
                (i, k - t) for i in range(1, s + 1) for j in s1[i] if j > s for k in s2[j - s] if k > t
            }
            want = np.zeros((s + u + 1, s + u + 1))
            want[1 : s + 1, s + 1 :] = block
            out = run("multiply", self.path("a.net"), self.path("b.net"), 22)
            self.assertEqual((out["n"], out["n1"]), (s + u, s))
            self.check_product(out, want, {(i, s + c) for i, c in pairs}, True)
            if u == s:
                square = np.zeros((s + 1, s + 1))
                square[1:, 1:] = block
                out = run("multiply", self.path("a.net"), self.path("b.net"), 21)
                self.check_product(out, square, pairs, False)
                loops = run("loops", self.path("a.net"), self.path("b.net"), 21)["values"]
                for i in range(1, s + 1):
                    self.assertAlmostEqual(loops[i - 1], block[i - 1, i - 1], places=9)

    def test_two_mode_to_one_mode_valued(self):
        for trial in range(8):
            rows, cols = self.rng.randint(1, 7), self.rng.randint(1, 7)
            _, edges = two_mode(self.rng, rows, cols, self.rng.randint(0, 30), arcs_too=False)
            write_net(self.path("t.net"), rows + cols, rows, [], edges)
            for by_rows in (1, 0):
                size = rows if by_rows else cols
                # lines per (result vertex, middle vertex)
                at = defaultdict(list)
                for u, v, w in edges:
                    r, c = (u, v - rows) if by_rows else (v - rows, u)
                    at[c].append((r, w))
                for loops in (0, 1):
                    for comb, f in ((1, lambda x, y: x * y), (2, min), (3, max)):
                        want = np.zeros((size + 1, size + 1))
                        for lst in at.values():
                            for p in range(len(lst)):
                                for q in range(len(lst)):
                                    if p == q and not loops:
                                        continue
                                    (e, x), (g, y) = lst[p], lst[q]
                                    if p < q or p == q:
                                        a, b = min(e, g), max(e, g)
                                        want[a, b] += f(x, y)
                        out = run("valued", self.path("t.net"), by_rows, loops, comb)
                        self.assertEqual(out["n"], size)
                        got = {}
                        for a, b, w, edge in out["lines"]:
                            self.assertTrue(edge)
                            got[(min(a, b), max(a, b))] = w
                        for a in range(1, size + 1):
                            for b in range(a, size + 1):
                                self.assertAlmostEqual(
                                    got.get((a, b), 0.0), want[a, b], places=9,
                                    msg=(trial, by_rows, loops, comb, a, b))
                                if (a, b) in got:
                                    self.assertNotEqual(got[(a, b)], 0.0)

    def test_counting_projection_equals_networkx(self):
        for trial in range(6):
            rows, cols = self.rng.randint(1, 8), self.rng.randint(1, 8)
            pairs = {(self.rng.randint(1, rows), rows + self.rng.randint(1, cols))
                     for _ in range(self.rng.randint(0, 30))}
            write_net(self.path("c.net"), rows + cols, rows, [], [(u, v, 1.0) for u, v in pairs])
            g = nx.Graph()
            g.add_nodes_from(range(1, rows + cols + 1))
            g.add_edges_from(pairs)
            for by_rows in (1, 0):
                nodes = range(1, rows + 1) if by_rows else range(rows + 1, rows + cols + 1)
                shift = 0 if by_rows else rows
                proj = bipartite.weighted_projected_graph(g, nodes)
                want = {(min(a, b) - shift, max(a, b) - shift): d["weight"]
                        for a, b, d in proj.edges(data=True)}
                out = run("count", self.path("c.net"), by_rows, 0)
                got = {(min(a, b), max(a, b)): w for a, b, w, _ in out["lines"]}
                self.assertEqual(got, want, msg=(trial, by_rows))


if __name__ == "__main__":
    DRIVER = sys.argv.pop(1)
    unittest.main()
