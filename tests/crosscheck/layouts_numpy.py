#!/usr/bin/env python3
"""Cross-checks the Draw window's linear layouts against numpy.

- The eigenvector layout equals numpy's eigh of the weighted Laplacian up to
  the sign of each axis (eigenvalue number k is the eigenvector of the k-th
  smallest eigenvalue after the first).
- Pivot MDS with every vertex a pivot equals classical MDS (the top
  eigenvectors of -1/2 J D^2 J) up to rotation and reflection: each axis,
  centred and scaled to unit length, is an eigenvector up to its sign.
- The layers layout puts every layer on one line in y, with no line inside a
  layer when the partition is a layering of a directed acyclic network.
Usage: layouts_numpy.py DRIVER WORKFOLDER
"""
import os
import random
import driver_server
import sys
from collections import deque

import numpy as np

COMPARED = {"eigen": 0, "mds": 0, "layers": 0}


def run(driver, path, *args):
    out = driver_server.run([driver, path, *args], check=True, capture_output=True, text=True).stdout
    coords, extra = [], {}
    for line in out.splitlines():
        w = line.split()
        if w[0] == "noline":
            extra["noline"] = w[1] == "1"
        else:
            coords.append([float(x) for x in w[1:]])
    return np.array(coords), extra


def write(path, n, edges, mode="n", partition=None):
    with open(path, "w") as f:
        f.write(f"{n} {mode}\n")
        for a, b, v in edges:
            f.write(f"{a} {b} {v}\n")
        if partition is not None:
            f.write("partition " + " ".join(str(c) for c in partition) + "\n")


def random_connected(rng, n, extra):
    edges = set()
    for v in range(2, n + 1):
        edges.add((rng.randint(1, v - 1), v))
    while len(edges) < n - 1 + extra:
        a, b = rng.sample(range(1, n + 1), 2)
        edges.add((min(a, b), max(a, b)))
    return sorted(edges)


def hop_distances(n, edges):
    adj = [[] for _ in range(n + 1)]
    for a, b in edges:
        adj[a].append(b)
        adj[b].append(a)
    d = np.zeros((n, n))
    for s in range(1, n + 1):
        dist = [-1] * (n + 1)
        dist[s] = 0
        q = deque([s])
        while q:
            u = q.popleft()
            for w in adj[u]:
                if dist[w] < 0:
                    dist[w] = dist[u] + 1
                    q.append(w)
        d[s - 1] = dist[1:]
    return d


def same_up_to_sign(a, b, tol):
    a = a / np.linalg.norm(a)
    b = b / np.linalg.norm(b)
    return abs(float(a @ b)) >= 1 - tol


def check_eigen(driver, folder, rng, failures):
    for trial in range(6):
        n = rng.randint(8, 30)
        edges = random_connected(rng, n, rng.randint(0, n))
        weighted = trial % 2 == 1
        values = [rng.uniform(0.5, 3.0) if weighted else 1.0 for _ in edges]
        path = os.path.join(folder, f"eigen{trial}.txt")
        write(path, n, [(a, b, v) for (a, b), v in zip(edges, values)], "s" if weighted else "n")
        W = np.zeros((n, n))
        for (a, b), v in zip(edges, values):
            W[a - 1, b - 1] += v
            W[b - 1, a - 1] += v
        L = np.diag(W.sum(axis=1)) - W
        lam, vec = np.linalg.eigh(L)
        numbers = (1, 2, 3) if trial % 3 == 2 else (0, 1, 2)
        if any(abs(lam[k] - lam[k + 1]) < 1e-6 for k in range(0, 4)):
            continue  # a multiple eigenvalue has no one eigenvector
        xyz, _ = run(driver, path, "eigen", *map(str, numbers))
        COMPARED["eigen"] += 1
        axes = [(0, numbers[0]), (1, numbers[1]), (2, numbers[2])] if numbers[0] > 0 else \
            [(0, numbers[1]), (1, numbers[2])]
        # The layout's inverse iteration stops once the Rayleigh quotient is
        # within 1e-6 of the eigenvalue, so an axis is only that close to the
        # eigenvector (1 - |cos| up to about 1e-6 over the eigenvalue gap).
        for column, k in axes:
            if not same_up_to_sign(xyz[:, column], vec[:, k], 1e-4):
                failures.append(f"eigen trial {trial}: axis {column} is not eigenvector {k}")


