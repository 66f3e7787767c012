#!/usr/bin/env bash
# The layer check passes on a tree that keeps the order and fails, naming the file and line, on
# one that includes upward (kit reaching monetization) — so a broken check cannot pass silently.
#   check_layers_test.sh CHECK_SCRIPT FIXTURE_DIR
set -euo pipefail
check=$1
fixture=$2
rm -rf "$fixture"
mkdir -p "$fixture/engine/core" "$fixture/kit/uiview" "$fixture/monetization/ads" "$fixture/tests/kit"
printf '#pragma once\n' > "$fixture/engine/core/Thing.h"
printf '#pragma once\n' > "$fixture/monetization/ads/Ads.h"
printf '#include "engine/core/Thing.h"\n#include <vector>\n' > "$fixture/kit/uiview/Home.cpp"
printf '#include "kit/uiview/Home.h"\n#include "support/Fixture.h"\n' > "$fixture/tests/kit/HomeTest.cpp"

bash "$check" "$fixture" >/dev/null || { echo "the check failed on a tree that keeps the order" >&2; exit 1; }

printf '#include "engine/core/Thing.h"\n\n#include "monetization/ads/Ads.h"\n' > "$fixture/kit/uiview/Home.cpp"
printf '#include "game/core/Events.h"\n' > "$fixture/tests/kit/HomeTest.cpp"
if output=$(bash "$check" "$fixture" 2>&1); then
    echo "the check passed a kit file including monetization" >&2
    exit 1
fi
for expected in "kit/uiview/Home.cpp:3: includes monetization/ from the kit layer" \
                "tests/kit/HomeTest.cpp:1: includes game/ from the kit layer"; do
    if ! grep -qF "$expected" <<<"$output"; then
        printf 'missing "%s" in:\n%s\n' "$expected" "$output" >&2
        exit 1
    fi
done
echo "layers check: passes a clean tree, names each upward include"
