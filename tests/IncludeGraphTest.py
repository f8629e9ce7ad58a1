#!/usr/bin/env python3
"""tools/include_graph.py as CI runs it: on small trees that each hold one
fault, and on the project's own src/."""
import os
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CHECKER = os.path.join(SOURCE, "tools", "include_graph.py")


def run(root):
    done = subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True)
    return done.returncode, done.stdout


def tree(files):
    folder = tempfile.TemporaryDirectory()
    for path, text in files.items():
        full = os.path.join(folder.name, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
    return folder


CLEAN = {
    "core/data/Db.h": "#pragma once\n",
    "core/data/Db.cpp": '#include "core/data/Db.h"\nconst char* q = "SELECT 1";\n',
    "stock/data/Birds.h": '#include "core/data/Db.h"\n',
    "stock/frmAves.cpp": '#include "stock/data/Birds.h"\n#include "core/data/Db.h"\n',
    "admin/Main.cpp": 'const char* q = "DELETE FROM Aves";\n',
}


class IncludeGraphTest(unittest.TestCase):
    def test_faults(self):
        # (what, files added to a clean tree, exit code, a line the report holds)
        cases = [
            ("clean tree", {}, 0, "largest include loop: 1 files"),
            ("two files round a loop",
             {"stock/A.h": '#include "stock/B.h"\n', "stock/B.cpp": '#include "stock/A.h"\n'},
             1, "largest include loop: 2 files (stock/A, stock/B)"),
            ("a header of its own .cpp's includer",
             {"stock/A.h": "", "stock/A.cpp": '#include "stock/C.h"\n', "stock/C.cpp": '#include "stock/A.h"\n'},
             1, "largest include loop: 2 files"),
            ("core including a feature", {"core/Widget.cpp": '#include "stock/frmAves.h"\n'},
             1, "core/Widget.cpp -> stock/frmAves.h"),
            ("SQL in a screen", {"stock/frmBI.cpp": 'auto q = QStringLiteral("UPDATE Aves SET x = 1");\n'},
             1, "stock/frmBI.cpp:1"),
            ("SQL in a screen of the core", {"core/grid/Grid.cpp": 'const char* s = "  pragma user_version";\n'},
             1, "core/grid/Grid.cpp:1"),
            ("a feature's data from another feature: reported, allowed",
             {"breeding/Bar.cpp": '#include "stock/data/Birds.h"\n'},
             0, "  breeding -> stock (data): 1"),
            ("a feature's screen from another feature: reported (the build refuses it)",
             {"breeding/Bar.cpp": '#include "stock/frmAves.h"\n'},
             0, "  breeding -> stock (screens): 1"),
            ("the application may include every feature",
             {"app/Main.cpp": '#include "stock/frmAves.h"\n'},
             0, "includes between feature folders: 0"),
        ]
        for what, added, code, line in cases:
            with self.subTest(what):
                with tree({**CLEAN, **added}) as root:
                    got, report = run(root)
                self.assertEqual(got, code, report)
                self.assertIn(line, report.splitlines() if line.startswith("  ") else report)

    def test_missing_folder(self):
        got, _ = run(os.path.join(SOURCE, "no-such-folder"))
        self.assertEqual(got, 2)

    def test_project(self):
        got, report = run(os.path.join(SOURCE, "src"))
        self.assertEqual(got, 0, report)


if __name__ == "__main__":
    unittest.main()
