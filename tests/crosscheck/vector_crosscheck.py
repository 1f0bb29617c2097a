#!/usr/bin/env python3
"""Cross-checks the vector statistics and transforms against numpy.

Generates vectors (with missing values), runs the driver on each, and
compares median, standard deviation (divisor: the number of used values),
Pearson correlation, the linear regression (to 5 decimals), polar and
cartesian transforms and thresholds to partitions with numpy's results.
Usage: vector_crosscheck.py DRIVER WORKFOLDER
"""
import os
import driver_server
import sys

import numpy as np

try:
    from scipy import stats as scipy_stats
except ImportError:  # scipy is optional here
    scipy_stats = None

MISSING = 999999998.0
INFINITY = 999999999.0


def run_driver(driver, path):
    out = driver_server.run([driver, path], check=True, capture_output=True, text=True).stdout
    results = {}
    for line in out.splitlines():
        key, _, rest = line.partition(" ")
        results[key] = rest
    return results


def floats(text):
    return np.array([float(w) for w in text.split()])


def ints(text):
    return np.array([int(w) for w in text.split()])


def angle_of(y, x):
    # Degrees in [-90, 270); on the vertical axis +-90 by the sign of y.
    a = np.degrees(np.arctan2(y, x))
    a = np.where(a < -90, a + 360, a)
    return np.where(np.abs(x) < 1e-10, np.where(y >= 0, 90.0, -90.0), a)


class Checker:
    def __init__(self):
        self.failures = 0

    def close(self, name, got, want, tol=1e-9):
        got = np.asarray(got, dtype=float)
        want = np.asarray(want, dtype=float)
        if got.shape != want.shape or not np.allclose(got, want, rtol=tol, atol=tol):
            self.failures += 1
            print(f"FAIL {name}:\n  got  {got}\n  want {want}")

    def equal(self, name, got, want):
        if list(got) != list(want):
            self.failures += 1
            print(f"FAIL {name}:\n  got  {list(got)}\n  want {list(want)}")


