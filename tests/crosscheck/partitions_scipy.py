#!/usr/bin/python3
"""Cross-checks the comparison of two partitions (Chi-Square, Cramer's V, the
three Rajski coefficients, the Rand and Adjusted Rand indices, Spearman's
rank correlation) against numpy and scipy, and the greedy colouring in the
order of a permutation against networkx's greedy_color with that order.

Usage: partitions_scipy.py DRIVER
"""
import random
import driver_server
import sys
import tempfile

import networkx as nx
import numpy as np
from scipy import stats
from scipy.stats import contingency

MISSING = 999999999 - 1


def run(driver, text):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write(text)
        name = f.name
    out = driver_server.run([driver, name], check=True, capture_output=True, text=True).stdout
    return dict(line.split(" ", 1) for line in out.splitlines())


class Check:
    def __init__(self):
        self.failures = 0
        self.count = 0

    def close(self, tag, got, want, tol=1e-9):
        self.count += 1
        if want is None:
            ok = got == "none"
        else:
            ok = got != "none" and abs(float(got) - want) <= tol * max(1.0, abs(want))
        if not ok:
            self.failures += 1
            print(f"FAIL {tag}: got {got}, want {want}")


def pairs(x):
    return x * (x - 1) / 2.0


def reference(a, b):
    used = (a < MISSING) & (b < MISSING)
    a, b = a[used], b[used]
    m = a.size
    want = {}
    if m == 0:
        return want, m
    rows, ri = np.unique(a, return_inverse=True)
    cols, ci = np.unique(b, return_inverse=True)
    table = np.zeros((rows.size, cols.size), dtype=np.int64)
    np.add.at(table, (ri, ci), 1)
    chi2 = stats.chi2_contingency(table, correction=False)[0] if min(table.shape) > 1 else 0.0
    want["chisquare"] = chi2
    want["cramer"] = (contingency.association(table, method="cramer")
                      if min(table.shape) >= 2 else None)
    h1 = stats.entropy(table.sum(axis=1), base=2)
    h2 = stats.entropy(table.sum(axis=0), base=2)
    h12 = stats.entropy(table.ravel(), base=2)
    mutual = h1 + h2 - h12
    want["rajski12"] = mutual / h12 if h12 > 0 else None
    want["rajski1to2"] = mutual / h2 if h2 > 0 else None
    want["rajski2to1"] = mutual / h1 if h1 > 0 else None
    n_ = pairs(table).sum()
    p = pairs(table.sum(axis=1)).sum()
    q = pairs(table.sum(axis=0)).sum()
    if m >= 2:
        e = 2 * p * q / (m * (m - 1))
        den = (p + q) / 2 - e
        want["ari"] = (n_ - e) / den if den != 0 else None
        want["rand"] = (pairs(m) + 2 * n_ - p - q) / pairs(m)
        d = stats.rankdata(a) - stats.rankdata(b)
        want["spearman"] = 1 - 6 * np.sum(d * d) / (m * (m * m - 1))
        if np.unique(a).size == m and np.unique(b).size == m:
            # Without ties the formula is Pearson's coefficient of the ranks.
            want["spearman_scipy"] = stats.spearmanr(a, b)[0]
    else:
        want["ari"] = want["rand"] = want["spearman"] = None
    return want, m


def compare_partitions(driver, check, rng, n, ka, kb, missing, start=0, tag=""):
    a = np.array([rng.randrange(start, start + ka) for _ in range(n)])
    b = np.array([(x + rng.randrange(0, 2)) % kb if rng.random() < 0.6 else rng.randrange(kb)
                  for x in a])
    for arr in (a, b):
        for i in rng.sample(range(n), missing):
            arr[i] = MISSING
    got = run(driver, "a " + " ".join(map(str, a)) + "\nb " + " ".join(map(str, b)) + "\n")
    want, m = reference(a, b)
    check.close(tag + " m", got["m"], m)
    for key in ("chisquare", "cramer", "rajski12", "rajski1to2", "rajski2to1", "ari", "rand",
                "spearman"):
        if key in want or (m == 0 and key in ("ari", "rand", "spearman")):
            check.close(f"{tag} {key}", got[key], want.get(key), 1e-8)
    if "spearman_scipy" in want:
        check.close(tag + " spearman vs spearmanr", got["spearman"], want["spearman_scipy"], 1e-8)


def greedy(driver, check, rng, n, count, tag):
    g = nx.Graph()
    g.add_nodes_from(range(1, n + 1))
    text = f"n {n}\n"
    for _ in range(count):
        u, v = rng.randint(1, n), rng.randint(1, n)
        kind = rng.choice(["edge", "arc"])
        text += f"{kind} {u} {v}\n"
        g.add_edge(u, v)
    order = list(range(1, n + 1))
    rng.shuffle(order)
    text += "order " + " ".join(map(str, order)) + "\n"
    got = [int(c) for c in run(driver, text)["colours"].split()]
    want = nx.greedy_color(g, strategy=lambda graph, colors: order)
    check.count += 1
    if got != [want[v] + 1 for v in range(1, n + 1)]:
        check.failures += 1
        print(f"FAIL {tag}: got {got}, want {[want[v] + 1 for v in range(1, n + 1)]}")


def main():
    driver = sys.argv[1]
    rng = random.Random(23)
    check = Check()
    cases = [(50, 3, 4, 0, 0), (200, 6, 5, 7, 0), (300, 12, 12, 20, 1), (40, 1, 3, 2, 0),
             (30, 30, 30, 0, 0), (3, 2, 2, 2, 0), (1000, 4, 9, 1, -3)]
    for i, (n, ka, kb, missing, start) in enumerate(cases):
        compare_partitions(driver, check, rng, n, ka, kb, missing, start, f"case {i}")
    # Distinct values: Spearman against scipy's spearmanr as well.
    a = list(range(1, 41))
    b = a[:]
    rng.shuffle(b)
    got = run(driver, "a " + " ".join(map(str, a)) + "\nb " + " ".join(map(str, b)) + "\n")
    check.close("distinct spearmanr", got["spearman"], stats.spearmanr(a, b)[0], 1e-10)
    check.close("distinct pearsonr of ranks", got["spearman"], stats.pearsonr(a, b)[0], 1e-10)
    for i, (n, count) in enumerate([(10, 15), (60, 200), (200, 300), (5, 0)]):
        greedy(driver, check, rng, n, count, f"greedy {i}")
    print(f"{check.count - check.failures} passed, {check.failures} failed")
    return 1 if check.failures else 0


if __name__ == "__main__":
    sys.exit(main())
