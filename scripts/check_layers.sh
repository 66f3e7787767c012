#!/usr/bin/env bash
# Fails on any include that reaches a layer above the including file's own, naming the file and
# line. The order, bottom first: engine, kit, casual, monetization, game, app. A file belongs to the
# layer of its top folder; tests/<layer>/ belongs to that layer and tests/support/ to the engine.
# The build enforces the same order (each layer's include root exposes only the layers below);
# this check also covers headers no source of their layer includes yet, and says plainly what
# went wrong.
#   check_layers.sh [ROOT]    ROOT defaults to the repository this script lives in
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
layers=(engine kit casual monetization game app)

rank_of() {
    local i
    for i in "${!layers[@]}"; do
        if [ "${layers[$i]}" = "$1" ]; then
            echo "$i"
            return
        fi
    done
    echo -1
}

layer_of() {  # the layer of a path relative to the root, or nothing
    local path=$1 top rest
    top=${path%%/*}
    if [ "$top" = tests ]; then
        rest=${path#tests/}
        top=${rest%%/*}
        [ "$top" = support ] && top=engine
    fi
    [ "$(rank_of "$top")" -ge 0 ] && echo "$top"
    return 0
}

cd "$root"
failures=0
dirs=()
for d in "${layers[@]}" tests; do
    [ -d "$d" ] && dirs+=("$d")
done
while IFS= read -r file; do
    own=$(layer_of "$file")
    [ -n "$own" ] || continue
    own_rank=$(rank_of "$own")
    while IFS=: read -r line target; do
        target_rank=$(rank_of "$target")
        if [ "$target_rank" -gt "$own_rank" ]; then
            echo "$file:$line: includes $target/ from the $own layer (the order is engine < kit < casual < monetization < game < app)" >&2
            failures=$((failures + 1))
        fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][a-z]+/' "$file" |
             sed -E 's/^([0-9]+):[^"<]*["<]([a-z]+)\/.*/\1:\2/')
done < <(find "${dirs[@]}" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) | sort)

if [ "$failures" -gt 0 ]; then
    echo "layers: $failures include(s) reach a layer above their own" >&2
    exit 1
fi
echo "layers: every include stays within its layer or reaches below"
