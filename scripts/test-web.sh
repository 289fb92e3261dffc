#!/usr/bin/env bash
# The browser build's tests: the local server's (web/serve.test.mjs), then the smoke test: builds
# build/web, fetches the test's one npm package (the browser driver, pointed at Debian's chromium)
# and runs web/smoke/smoke.mjs.
set -euo pipefail
cd "$(dirname "$0")/.."
node --test web/serve.test.mjs
scripts/build-web.sh
if [ ! -d web/smoke/node_modules/playwright-core ]; then
  (cd web/smoke && npm ci --no-audit --no-fund --silent)
fi
node web/smoke/smoke.mjs
