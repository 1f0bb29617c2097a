#!/usr/bin/python3
"""Round trip of time-events files.

Random histories (vertices and lines, each with a sorted list of intervals,
closed or open to the end of time, time point 0 included) are written here as
time-events files, in the form the program writes them, in UTF-8 with a
byte-order mark and in 8-bit text with character references. The driver
reads each file and writes the network back: the file must come back byte for
byte, and the records read must be those of the history.

    time_events_roundtrip.py DRIVER FOLDER
"""

import os
import random
import driver_server
import sys

LETTERS = "abcdefghij"
ACCENTED = "\u00e9\u00fc\u010d\u0161\u03b1\u4e2d"


def encode_refs(text):
    """The 8-bit form of a label: "'", "&" and characters above 127 as references."""
    out = []
    for i, ch in enumerate(text):
        if ch == "'":
            out.append("&#39;")
        elif ch == "&" and not text[i + 1:i + 2] == "#":
            out.append("&#38;")
        elif ord(ch) > 127:
            out.append("&#%d;" % ord(ch))
        else:
            out.append(ch)
    return "".join(out)


def random_label(rng, utf8):
    chars = LETTERS + "'& " + ACCENTED
    text = rng.choice(LETTERS) + "".join(rng.choice(chars) for _ in range(rng.randint(0, 6)))
    return text.rstrip(" ")


def random_text(rng, utf8):
    """A description or label text before its record: empty or a blank and words."""
    if rng.random() < 0.4:
        return ""
    chars = LETTERS + (ACCENTED if utf8 else "")
    words = ["".join(rng.choice(chars) for _ in range(rng.randint(1, 5)))
             for _ in range(rng.randint(1, 3))]
    return " " + " ".join(words)


def random_intervals(rng, start=0):
    """Sorted intervals, each starting after the end of the one before; the
    last may be open (None)."""
    intervals = []
    t = start + rng.randint(0, 4)
    for _ in range(rng.randint(0, 4)):
        if rng.random() < 0.2:
            intervals.append((t, None))
            break
        end = t + rng.randint(0, 5)
        intervals.append((t, end))
        t = end + 1 + rng.randint(0, 3)
    return intervals


def record(intervals):
    items = ["%d-%s" % (a, "*" if b is None else b) for a, b in intervals]
    return "[" + ",".join(items) + "]"


def coordinate(x):
    return "%10.4f" % x


def make_case(rng, utf8):
    n = rng.randint(1, 12)
    vertices = []
    for v in range(1, n + 1):
        vertices.append({
            "label": random_label(rng, utf8),
            "xyz": [rng.randint(0, 9999) / 10000.0 for _ in range(3)],
            "text": random_text(rng, utf8),
            "times": random_intervals(rng),
        })
    pairs = set()
    lines = []
    for _ in range(rng.randint(0, 3 * n)):
        a, b = rng.randint(1, n), rng.randint(1, n)
        edge = rng.random() < 0.5
        relation = rng.choice([1, 1, 2, 3])
        if edge and a > b:
            a, b = b, a
        key = (a, b, edge, relation)
        times = random_intervals(rng)
        if key in pairs or not times:
            continue
        pairs.add(key)
        value = rng.choice([1, -1]) * rng.randint(1, 99999) / 10000.0
        lines.append({"ends": (a, b), "edge": edge, "relation": relation, "value": value,
                      "text": random_text(rng, utf8), "times": times})
    # The reader makes the lines in the order of their first events: the
    # ring of all lines, in which the writer names them.
    lines.sort(key=lambda line: line["times"][0][0])
    return vertices, lines


def write_file(vertices, lines, utf8):
    events = []  # (t, ending, is line, index, text)
    for i, v in enumerate(vertices):
        for k, (a, b) in enumerate(v["times"]):
            if k == 0:
                label = v["label"] if utf8 else encode_refs(v["label"])
                text = 'AV %d "%s" %s%s' % (i + 1, label, "".join(map(coordinate, v["xyz"])),
                                           v["text"])
            else:
                text = "SV %d" % (i + 1)
            events.append((a, 0, 0, i, text))
            if b is not None:
                events.append((b, 1, 0, i, "HV %d" % (i + 1)))
    for i, line in enumerate(lines):
        kind = "E" if line["edge"] else "A"
        rel = " " if line["relation"] == 1 else ":%d " % line["relation"]
        head = "%s%d %d" % (rel, line["ends"][0], line["ends"][1])
        for k, (a, b) in enumerate(line["times"]):
            if k == 0:
                text = line["text"] if utf8 else encode_refs(line["text"])
                events.append((a, 0, 1, i, "A%s%s %.4f%s" % (kind, head, line["value"], text)))
            else:
                events.append((a, 0, 1, i, "S%s%s" % (kind, head)))
            if b is not None:
                events.append((b, 1, 1, i, "H%s%s" % (kind, head)))
    events.sort(key=lambda e: e[:4])
    out = ["*Vertices %d" % len(vertices), "*Events"]
    last = None
    for t, ending, _, _, text in events:
        if (t, ending) != last:
            out.append(("TE %d" if ending else "TI %d") % t)
            last = (t, ending)
        out.append(text)
    body = "".join(line + "\r\n" for line in out)
    if utf8:
        return b"\xef\xbb\xbf" + body.encode("utf-8")
    return body.encode("ascii")


def expected_items(vertices, lines):
    items = []
    for i, v in enumerate(vertices):
        if v["times"]:
            items.append(("V", v["label"], v["text"] + " " + record(v["times"])))
        else:  # never present: named by no event, the default label
            items.append(("V", "v%d" % (i + 1), "[]"))
    for line in lines:
        items.append(("L", str(line["ends"][0]), str(line["ends"][1]), "1" if line["edge"] else "0",
                      str(line["relation"]), "%.4f" % line["value"],
                      line["text"] + " " + record(line["times"])))
    return items


def main():
    driver, folder = sys.argv[1], sys.argv[2]
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(20261215)
    failures = 0
    cases = 0
    for utf8 in (False, True):
        for case in range(60):
            vertices, lines = make_case(rng, utf8)
            data = write_file(vertices, lines, utf8)
            name = os.path.join(folder, "roundtrip-%s-%d" % ("utf8" if utf8 else "ansi", case))
            with open(name + ".tim", "wb") as f:
                f.write(data)
            result = driver_server.run([driver, name + ".tim", name + "-back.tim",
                                        "1" if utf8 else "0"], capture_output=True)
            cases += 1
            if result.returncode != 0:
                print("%s: driver failed: %s" % (name, result.stderr.decode()))
                failures += 1
                continue
            with open(name + "-back.tim", "rb") as f:
                back = f.read()
            if back != data:
                print("%s.tim does not come back byte for byte" % name)
                failures += 1
                continue
            got = [tuple(row.split("\t")) for row in result.stdout.decode("utf-8").splitlines()]
            want = expected_items(vertices, lines)
            if got != want:
                for g, w in zip(got, want):
                    if g != w:
                        print("%s: read %r, history %r" % (name, g, w))
                        break
                else:
                    print("%s: %d items read, %d in the history" % (name, len(got), len(want)))
                failures += 1
    print("%d files, %d failed" % (cases, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
