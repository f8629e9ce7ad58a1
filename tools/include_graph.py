#!/usr/bin/env python3
"""The structure of src/ as its includes show it (run from the project root:
python3 tools/include_graph.py [src]).

A node is a file without its extension (a .cpp with its .h), an edge an
#include "folder/file.h". Prints:
  - the largest include loop (files that include one another round a loop);
  - includes from core/ to a folder above it;
  - SQL text in a string literal outside a data/ folder (the tool, admin/, is
    all data and may hold it);
  - includes between feature folders, by pair (the build allows only those its
    libraries link: cmake/Features.cmake).
Exits 1 on a loop of more than one file, an include from core/ upward, or SQL
outside data/; 0 otherwise."""
import collections
import os
import re
import sys

INCLUDE = re.compile(r'#\s*include\s+"([^"]+)"')
SQL = re.compile(r'"\s*(SELECT|INSERT\s+INTO|UPDATE\s+\[?\w+\]?\s+SET|DELETE\s+FROM|CREATE\s+TABLE|ALTER\s+TABLE|PRAGMA)\b', re.I)
# The folders that are not features: the ground floor, the application on top, the tool.
NOT_FEATURES = {"core", "app", "admin"}


def top(path):
    return path.split("/", 1)[0] if "/" in path else ""


def read(root):
    nodes, edges, includes = set(), collections.defaultdict(set), []
    sql_outside = []
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            node = os.path.splitext(rel)[0]
            nodes.add(node)
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for m in INCLUDE.finditer(text):
                target = m.group(1)
                edges[node].add(os.path.splitext(target)[0])
                includes.append((rel, target))
            if "/data/" not in "/" + rel and top(rel) != "admin":
                for number, line in enumerate(text.splitlines(), 1):
                    if SQL.search(line):
                        sql_outside.append("%s:%d" % (rel, number))
    return nodes, edges, includes, sql_outside


def largest_loop(nodes, edges):
    # Tarjan's strongly connected components, without recursion.
    index, low, on_stack, stack, counter, best = {}, {}, set(), [], 0, []
    for start in sorted(nodes):
        if start in index:
            continue
        work = [(start, iter(sorted(edges.get(start, ()))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            v, children = work[-1]
            advanced = False
            for w in children:
                if w not in nodes:
                    continue
                if w not in index:
                    index[w] = low[w] = counter
                    counter += 1
                    stack.append(w)
                    on_stack.add(w)
                    work.append((w, iter(sorted(edges.get(w, ())))))
                    advanced = True
                    break
                if w in on_stack:
                    low[v] = min(low[v], index[w])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[v])
            if low[v] == index[v]:
                component = []
                while True:
                    w = stack.pop()
                    on_stack.discard(w)
                    component.append(w)
                    if w == v:
                        break
                if len(component) > len(best):
                    best = component
    return sorted(best)


def main(argv):
    root = argv[1] if len(argv) > 1 else "src"
    if not os.path.isdir(root):
        print("include_graph: no folder %s" % root, file=sys.stderr)
        return 2
    nodes, edges, includes, sql_outside = read(root)
    loop = largest_loop(nodes, edges)
    upward = ["%s -> %s" % (source, target) for source, target in includes
              if top(source) == "core" and "/" in target and top(target) != "core"]
    pairs = collections.Counter()
    for source, target in includes:
        a, b = top(source), top(target)
        if a and b and a != b and a not in NOT_FEATURES and b not in NOT_FEATURES:
            kind = "data" if target.startswith(b + "/data/") else "screens"
            pairs[(a, b, kind)] += 1

    print("largest include loop: %d files%s" % (len(loop), " (" + ", ".join(loop) + ")" if len(loop) > 1 else ""))
    print("includes from core/ to other folders: %d%s" % (len(upward), "".join("\n  " + u for u in upward)))
    print("SQL text outside data/: %d%s" % (len(sql_outside), "".join("\n  " + s for s in sql_outside)))
    print("includes between feature folders: %d" % sum(pairs.values()))
    for (a, b, kind), count in sorted(pairs.items()):
        print("  %s -> %s (%s): %d" % (a, b, kind, count))
    failed = len(loop) > 1 or upward or sql_outside
    if failed:
        print("include_graph: the structure is broken (a loop, an include from core/ upward, or SQL outside data/)",
              file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
