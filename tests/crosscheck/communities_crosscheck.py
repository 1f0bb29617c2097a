#!/usr/bin/env python3
"""Cross-checks of the community measures and searches.

Random networks with loops, multiple lines, arcs and edges and positive and
negative values are written as network files; communities_driver runs the
real code on them. Direction plays no part in the measures, so for networkx
and igraph every line is an undirected edge of a multigraph.

- modularity with a resolution equals networkx's and igraph's;
- signed modularity equals (1 - alpha) Q+ - alpha Q-, Q+ and Q- networkx's
  modularity of the positive lines and of the absolute negative lines;
- the VOS quality equals its formula, evaluated here pair by pair;
- Louvain reaches igraph's multilevel modularity (less 0.005), its reported
  quality is networkx's modularity of its partition, and every cluster is
  connected; VOS clustering's reported quality is the formula's value;
- label propagation reports networkx's modularity of its partition, whose
  clusters are connected;
- the travelling-salesman tour is a permutation never longer than its start,
  and the reported minimum is the length recounted here from the lines.

Usage: communities_crosscheck.py PATH_TO_COMMUNITIES_DRIVER
"""
import json
import os
import random
import driver_server
import sys
import tempfile
import unittest
from collections import defaultdict

import igraph
import networkx as nx

DRIVER = None


def write_net(path, n, lines):
    """lines: (u, v, value, is_edge)"""
    with open(path, "w") as f:
        f.write("*Vertices %d\n*Arcs\n" % n)
        for u, v, w, e in lines:
            if not e:
                f.write("%d %d %r\n" % (u, v, w))
        f.write("*Edges\n")
        for u, v, w, e in lines:
            if e:
                f.write("%d %d %r\n" % (u, v, w))


def run(*args):
    out = driver_server.run([DRIVER] + [str(a) for a in args], capture_output=True, check=True)
    return json.loads(out.stdout.decode("utf-8"))


def multigraph(n, lines, pick=lambda w: w):
    g = nx.MultiGraph()
    g.add_nodes_from(range(1, n + 1))
    for u, v, w, _ in lines:
        x = pick(w)
        if x is not None:
            g.add_edge(u, v, weight=x)
    return g


def communities(partition):
    groups = defaultdict(set)
    for v, c in enumerate(partition, start=1):
        groups[c].add(v)
    return list(groups.values())


