// The page around the web player: it unpacks the game, keeps the saves in the browser's
// storage, scales the canvas, turns mouse, touch and keys into the program's events, and draws
// the HTML menu that stands for the desktop's menus and dialogs.
'use strict';

(function () {
  const english = !/^ja\b/i.test(navigator.language || 'ja');
  const T = english ? {
    start: 'Click to start', menu: 'Menu', save: 'Save', load: 'Load', quickSave: 'Quick save',
    quickLoad: 'Quick load', backlog: 'Backlog', readSkip: 'Skip read text', autoPlay: 'Auto play',
    settings: 'Settings', fullScreen: 'Full screen', restart: 'Restart', opening: 'Return to the title',
    close: 'Close', empty: 'Empty', ok: 'OK', yes: 'Yes', no: 'No', slot: 'Slot',
    quicksaved: 'Quick saved', quickloaded: 'Quick loaded', noquicksave: 'No quick save yet',
    overwrite: 'Overwrite this save?', loadAsk: 'Load this save? Unsaved progress is lost.',
    restartAsk: 'Start again? Unsaved progress is lost.', erase: 'Erase', eraseAsk: 'Erase this save?',
    textSpeed: 'Text speed (ms a letter, 0 = at once)', music: 'Music volume', sound: 'Effect volume',
    voice: 'Voice volume', autoNext: 'Auto play wait (seconds)', apply: 'Apply',
    returnHere: 'Return to this page', playVoice: 'Voice', loading: 'Loading…',
    otherTab: 'This game is already open in another tab. Close it there to play here.',
    noStorage: 'The browser keeps no storage for this page: saves last only until it is closed.',
    failed: 'The game could not be loaded: ',
  } : {
    start: 'クリックして開始', menu: 'メニュー', save: 'セーブ', load: 'ロード', quickSave: 'クイックセーブ',
    quickLoad: 'クイックロード', backlog: '履歴', readSkip: '既読スキップ', autoPlay: 'オートモード',
    settings: '設定', fullScreen: 'フルスクリーン', restart: '最初から', opening: 'タイトルに戻る',
    close: '閉じる', empty: '空き', ok: 'OK', yes: 'はい', no: 'いいえ', slot: 'スロット',
    quicksaved: 'クイックセーブしました', quickloaded: 'クイックロードしました',
    noquicksave: 'クイックセーブがありません', overwrite: 'このデータに上書きしますか?',
    loadAsk: 'このデータをロードしますか? 保存していない進行は失われます。',
    restartAsk: '最初からやり直しますか? 保存していない進行は失われます。', erase: '削除',
    eraseAsk: 'このデータを削除しますか?', textSpeed: '文字の速さ (一文字のミリ秒、0 で一度に)',
    music: '音楽の音量', sound: '効果音の音量', voice: '声の音量', autoNext: 'オートモードの待ち (秒)',
    apply: '適用', returnHere: 'このページに戻る', playVoice: '声', loading: '読み込み中…',
    otherTab: 'このゲームは別のタブで開かれています。そちらを閉じてから遊んでください。',
    noStorage: 'このページにはブラウザの保存領域がありません。セーブはページを閉じるまでです。',
    failed: 'ゲームを読み込めませんでした: ',
  };
  document.documentElement.lang = english ? 'en' : 'ja';
  const $ = (id) => document.getElementById(id);
  const canvas = $('screen');
  const ctx = canvas.getContext('2d', { alpha: false });
  const image = ctx.createImageData(640, 480);
  const image32 = new Uint32Array(image.data.buffer);
  const events = [];
  const K = { Enter: 1, ' ': 2, ArrowUp: 3, ArrowDown: 4, ArrowLeft: 5, ArrowRight: 6, PageUp: 7,
    PageDown: 8, Escape: 9, F11: 10, Shift: 11, Control: 12, F5: 13, F6: 14, F7: 15 };
  const AltEnter = 16;
  let settings = {};
  let gameName = '';
  let frames = 0;
  let state = {};
  let wantSettings = false; // the settings panel opens when they arrive

  const push = (kind, a, b, c, text) => events.push({ kind, a, b, c, text });
  const command = (text) => push(8, 0, 0, 0, text);

  // --- the screen --------------------------------------------------------------------------
  function fit() {
    const s = Math.min(window.innerWidth / 640, window.innerHeight / 480);
    // A whole multiple keeps every pixel sharp; where the largest that fits would leave much of
    // the window empty (or none fits), the picture is scaled smoothly to fill it.
    const whole = Math.floor(s) >= 1 && Math.floor(s) / s >= 0.85;
    const scale = whole ? Math.floor(s) : s;
    canvas.style.width = 640 * scale + 'px';
    canvas.style.height = 480 * scale + 'px';
    canvas.classList.toggle('smooth', !whole);
  }
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);
  fit();

  function present(bgrx, width, height) {
    const words = new Uint32Array(bgrx.buffer, bgrx.byteOffset, width * height);
    for (let i = 0; i < words.length; i++) {
      const v = words[i];
      image32[i] = 0xff000000 | ((v & 0xff) << 16) | (v & 0xff00) | ((v >>> 16) & 0xff);
    }
    ctx.putImageData(image, 0, 0);
    if (frames++ === 0) {
      window.quilletFirstFrame = performance.now();
      document.body.dataset.firstFrame = '1';
    }
  }

  function gamePoint(clientX, clientY) {
    const r = canvas.getBoundingClientRect();
    return [Math.floor((clientX - r.left) * 640 / r.width), Math.floor((clientY - r.top) * 480 / r.height)];
  }

  // --- mouse, wheel, keys -------------------------------------------------------------------
  canvas.addEventListener('mousemove', (e) => { const [x, y] = gamePoint(e.clientX, e.clientY); push(1, x, y); });
  canvas.addEventListener('mousedown', (e) => {
    canvas.focus();
    if (e.button !== 0) return;
    const [x, y] = gamePoint(e.clientX, e.clientY);
    push(1, x, y); push(2, x, y);
  });
  canvas.addEventListener('mouseup', (e) => { if (e.button === 0) push(3); });
  canvas.addEventListener('contextmenu', (e) => { e.preventDefault(); push(4); });
  canvas.addEventListener('wheel', (e) => {
    e.preventDefault();
    const perNotch = e.deltaMode === 1 ? 3 : e.deltaMode === 2 ? 1 : 100;
    push(5, Math.round(-e.deltaY / perNotch * 120));
  }, { passive: false });
  function keyCode(e) {
    if (e.key === 'Enter' && e.altKey) return AltEnter;
    if ((e.ctrlKey || e.altKey || e.metaKey) && e.key !== 'Control') return 0;
    return K[e.key] || 0;
  }
  document.addEventListener('keydown', (e) => {
    if (!document.querySelectorAll('.panel:not([hidden])').length || e.key === 'Escape') {
      const k = keyCode(e);
      if (!k) return;
      e.preventDefault();
      if (k === K.Escape && closePanels()) return;
      push(6, k, e.repeat ? 1 : 0);
    }
  });
  document.addEventListener('keyup', (e) => { const k = keyCode(e); if (k) push(7, k, 0); });

  // --- touch: a tap clicks, a long press is the right click, a swipe up opens the backlog ----
  let touch = null;
  canvas.addEventListener('touchstart', (e) => {
    e.preventDefault();
    const t = e.changedTouches[0];
    touch = { x: t.clientX, y: t.clientY, long: false };
    touch.timer = setTimeout(() => { if (touch) { touch.long = true; push(4); } }, 500);
  }, { passive: false });
  canvas.addEventListener('touchmove', (e) => {
    e.preventDefault();
    const t = e.changedTouches[0];
    if (touch && Math.hypot(t.clientX - touch.x, t.clientY - touch.y) > 12) clearTimeout(touch.timer);
  }, { passive: false });
  canvas.addEventListener('touchend', (e) => {
    e.preventDefault();
    if (!touch) return;
    clearTimeout(touch.timer);
    const t = e.changedTouches[0];
    const dx = t.clientX - touch.x, dy = t.clientY - touch.y;
    if (!touch.long) {
      if (dy < -60 && Math.abs(dy) > 2 * Math.abs(dx)) openBacklog();
      else if (Math.hypot(dx, dy) <= 12) {
        const [x, y] = gamePoint(t.clientX, t.clientY);
        push(1, x, y); push(2, x, y); push(3);
      }
    }
    touch = null;
  }, { passive: false });

  // --- panels -------------------------------------------------------------------------------
  const panels = ['menu', 'slots', 'backlog', 'settings'];
  function closePanels() {
    let any = false;
    for (const id of panels) if (!$(id).hidden) { $(id).hidden = true; any = true; }
    if (any) canvas.focus();
    return any;
  }
  function show(id) { for (const p of panels) $(p).hidden = p !== id; }
  function el(tag, props, ...children) {
    const e = document.createElement(tag);
    Object.assign(e, props || {});
    for (const c of children) e.append(c);
    return e;
  }
  function button(text, onclick, id) { return el('button', { type: 'button', textContent: text, onclick, id: id || '' }); }
  function ask(text) {
    return new Promise((resolve) => {
      const box = $('message');
      box.replaceChildren(el('p', { textContent: text }),
        button(T.yes, () => { box.hidden = true; resolve(true); }, 'ask-yes'),
        button(T.no, () => { box.hidden = true; resolve(false); }, 'ask-no'));
      box.hidden = false;
    });
  }
  function note(text) {
    const n = $('note');
    n.textContent = text;
    n.hidden = false;
    clearTimeout(note.timer);
    note.timer = setTimeout(() => { n.hidden = true; }, 2000);
  }

  function openMenu() {
    const check = (on, text) => (on ? '✔ ' : '　 ') + text;
    $('menu').replaceChildren(
      button(T.save, () => command('slots save'), 'm-save'),
      button(T.load, () => command('slots load'), 'm-load'),
      button(T.quickSave, () => { closePanels(); command('quicksave'); }, 'm-quicksave'),
      button(T.quickLoad, () => { closePanels(); command('quickload'); }, 'm-quickload'),
      button(T.backlog, openBacklog, 'm-backlog'),
      button(check(state.readSkip, T.readSkip), () => { command('readskip'); closePanels(); }, 'm-readskip'),
      button(check(state.autoPlay, T.autoPlay), () => { command('autoplay'); closePanels(); }, 'm-autoplay'),
      button(T.settings, () => { wantSettings = true; command('getsettings'); }, 'm-settings'),
      button(check(state.fullScreen, T.fullScreen), () => { closePanels(); command('fullscreen'); }, 'm-fullscreen'),
      button(T.restart, async () => { closePanels(); if (await ask(T.restartAsk)) command('restart'); }, 'm-restart'),
      button(T.opening, async () => { closePanels(); if (await ask(T.restartAsk)) command('opening'); }, 'm-opening'),
      button(T.close, closePanels));
    show('menu');
  }
  $('menu-button').textContent = T.menu;
  $('menu-button').onclick = () => ($('menu').hidden ? openMenu() : closePanels());

  function openBacklog() { command('backlog'); }

  function showSlots(data) {
    const grid = el('div', { className: 'grid' });
    data.slots.forEach((s) => {
      const pic = s.picture ? el('img', { src: s.picture, alt: '' }) : el('div', { className: 'empty' });
      const info = el('div', { className: 'info', textContent: s.used ? [s.date, s.memo || s.page || s.label].filter(Boolean).join('\n') : T.empty });
      const slot = el('button', { type: 'button', className: 'slot', id: 'slot-' + s.tag }, pic, info);
      slot.onclick = async () => {
        if (data.mode === 'save') {
          if (s.used && settings.CBox_Write && !(await ask(T.overwrite))) return;
          command('save ' + s.tag);
        } else if (s.used) {
          if (!settings.CBox_NoLoadConfirm && !(await ask(T.loadAsk))) return;
          closePanels();
          command('load ' + s.tag);
        }
      };
      grid.append(slot);
    });
    $('slots').replaceChildren(el('h2', { textContent: data.mode === 'save' ? T.save : T.load }), grid, button(T.close, closePanels, 'slots-close'));
    show('slots');
  }

  function showBacklog(pages) {
    const list = el('div');
    pages.forEach((page, p) => page.forEach((line, l) => {
      const row = el('div', { className: 'line' + (line.choice ? ' choice' : '') + (line.taken ? ' taken' : ''), textContent: line.text });
      if (line.voice) row.append(' ', button(T.playVoice, () => command('voice ' + p + ' ' + l)));
      // One way back a page of the history, under its last line.
      const next = l + 1 < page.length ? page[l + 1] : (pages[p + 1] || [])[0];
      const lastOfItsPage = !next || next.page !== line.page;
      if (line.returnable && lastOfItsPage) row.append(' ', button(T.returnHere, async () => {
        if (await ask(T.loadAsk)) { closePanels(); command('goto ' + line.page); }
      }));
      list.append(row);
    }));
    $('backlog').replaceChildren(el('h2', { textContent: T.backlog }), list, button(T.close, closePanels));
    show('backlog');
    list.lastChild && list.lastChild.scrollIntoView();
  }

  const editable = [['TrBar_WaitTime', T.textSpeed, 0, 200], ['TrBar_Music', T.music, 0, 1000],
    ['TrBar_Sound', T.sound, 0, 1000], ['TrBar_Voice', T.voice, 0, 1000], ['TrBar_AutoNext', T.autoNext, 1, 30]];
  function showSettings(values) {
    const rows = editable.map(([name, text, min, max]) => {
      const input = el('input', { type: 'range', min, max, value: values[name], id: 's-' + name });
      return el('div', { className: 'row' }, el('label', { textContent: text, htmlFor: input.id }), input);
    });
    const apply = () => {
      const pairs = editable.map(([name]) => name + '=' + $('s-' + name).value);
      command('settings ' + pairs.join(' '));
      closePanels();
    };
    $('settings').replaceChildren(el('h2', { textContent: T.settings }), ...rows, button(T.apply, apply, 's-apply'), button(T.close, closePanels));
    show('settings');
  }

  function deliver(kind, data) {
    if (kind === 'slots') showSlots(data);
    else if (kind === 'backlog') showBacklog(data);
    else if (kind === 'settings') {
      settings = data;
      try { localStorage.setItem('quillet:settings:' + gameName, JSON.stringify(data)); } catch (e) { /* private mode */ }
      if (wantSettings) showSettings(data);
      wantSettings = false;
    } else if (kind === 'state') state = data;
    else if (kind === 'title') document.title = data;
    else if (kind === 'note') { document.body.dataset.note = data; note(T[data] || data); }
    else if (kind === 'menu') openMenu();
    else if (kind === 'open') command('slots ' + data);
  }

  // --- the core's message box, full screen, storage -----------------------------------------
  const Q = {
    events, present, deliver, messageOpen: false, syncing: false,
    message(text) {
      Q.messageOpen = true;
      const box = $('message');
      box.replaceChildren(el('p', { textContent: text, style: 'white-space: pre-wrap' }),
        button(T.ok, () => { box.hidden = true; Q.messageOpen = false; canvas.focus(); }, 'message-ok'));
      box.hidden = false;
    },
    fullscreen(on) {
      const stage = document.documentElement;
      if (on && !document.fullscreenElement && stage.requestFullscreen) stage.requestFullscreen().catch(() => {});
      if (!on && document.fullscreenElement) document.exitFullscreen().catch(() => {});
    },
    menuStrip(shown) { $('strip').hidden = !shown; },
    // Told on the page itself, where a test or an accessibility tool can see it.
    waiting(what) {
      document.body.dataset.waiting = String(what);
      if (what) document.body.dataset.waits = String(Number(document.body.dataset.waits || 0) + 1);
    },
    // The saves folder goes to IndexedDB as a whole, the database and any journal beside it in
    // one transaction, so what is stored is always a state the database can open.
    // Each request gets a number; window.quilletStored is the number of the last request whose
    // store has finished, so a store asked for while one runs is done by the next run.
    sync() {
      Q.asked = (Q.asked || 0) + 1;
      if (Q.syncing) { Q.again = true; return; }
      Q.syncing = true;
      const ticket = Q.asked;
      Module.FS.syncfs(false, (err) => {
        Q.syncing = false;
        if (err) console.error('storing the saves failed', err);
        else window.quilletStored = ticket;
        if (Q.again) { Q.again = false; Q.sync(); }
      });
    },
  };
  // Hiding the page (another tab, a closed tab, a phone's home button) stores at once.
  document.addEventListener('visibilitychange', () => { if (document.hidden && Module.FS && Q.started) Q.sync(); });
  window.addEventListener('pagehide', () => { if (Module.FS && Q.started) Q.sync(); });

  // --- loading ------------------------------------------------------------------------------
  // game.qpk: "QPK1", the header's length (4 bytes, little-endian), a JSON header naming the
  // game and each file's place and time, then the files' bytes.
  async function unpack() {
    const response = await fetch('game.qpk');
    if (!response.ok) throw new Error('game.qpk: ' + response.status);
    const bytes = new Uint8Array(await response.arrayBuffer());
    const magic = String.fromCharCode(...bytes.subarray(0, 4));
    if (magic !== 'QPK1') throw new Error('game.qpk: not a Quillet game pack');
    const length = new DataView(bytes.buffer).getUint32(4, true);
    const header = JSON.parse(new TextDecoder().decode(bytes.subarray(8, 8 + length)));
    const base = 8 + length;
    const folder = '/games/' + header.game;
    for (const f of header.files) {
      const path = (f.path.startsWith('fonts/') ? '/' : folder + '/') + f.path;
      Module.FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
      Module.FS.writeFile(path, bytes.subarray(base + f.offset, base + f.offset + f.size));
    }
    // The game folder is the installed game, never written: the player's copy of the database
    // lives in the saves folder (the data folder), as for a game installed read-only.
    const lock = (path) => {
      for (const name of Module.FS.readdir(path)) {
        if (name === '.' || name === '..') continue;
        const p = path + '/' + name;
        if (Module.FS.isDir(Module.FS.stat(p).mode)) lock(p); else Module.FS.chmod(p, 0o444);
      }
      Module.FS.chmod(path, 0o555);
    };
    lock(folder);
    // The same pack gives the same times (a change of mode stamps the time, so after it): the
    // player then knows the game is no new version.
    for (const f of header.files)
      Module.FS.utime((f.path.startsWith('fonts/') ? '/' : folder + '/') + f.path, f.mtime, f.mtime);
    return header.game;
  }

  function startStorage() {
    Module.FS.mkdir('/save');
    Module.FS.mount(Module.IDBFS, {}, '/save');
    return new Promise((resolve) => Module.FS.syncfs(true, (err) => { if (err) note(T.noStorage); resolve(); }));
  }

  async function start() {
    $('status').textContent = T.loading;
    gameName = await unpack();
    await startStorage();
    try { settings = JSON.parse(localStorage.getItem('quillet:settings:' + gameName) || '{}'); } catch (e) { settings = {}; }
    const stored = Object.keys(settings).map((k) => k + '=' + settings[k]).join(' ');
    if (stored) command('settings ' + stored);
    $('status').textContent = '';
    Q.started = true;
    Module.callMain(['/games/' + gameName]);
    watchSound();
  }

  // The browser holds sound back until a gesture: the overlay asks for one when it does.
  function watchSound() {
    const ac = Module.SDL2 && Module.SDL2.audioContext;
    if (!ac || ac.state === 'running') return;
    const overlay = $('start');
    $('start-text').textContent = T.start;
    overlay.hidden = false;
    const go = () => { ac.resume(); overlay.hidden = true; canvas.focus(); };
    overlay.onclick = go;
    overlay.onkeydown = go;
    overlay.ontouchend = (e) => { e.preventDefault(); go(); };
  }
  $('start').hidden = true;

  // One tab plays a game at a time: a second would write the same saves from another copy.
  function withLock(run) {
    if (!navigator.locks) return run();
    return navigator.locks.request('quillet:' + location.pathname, { ifAvailable: true }, (lock) => {
      if (!lock) { Q.message(T.otherTab); document.body.dataset.refused = '1'; return; }
      return run().then(() => new Promise(() => {})); // held while the page lives
    });
  }

  window.Module = {
    quillet: Q,
    canvas,
    noInitialRun: true,
    print: (t) => console.log(t),
    printErr: (t) => console.warn(t),
    onRuntimeInitialized: () => withLock(start).catch((e) => Q.message(T.failed + e.message)),
  };
})();
