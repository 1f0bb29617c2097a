#!/usr/bin/env python3
"""Cross-checks of the foreign network formats Vanzo writes and reads, with
independent readers. Usage: foreign_formats.py CHECK NET_CONVERT [TOOL [FILE]]
where CHECK is dl, graphml, gedcom or mol. Exits non-zero on a mismatch."""
import json
import os
import random
import subprocess
import sys
import tempfile

import driver_server

CHECK, CONVERT = sys.argv[1], sys.argv[2]
TOOL = sys.argv[3] if len(sys.argv) > 3 else None
work = tempfile.mkdtemp(prefix="vanzo_foreign_")
failures = []


def check(cond, what):
    if not cond:
        failures.append(what)
        print("MISMATCH:", what)


def run(args, env=None):
    e = dict(os.environ)
    e.update(env or {})
    runner = driver_server.run if args[0] == CONVERT else subprocess.run
    r = runner(args, capture_output=True, text=True, env=e)
    if r.returncode != 0:
        raise SystemExit("failed: %s\n%s%s" % (" ".join(args), r.stdout, r.stderr))
    return r.stdout


def dump(path, env=None):
    return json.loads(run([CONVERT, "dump", path], env))


def write_net(name, n, arcs, edges, labels, n1=0, values=None):
    """A network in the own format; arcs/edges are (a, b, value, relation)."""
    path = os.path.join(work, name)
    with open(path, "w", newline="\r\n") as f:
        f.write("*Vertices %d%s\n" % (n, " %d" % n1 if n1 else ""))
        for v in range(1, n + 1):
            f.write('%d "%s"\n' % (v, labels[v - 1]))
        for kind, lines in (("Arcs", arcs), ("Edges", edges)):
            for rel in sorted({l[3] for l in lines}):
                f.write("*%s%s\n" % (kind, " :%d" % rel if rel != 1 else ""))
                for a, b, val, r in lines:
                    if r == rel:
                        f.write("%d %d %s\n" % (a, b, repr(val)))
    return path


def random_lines(rnd, n, count, directed, rows=None):
    seen, out = set(), []
    while len(out) < count:
        if rows:
            a, b = rnd.randint(1, rows), rnd.randint(rows + 1, n)
        else:
            a, b = rnd.randint(1, n), rnd.randint(1, n)
            if a == b:
                continue
            if not directed and a > b:
                a, b = b, a
        if (a, b) in seen:
            continue
        seen.add((a, b))
        out.append((a, b, rnd.choice([1.0, 2.0, 0.5, 3.25]), 1))
    return out


