#!/usr/bin/env bash
# Builds the fuzz targets and runs each for SECONDS (60 by default), seeded from the shipped levels and the sample
# list files. A finding is left in build-fuzz/findings/ and fails the run.
# Usage: tests/fuzz/run.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}

scripts/build.sh fuzz fuzz-level-code fuzz-list-file

work=build-fuzz/corpus
rm -rf "$work"
mkdir -p "$work/level-code" "$work/list-file" build-fuzz/findings
python3 - "$work/level-code" assets/levels/*.json <<'PY'
import json, pathlib, sys
folder = pathlib.Path(sys.argv[1])
for name in sys.argv[2:]:
    entries = json.load(open(name, encoding="utf-8"))
    for number, entry in enumerate(entries if isinstance(entries, list) else []):
        for key in ("code", "hint"):
            if isinstance(entry, dict) and isinstance(entry.get(key), str):
                (folder / f"{pathlib.Path(name).stem}-{number}-{key}").write_text(entry[key], encoding="utf-8")
PY
cp tests/platform/list-files/*.fun "$work/list-file/"

for target in level-code list-file; do
    echo "fuzz-$target: $seconds s"
    build-fuzz/fuzz-$target -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix=build-fuzz/findings/$target- "$work/$target"
done
