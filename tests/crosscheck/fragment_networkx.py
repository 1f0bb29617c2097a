#!/usr/bin/python3
"""Fragment counts against networkx's isomorphism matcher on small random
networks, edges and arcs: every placement (the injective maps that carry the
fragment's lines onto lines, induced or not) and the distinct vertex sets
of the copies."""
import random
import driver_server
import sys

import networkx as nx
from networkx.algorithms import isomorphism as iso

DRIVER = sys.argv[1]


def text(g):
    nodes = sorted(g.nodes)
    index = {v: k + 1 for k, v in enumerate(nodes)}
    lines = "".join(f"{index[u]} {index[v]}\n" for u, v in g.edges)
    return f"{len(nodes)} {g.number_of_edges()}\n{lines}"


def program(fragment, network, induced, once, directed):
    args = [DRIVER, "induced" if induced else "sub", "once" if once else "all",
            "arcs" if directed else "edges"]
    out = driver_server.run(args, input=text(fragment) + text(network), capture_output=True,
                            text=True, check=True).stdout
    return int(out)


def reference(fragment, network, induced, once, directed):
    matcher = (iso.DiGraphMatcher if directed else iso.GraphMatcher)(network, fragment)
    maps = matcher.subgraph_isomorphisms_iter() if induced else matcher.subgraph_monomorphisms_iter()
    maps = list(maps)
    return len({frozenset(m) for m in maps}) if once else len(maps)


def random_connected(rng, n, p, directed):
    while True:
        g = nx.gnp_random_graph(n, p, seed=rng.randrange(10**9), directed=directed)
        if (nx.is_weakly_connected(g) if directed else nx.is_connected(g)):
            return g


def main():
    rng = random.Random(106)
    cases = 0
    for directed in (False, True):
        for _ in range(40):
            fragment = random_connected(rng, rng.randint(2, 4), 0.6, directed)
            network = nx.gnp_random_graph(rng.randint(4, 9), 0.45, seed=rng.randrange(10**9),
                                          directed=directed)
            if directed:
                # Opposite arcs make two lines; keep one of each pair.
                network.remove_edges_from([(u, v) for u, v in list(network.edges) if u > v and
                                           network.has_edge(v, u)])
                fragment.remove_edges_from([(u, v) for u, v in list(fragment.edges) if u > v and
                                            fragment.has_edge(v, u)])
                if not nx.is_weakly_connected(fragment):
                    continue
            for induced in (False, True):
                for once in (False, True):
                    got = program(fragment, network, induced, once, directed)
                    want = reference(fragment, network, induced, once, directed)
                    if got != want:
                        sys.exit(f"directed={directed} induced={induced} once={once}: {got} != "
                                 f"{want}\nfragment {list(fragment.edges)}\n"
                                 f"network {list(network.edges)}")
                    cases += 1
    print(f"{cases} searches agree with networkx")


main()
