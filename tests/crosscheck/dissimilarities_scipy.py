#!/usr/bin/env python3
"""Cross-checks of the dissimilarity measures with scipy's distances.

Random networks with arcs, edges, loops and arcs both ways between two
vertices (but never two lines of one kind between the same ends) are
written as network files; dissimilarity_driver computes every d(u, v). The
neighbourhoods are built here as boolean vectors over the vertices, one
block per direction (All: entering and leaving), with v's neighbourhood
seen from u (v's line to u counts as one to v, a loop of v as one to u):
d1 is scipy's Hamming distance times the length over the two largest
degrees, d2 the Jaccard distance, d3 the Dice dissimilarity, d4 the larger
one-sided difference over the larger size. d5 and d6 are scipy's Euclidean
and city-block distances of the vectors of values entering and leaving u
and v, with the two correction terms weighted by p. The vector measures are
scipy's Euclidean, city-block, Canberra (on values of one sign, where
|x + y| = |x| + |y|) and cosine distance halved.

Usage: dissimilarities_scipy.py PATH_TO_DISSIMILARITY_DRIVER
"""
import itertools
import json
import os
import random
import driver_server
import sys
import tempfile
import unittest

import numpy as np
from scipy.spatial import distance

DRIVER = None


def random_network(rng, n):
    """Lines (tail, head, value, edge), at most one of each kind per pair."""
    lines = []
    for u in range(1, n + 1):
        if rng.random() < 0.2:
            lines.append((u, u, rng.choice([1, 2, 3, -1]), rng.random() < 0.5))
        for v in range(u + 1, n + 1):
            r = rng.random()
            value = rng.choice([1, 2, 5, 0.5, -2])
            if r < 0.15:
                lines.append((u, v, value, True))
            elif r < 0.3:
                lines.append((u, v, value, False))
            elif r < 0.4:
                lines.append((v, u, value, False))
            elif r < 0.45:
                lines.append((u, v, value, False))
                lines.append((v, u, rng.choice([1, 3]), False))
    return lines


def write_net(path, n, lines):
    with open(path, "w") as f:
        f.write("*Vertices %d\n*Arcs\n" % n)
        for t, h, val, edge in lines:
            if not edge:
                f.write("%d %d %r\n" % (t, h, val))
        f.write("*Edges\n")
        for t, h, val, edge in lines:
            if edge:
                f.write("%d %d %r\n" % (t, h, val))


def run(args, data=None):
    out = driver_server.run([DRIVER] + [str(a) for a in args], input=data, capture_output=True,
                            check=True)
    return json.loads(out.stdout.decode("utf-8"))


def neighbour_sets(n, lines, direction):
    """sets[x][b]: the other ends of x's lines in block b (0 entering, 1 leaving)."""
    sets = {x: [[], []] for x in range(1, n + 1)}
    for t, h, _, edge in lines:
        if t == h:
            sets[t][0].append(t)
            sets[t][1].append(t)
        elif edge:
            for a, b in ((t, h), (h, t)):
                sets[a][0].append(b)
                sets[a][1].append(b)
        else:
            sets[h][0].append(t)
            sets[t][1].append(h)
    blocks = [0, 1] if direction == 2 else [direction]
    return {x: [sets[x][b] for b in blocks] for x in sets}


def degrees(n, lines, direction):
    deg = [0] * (n + 1)
    for t, h, _, edge in lines:
        if t == h:
            deg[t] += 2 if edge or direction == 2 else 1
        elif edge or direction == 2:
            deg[t] += 1
            deg[h] += 1
        elif direction == 0:
            deg[h] += 1
        else:
            deg[t] += 1
    return deg


def set_measure(n, lines, measure, direction, include):
    sets = neighbour_sets(n, lines, direction)
    deg = sorted(degrees(n, lines, direction)[1:], reverse=True) + [0]
    extra = (2 if direction == 2 else 1) if include else 0
    top = deg[0] + deg[1] + 2 * extra
    d = np.zeros((n, n))
    for u in range(1, n + 1):
        for v in range(1, n + 1):
            def swap(y):
                return u if y == v else v if y == u else y
            a_vec, b_vec = [], []
            for su, sv in zip(sets[u], sets[v]):
                a = np.zeros(n + 1, dtype=bool)
                b = np.zeros(n + 1, dtype=bool)
                a[su] = True
                b[[swap(y) for y in sv]] = True
                if include:
                    a[u] = b[u] = True
                a_vec.append(a[1:])
                b_vec.append(b[1:])
            a, b = np.concatenate(a_vec), np.concatenate(b_vec)
            size_a, size_b = a.sum(), b.sum()
            if not (a | b).any():
                d[u - 1, v - 1] = 0 if u == v else 1
            elif measure == 1:
                d[u - 1, v - 1] = distance.hamming(a, b) * len(a) / top
            elif measure == 2:
                d[u - 1, v - 1] = distance.jaccard(a, b)
            elif measure == 3:
                d[u - 1, v - 1] = distance.dice(a, b)
            else:
                common = (a & b).sum()
                d[u - 1, v - 1] = max(size_a - common, size_b - common) / max(size_a, size_b)
    return d