def check_dl():
    import igraph

    rnd = random.Random(7)
    n = 12
    arcs = random_lines(rnd, n, 30, True)
    src = write_net("one.net", n, arcs, [], ["p%d" % v for v in range(1, n + 1)])
    out = os.path.join(work, "one.dat")
    run([CONVERT, "convert", src, out, "7"])
    # igraph 0.10 reads only the basic dialect: the size on the "DL" line,
    # "format = fullmatrix", 0/1 entries and no label sections. The header
    # is rewritten to it; the matrix rows are Vanzo's as written.
    text = open(out, newline="").read().split("\r\n")
    data = text.index("DATA:")
    rows = [" ".join("1" if float(x) != 0 else "0" for x in r.split()) for r in text[data + 1:]
            if r.strip()]
    check(len(rows) == n, "DL one-mode has %d matrix rows" % len(rows))
    adapted = os.path.join(work, "one_igraph.dat")
    with open(adapted, "w") as f:
        f.write("DL " + text[1].split()[0] + "\nformat = fullmatrix\ndata:\n" + "\n".join(rows) + "\n")
    g = igraph.Graph.Read_DL(open(adapted), directed=True)
    got = sorted((a + 1, b + 1) for a, b in g.get_edgelist())
    check(got == sorted((a, b) for a, b, _, _ in arcs), "DL one-mode adjacency seen by igraph")
    # Vanzo reads its own DL files back with values and labels.
    back = dump(out)
    check(sorted((l[0], l[1], l[2]) for l in back["lines"]) ==
          sorted((a, b, v) for a, b, v, _ in arcs), "DL one-mode read back")
    check([v["label"] for v in back["vertices"]] == ["p%d" % v for v in range(1, n + 1)],
          "DL labels read back")
    # Two-mode with two relations: every relation comes back.
    rows1, n2 = 4, 9
    lines = random_lines(rnd, n2, 10, False, rows=rows1)
    lines = [(a, b, v, 1 + i % 2) for i, (a, b, v, _) in enumerate(lines)]
    src2 = write_net("two.net", n2, [], lines, ["q%d" % v for v in range(1, n2 + 1)], n1=rows1)
    out2 = os.path.join(work, "two.dat")
    run([CONVERT, "convert", src2, out2, "7"])
    back2 = dump(out2)
    check(back2["n1"] == rows1, "DL two-mode keeps its first mode")
    check(sorted((l[0], l[1], l[2], l[4]) for l in back2["lines"]) ==
          sorted((a, b, v, r) for a, b, v, r in lines), "DL two-mode relations read back")
    # igraph: each relation's matrix as a bipartite incidence matrix.
    text2 = open(out2, newline="").read().split("\r\n")
    data2 = text2.index("DATA:")
    mrows = [r for r in text2[data2 + 1:] if r.strip()]
    for rel in (1, 2):
        block = mrows[(rel - 1) * rows1: rel * rows1]
        matrix = [[1 if float(x) != 0 else 0 for x in r.split()] for r in block]
        g2 = igraph.Graph.Incidence(matrix)
        got2 = sorted((a + 1, b + 1) for a, b in g2.get_edgelist())
        want = sorted((a, b) for a, b, _, r in lines if r == rel)
        check(got2 == want, "DL two-mode relation %d seen by igraph" % rel)


def check_graphml():
    import igraph
    import networkx as nx

    rnd = random.Random(11)
    n = 10
    labels = ["a<b", "it's >", "x&y", "plain", "caf\u00e9", "v6", "--dash--", "m", "n", "o"]
    for directed in (True, False):
        lines = random_lines(rnd, n, 18, directed)
        src = write_net("g%d.net" % directed, n, lines if directed else [],
                        [] if directed else lines, labels)
        for fmt in ("8", "9"):
            out = os.path.join(work, "g%d_%s.xml" % (directed, fmt))
            run([CONVERT, "convert", src, out, fmt])
            r = subprocess.run([TOOL, "--noout", out], capture_output=True, text=True)
            check(r.returncode == 0, "xmllint accepts %s: %s" % (out, r.stderr))
            g = nx.read_graphml(out)
            check(g.is_directed() == directed, "networkx direction of " + out)
            check(sorted(g.nodes()) == sorted("v%d" % v for v in range(1, n + 1)),
                  "networkx nodes of " + out)
            got_labels = [g.nodes["v%d" % v].get("Label", "v%d" % v) for v in range(1, n + 1)]
            check(got_labels == labels, "networkx labels of %s: %r" % (out, got_labels))

            def key(a, b):
                return (a, b) if directed else tuple(sorted((a, b)))

            want = sorted((key(a, b), v) for a, b, v, _ in lines)
            got = sorted((key(int(a[1:]), int(b[1:])), float(d.get("Weight", 1.0)))
                         for a, b, d in g.edges(data=True))
            check(got == want, "networkx edges and weights of " + out)
            ig = igraph.Graph.Read_GraphML(out)
            check(ig.is_directed() == directed, "igraph direction of " + out)
            check(ig.vcount() == n, "igraph node count of " + out)
            names = ig.vs["id"]
            got_i = sorted((key(int(names[e.source][1:]), int(names[e.target][1:])),
                            e["Weight"] if e["Weight"] == e["Weight"] else 1.0) for e in ig.es)
            check(got_i == want, "igraph edges and weights of " + out)
            # A node without its own label has the key's default.
            ilabels = [l if l and l != "NoLabel" else "v%d" % (i + 1)
                       for i, l in enumerate(ig.vs["Label"])]
            check(ilabels == labels, "igraph labels of %s: %r" % (out, ilabels))
    # A network without lines still lists its nodes.
    src = write_net("none.net", 3, [], [], ["a", "b", "c"])
    out = os.path.join(work, "none.xml")
    run([CONVERT, "convert", src, out, "8"])
    check(subprocess.run([TOOL, "--noout", out]).returncode == 0, "xmllint accepts " + out)
    check(nx.read_graphml(out).number_of_nodes() == 3, "nodes of a network without lines")