def random_lines(rng, n, m, signed=False):
    lines = []
    for _ in range(m):
        u, v = rng.randint(1, n), rng.randint(1, n)
        w = rng.choice([1, 2, 0.5, 3])
        if signed and rng.random() < 0.3:
            w = -w
        lines.append((u, v, w, rng.random() < 0.5))
    lines += lines[: m // 10]  # multiple lines
    return lines


def vos_formula(n, lines, partition, resolution):
    d = defaultdict(float)
    for u, v, w, _ in lines:
        d[u] += w
        d[v] += w
    m = sum(w for _, _, w, _ in lines)
    strength = lambda u, v, w: abs(w) / (d[u] * d[v])
    total = sum(strength(u, v, w) for u, v, w, _ in lines)
    inside = sum(strength(u, v, w) for u, v, w, _ in lines if partition[u - 1] == partition[v - 1])
    sizes = defaultdict(int)
    for c in partition:
        sizes[c] += 1
    pairs = sum(s * (s - 1) for s in sizes.values())
    return (2 * inside - resolution * pairs / (2 * m)) / (2 * total)


def connected_clusters(n, lines, partition):
    g = nx.Graph()
    g.add_nodes_from(range(1, n + 1))
    g.add_edges_from((u, v) for u, v, _, _ in lines if partition[u - 1] == partition[v - 1])
    return all(len({partition[v - 1] for v in comp}) == 1 for comp in nx.connected_components(g)) \
        and len(set(partition)) == nx.number_connected_components(g)


class Communities(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.rng = random.Random(26)

    def files(self, n, lines, partition=None):
        net = os.path.join(self.dir, "n.net")
        write_net(net, n, lines)
        clu = os.path.join(self.dir, "p.txt")
        if partition is not None:
            with open(clu, "w") as f:
                f.write("\n".join(str(c) for c in partition) + "\n")
        return net, clu

    def test_measures(self):
        for round_ in range(12):
            n = self.rng.randint(5, 40)
            signed = round_ % 2 == 1
            lines = random_lines(self.rng, n, self.rng.randint(n, 4 * n), signed)
            partition = [self.rng.randint(0, 4) for _ in range(n)]
            resolution, alpha = self.rng.choice([0.5, 1.0, 1.5]), self.rng.choice([0.25, 0.5])
            net, clu = self.files(n, lines, partition)
            got = run(net, "quality", clu, resolution, alpha)
            groups = communities(partition)
            self.assertEqual(got["clusters"], len(groups))
            if not signed:
                g = multigraph(n, lines)
                want = nx.community.modularity(g, groups, weight="weight", resolution=resolution)
                self.assertAlmostEqual(got["modularity"], want, places=10)
                # Debian's python3-igraph 0.10.2 leaves the resolution out, so
                # igraph is asked at resolution 1 only.
                edges = [(u - 1, v - 1) for u, v, _, _ in lines]
                ig = igraph.Graph(n=n, edges=edges)
                q = ig.modularity(partition, weights=[w for _, _, w, _ in lines], directed=False)
                at1 = run(net, "quality", clu, 1, alpha)
                self.assertAlmostEqual(at1["modularity"], q, places=10)
                self.assertAlmostEqual(got["vos"], vos_formula(n, lines, partition, resolution),
                                       places=10)
            else:
                pos = multigraph(n, lines, lambda w: w if w > 0 else None)
                neg = multigraph(n, lines, lambda w: -w if w <= 0 else None)
                if pos.number_of_edges() and neg.number_of_edges():
                    qp = nx.community.modularity(pos, groups, weight="weight", resolution=resolution)
                    qn = nx.community.modularity(neg, groups, weight="weight", resolution=resolution)
                    self.assertAlmostEqual(got["signed"], (1 - alpha) * qp - alpha * qn, places=10)

    def planted(self, n, k, p_in, p_out):
        lines = []
        for u in range(1, n + 1):
            for v in range(u + 1, n + 1):
                same = (u - 1) * k // n == (v - 1) * k // n
                if self.rng.random() < (p_in if same else p_out):
                    lines.append((u, v, self.rng.choice([1, 2]), self.rng.random() < 0.7))
        lines.append((1, 1, 1, True))
        return lines

    def test_louvain_reaches_igraph(self):
        for n, k in [(120, 4), (300, 6)]:
            lines = self.planted(n, k, 0.2, 0.02)
            net, _ = self.files(n, lines)
            ig = igraph.Graph(n=n, edges=[(u - 1, v - 1) for u, v, _, _ in lines])
            weights = [w for _, _, w, _ in lines]
            theirs = ig.community_multilevel(weights=weights).modularity
            g = multigraph(n, lines)
            for method in ["louvain", "louvainml"]:
                got = run(net, method, 3, 1.0)
                self.assertGreaterEqual(got["quality"], theirs - 0.005, method)
                want = nx.community.modularity(g, communities(got["partition"]), weight="weight")
                self.assertAlmostEqual(got["quality"], want, places=10)
                self.assertTrue(connected_clusters(n, lines, got["partition"]))
            for method in ["vos", "vosml"]:
                got = run(net, method, 2, 1.0)
                want = vos_formula(n, lines, got["partition"], 1.0)
                self.assertAlmostEqual(got["quality"], want, places=10)
                self.assertTrue(connected_clusters(n, lines, got["partition"]))

    def test_label_propagation(self):
        n = 200
        lines = self.planted(n, 5, 0.25, 0.01)
        net, _ = self.files(n, lines)
        g = multigraph(n, lines)
        for method in ["labprop", "flabprop"]:
            got = run(net, method)
            groups = communities(got["partition"])
            self.assertEqual(got["clusters"], len(groups))
            self.assertAlmostEqual(got["modularity"],
                                   nx.community.modularity(g, groups, weight="weight"), places=10)
            self.assertTrue(connected_clusters(n, lines, got["partition"]))

    def test_travelling_salesman(self):
        for n in [5, 9, 16]:
            lines = [(u, v, self.rng.randint(1, 50), self.rng.random() < 0.5)
                     for u in range(1, n + 1) for v in range(1, n + 1)
                     if u != v and self.rng.random() < 0.6]
            net, _ = self.files(n, lines)
            got = run(net, "tsp", 3, 60)
            # Distances as the command builds them: sums per direction, the
            # larger of the two directions, 60 where there is no line.
            d = defaultdict(float)
            for u, v, w, e in lines:
                d[(u, v)] += w
                if e:
                    d[(v, u)] += w
            dist = lambda u, v: max(d[(u, v)], d[(v, u)]) or 60
            tour = got["tour"]
            self.assertEqual(sorted(tour), list(range(1, n + 1)))
            length = sum(dist(tour[i], tour[(i + 1) % n]) for i in range(n))
            self.assertAlmostEqual(got["minimum"], length, places=4)
            self.assertLessEqual(got["minimum"], got["start"])
            start = sum(dist(i, i % n + 1) for i in range(1, n + 1))
            self.assertAlmostEqual(got["start"], start, places=4)


if __name__ == "__main__":
    DRIVER = sys.argv.pop(1)
    unittest.main()