def check_case(check, driver, folder, case, x, y, thresholds, first, step):
    path = os.path.join(folder, f"vector_case_{case}.txt")
    with open(path, "w") as f:
        f.write("x " + " ".join(repr(float(v)) for v in x) + "\n")
        f.write("y " + " ".join(repr(float(v)) for v in y) + "\n")
        f.write("thresholds " + " ".join(repr(float(t)) for t in thresholds) + "\n")
        f.write(f"step {first!r} {step!r}\n")
    r = run_driver(driver, path)
    tag = f"case {case}"

    used = x[x < MISSING]
    check.close(tag + " median", float(r["median"]), np.median(used) if used.size else MISSING)
    check.close(tag + " stdev", float(r["stdev"]), np.std(used) if used.size else MISSING)
    check.close(tag + " mean", float(r["mean"]), np.mean(used) if used.size else MISSING)

    both = (x < MISSING) & (y < MISSING)
    xu, yu = x[both], y[both]
    varies = xu.size > 0 and np.ptp(xu) > 0.0001 and np.ptp(yu) > 0.0001
    check.close(tag + " pearson", float(r["pearson"]),
                np.corrcoef(xu, yu)[0, 1] if varies else INFINITY)
    if varies and scipy_stats is not None:
        check.close(tag + " pearson scipy", float(r["pearson"]),
                    scipy_stats.pearsonr(xu, yu)[0])

    if varies:
        b, a = np.polyfit(xu, yu, 1)
        words = r["regression"].split("=")[1].split("*V")[0]
        # "a+b" or "a-b": split at the sign that follows the intercept.
        k = max(words.rfind("+"), words.rfind("-", 1))
        got_a, got_b = float(words[:k]), float(words[k:])
        check.close(tag + " regression intercept", got_a, round(a, 5), tol=1.01e-5)
        check.close(tag + " regression slope", got_b, round(b, 5), tol=1.01e-5)
        estimates = np.where(both, a + b * x, MISSING)
        check.close(tag + " estimates", floats(r["estimates"]), estimates, tol=1e-7)
        check.close(tag + " errors", floats(r["errors"]),
                    np.where(both, y - estimates, MISSING), tol=1e-7)
    else:
        check.equal(tag + " regression refused", [r["regression"]],
                    ["Linear Regression cannot be computed!"])

    for normalized in (False, True):
        n = "n" if normalized else ""
        u, w = ((x - 0.5) / 0.4, -(y - 0.5) / 0.4) if normalized else (x, y)
        check.close(tag + " radius" + n, floats(r["radius" + n]), np.where(both, np.hypot(u, w), MISSING))
        check.close(tag + " angle" + n, floats(r["angle" + n]), np.where(both, angle_of(w, u), MISSING))
        rad = np.radians(y)
        if normalized:
            radii = x[x < MISSING]
            top = radii.max() if radii.size else -1
            scale = 0.4 / (top if top > 0 else 0.00001)
            cx, cy = scale * x * np.cos(rad) + 0.5, -scale * x * np.sin(rad) + 0.5
        else:
            cx, cy = x * np.cos(rad), x * np.sin(rad)
        check.close(tag + " cartx" + n, floats(r["cartx" + n]), np.where(both, cx, MISSING))
        check.close(tag + " carty" + n, floats(r["carty" + n]), np.where(both, cy, MISSING))

    t = np.array(thresholds, dtype=float)
    if t.size:
        # The last threshold in the text that a value exceeds decides.
        exceeded = np.where(x[:, None] > t[None, :], np.arange(1, t.size + 1), 0).max(axis=1)
        clusters = exceeded + 1
        if np.all(np.diff(t) > 0):
            # Ascending thresholds: the same as counting those below the value.
            check.equal(tag + " thresholds sorted", clusters[x < MISSING],
                        np.searchsorted(t, x[x < MISSING], side="left") + 1)
        clusters = np.where(x < MISSING, clusters, int(MISSING))
    else:
        clusters = np.ones(x.size, dtype=int)
    check.equal(tag + " thresholds", ints(r["thresholds"]), clusters)

    steps = np.trunc((x - first) / step + 1).astype(np.int64)
    check.equal(tag + " step", ints(r["step"]), np.where(x < MISSING, steps, int(MISSING)))


def main():
    driver, folder = sys.argv[1], sys.argv[2]
    rng = np.random.default_rng(20261215)
    check = Checker()
    case = 0
    for n in (1, 2, 3, 7, 50, 201, 1000):
        for with_missing in (False, True):
            case += 1
            x = np.round(rng.normal(0.5, 0.3, n), rng.integers(1, 6))
            y = 1.7 - 0.8 * x + rng.normal(0, 0.2, n)
            if with_missing and n > 1:
                x[rng.random(n) < 0.15] = MISSING
                y[rng.random(n) < 0.15] = MISSING + rng.integers(0, 3)
            thresholds = np.sort(rng.normal(0.5, 0.3, rng.integers(0, 5)))
            if case % 3 == 0:
                thresholds = rng.permutation(thresholds)
            check_case(check, driver, folder, case, x, y, list(thresholds),
                       float(rng.normal(0, 0.3)), float(rng.choice([0.1, 0.25, -0.3, 1.0])))
    # Constant vectors, points on the axes and the origin.
    case += 1
    check_case(check, driver, folder, case, np.array([0.0, 0.0, -1.0, 2.0]),
               np.array([0.0, -2.0, 0.0, 2.0]), [0.0, -0.5], 0.0, 0.5)
    case += 1
    check_case(check, driver, folder, case, np.array([3.0, 3.00005, MISSING]),
               np.array([1.0, 2.0, 3.0]), [], -1.0, 2.0)
    print(f"{case} cases, {check.failures} failures")
    return 1 if check.failures else 0


if __name__ == "__main__":
    sys.exit(main())
