#!/usr/bin/env python3
"""Cross-checks of k-neighbourhoods, the diameter, geodesics matrices, ring
counts and degree assortativity with networkx and igraph.

Random networks with arcs, edges, loops and parallel lines are written as
network files; distances_driver runs the real computations on them. An edge
is followed both ways, so for networkx and igraph it becomes two opposite
arcs (a loop edge two loops), which also gives the degrees the program counts.

Usage: distances_crosscheck.py PATH_TO_DISTANCES_DRIVER
"""
import json
import math
import os
import random
import driver_server
import sys
import tempfile
import unittest

import igraph as ig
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


def random_lines(rng, n, m, loops=True):
    """Arcs and edges, with some parallel lines and loops."""
    arcs, edges = [], []
    for _ in range(m):
        u, v = rng.randint(1, n), rng.randint(1, n)
        if u == v and not loops:
            continue
        (arcs if rng.random() < 0.6 else edges).append((u, v))
    for _ in range(m // 10):
        (arcs if arcs and rng.random() < 0.5 else edges or arcs).append(
            rng.choice(arcs or edges))
    return arcs, edges


def multi_digraph(n, arcs, edges):
    g = nx.MultiDiGraph()
    g.add_nodes_from(range(1, n + 1))
    g.add_edges_from(arcs)
    for u, v in edges:
        g.add_edge(u, v)
        g.add_edge(v, u)
    return g


def igraph_of(n, arcs, edges):
    pairs = [(u - 1, v - 1) for u, v in arcs]
    for u, v in edges:
        pairs += [(u - 1, v - 1), (v - 1, u - 1)]
    return ig.Graph(n=n, edges=pairs, directed=True)


class DistancesCrossCheck(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.path = os.path.join(self.dir, "in.net")

    def networks(self, seed, count, largest=60):
        rng = random.Random(seed)
        for _ in range(count):
            n = rng.randint(2, largest)
            arcs, edges = random_lines(rng, n, rng.randint(0, 2 * n))
            write_net(self.path, n, arcs, edges)
            yield rng, n, arcs, edges

    def test_k_neighbourhoods(self):
        for rng, n, arcs, edges in self.networks(201, 25):
            g = multi_digraph(n, arcs, edges)
            h = igraph_of(n, arcs, edges)
            views = {1: g, 0: g.reverse(copy=True), 2: g.to_undirected()}
            modes = {1: "out", 0: "in", 2: "all"}
            for mode in (0, 1, 2):
                start = rng.randint(1, n)
                limit = rng.choice([0, 1, 2, 3])
                got = run(self.path, "kneighbours", start, mode, limit)
                reach = nx.single_source_shortest_path_length(
                    views[mode], start, cutoff=limit if limit > 0 else None)
                want = [reach.get(v, -1) for v in range(1, n + 1)]
                self.assertEqual(got, want, (n, start, mode, limit))
                far = h.distances(source=start - 1, mode=modes[mode])[0]
                want2 = [d if d != math.inf and (limit == 0 or d <= limit) else -1
                         for d in far]
                self.assertEqual(got, [int(x) for x in want2])

    def test_diameter(self):
        for _, n, arcs, edges in self.networks(202, 25):
            g = multi_digraph(n, arcs, edges)
            got = run(self.path, "diameter")
            ecc = {s: max(nx.single_source_shortest_path_length(g, s).values())
                   for s in range(1, n + 1)}
            best = max(ecc.values())
            self.assertEqual(got["best"], best)
            self.assertEqual(got["from"], min(s for s in ecc if ecc[s] == best))
            self.assertEqual(nx.shortest_path_length(g, got["from"], got["to"]), best)
            h = igraph_of(n, arcs, edges)
            self.assertEqual(got["best"], h.diameter(directed=True, unconn=True))

    def test_geodesics(self):
        for _, n, arcs, edges in self.networks(203, 15, largest=25):
            g = nx.DiGraph(multi_digraph(n, arcs, edges))
            got = run(self.path, "geodesics")
            for i in range(1, n + 1):
                reach = nx.single_source_shortest_path_length(g, i)
                for k in range(1, n + 1):
                    length = got["length"][i - 1][k - 1]
                    count = got["count"][i - 1][k - 1]
                    if i == k:
                        # The shortest closed walks: one step back from a
                        # vertex that the shortest paths reach.
                        back = [reach[u] + 1 for u in g.predecessors(i) if u in reach]
                        want = min(back) if back else -1
                        self.assertEqual(length, want)
                        if back:
                            paths = sum(
                                (1 if u == i else
                                 sum(1 for _ in nx.all_shortest_paths(g, i, u)))
                                for u in g.predecessors(i)
                                if u in reach and reach[u] + 1 == want)
                            self.assertEqual(count, paths)
                    elif k in reach:
                        self.assertEqual(length, reach[k])
                        self.assertEqual(count, sum(1 for _ in nx.all_shortest_paths(g, i, k)))
                    else:
                        self.assertEqual((length, count), (-1, 0))

    def test_undirected_rings(self):
        rng = random.Random(204)
        for _ in range(15):
            n = rng.randint(4, 30)
            g = nx.gnm_random_graph(n, rng.randint(n, 3 * n), seed=rng.randint(0, 10**6))
            edges = sorted((u + 1, v + 1) for u, v in g.edges())
            write_net(self.path, n, [], edges)
            h = nx.relabel_nodes(g, lambda x: x + 1)
            three = run(self.path, "rings3")
            for u, v, value in three["lines"]:
                self.assertEqual(value, len(set(h[u]) & set(h[v])), (u, v))
            four = run(self.path, "rings4")
            # Every 4-cycle has two diagonals; each pair of opposite corners
            # shares the two other corners.
            pairs = sum(math.comb(len(set(h[u]) & set(h[v])), 2)
                        for u in h for v in h if u < v)
            self.assertEqual(four["found"], pairs // 2)
            per_edge = {(u, v): value for u, v, value in four["lines"]}
            for u, v in edges:
                # The 4-cycles through u-v: a neighbour x of u and y of v,
                # x and y joined, all four distinct.
                want = sum(1 for x in h[u] for y in h[v]
                           if len({u, v, x, y}) == 4 and h.has_edge(x, y))
                self.assertEqual(per_edge[(u, v)], want, (u, v))

    def test_directed_rings(self):
        """Every directed kind against a plain enumeration of its rings on
        simple directed networks (opposite arcs allowed)."""
        rng = random.Random(206)
        for _ in range(12):
            n = rng.randint(4, 14)
            arcs = sorted({(u, v) for u, v in ((rng.randint(1, n), rng.randint(1, n))
                                               for _ in range(rng.randint(n, 3 * n)))
                           if u != v})
            write_net(self.path, n, arcs, [])
            has = set(arcs)
            vs = range(1, n + 1)

            def check(op, kind, rings, credit=None):
                got = run(self.path, op, kind)
                want = {a: 0 for a in arcs}
                for ring in rings:
                    for a in (credit(ring) if credit else ring):
                        want[a] += 1
                self.assertEqual({(u, v): x for u, v, x in got["lines"]}, want, (op, kind))
                if op == "rings4":
                    self.assertEqual(got["found"], len(rings), (op, kind))

            tri = [(a, b, w) for a, b in arcs for w in vs if w not in (a, b)]
            shortcut = [((a, w), (w, b), (a, b)) for a, b, w in tri
                        if (a, w) in has and (w, b) in has]
            check("rings3", 1, shortcut, lambda r: [r[2]])
            check("rings3", 2, shortcut)
            cyclic3 = [((a, b),) for a, b, w in tri if (b, w) in has and (w, a) in has]
            check("rings3", 3, cyclic3)
            check("rings3", 4, shortcut + cyclic3)
            quads = [(v, x, z, y) for v in vs for x in vs for z in vs for y in vs
                     if len({v, x, z, y}) == 4]
            cyc = [((v, x), (x, z), (z, y), (y, v)) for v, x, z, y in quads
                   if v < min(x, z, y) and {(v, x), (x, z), (z, y), (y, v)} <= has]
            check("rings4", 1, cyc)
            diamond = [((v, x), (x, z), (v, y), (y, z)) for v, x, z, y in quads
                       if x < y and {(v, x), (x, z), (v, y), (y, z)} <= has]
            check("rings4", 2, diamond)
            gene = [((v, x), (v, y), (z, x), (z, y)) for v, x, z, y in quads
                    if x < y and v < z and {(v, x), (v, y), (z, x), (z, y)} <= has]
            check("rings4", 3, gene)
            trans = [((v, x), (x, z), (z, y), (v, y)) for v, x, z, y in quads
                     if {(v, x), (x, z), (z, y), (v, y)} <= has]
            check("rings4", 4, trans)
            check("rings4", 6, trans, lambda r: [r[3]])

            # All ignores directions: the merge pairs the lines of a pair of
            # vertices one to one, so here each pair has one arc at most.
            arcs = [(u, v) for u, v in arcs if u < v or (v, u) not in has]
            has = set(arcs)
            write_net(self.path, n, arcs, [])

            def joins(u, w):
                return [a for a in ((u, w), (w, u)) if a in has]

            every = []
            for v, x, z, y in quads:
                if v < min(x, z, y) and x < y:
                    for a in joins(v, x):
                        for b in joins(x, z):
                            for c in joins(z, y):
                                for d in joins(y, v):
                                    every.append((a, b, c, d))
            check("rings4", 5, every)

    def test_degree_assortativity(self):
        for _, n, arcs, edges in self.networks(205, 25):
            if not arcs and not edges:
                continue
            g = multi_digraph(n, arcs, edges)
            h = igraph_of(n, arcs, edges)
            names = {0: "in", 1: "out"}
            for source in (0, 1):
                for target in (0, 1):
                    got = run(self.path, "assortativity", source, target)
                    x = [d for _, d in sorted(getattr(g, names[source] + "_degree")())]
                    y = [d for _, d in sorted(getattr(g, names[target] + "_degree")())]
                    xs = [x[u - 1] for u, v in g.edges()]
                    ys = [y[v - 1] for u, v in g.edges()]
                    if len(set(xs)) < 2 or len(set(ys)) < 2:
                        self.assertIsNone(got)
                        continue
                    want = nx.degree_pearson_correlation_coefficient(
                        g, x=names[source], y=names[target])
                    self.assertAlmostEqual(got, want, places=9)
                    want2 = h.assortativity(types1=x, types2=y, directed=True)
                    self.assertAlmostEqual(got, want2, places=9)


if __name__ == "__main__":
    DRIVER = sys.argv.pop(1)
    unittest.main()
