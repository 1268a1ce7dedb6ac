// Starts the game on the page: checks that the browser runs WebAssembly, hands the address's
// parameters to the game, loads it, registers the service worker that keeps the page for
// offline play and takes in a new build once the game shows (its downloads would slow the
// game's own on a slow network), asks for full screen on the first tap (the game is played
// held either way: it turns its field with the phone), and shows the closed state when the game
// quits.
'use strict';
function startPage() {
  const notice = document.getElementById('notice');
  const canvas = document.getElementById('canvas');

  function showNotice(lines, button) {
    notice.replaceChildren(...lines.map((text) => {
      const line = document.createElement('div');
      line.textContent = text;
      return line;
    }));
    if (button) notice.append(button);
    canvas.hidden = true;
    notice.hidden = false;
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
  window.Module = {canvas: canvas, arguments: args};

  document.addEventListener('sharik-closed', () => {
    const again = document.createElement('button');
    again.textContent = 'Играть снова · Play again';
    again.addEventListener('click', () => location.reload());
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