def check_gedcom():
    # An Ore graph: marriages as edges, parent arcs; sexes in the descriptions.
    n = 8
    sexes = {1: "triangle", 2: "ellipse", 3: "ellipse", 4: "triangle", 5: "ellipse",
             6: "triangle", 7: "ellipse", 8: "triangle"}
    marriages = [(1, 2), (4, 5)]
    parents = [(1, 3), (2, 3), (1, 4), (2, 4), (4, 6), (5, 6), (5, 7), (3, 8)]
    path = os.path.join(work, "ore.net")
    with open(path, "w", newline="\r\n") as f:
        f.write("*Vertices %d\n" % n)
        for v in range(1, n + 1):
            f.write('%d "P%d" 0.1 0.1 0.5 %s\n' % (v, v, sexes[v]))
        f.write("*Arcs\n" + "".join("%d %d 1\n" % p for p in parents))
        f.write("*Edges :3\n" + "".join("%d %d 3\n" % m for m in marriages))
    ged = os.path.join(work, "ore.ged")
    run([CONVERT, "convert", path, ged, "10"])
    perl = r'''
use Gedcom;
my $g = Gedcom->new(gedcom_file => $ARGV[0], read_only => 1);
for my $i ($g->individuals) { print "I ", $i->xref, " ", $i->get_value("name"), " ",
    ($i->get_value("sex") // ""), "\n"; }
for my $f ($g->families) {
  print "F ", $f->xref, " ", ($f->husband ? $f->husband->xref : "-"), " ",
        ($f->wife ? $f->wife->xref : "-"), " ", join(",", sort map { $_->xref } $f->children), "\n";
}'''
    text = run([TOOL, "-e", perl, ged])
    inds = [l.split() for l in text.splitlines() if l.startswith("I ")]
    fams = [l.split() for l in text.splitlines() if l.startswith("F ")]
    check(sorted(i[1] for i in inds) == sorted("I%d" % v for v in range(1, n + 1)),
          "GEDCOM individuals")
    check(all(i[3] == ("F" if sexes[int(i[1][1:])] == "ellipse" else "M") for i in inds),
          "GEDCOM sexes")
    got = set()
    for f in fams:
        kids = [c for c in (f[4].split(",") if len(f) > 4 and f[4] else []) if c]
        for k in kids:
            for p in (f[2], f[3]):
                if p != "-":
                    got.add((int(p[1:]), int(k[1:])))
    check(got == set(parents), "GEDCOM parent links %r" % sorted(got))
    couples = {tuple(sorted((int(f[2][1:]), int(f[3][1:])))) for f in fams
               if f[2] != "-" and f[3] != "-"}
    check(couples == set(marriages), "GEDCOM couples")
    # Read back as an Ore graph by Vanzo: the same marriages and parent arcs.
    back = dump(ged, {"VANZO_GEDCOM_FORM": "ore"})
    check(sorted((l[0], l[1]) for l in back["lines"] if l[3]) == sorted(marriages),
          "Ore graph marriages read back")
    check(sorted((l[0], l[1]) for l in back["lines"] if not l[3]) == sorted(parents),
          "Ore graph parent arcs read back")


def check_mol():
    mol = sys.argv[4]
    text = run([TOOL, "-imol", mol, "-otxt", "--append", "atoms bonds"]).split()
    back = dump(mol)
    check(int(text[-2]) == back["n"], "MOL atoms: obabel %s, Vanzo %d" % (text[-2], back["n"]))
    check(int(text[-1]) == len(back["lines"]), "MOL bonds")


{"dl": check_dl, "graphml": check_graphml, "gedcom": check_gedcom, "mol": check_mol}[CHECK]()
if failures:
    sys.exit(1)
print("ok")
