#!/usr/bin/env bash
# Builds the browser version and plays it in Debian's Chromium: level 1 won by touch, progress kept.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/web-build.sh
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if ! command -v chromium >/dev/null; then
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends chromium
fi
(cd tests/web && npm ci --no-audit --no-fund --silent)
node tests/web/smoke.mjs build/web/site data/solutions/level1.json build/web/smoke-win.png
