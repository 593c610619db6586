#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
# Fails listing every tracked file that CODE-MAP.md has no line for, every line
# that names a file that is not there, and a layer diagram that is not the one
# cmake/layers.txt gives (tools/check-layers.sh --diagram).
set -euo pipefail
cd "$(dirname "$0")/.."
diagram=$(tools/check-layers.sh --diagram)
git ls-files --cached --others --exclude-standard | DIAGRAM=$diagram /usr/bin/python3 -c '
import os, re, sys
lines = open("CODE-MAP.md", encoding="utf-8").read().split("\n")
named, findings = set(), []
section = ""
for number, line in enumerate(lines, 1):
    heading = re.match(r"## (\S+/)", line)
    if line.startswith("## "):
        section = heading.group(1) if heading else ""
        continue
    if not line.startswith("- "):
        continue
    head = line.split(" — ")[0]
    last = None
    for name in re.findall(r"`([^`]+)`", head):
        if name.startswith(".") and last and "/" not in name:  # `foo.h`, `.cpp`
            name = last.rsplit(".", 1)[0] + name
        elif "/" in name and not section:
            pass
        elif last and "/" in last and "/" not in name and not name.startswith("."):
            name = last.rsplit("/", 1)[0] + "/" + name  # `peers/a.c`, `b.cpp`
        path = section + name if section and not name.startswith(section) else name
        last = path
        if path.endswith("/"):
            if not os.path.isdir(path):
                findings.append(f"CODE-MAP.md:{number}: {path} is not a folder")
            named.add(path)
            continue
        if not os.path.exists(path):
            findings.append(f"CODE-MAP.md:{number}: {path} does not exist")
        named.add(path)
skip = re.compile(r"^(README\.md|CODE-MAP\.md|docs/.*\.md|tests/fuzz/corpus/.*|\.gitignore|debian/.*\.(install|links|manpages|docs|dirs))$")
for path in sys.stdin.read().split("\n"):
    if not path or skip.match(path) or path in named:
        continue
    if any(path.startswith(folder) for folder in named if folder.endswith("/")):
        continue
    findings.append(f"{path}: no line in CODE-MAP.md")
start = lines.index("<!-- layers: tools/check-layers.sh --diagram -->") + 2
end = lines.index("```", start)
if "\n".join(lines[start:end]) != os.environ["DIAGRAM"]:
    findings.append("CODE-MAP.md: the layer diagram is not the one cmake/layers.txt gives (tools/check-layers.sh --diagram)")
print("\n".join(findings)) if findings else None
sys.exit(1 if findings else 0)
'