def check_mds(driver, folder, rng, failures):
    graphs = []
    rows, cols = 4, 7
    grid = []
    for r in range(rows):
        for c in range(cols):
            v = r * cols + c + 1
            if c + 1 < cols:
                grid.append((v, v + 1))
            if r + 1 < rows:
                grid.append((v, v + cols))
    graphs.append((rows * cols, grid))
    for _ in range(4):
        n = rng.randint(15, 40)
        graphs.append((n, random_connected(rng, n, rng.randint(n // 2, n))))
    for trial, (n, edges) in enumerate(graphs):
        D = hop_distances(n, edges)
        J = np.eye(n) - np.ones((n, n)) / n
        B = -0.5 * J @ (D ** 2) @ J
        lam, vec = np.linalg.eigh(B)
        order = np.argsort(-np.abs(lam))
        top = [order[0], order[1]]
        if abs(abs(lam[order[1]]) - abs(lam[order[2]])) < 1e-3 * abs(lam[order[0]]):
            continue  # no one plane of the two largest eigenvalues
        path = os.path.join(folder, f"mds{trial}.txt")
        write(path, n, [(a, b, 1) for a, b in edges])
        xy, _ = run(driver, path, "mds", str(n))
        COMPARED["mds"] += 1
        # Up to rotation and reflection: both axes lie in the plane of the
        # two classical MDS axes; with distinct eigenvalues each axis is one
        # of them up to its sign.
        plane = vec[:, top]
        for column in range(2):
            axis = xy[:, column] - xy[:, column].mean()
            axis = axis / np.linalg.norm(axis)
            rest = axis - plane @ (plane.T @ axis)
            if np.linalg.norm(rest) > 1e-5:
                failures.append(f"mds trial {trial}: axis {column} leaves the classical MDS plane")
        for column in range(2):
            if not same_up_to_sign(xy[:, column] - xy[:, column].mean(), vec[:, top[column]], 1e-6):
                failures.append(f"mds trial {trial}: axis {column} is not the classical MDS axis")


def check_layers(driver, folder, rng, failures):
    for trial in range(4):
        n = rng.randint(10, 30)
        # A random directed acyclic network (arcs from lower to higher
        # numbers) layered by the longest path to each vertex.
        edges = random_connected(rng, n, rng.randint(0, n))
        layer = [0] * (n + 1)
        for a, b in sorted(edges, key=lambda e: e[1]):
            layer[b] = max(layer[b], layer[a] + 1)
        for _ in range(3):
            for a, b in sorted(edges):
                layer[b] = max(layer[b], layer[a] + 1)
        part = [layer[v] + 1 for v in range(1, n + 1)]
        path = os.path.join(folder, f"layers{trial}.txt")
        write(path, n, [(a, b, 1) for a, b in edges], partition=part)
        xyz, extra = run(driver, path, "layersx")
        COMPARED["layers"] += 1
        inside = any(part[a - 1] == part[b - 1] for a, b in edges)
        if extra.get("noline") == inside:
            failures.append(f"layers trial {trial}: lines inside layers misjudged")
        for a, b in edges:
            if abs(xyz[a - 1, 1] - xyz[b - 1, 1]) < 1e-12:
                failures.append(f"layers trial {trial}: line {a}-{b} inside a layer")
        for v in range(n):
            for u in range(v):
                same = part[u] == part[v]
                if same != (abs(xyz[u, 1] - xyz[v, 1]) < 1e-12):
                    failures.append(f"layers trial {trial}: {u + 1} and {v + 1} layered wrongly")
                if same and abs(xyz[u, 0] - xyz[v, 0]) < 1e-12:
                    failures.append(f"layers trial {trial}: {u + 1} and {v + 1} on one place")


def main():
    driver, folder = sys.argv[1], sys.argv[2]
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(20261215)
    failures = []
    check_eigen(driver, folder, rng, failures)
    check_mds(driver, folder, rng, failures)
    check_layers(driver, folder, rng, failures)
    for f in failures:
        print(f)
    if failures or min(COMPARED.values()) == 0:
        print("compared:", COMPARED)
        sys.exit(1)
    print("layouts agree with numpy; networks compared:", COMPARED)


if __name__ == "__main__":
    main()
