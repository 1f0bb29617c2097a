#!/usr/bin/python3
"""Single-link clustering with relational constraint against a minimum
spanning forest (networkx): on random undirected networks with distinct line
values, the merge heights are the forest's line values, and every cluster
holds exactly the vertices that the forest's lines up to its height join."""
import json
import random
import driver_server
import sys

import networkx as nx

DRIVER = sys.argv[1]
MINIMUM, TOLERANT = 1, 3


def program(n, lines):
    text = f"{n} {len(lines)}\n" + "".join(f"{u} {v} {w!r}\n" for u, v, w in lines)
    out = driver_server.run([DRIVER, str(MINIMUM), str(TOLERANT)], input=text,
                            capture_output=True, text=True, check=True).stdout
    return json.loads(out)


def check(n, lines, label):
    g = nx.Graph()
    g.add_nodes_from(range(1, n + 1))
    g.add_weighted_edges_from(lines)
    forest = nx.minimum_spanning_tree(g)
    merges = program(n, lines)
    heights = sorted(h for _, h, _, _ in merges)
    expected = sorted(d["weight"] for _, _, d in forest.edges(data=True))
    if heights != expected:
        sys.exit(f"{label}: heights {heights} != forest {expected}")
    members = {v: {v} for v in range(1, n + 1)}
    for c, h, a, b in merges:
        members[c] = members[a] | members[b]
        below = nx.Graph()
        below.add_nodes_from(range(1, n + 1))
        below.add_edges_from((u, v) for u, v, d in forest.edges(data=True) if d["weight"] <= h)
        component = nx.node_connected_component(below, a if a <= n else min(members[a]))
        if members[c] != component:
            sys.exit(f"{label}: cluster {c} at {h} holds {sorted(members[c])}, "
                     f"forest gives {sorted(component)}")


def main():
    rng = random.Random(25)
    cases = 0
    for n in range(2, 31):
        for density in (0.1, 0.3, 0.8):
            pairs = [(u, v) for u in range(1, n + 1) for v in range(u + 1, n + 1)
                     if rng.random() < density]
            values = rng.sample(range(1, 10 * len(pairs) + 10), len(pairs))
            lines = [(u, v, float(w) / 7) for (u, v), w in zip(pairs, values)]
            rng.shuffle(lines)
            check(n, lines, f"n={n} density={density}")
            cases += 1
    print(f"{cases} networks agree with the minimum spanning forest")


main()
