#!/usr/bin/python3
"""Every hierarchical clustering method against scipy.cluster.hierarchy.linkage
on the same dissimilarities: the merge heights, and the clusters each merge
joins (random values without ties, so the merge order is fixed)."""
import json
import os
import shutil
import tempfile
import random
import subprocess
import sys

import numpy as np
from scipy.cluster.hierarchy import linkage

import driver_server

DRIVER = sys.argv[1]


def program(method, values, n, coefficients=()):
    text = f"{n}\n" + " ".join(repr(v) for v in values) + "\n"
    out = driver_server.run([DRIVER, str(method), *map(str, coefficients)], input=text,
                            capture_output=True, text=True, check=True).stdout
    merges = json.loads(out)
    clusters, result = {}, []
    for t, (h, a, b) in enumerate(merges, start=1):
        sets = [clusters[-x] if x < 0 else frozenset([x]) for x in (a, b)]
        clusters[t] = sets[0] | sets[1]
        result.append((h, frozenset(sets)))
    return result


def reference(values, n, method, transform=lambda h: h):
    z = linkage(np.array(values), method=method)
    clusters, result = {}, []
    for t, row in enumerate(z):
        sets = []
        for x in row[:2]:
            x = int(x)
            sets.append(frozenset([x + 1]) if x < n else clusters[x - n])
        clusters[t] = sets[0] | sets[1]
        result.append((transform(row[2]), frozenset(sets)))
    return result


def compare(name, got, want):
    assert len(got) == len(want), name
    for step, ((h1, s1), (h2, s2)) in enumerate(zip(got, want), start=1):
        assert abs(h1 - h2) <= 1e-9 * max(1.0, abs(h2)), f"{name} step {step}: {h1} != {h2}"
        assert s1 == s2, f"{name} step {step}: {sorted(map(sorted, s1))} != {sorted(map(sorted, s2))}"


def main():
    rng = random.Random(25)
    cases = 0
    for n in (2, 3, 5, 9, 17, 40):
        for _ in range(4):
            values = [rng.uniform(0.1, 10.0) for _ in range(n * (n - 1) // 2)]
            roots = [v ** 0.5 for v in values]
            checks = [
                ("Minimum", program(2, values, n), reference(values, n, "single")),
                ("Maximum", program(3, values, n), reference(values, n, "complete")),
                ("Average", program(4, values, n), reference(values, n, "average")),
                # scipy's Ward squares its input, updates and takes the root.
                ("Ward", program(5, values, n), reference(roots, n, "ward", lambda h: h * h)),
                ("Ward^2", program(6, values, n), reference(values, n, "ward", lambda h: h * h)),
                ("General 0.5 0.5 0 0", program(1, values, n, (0.5, 0.5, 0, 0)),
                 reference(values, n, "weighted")),
                ("General 0.5 0.5 0 0.5", program(1, values, n, (0.5, 0.5, 0, 0.5)),
                 reference(values, n, "complete")),
            ]
            for name, got, want in checks:
                compare(f"{name} n={n}", got, want)
                cases += 1
    print(f"hierarchical clustering: {cases} cases agree with scipy")
    ghostscript_renders(rng)


def ghostscript_renders(rng):
    """The EPS dendrogram of every method renders with ghostscript without error."""
    gs = shutil.which("gs")
    if gs is None:
        print("ghostscript not installed: the EPS rendering is not checked")
        return
    with tempfile.TemporaryDirectory() as folder:
        for n in (1, 2, 7, 60):
            values = [rng.uniform(0.1, 10.0) for _ in range(n * (n - 1) // 2)]
            for method in range(1, 7):
                path = os.path.join(folder, f"d{n}_{method}.eps")
                text = f"{n}\n" + " ".join(repr(v) for v in values) + "\n"
                driver_server.run([DRIVER, "--eps", path, str(method)], input=text, text=True,
                                  check=True)
                run = subprocess.run([gs, "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dEPSCrop",
                                      "-sDEVICE=nullpage", path], capture_output=True, text=True)
                assert run.returncode == 0 and "Error" not in run.stdout + run.stderr, \
                    f"{path}: {run.stdout} {run.stderr}"
    print("EPS dendrograms render with ghostscript")


if __name__ == "__main__":
    main()
