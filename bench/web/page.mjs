// The web player's page figures, in Debian's chromium (headless): how soon the first frame of the
// demo shows after the page starts loading, and how much CPU the page takes while the game waits
// for a click. Run after ./quillet.sh web:
//   node bench/web/page.mjs [SITE]        (SITE: default build-web/site)
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const require = createRequire(path.join(root, 'tests/web/package.json'));
const puppeteer = require('puppeteer-core');
const site = path.resolve(process.argv[2] || path.join(root, 'build-web/site'));
const runs = 5;
const idleSeconds = 20;

const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm' };
const server = http.createServer((req, res) => {
  const name = new URL(req.url, 'http://x').pathname;
  const file = path.join(site, name === '/' ? 'index.html' : name);
  if (!file.startsWith(site) || !fs.existsSync(file)) { res.writeHead(404).end(); return; }
  res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
  fs.createReadStream(file).pipe(res);
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));
const url = `http://127.0.0.1:${server.address().port}/`;

// CPU seconds of every process of the browser (from /proc: utime + stime, in clock ticks).
function browserCpu(pid) {
  const children = (p) => {
    const out = [p];
    for (const t of fs.readdirSync(`/proc/${p}/task`)) {
      const file = `/proc/${p}/task/${t}/children`;
      if (fs.existsSync(file))
        for (const c of fs.readFileSync(file, 'utf8').split(' ').filter(Boolean)) out.push(...children(c));
    }
    return out;
  };
  let ticks = 0;
  for (const p of children(pid)) {
    try {
      const f = fs.readFileSync(`/proc/${p}/stat`, 'utf8').split(') ')[1].split(' ');
      ticks += Number(f[11]) + Number(f[12]);
    } catch { /* gone */ }
  }
  return ticks / 100;
}

const firstFrames = [];
for (let i = 0; i < runs; i++) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quillet-bench-'));
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, userDataDir: profile,
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required', '--mute-audio'] });
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 960 });
  await page.goto(url);
  await page.waitForSelector('body[data-first-frame]', { timeout: 60000 });
  firstFrames.push(await page.evaluate(() => window.quilletFirstFrame));
  if (i === runs - 1) {
    // Idle at the title's click wait: the whole browser's CPU, and the page's own main thread.
    await page.waitForSelector('body[data-waiting="1"]', { timeout: 60000 });
    await new Promise((r) => setTimeout(r, 2000));
    const client = await page.createCDPSession();
    await client.send('Performance.enable');
    const busy = async () => (await client.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
    const [cpu0, task0, t0] = [browserCpu(browser.process().pid), await busy(), Date.now()];
    await new Promise((r) => setTimeout(r, idleSeconds * 1000));
    const [cpu1, task1, t1] = [browserCpu(browser.process().pid), await busy(), Date.now()];
    const seconds = (t1 - t0) / 1000;
    console.log(`idle at a click wait (${seconds.toFixed(0)} s): page main thread ${(100 * (task1 - task0) / seconds).toFixed(2)} % of a core, whole browser ${(100 * (cpu1 - cpu0) / seconds).toFixed(2)} %`);
  }
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
firstFrames.sort((a, b) => a - b);
console.log(`first frame after the page starts loading: median ${firstFrames[runs >> 1].toFixed(0)} ms, worst ${firstFrames[runs - 1].toFixed(0)} ms (${runs} loads)`);
server.close();
