#!/usr/bin/env python3
"""Cross-checks of Vanzo's network files with networkx and igraph.

Networks written by networkx's and igraph's writers of the format are read by
Vanzo (through net_convert) with the right counts, values, directions, labels
and coordinates; networks Vanzo writes (formats 0, 1, 4 and 5, as UTF-8 and as
8-bit text) are read back by igraph, by networkx where its reader knows the
layout, and by Vanzo itself unchanged.

Usage: network_files.py PATH_TO_NET_CONVERT
"""
import json
import math
import os
import driver_server
import sys
import tempfile
import unittest
from collections import Counter

import igraph
import networkx as nx

CONVERT = None


def vanzo_dump(path):
    out = driver_server.run([CONVERT, "dump", path], capture_output=True, check=True)
    return json.loads(out.stdout.decode("utf-8"))


def vanzo_convert(source, target, fmt, encoding):
    driver_server.run([CONVERT, "convert", source, target, str(fmt), encoding], check=True,
                      capture_output=True)


def close(a, b):
    return math.isclose(a, b, rel_tol=1e-9, abs_tol=1e-12)


LABELS = ["alpha", "b c", "caf\u00e9", "d", "e5", "\u00fcber", "g", "h"]
COORDS = [(0.1, 0.2), (0.3, 0.4), (0.5, 0.6), (0.7, 0.8), (0.9, 0.1), (0.15, 0.25),
          (0.35, 0.45), (0.55, 0.65)]
ARCS = [(1, 2, 1.0), (2, 3, 2.5), (3, 1, -1.0), (4, 5, 0.125), (5, 5, 3.0), (6, 8, 7.0),
        (8, 4, 1e-05), (7, 2, 1e20)]


