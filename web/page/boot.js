// Starts the game on the page: checks that the browser runs WebAssembly, hands the address's
// parameters to the game, loads it and starts it once this tab holds the save, registers the
// service worker that keeps the page for offline play and takes in a new build once the game
// shows (its downloads would slow the game's own on a slow network), asks for full screen on
// the first tap (the game is played held either way: it turns its field with the phone), and
// shows the closed state when the game quits.
'use strict';
function startPage() {
  const notice = document.getElementById('notice');
  const canvas = document.getElementById('canvas');

  // A notice says it in Russian, then in English: the English line is marked so, so that a
  // screen reader reads it with an English voice (the page's own language is Russian).
  function showNotice(lines, button) {
    notice.replaceChildren(...lines.map((text, index) => {
      const line = document.createElement('div');
      line.textContent = text;
      if (index === 1) line.lang = 'en';
      return line;
    }));
    if (button) notice.append(button);
    canvas.hidden = true;
    notice.hidden = false;
  }

  function hideNotice() {
    notice.hidden = true;
    canvas.hidden = false;
  }

  // A notice's button, its words in Russian, then in English, marked so as a notice's lines are.
  function button(russian, english, act) {
    const made = document.createElement('button');
    const inEnglish = document.createElement('span');
    inEnglish.lang = 'en';
    inEnglish.textContent = english;
    made.append(`${russian} · `, inEnglish);
    made.addEventListener('click', act, {once: true});
    return made;
  }

  // Registers the service worker that keeps the page for offline play and asks at once
  // whether a new build is out (the browser's own check can come a minute late). A new worker
  // takes over as soon as it is installed; a page that was kept already then loads again to
  // run the new build, unless the player has begun to play, whose next load runs it.
  function keepForOffline() {
    const workers = navigator.serviceWorker;
    const kept = workers.controller !== null;
    let played = false;
    const play = () => played = true;
    window.addEventListener('pointerdown', play, {capture: true, once: true});
    window.addEventListener('keydown', play, {capture: true, once: true});
    workers.addEventListener('controllerchange', () => {
      if (kept && !played) location.reload();
    });
    // A first visit's worker is the newest one already.
    workers.register('sw.js').then((registration) => kept && registration.update()).catch(() => {});
  }

  // One tab at a time plays on the save, the site's storage: the tab that holds the browser's
  // lock "sharik-save", for as long as it is open. A tab opened while another holds it says so,
  // waits (and starts by itself once the other is closed), and offers to play here, which takes
  // the lock over. `start` runs once this tab holds the save; `say(which, act)` shows a notice
  // of the game's ("another-tab" or "taken-over") with the button that plays here.
  function holdTheSave(start, say) {
    const kName = 'sharik-save';
    const locks = navigator.locks;
    if (!locks) return newestTabHolds(start, say);
    let held = false;
    let release = () => {};
    const hold = () => {
      held = true;
      start();
      return new Promise((done) => release = done);
    };
    const lost = (error) => {
      if (!held || error.name !== 'AbortError') return;
      held = false;
      takenOver(say, () => locks.request(kName, {steal: true}, () => location.reload()));
    };
    const waiting = new AbortController();
    locks.request(kName, {signal: waiting.signal}, hold).catch((error) => {
      if (!waiting.signal.aborted) lost(error);
    });
    locks.query().then((state) => {
      if (held || !state.held.some((lock) => lock.name === kName)) return;
      say('another-tab', () => {
        waiting.abort();
        locks.request(kName, {steal: true}, hold).catch(lost);
      });
    });
    document.addEventListener('sharik-closed', () => release());
  }

  // Where the browser has no Web Locks (they need HTTPS, or this machine's own address), the tab
  // opened last holds the save: it says so to the others through the storage, and a tab that
  // hears of a newer one is taken over.
  function newestTabHolds(start, say) {
    const kKey = 'sharik-owner';
    const id = `${Date.now()}-${Math.random()}`;
    const claim = () => {
      try {
        localStorage.setItem(kKey, id);
      } catch (error) {
        // a full storage keeps the last claim
      }
    };
    window.addEventListener('storage', (event) => {
      if (event.key !== kKey || event.newValue === id || Module.sharikTakenOver) return;
      takenOver(say, () => {
        claim();
        location.reload();
      });
    });
    claim();
    start();
  }

  // Another tab has the save now: this one stops and writes nothing more (the storage's writes
  // look at Module.sharikTakenOver), and what it kept in the tab of refused writes is the other
  // tab's to make now, from the storage.
  function takenOver(say, playHere) {
    Module.sharikTakenOver = true;
    for (const key of Object.keys(sessionStorage)) {
      if (key.startsWith('sharik-unsaved:')) sessionStorage.removeItem(key);
    }
    say('taken-over', playHere);
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    showNotice([
      'Для этой игры нужен браузер с поддержкой WebAssembly.',
      'This game needs a browser that runs WebAssembly.',
    ]);
    return;
  }

  // The page's watchers: frames drawn; with ?bench, every frame's work time in milliseconds,
  // and every frame's start with the game's time then (the sum of the frame times it was given).
  const params = new URLSearchParams(location.search);
  const bench = params.has('bench');
  window.sharik = {frames: 0, frameTimes: bench ? [] : null, steps: bench ? [] : null};

  // The address's parameters go to the game as its arguments, which it reads as a command
  // line's (?ads-fill=no as --ads-fill=no); only for measuring, ?bench&screen=NAME opens that
  // screen at once.
  const args = [];
  for (const [name, value] of params) args.push(value === '' ? `--${name}` : `--${name}=${value}`);
  // The game starts once it is loaded and this tab holds the save, so that it reads what the
  // tab before it wrote.
  const whenLoaded = [];
  window.Module = {
    canvas: canvas,
    arguments: args,
    noInitialRun: true,
    onRuntimeInitialized: () => whenLoaded.splice(0).forEach((act) => act()),
  };
  const loaded = (act) => Module.calledRun ? act() : whenLoaded.push(act);
  // The page is painted before the game starts, so that the start (a long task on a slow phone)
  // never holds up its first paint; a tab in the background paints nothing and starts at once.
  const afterPaint = (act) => document.visibilityState === 'hidden' ?
      act() :
      requestAnimationFrame(() => setTimeout(act, 0));
  let started = false;
  holdTheSave(() => loaded(() => afterPaint(() => {
    if (started) return;
    started = true;
    hideNotice();
    Module.callMain(args);
  })), (which, act) => loaded(() => {
    const lines = (which) => Module.ccall('sharik_save_notice', 'string', ['string'], [which]);
    showNotice(lines(which).split('\n'), button(...lines('play-here').split('\n'), act));
  }));

  document.addEventListener('sharik-closed', () => {
    const again = button('Играть снова', 'Play again', () => location.reload());
    showNotice(['Игра закрыта.', 'The game is closed.'], again);
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
  });

  // Full screen, where the browser allows it, once the player's finger touches the page (not
  // for the mouse of a desktop browser).
  function goFullScreen() {
    const page = document.documentElement;
    if (document.fullscreenElement || !page.requestFullscreen) return;
    page.requestFullscreen({navigationUI: 'hide'}).catch(() => {});
  }
  canvas.addEventListener('touchend', goFullScreen, {once: true});

  // After the first frame, in a task of its own.
  if ('serviceWorker' in navigator && window.isSecureContext) {
    document.addEventListener(
        'sharik-first-frame', () => setTimeout(keepForOffline, 0), {once: true});
  }

  const game = document.createElement('script');
  game.src = 'sharik.js';
  game.onerror = () => showNotice(['Не удалось загрузить игру.', 'The game could not be loaded.']);
  document.body.append(game);
}

startPage();
