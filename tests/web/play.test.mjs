// Plays the web build of the demo in Debian's chromium, headless, as a player would: the title
// shows, clicks advance the text, a choice is taken, and a quick save survives a reload. Settled
// screens are compared with the web build's own recorded frames in frames/; after a change to
// what the demo shows, record them again with
//   QUILLET_WEB_RECORD=1 node --test tests/web/play.test.mjs
// The site played is build-web/site (./quillet.sh web publishes the demo there), or
// QUILLET_WEB_SITE.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.env.QUILLET_WEB_SITE || path.join(here, '../../build-web/site'));
const framesDir = path.join(here, 'frames');
const record = process.env.QUILLET_WEB_RECORD === '1';
// Generous for a slow 2-core machine; a healthy run is far quicker.
const SETTLE_TIMEOUT = 60000;

const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.qpk': 'application/octet-stream' };

function serve(root) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(root, name === '/' ? 'index.html' : name);
    if (!file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The canvas once it has stopped changing: the same pixels over several looks in a row.
async function settledFrame(page) {
  const started = Date.now();
  let last = null, same = 0;
  while (Date.now() - started < SETTLE_TIMEOUT) {
    const now = await page.evaluate(() => document.getElementById('screen').toDataURL('image/png'));
    same = now === last ? same + 1 : 0;
    last = now;
    if (same >= 4) return now;
    await new Promise((r) => setTimeout(r, 250));
  }
  throw new Error('the screen did not settle');
}

// How many pixels differ between the canvas's frame and a recorded one (both PNG data URLs).
async function differingPixels(page, a, b) {
  return page.evaluate(async (a, b) => {
    const load = (src) => new Promise((res, rej) => { const i = new Image(); i.onload = () => res(i); i.onerror = rej; i.src = src; });
    const pixels = (img) => { const c = document.createElement('canvas'); c.width = img.width; c.height = img.height;
      const x = c.getContext('2d'); x.drawImage(img, 0, 0); return x.getImageData(0, 0, c.width, c.height).data; };
    const [pa, pb] = [pixels(await load(a)), pixels(await load(b))];
    if (pa.length !== pb.length) return Infinity;
    let n = 0;
    for (let i = 0; i < pa.length; i += 4)
      if (pa[i] !== pb[i] || pa[i + 1] !== pb[i + 1] || pa[i + 2] !== pb[i + 2]) n++;
    return n;
  }, a, b);
}

async function expectFrame(page, name) {
  const frame = await settledFrame(page);
  const file = path.join(framesDir, name + '.png');
  if (record) {
    fs.mkdirSync(framesDir, { recursive: true });
    fs.writeFileSync(file, Buffer.from(frame.split(',')[1], 'base64'));
    return frame;
  }
  const recorded = 'data:image/png;base64,' + fs.readFileSync(file).toString('base64');
  assert.equal(await differingPixels(page, frame, recorded), 0, `the screen differs from frames/${name}.png`);
  return frame;
}

const waits = (page) => page.evaluate(() => Number(document.body.dataset.waits || 0));
const waitingFor = (page) => page.evaluate(() => document.body.dataset.waiting);

// Until the game waits for the player again after the last look (seen = the waits counted then).
let seen = 0;
async function nextWait(page) {
  await page.waitForFunction((n) => Number(document.body.dataset.waits || 0) > n &&
    document.body.dataset.waiting !== '0', { timeout: SETTLE_TIMEOUT }, seen);
  seen = await waits(page);
}

async function waitAndCompare(page, name) {
  await nextWait(page);
  return expectFrame(page, name);
}

async function clickScreen(page, x, y) {
  const box = await (await page.$('#screen')).boundingBox();
  await page.mouse.click(box.x + (x * box.width) / 640, box.y + (y * box.height) / 480);
}

test('the demo plays in chromium: title, clicks, a choice, a quick save across a reload, one tab', async (t) => {
  assert.ok(fs.existsSync(path.join(site, 'game.qpk')), `no published demo in ${site}: ./quillet.sh web`);
  const server = await serve(site);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quillet-web-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.QUILLET_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required', '--mute-audio',
      '--accept-lang=ja'] // a Japanese browser, whatever the machine's locale,
  });
  t.after(async () => {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  });
  const page = await browser.newPage();
  await page.setViewport({ width: 640, height: 480 });
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  const url = `http://127.0.0.1:${server.address().port}/`;
  await page.goto(url);
  seen = 0;
  await page.waitForSelector('body[data-first-frame]', { timeout: SETTLE_TIMEOUT });

  const title = await waitAndCompare(page, '1-title');
  assert.equal(await page.title(), '灯りの森'); // the game's name, from its game.ini
  // The page speaks the browser's language.
  assert.equal(await page.$eval('#menu-button', (b) => b.textContent), 'メニュー');

  await clickScreen(page, 320, 300);
  const first = await waitAndCompare(page, '2-first-page');
  assert.notEqual(first, title, 'a click moved the story on');

  // On through the pages to the first choice; it is taken by a click on its first line.
  let clicks = 0;
  while ((await waitingFor(page)) !== '2') {
    assert.ok(++clicks < 40, 'no choice came');
    await clickScreen(page, 320, 300);
    await nextWait(page);
  }
  await expectFrame(page, '3-choice');
  await clickScreen(page, 160, 388);
  const taken = await waitAndCompare(page, '4-choice-taken');

  // A quick save, stored in the browser before the page goes on.
  await page.keyboard.press('F6');
  await page.waitForSelector('body[data-note="quicksaved"]', { timeout: SETTLE_TIMEOUT });
  const asked = await page.evaluate(() => Module.quillet.asked);
  await page.waitForFunction((n) => (window.quilletStored || 0) >= n, { timeout: SETTLE_TIMEOUT }, asked);
  // And the same page into the first of the 24 slots, through the page's menu.
  await page.click('#menu-button');
  await page.click('#m-save');
  await page.waitForSelector('#slot-0');
  await page.click('#slot-0');
  await page.waitForSelector('#slot-0 img');
  await page.click('#slots-close');
  await clickScreen(page, 320, 300);
  const later = await waitAndCompare(page, '5-after-save');
  assert.notEqual(later, taken);

  // After a reload the game starts at its title again; the quick load brings back the page saved.
  await page.reload();
  seen = 0;
  await waitAndCompare(page, '1-title');
  await page.keyboard.press('F7');
  await page.waitForSelector('body[data-note="quickloaded"]', { timeout: SETTLE_TIMEOUT });
  const loaded = await settledFrame(page);
  assert.equal(await differingPixels(page, loaded, taken), 0, 'the quick load shows the page saved');

  // The slot kept its picture and date across the reload.
  await page.click('#menu-button');
  await page.click('#m-load');
  await page.waitForSelector('#slot-0 img', { timeout: SETTLE_TIMEOUT });
  assert.match(await page.$eval('#slot-0 .info', (e) => e.textContent), /^\d{4}-\d\d-\d\d \d\d:\d\d/);
  assert.equal(await page.$$eval('#slots img', (imgs) => imgs.length), 1);

  // A second tab of the same game is refused while the first plays: both would write the saves.
  const second = await browser.newPage();
  await second.goto(url);
  await second.waitForSelector('body[data-refused]', { timeout: SETTLE_TIMEOUT });
  assert.equal(await second.evaluate(() => document.body.dataset.firstFrame), undefined);
  assert.deepEqual(errors, []);
});
