// Plays the browser build as a phone would: serves the site on 127.0.0.1, opens it in Debian's Chromium with
// touch at pixel ratio 2, taps Play, plays level 1's winning script by touch, sees the win screen, then restarts
// the browser on the same profile and finds the progress kept. Any page error fails the run.
//
// usage: node smoke.mjs SITE_DIR SOLUTION.json [SCREENSHOT.png]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const [site, solutionFile, screenshot = path.join(os.tmpdir(), 'ropewalk-web-win.png')] = process.argv.slice(2);
const script = JSON.parse(fs.readFileSync(solutionFile, 'utf8'));
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.png': 'image/png', '.data': 'application/octet-stream' };
const problems = [];

function serve(folder) {
  const root = path.resolve(folder);
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(root, name);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file)) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function chromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
}

async function open(profile, url) {
  const args = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-quic', '--no-first-run', '--autoplay-policy=no-user-gesture-required'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromium(), headless: true, userDataDir: profile, args });
  const page = await browser.newPage();
  page.on('pageerror', (e) => problems.push('page error: ' + e.message));
  page.on('console', (m) => {
    // The game's own complaints and failed loads; the browser's notes on synthetic touches are not faults.
    if (/^ropewalk: |Failed to load|Aborted|Uncaught/.test(m.text())) problems.push('console: ' + m.text());
  });
  await page.emulate({ viewport: { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
    userAgent: 'Mozilla/5.0 (Linux; Android 13) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120 Mobile Safari/537.36' });
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.ropewalkReady && Module._rw_level_loading() === 0, { timeout: 60000 });
  return { browser, page };
}

// Page coordinates (CSS pixels) of a canvas pixel, a world point or a named button.
async function locate(page, action) {
  return page.evaluate((a) => {
    const out = Module._malloc(8);
    const found = a.click ? Module.ccall('rw_widget_on_canvas', 'number', ['string', 'number'], [a.click, out])
      : Module._rw_world_to_canvas(a.point[0], a.point[1], out);
    const x = Module.HEAPF32[out >> 2], y = Module.HEAPF32[(out >> 2) + 1];
    Module._free(out);
    if (!found) return null;
    const canvas = document.getElementById('canvas'), r = canvas.getBoundingClientRect();
    return { x: r.left + x * r.width / canvas.width, y: r.top + y * r.height / canvas.height };
  }, action);
}

const gameTime = (page) => page.evaluate(() => Module._rw_game_time());

// A new player first sees the opening: its Go button leads to the level with the Play button.
async function reachTheLevel(page) {
  const until = Date.now() + 60000;
  while (Date.now() < until) {
    if (await page.evaluate(() => Module._rw_level_loading()) === 0 && await locate(page, { click: 'PlayBtn' })) return;
    const go = await locate(page, { click: 'GoBtn' });
    if (go) await page.touchscreen.tap(go.x, go.y);
    await new Promise((r) => setTimeout(r, 250));
  }
  throw new Error('never reached the level\'s Play button');
}

async function playScript(page) {
  const start = await gameTime(page);
  let last = null;
  for (const a of script) {
    while ((await gameTime(page)) - start < a.t) await new Promise((r) => setTimeout(r, 4));
    if (a.release) {
      await page.touchscreen.touchEnd();
      continue;
    }
    const at = await locate(page, { click: a.click, point: a.press || a.drag });
    if (!at) throw new Error('nothing to touch for ' + JSON.stringify(a));
    if (a.click) {
      await page.touchscreen.tap(at.x, at.y);
    } else if (a.press) {
      await page.touchscreen.touchStart(at.x, at.y);
    } else {
      await page.touchscreen.touchMove(at.x, at.y);
    }
    last = at;
  }
  return last;
}

async function waitFor(page, what, test, seconds) {
  const until = Date.now() + seconds * 1000;
  while (Date.now() < until) {
    if (await page.evaluate(test)) return;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('timed out waiting for ' + what);
}

async function main() {
  const server = await serve(site);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ropewalk-web-'));
  try {
    let { browser, page } = await open(profile, url);
    const loaded = await page.evaluate(() => performance.getEntriesByType('navigation')[0].duration);
    await reachTheLevel(page);
    const cost = await page.evaluate(() => new Promise((resolve) => {
      const [ms, n] = [Module._rw_frame_cost_ms(), Module._rw_frames()];
      setTimeout(() => resolve({ ms: (Module._rw_frame_cost_ms() - ms) / (Module._rw_frames() - n),
        memory: Module.HEAP8.length / 1048576 }), 3000);
    }));
    const before = await page.evaluate(() => Module._rw_last_level());
    await playScript(page);
    await waitFor(page, 'the win screen', () => Module.ccall('rw_shown', 'number', ['string'], ['WinScreen']), 30)
      .catch(async (e) => { await page.screenshot({ path: screenshot }); throw e; });
    await waitFor(page, 'the win screen', () => Module.ccall('rw_shown', 'number', ['string'], ['WinScreen']), 30);
    await new Promise((r) => setTimeout(r, 1500));
    await page.screenshot({ path: screenshot });
    const after = await page.evaluate(() => Module._rw_last_level());
    if (after <= before) throw new Error(`the win did not advance the level (${before} -> ${after})`);
    await page.evaluate(() => new Promise((resolve) => FS.syncfs(false, resolve)));
    await browser.close();

    ({ browser, page } = await open(profile, url));
    const kept = await page.evaluate(() => Module._rw_last_level());
    await browser.close();
    if (kept !== after) throw new Error(`progress was not kept: level ${after} before the restart, ${kept} after`);
    if (problems.length) throw new Error(problems.join('\n'));
    console.log(`web smoke: level 1 won by touch (level ${before} -> ${after}), kept after a browser restart; ` +
      `win screen at ${screenshot}`);
    const gz = (name) => zlib.gzipSync(fs.readFileSync(path.join(site, name)), { level: 9 }).length / 1048576;
    const sizes = ['ropewalk.wasm', 'ropewalk.data', 'ropewalk.js', 'index.html', 'boot.js'].map(gz);
    console.log(`web smoke: first load ${sizes.reduce((a, b) => a + b).toFixed(2)} MB gzipped (wasm ` +
      `${sizes[0].toFixed(2)}, data ${sizes[1].toFixed(2)}, script ${sizes[2].toFixed(2)})`);
    console.log(`web smoke: page loaded in ${loaded.toFixed(0)} ms, a frame costs ${cost.ms.toFixed(2)} ms, ` +
      `wasm memory ${cost.memory.toFixed(0)} MB`);
  } finally {
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error('web smoke: ' + e.message);
  if (problems.length) console.error(problems.join('\n'));
  process.exit(1);
});
