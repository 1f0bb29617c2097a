#!/usr/bin/env python3
"""Cross-checks of the random generators with networkx's generators of the
same parameters (fixed seeds; the tolerances are stated in each test).

- Small world: the average clustering coefficient of the ring lattice with
  replaced lines against networkx's watts_strogatz_graph (both keep n*k
  edges; a triangle of the lattice survives when none of its three lines is
  replaced, so both are close to C(0)(1-p)^3).
- Scale free: the degree tail of the undirected generator whose lines start
  at the newest vertex and end at an end of a random line (preference by
  degree) against barabasi_albert_graph with as many lines per vertex: the
  share of vertices with a degree of at least 4m, 8m and 16m.
- Bernoulli/Poisson: the degree distribution of the general undirected kind
  against gnp_random_graph of the same n and p (total variation distance).

Usage: generators_networkx.py PATH_TO_GENERATOR_DRIVER
"""
import driver_server
import sys
import unittest
from collections import Counter

import networkx as nx

DRIVER = None


def generated(*args):
    out = driver_server.run([DRIVER] + [str(a) for a in args], capture_output=True, check=True)
    rows = out.stdout.decode().split("\n")
    n = int(rows[0])
    g = nx.MultiGraph()
    g.add_nodes_from(range(1, n + 1))
    for row in rows[1:]:
        if row:
            a, b = row.split()
            g.add_edge(int(a), int(b))
    return g


def tail_shares(g, limits):
    degrees = [d for _, d in g.degree()]
    return [sum(1 for d in degrees if d >= k) / len(degrees) for k in limits]


class Generators(unittest.TestCase):
    def test_small_world_clustering(self):
        n, k = 2000, 5
        for p in (0.05, 0.2, 0.5):
            ours = sum(nx.average_clustering(nx.Graph(generated("smallworld", n, k, p, seed)))
                       for seed in (1, 2, 3)) / 3
            theirs = sum(nx.average_clustering(nx.watts_strogatz_graph(n, 2 * k, p, seed=seed))
                         for seed in (1, 2, 3)) / 3
            # Within 10% of each other (the spread between seeds is about 1%).
            self.assertAlmostEqual(ours / theirs, 1.0, delta=0.10, msg="p=%s" % p)

    def test_scale_free_degree_tail(self):
        n, m = 20000, 3
        ours = generated("scalefree", n, 2 * m, 2, 0.5, 7)
        theirs = nx.barabasi_albert_graph(n, m, seed=7)
        limits = (4 * m, 8 * m, 16 * m)
        for k, a, b in zip(limits, tail_shares(ours, limits), tail_shares(theirs, limits)):
            # Power-law tails of the same exponent: shares within a factor 1.6.
            self.assertGreater(a, 0, msg="k=%d" % k)
            self.assertLess(max(a / b, b / a), 1.6, msg="k=%d: %f against %f" % (k, a, b))
        # A uniform choice of ends would give no such hubs.
        self.assertGreater(max(d for _, d in ours.degree()), 20 * m)

    def test_bernoulli_degree_distribution(self):
        n, d = 5000, 6.0
        ours = Counter(deg for _, deg in generated("bernoulli", n, d, 1, 0, 3).degree())
        theirs = Counter(deg for _, deg in nx.fast_gnp_random_graph(n, d / (n - 1), seed=3).degree())
        distance = sum(abs(ours[k] - theirs[k]) for k in set(ours) | set(theirs)) / (2 * n)
        # Two samples of 5000 binomial degrees: their distance stays below 0.05.
        self.assertLess(distance, 0.05)


if __name__ == "__main__":
    DRIVER = sys.argv.pop(1)
    unittest.main()
