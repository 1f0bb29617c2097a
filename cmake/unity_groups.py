#!/usr/bin/env python3
"""Groups a target's sources into unity batches (cmake/unity.cmake).

A unity batch compiles several .cpp files as one unit, so the headers they
share are parsed, and their inline functions and templates compiled, once.
Two files whose file-scope names clash (a helper of the same name in each
anonymous namespace, a `using` alias, a constant) cannot share a batch: this
script reads the names each file declares at namespace scope and puts files
together only where those names are disjoint, and where no name one file
keeps to itself is used by another. Files that define or undefine macros, or
use another namespace at file scope, stay alone, since the macro or the names
would reach the files after them.

    unity_groups.py <batch size> <prefix> <sources file> <output .cmake file>

The sources file lists one absolute path a line; the output sets the
UNITY_GROUP property of each grouped file. A file left alone gets none.
"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE_ROOTS = [os.path.join(ROOT, "src"), os.path.join(ROOT, "tests")]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
_header_names = {}


def header_names(path, seen):
    """The names used in a project header and in the project headers it
    includes, each header read once."""
    if path in _header_names:
        return _header_names[path]
    if path in seen:
        return set()
    seen.add(path)
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    names = looked_up(TOKEN.findall(strip(text)))
    for inc in included(path, text):
        names |= header_names(inc, seen)
    _header_names[path] = names
    return names


def included(path, text):
    """The project headers a file includes."""
    found = []
    for name in INCLUDE.findall(text):
        for base in [os.path.dirname(path)] + INCLUDE_ROOTS:
            p = os.path.normpath(os.path.join(base, name))
            if os.path.isfile(p):
                found.append(p)
                break
    return found

KEYWORDS = {
    "alignas", "alignof", "auto", "bool", "case", "char", "const", "consteval",
    "constexpr", "constinit", "decltype", "default", "delete", "double",
    "explicit", "export", "extern", "final", "float", "friend", "if", "inline",
    "int", "long", "mutable", "noexcept", "operator", "override", "requires",
    "return", "short", "signed", "sizeof", "static", "static_assert",
    "struct", "class", "enum", "union", "template", "thread_local", "typedef",
    "typename", "unsigned", "using", "void", "volatile", "namespace", "this",
    "true", "false", "nullptr", "concept", "co_await", "while", "for", "switch",
}

TOKEN = re.compile(r"[A-Za-z_][A-Za-z_0-9]*|::|->|\S")


TYPE_KEYWORDS = {"auto", "bool", "char", "double", "float", "int", "long", "short", "signed",
                 "unsigned", "void"}


def declared_here(tokens, k):
    """Whether tokens[k] is a name being declared (a member, a parameter, a
    local) or a member reached through "." or "->": after a type (a name
    that is no keyword, a built-in type or a template's closing ">"). Such a
    name is not looked up, so another file's helper of the same name cannot
    take its place."""
    if k == 0:
        return False
    prev = tokens[k - 1]
    if prev in (".", "->", ">"):
        return True
    return bool(re.match(r"[A-Za-z_]", prev)) and (prev not in KEYWORDS or prev in TYPE_KEYWORDS)


def looked_up(tokens):
    """The names among tokens that name lookup may take from namespace scope."""
    return {t for k, t in enumerate(tokens)
            if re.match(r"[A-Za-z_]", t) and not declared_here(tokens, k)}


def strip(text):
    """The text without comments, string and character literals."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
            out.append(" ")
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            k = text.find("(", i + 2)
            delim = text[i + 2:k]
            j = text.find(")" + delim + '"', k)
            i = n if j < 0 else j + len(delim) + 2
            out.append('""')
        elif c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum())):
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            out.append('""')
        else:
            out.append(c)
            i += 1
    return "".join(out)


GTEST_MACROS = {
    "TEST", "TEST_F", "TEST_P", "TYPED_TEST", "TYPED_TEST_P", "TYPED_TEST_SUITE",
    "TYPED_TEST_SUITE_P", "REGISTER_TYPED_TEST_SUITE_P", "INSTANTIATE_TEST_SUITE_P",
    "INSTANTIATE_TYPED_TEST_SUITE_P", "MATCHER", "MATCHER_P", "MATCHER_P2", "MATCHER_P3",
    "ACTION", "ACTION_P", "GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST",
}


