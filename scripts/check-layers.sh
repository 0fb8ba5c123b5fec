#!/usr/bin/env bash
# Fails when an include points the wrong way through the layers.
set -euo pipefail
cd "$(dirname "$0")/../src"

game='shell|levelcode|play|editor|backend|economy|userlevels|competitions'
status=0

# forbid REASON PATTERN PATHSPEC...
forbid() {
    if git grep -nE "^#include [<\"]($2)" -- "${@:3}"; then
        echo "^ $1"
        status=1
    fi
}

forbid "the platform knows nothing of the game" "($game|content|service|levelformat)/" platform
forbid "the level format is plain text and values" \
    "($game|content|service)/|platform/(Platform|scene|physics|render|input|ui|animation|audio|host|storage|services)" \
    levelformat
forbid "the service uses neither the game nor the scene" \
    "($game|content)/|platform/(Platform|scene|physics|render|input|ui|animation|audio|host)" service
forbid "only the content folder knows the content" "content/" . ':!content'
forbid "the game reaches the service through platform/services" "service/" . ':!service'
forbid "only the platform includes SDL or Box2D" "SDL|box2d" . ':!platform'
forbid "only the service includes SQLite or HTTP" "SQLiteCpp|sqlite3|httplib|boost/" . ':!service'
forbid "too slow to compile for a header" "nlohmann/json\.hpp|httplib|boost/" '*.h'
exit $status