def value_rows(n, lines, normalize):
    inn = np.zeros((n + 1, n + 1))
    out = np.zeros((n + 1, n + 1))
    for t, h, val, edge in lines:
        if t == h or edge:
            for a, b in {(t, h), (h, t)}:
                inn[a, b] += val
                out[a, b] += val
        else:
            out[t, h] += val
            inn[h, t] += val
    if normalize:
        for rows in (inn, out):
            for x in range(1, n + 1):
                total = rows[x].sum()
                if total > 0:
                    rows[x] /= total
    return inn, out


def value_measure(n, lines, measure, p, normalize):
    inn, out = value_rows(n, lines, normalize)
    d = np.zeros((n, n))
    for u in range(1, n + 1):
        for v in range(1, n + 1):
            if u == v:
                continue
            rest = [w for w in range(1, n + 1) if w not in (u, v)]
            weight = np.sqrt(p) if measure == 5 else p
            x = np.concatenate([inn[u, rest], out[u, rest], weight * np.array([inn[u, u], inn[u, v]])])
            y = np.concatenate([inn[v, rest], out[v, rest], weight * np.array([inn[v, v], inn[v, u]])])
            d[u - 1, v - 1] = distance.euclidean(x, y) if measure == 5 else distance.cityblock(x, y)
    return d


class DissimilarityCrossCheck(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.path = os.path.join(self.dir, "in.net")

    def close(self, got, want, what):
        got = np.array(got)
        self.assertEqual(got.shape, want.shape, what)
        bad = np.argwhere(~np.isclose(got, want, rtol=1e-12, atol=1e-12))
        self.assertEqual(len(bad), 0, "%s: at %s got %s want %s" % (
            what, bad[:3].tolist(), got[tuple(bad[0])] if len(bad) else None,
            want[tuple(bad[0])] if len(bad) else None))

    def test_neighbourhood_measures(self):
        rng = random.Random(5)
        for trial in range(6):
            n = rng.randint(2, 12)
            all_lines = random_network(rng, n)
            for include in (0, 1):
                # A loop and the vertex itself would count twice where the
                # sets count once: with the vertex included, no loops.
                lines = [l for l in all_lines if not include or l[0] != l[1]]
                write_net(self.path, n, lines)
                for measure, direction in itertools.product((1, 2, 3, 4), (0, 1, 2)):
                    got = run([self.path, measure, direction, include, 1, 0])
                    want = set_measure(n, lines, measure, direction, include)
                    self.close(got, want, "trial %d d%d dir %d include %d" % (
                        trial, measure, direction, include))

    def test_value_measures(self):
        rng = random.Random(11)
        for trial in range(6):
            n = rng.randint(2, 12)
            lines = random_network(rng, n)
            write_net(self.path, n, lines)
            for measure in (5, 6):
                for p in (0, 1, 2):
                    for normalize in (0, 1):
                        got = run([self.path, measure, 2, 0, p, normalize])
                        want = value_measure(n, lines, measure, p, normalize)
                        self.close(got, want, "trial %d d%d p %d norm %d" % (
                            trial, measure, p, normalize))

    def test_vector_measures(self):
        rng = np.random.default_rng(3)
        k = 6
        pairs = []
        for _ in range(40):
            x = rng.integers(0, 4, k) * rng.random(k)
            y = rng.integers(0, 4, k) * rng.random(k)
            x[0] += 0.5  # no all-zero vector: the cosine is defined
            y[1] += 0.5
            pairs.append((x, y))
        text = "%d\n" % k + "\n".join(
            " ".join(repr(float(a)) for a in np.concatenate([x, y])) for x, y in pairs)
        scipy_of = {
            7: distance.euclidean,
            8: distance.cityblock,
            9: distance.canberra,
            10: lambda x, y: distance.cosine(x, y) / 2,
        }
        for measure, f in scipy_of.items():
            got = run(["-", measure], text.encode())
            want = np.array([f(x, y) for x, y in pairs])
            self.close(got, want, "measure %d" % measure)
        # Values of both signs: Canberra divides by |x + y| and skips 0.
        got = run(["-", 9], b"2\n1 -2 2 2\n")
        self.assertAlmostEqual(got[0], 1.0 / 3, delta=1e-15)


if __name__ == "__main__":
    DRIVER = sys.argv.pop(1)
    unittest.main()