def names_of(path):
    """What a file declares at namespace scope, and which of those names are
    its own (an anonymous namespace, `static`), with every name it uses; None
    when the file defines macros or uses a namespace other than the
    project's at file scope (and so must be compiled alone)."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    body = []
    for line in strip(text).split("\n"):
        s = line.strip()
        if s.startswith("#"):
            if re.match(r"#\s*(define|undef)\b", s):
                return None
            continue
        body.append(line)
    tokens = TOKEN.findall("\n".join(body))
    declared, internal = set(), set()
    types, aliases = set(), {}  # the declared names that are types; alias -> its type's text
    # The names the file uses, and those its headers use: a header read after
    # another file's own helper of the same name would see that helper.
    used = looked_up(tokens)
    for inc in included(path, text):
        used |= header_names(inc, set())
    scopes = []  # "anon", "named" (namespace blocks) or None (any other block)
    paren = 0
    i, n = 0, len(tokens)
    pending_ns = False
    enum_scope = []
    angle = 0  # inside a template's arguments at namespace scope
    class_head = False  # between "class X" and its body: the base classes
    is_static = False
    in_init = False  # after "=" in a namespace-scope declaration, up to its ";"

    def add(name):
        declared.add(name)
        if is_static or "anon" in scopes:
            internal.add(name)

    while i < n:
        t = tokens[i]
        at_ns = all(scopes) and paren == 0
        if at_ns and t == "<" and i and re.match(r"[A-Za-z_]", tokens[i - 1]):
            angle += 1
        elif at_ns and t == ">" and angle:
            angle -= 1
        if t in ("{", "}", ";"):
            angle = 0
            class_head = False
        at_ns = at_ns and angle == 0 and not class_head
        if t == "template" and i + 1 < n and tokens[i + 1] == "<":
            depth, i = 0, i + 1
            while i < n:
                if tokens[i] == "<":
                    depth += 1
                elif tokens[i] == ">":
                    depth -= 1
                    if depth == 0:
                        break
                elif tokens[i] in "{};":
                    break
                i += 1
            i += 1
            continue
        if t == "using" and at_ns and i + 2 < n and tokens[i + 1] == "namespace" \
                and tokens[i + 2] != "vanzo":
            return None  # it would reach the files after it
        if t in ("namespace", "extern"):
            pending_ns = True
            if t == "namespace" and i + 2 < n and tokens[i + 2] == "=" and at_ns:
                add(tokens[i + 1])
        elif t == "static" and at_ns:
            is_static = True
        elif t == "(":
            paren += 1
        elif t == ")":
            paren -= 1
        elif t == "{":
            is_enum = at_ns and any(tokens[k] == "enum" for k in range(max(0, i - 4), i)) \
                and not any(tokens[k] in ("class", "struct") for k in range(max(0, i - 4), i))
            kind = None
            if pending_ns:
                kind = "anon" if tokens[i - 1] == "namespace" else "named"
            scopes.append(kind)
            enum_scope.append(is_enum)
            pending_ns = False
            if not is_enum:
                is_static = False
        elif t == "}":
            if scopes:
                scopes.pop()
                enum_scope.pop()
            is_static = False
        elif t == ";":
            pending_ns = False
            if paren == 0:
                is_static = False
                if all(scopes):
                    in_init = False
        elif t == "=" and at_ns and not pending_ns:
            in_init = True  # the names of an initialiser are uses, not declarations
        elif t == ":" and at_ns and i and tokens[i - 1] == ")":
            class_head = True  # a constructor's initialisers, up to its body
        elif at_ns and not in_init and re.match(r"[A-Za-z_]", t) and t not in KEYWORDS \
                and t not in GTEST_MACROS:
            prev = tokens[i - 1] if i else ""
            nxt = tokens[i + 1] if i + 1 < n else ""
            if prev in ("struct", "class", "union", "enum") or (prev == "using" and nxt == "="):
                add(t)
                types.add(t)
                class_head = prev != "enum"
                if prev == "using":
                    end = i + 2
                    while end < n and tokens[end] != ";":
                        end += 1
                    aliases[t] = " ".join(tokens[i + 2:end])
            elif prev not in ("::", ".", "->", "namespace", "using") and nxt in ("(", "=", "[", "{", ";", ","):
                add(t)
        elif enum_scope and enum_scope[-1] and all(scopes[:-1]) and paren == 0 \
                and re.match(r"[A-Za-z_]", t):
            nxt = tokens[i + 1] if i + 1 < n else ""
            if nxt in (",", "=", "}"):
                add(t)
        i += 1
    return declared, internal, used, types, aliases


def clash(a, b):
    """Whether two files (or batches) cannot share a unit: a name both
    declare (other than one alias of the same type, which may be declared
    again), or a name one keeps to itself that the other uses (the other
    would then see two of it: a build error for a type, and for a function
    a call that could pick the wrong one without a word)."""
    same = {name for name in a[4].keys() & b[4].keys() if a[4][name] == b[4][name]}
    return bool((a[0] & b[0]) - same or (a[1] & b[2]) - same or (b[1] & a[2]) - same)


def main():
    size, prefix, sources, output = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
    with open(sources) as f:
        files = [line.strip() for line in f if line.strip().endswith(".cpp")]
    groups = []  # [files, (declared, internal, used, types, aliases)]
    for path in files:
        names = names_of(path)
        if names is None:
            continue
        for g in groups:
            if len(g[0]) < size and not clash(g[1], names):
                g[0].append(path)
                g[1] = tuple(x | y for x, y in zip(g[1], names))
                break
        else:
            groups.append([[path], names])
    lines = []
    for k, (members, _) in enumerate(groups):
        if len(members) < 2:
            continue
        lines.append("set_source_files_properties(\n  %s\n  PROPERTIES UNITY_GROUP %s_%d)\n"
                     % ("\n  ".join(members), prefix, k))
    with open(output, "w") as f:
        f.write("".join(lines))


if __name__ == "__main__":
    main()
