#!/usr/bin/env bash
# Builds the browser version and serves it: ./play --web [--host ADDRESS] [--port N]
set -euo pipefail
cd "$(dirname "$0")/.."
host=127.0.0.1 port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --host) host=$2; shift 2 ;;
    --port) port=$2; shift 2 ;;
    *) echo "play --web: unknown option $1 (use --host ADDRESS, --port N)" >&2; exit 2 ;;
  esac
done
tools/web-build.sh
shown=$host
[ "$host" = 0.0.0.0 ] && shown=$(hostname -I 2>/dev/null | awk '{print $1}')
echo "Ropewalk is served at http://${shown:-$host}:$port/ (Ctrl-C stops it)"
[ "$host" = 127.0.0.1 ] && echo "To play on a phone on this network: ./play --web --host 0.0.0.0"
exec /usr/bin/python3 -m http.server "$port" --bind "$host" --directory build/web/site
