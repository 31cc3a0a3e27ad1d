#!/usr/bin/env bash
# Builds the browser version into build/web/site (the libraries come from tools/web-deps.sh's cached prefix).
set -euo pipefail
cd "$(dirname "$0")/.."
RW_WEB_PREFIX=$(tools/web-deps.sh | tail -n 1)
export RW_WEB_PREFIX CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
cmake --preset web >/dev/null
cmake --build --preset web