class ForeignWritersReadByVanzo(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.dir.cleanup()

    def check(self, dump, directed, lines):
        self.assertEqual(dump["n"], len(LABELS))
        self.assertEqual([v["label"] for v in dump["vertices"]], LABELS)
        for v, (x, y) in zip(dump["vertices"], COORDS):
            self.assertTrue(close(v["x"], x) and close(v["y"], y), v)
        got = sorted((a, b, w, e) for a, b, w, e, _r, _l in dump["lines"])
        if not directed:
            lines = [(min(a, b), max(a, b), w) for a, b, w in lines]
        want = sorted((a, b, w, not directed) for a, b, w in lines)
        self.assertEqual([g[:2] + g[3:] for g in got], [w[:2] + w[3:] for w in want])
        for g, w in zip(got, want):
            self.assertTrue(close(g[2], w[2]), (g, w))

    def test_networkx_writer(self):
        for directed in (True, False):
            with self.subTest(directed=directed):
                g = nx.DiGraph() if directed else nx.Graph()
                for label, (x, y) in zip(LABELS, COORDS):
                    g.add_node(label, x=x, y=y)
                for a, b, w in ARCS:
                    g.add_edge(LABELS[a - 1], LABELS[b - 1], weight=w)
                path = os.path.join(self.dir.name, "nx.net")
                nx.write_pajek(g, path)
                self.check(vanzo_dump(path), directed, ARCS)

    def test_igraph_writer(self):
        for directed in (True, False):
            with self.subTest(directed=directed):
                g = igraph.Graph(directed=directed)
                g.add_vertices(len(LABELS))
                g.vs["id"] = LABELS
                g.vs["x"] = [c[0] for c in COORDS]
                g.vs["y"] = [c[1] for c in COORDS]
                g.add_edges([(a - 1, b - 1) for a, b, _ in ARCS])
                g.es["weight"] = [w for _, _, w in ARCS]
                path = os.path.join(self.dir.name, "ig.net")
                g.write_pajek(path)
                self.check(vanzo_dump(path), directed, ARCS)


def write_source(path, directed):
    """A network in Vanzo's own format, as the source of the round trips."""
    rows = ["*Vertices %d" % len(LABELS)]
    for k, (label, (x, y)) in enumerate(zip(LABELS, COORDS), start=1):
        rows.append('%d "%s" %r %r 0.5' % (k, label, x, y))
    rows.append("*Arcs" if directed else "*Edges")
    for a, b, w in ARCS:
        if not directed and a == b:
            continue
        rows.append("%d %d %r" % (a, b, w))
    with open(path, "w", encoding="utf-8", newline="\r\n") as f:
        f.write("\n".join(rows) + "\n")


class VanzoWriterReadBack(unittest.TestCase):
    FORMATS = (0, 1, 4, 5)
    ENCODINGS = ("ansi", "utf8", "utf8bom")

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.dir.cleanup()

    def expected_lines(self, directed, fmt):
        rows = []
        for a, b, w in ARCS:
            if not directed and a == b:
                continue
            if fmt in (1, 5):
                w = 1.0  # lists and binary matrices keep no values
            if not directed:
                a, b = min(a, b), max(a, b)
            rows.append((a, b, w))
        return sorted(rows)

    def round_trip(self, directed, fmt, encoding):
        source = os.path.join(self.dir.name, "source.net")
        write_source(source, directed)
        target = os.path.join(self.dir.name, "out%d%s" % (fmt, ".mat" if fmt in (4, 5) else ".net"))
        vanzo_convert(source, target, fmt, encoding)
        return target

    def test_vanzo_reads_its_own_files(self):
        for directed in (True, False):
            for fmt in self.FORMATS:
                for encoding in self.ENCODINGS:
                    with self.subTest(directed=directed, fmt=fmt, encoding=encoding):
                        target = self.round_trip(directed, fmt, encoding)
                        dump = vanzo_dump(target)
                        self.assertEqual([v["label"] for v in dump["vertices"]], LABELS)
                        for v, (x, y) in zip(dump["vertices"], COORDS):
                            self.assertTrue(close(v["x"], x) and close(v["y"], y))
                        got = sorted((a, b, w) for a, b, w, _e, _r, _l in dump["lines"])
                        want = self.expected_lines(directed, fmt)
                        if fmt in (4, 5) and not directed:
                            # A one-mode matrix holds every edge as two arcs.
                            want = sorted(want + [(b, a, w) for a, b, w in want if a != b])
                        self.assertEqual([g[:2] for g in got], [w[:2] for w in want])
                        for g, w in zip(got, want):
                            # Matrices keep 3 decimals; a value they would write as
                            # 0.000 keeps its exact digits.
                            tol = 1e-3 if fmt == 4 and abs(w[2]) >= 5e-4 else 1e-12
                            self.assertTrue(math.isclose(g[2], w[2], rel_tol=1e-12, abs_tol=tol),
                                            (g, w))
                        kinds = {e for _a, _b, _w, e, _r, _l in dump["lines"]}
                        self.assertEqual(kinds, {fmt in (0, 1) and not directed})

    def test_igraph_reads_vanzo_files(self):
        for directed in (True, False):
            for fmt in self.FORMATS:
                for encoding in ("ansi", "utf8"):
                    with self.subTest(directed=directed, fmt=fmt, encoding=encoding):
                        target = self.round_trip(directed, fmt, encoding)
                        g = igraph.Graph.Read_Pajek(target)
                        self.assertEqual(g.vcount(), len(LABELS))
                        if encoding == "utf8":
                            self.assertEqual(g.vs["id"], LABELS)
                        else:
                            # 8-bit files write characters above 127 as references.
                            self.assertEqual(g.vs["id"][2], "caf&#233;")
                        self.assertTrue(all(close(a, c[0]) for a, c in zip(g.vs["x"], COORDS)))
                        want = self.expected_lines(directed, fmt)
                        if fmt in (4, 5) and not directed:
                            want = sorted(want + [(b, a, w) for a, b, w in want if a != b])
                        got = [(e.source + 1, e.target + 1) for e in g.es]
                        if fmt in (0, 1) and not directed:
                            self.assertFalse(g.is_directed())
                            got = [(min(a, b), max(a, b)) for a, b in got]
                        else:
                            self.assertTrue(g.is_directed())
                        self.assertEqual(Counter(got), Counter(w[:2] for w in want))
                        if fmt == 0:
                            weights = sorted(zip(got, g.es["weight"]))
                            for (pair, w), ex in zip(weights, want):
                                self.assertEqual(pair, ex[:2])
                                self.assertTrue(close(w, ex[2]), (w, ex))

    def test_networkx_reads_vanzo_files(self):
        # networkx's reader knows neither list sections nor valued matrices
        # (it reads matrix entries as integers): formats 0 and 5.
        for directed in (True, False):
            for fmt in (0, 5):
                with self.subTest(directed=directed, fmt=fmt):
                    target = self.round_trip(directed, fmt, "utf8")
                    g = nx.read_pajek(target, encoding="utf-8")
                    self.assertEqual(sorted(g.nodes()), sorted(LABELS))
                    index = {label: k for k, label in enumerate(LABELS, start=1)}
                    got = [(index[a], index[b]) for a, b in g.edges()]
                    want = self.expected_lines(directed, fmt)
                    if fmt == 5 and not directed:
                        want = sorted(want + [(b, a, w) for a, b, w in want if a != b])
                    if fmt == 0 and not directed:
                        got = [(min(a, b), max(a, b)) for a, b in got]
                    self.assertEqual(Counter(got), Counter(w[:2] for w in want))
                    self.assertTrue(close(g.nodes["b c"]["x"], COORDS[1][0]))


if __name__ == "__main__":
    CONVERT = sys.argv.pop(1)
    unittest.main(verbosity=1)
