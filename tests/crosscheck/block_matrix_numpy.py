#!/usr/bin/env python3
"""Cross-check of the cluster block matrix with numpy.

Random networks (one-mode with arcs, edges, loops and parallel lines of mixed
signs; two-mode with the first mode in the lower clusters) and partitions are
written as files; block_matrix_driver runs the real code. numpy computes the
same from the matrices:
- the blocks: the distinct keys (cluster number, and for the selected
  cluster the vertex's own key) in increasing order;
- the sums R^T W C, W the matrix of line values (an edge in both directions);
- structural densities by the pairs of the blocks; delta densities by the
  largest numbers of lines from one row vertex into a column block (O C) and
  into one column vertex from a row block (O^T R), O counting the lines that
  leave each vertex.

Usage: block_matrix_numpy.py PATH_TO_BLOCK_MATRIX_DRIVER
"""
import json
import os
import random
import driver_server
import sys
import tempfile
import unittest

import numpy as np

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


def blocks(part, selected):
    n = len(part)
    keys = [part[v] + ((v + 1) / (n + 1) if part[v] == selected else 0) for v in range(n)]
    rank = {k: i for i, k in enumerate(sorted(set(keys)))}
    member = np.zeros((n, len(rank)))
    for v, k in enumerate(keys):
        member[v, rank[k]] = 1
    return member, sorted(keys)


def expected(n, n1, part, arcs, edges, a, b, kind):
    W = np.zeros((n, n))
    O = np.zeros((n, n))
    for u, v, w in arcs:
        W[u - 1, v - 1] += w
        O[u - 1, v - 1] += 1
    for u, v, w in edges:
        W[u - 1, v - 1] += w
        W[v - 1, u - 1] += w
        O[u - 1, v - 1] += 1
        if u != v:
            O[v - 1, u - 1] += 1
    R, row_keys = blocks(part, a)
    C, column_keys = blocks(part, b)
    if n1:
        shown_rows = len(set(row_keys[:n1]))
        first_column = len(set(column_keys[:n1])) + 1
    else:
        shown_rows, first_column = R.shape[1], 1
    sums = R.T @ W @ C
    sr, sc = R.sum(0), C.sum(0)
    first_r = [int(np.argmax(R[:, k])) for k in range(R.shape[1])]
    first_c = [int(np.argmax(C[:, k])) for k in range(C.shape[1])]
    rows = range(n1) if n1 else range(n)
    columns = range(n1, n) if n1 else range(n)
    max_out = (O @ C)[list(rows)].max(0)
    max_in = (O.T @ R)[list(columns)].max(0)
    dens = sums.copy()
    for r in range(shown_rows):
        for c in range(first_column - 1, C.shape[1]):
            if kind == 1:
                same = part[first_r[r]] == part[first_c[c]]
                big, small = max(sr[r], sc[c]), min(sr[r], sc[c])
                dens[r, c] /= small * (big - 1) if same and big > 1 else sr[r] * sc[c]
            elif sr[r] == 1 and sc[c] >= 2:
                dens[r, c] /= max(1, max_out[c])
            elif sc[c] == 1 and sr[r] >= 2:
                dens[r, c] /= max(1, max_in[r])
            else:
                dens[r, c] /= max(1, sr[r] * max_out[c], sc[c] * max_in[r])
    shown = (slice(0, shown_rows), slice(first_column - 1, C.shape[1]))
    return shown_rows, first_column, R.argmax(1) + 1, C.argmax(1) + 1, sums[shown], dens[shown]


class BlockMatrixTest(unittest.TestCase):
    def check(self, n, n1, part, arcs, edges, a, b, kind):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "g.net")
            write_net(path, n, n1, arcs, edges)
            out = driver_server.run([DRIVER, path, ",".join(map(str, part)), str(a), str(b),
                                     str(kind)], capture_output=True, check=True)
        got = json.loads(out.stdout.decode("utf-8"))
        rows, first, rb, cb, sums, dens = expected(n, n1, part, arcs, edges, a, b, kind)
        what = "n=%d n1=%d part=%s a=%d b=%d kind=%d" % (n, n1, part, a, b, kind)
        self.assertEqual(got["shownRows"], rows, what)
        self.assertEqual(got["firstColumn"], first, what)
        self.assertEqual(got["rowBlocks"], list(rb), what)
        self.assertEqual(got["columnBlocks"], list(cb), what)
        np.testing.assert_allclose(np.array(got["sums"]).reshape(sums.shape), sums, err_msg=what)
        np.testing.assert_allclose(np.array(got["densities"]).reshape(dens.shape), dens,
                                   rtol=1e-12, err_msg=what)

    def test_one_mode(self):
        rng = random.Random(33)
        for _ in range(60):
            n = rng.randint(2, 14)
            part = [rng.randint(0, 4) for _ in range(n)]
            arcs, edges = [], []
            for _ in range(rng.randint(0, 3 * n)):
                u = rng.randint(1, n)
                v = u if rng.random() < 0.15 else rng.randint(1, n)
                w = float(rng.choice([-2, -1, 0.5, 1, 2, 3]))
                (arcs if rng.random() < 0.5 else edges).append((u, v, w))
            a, b = rng.randint(0, 5), rng.randint(0, 5)
            for kind in (1, 2):
                self.check(n, 0, part, arcs, edges, a, b, kind)

    def test_two_mode(self):
        rng = random.Random(34)
        for _ in range(40):
            n1 = rng.randint(1, 6)
            n = n1 + rng.randint(1, 6)
            part = [rng.randint(1, 3) for _ in range(n1)] + [rng.randint(4, 6)
                                                              for _ in range(n - n1)]
            edges = [(rng.randint(1, n1), rng.randint(n1 + 1, n), float(rng.choice([1, 2, -1])))
                     for _ in range(rng.randint(0, 2 * n))]
            a, b = rng.randint(0, 3), rng.randint(3, 7)
            for kind in (1, 2):
                self.check(n, n1, part, [], edges, a, b, kind)


if __name__ == "__main__":
    DRIVER = sys.argv.pop(1)
    unittest.main()
