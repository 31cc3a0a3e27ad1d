// Starts the game in the page: saves in IndexedDB, the language of the browser, touch as the pointer.
'use strict';
(function () {
  const status = document.getElementById('status');
  const canvas = document.getElementById('canvas');
  const lang = (navigator.languages && navigator.languages[0]) || navigator.language || 'en';
  let syncing = false, again = false;

  // Copies the in-page save folder to IndexedDB; a sync asked for during another runs right after it.
  function syncSaves() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, (err) => {
      syncing = false;
      if (err) console.error('ropewalk: saving failed', err);
      if (again) { again = false; syncSaves(); }
    });
  }

  function fail(text) {
    status.textContent = text;
    status.className = 'error';
    status.style.display = 'flex';
  }

  window.Module = {
    canvas,
    arguments: ['--lang', lang.toLowerCase().startsWith('zh') ? 'zh' : 'en'],
    preRun: [() => {
      FS.mkdir('/save');
      FS.mount(IDBFS, {}, '/save');
      addRunDependency('saves');
      FS.syncfs(true, (err) => {
        if (err) console.error('ropewalk: reading saves failed', err);
        removeRunDependency('saves');
      });
    }],
    onRuntimeInitialized: () => { status.style.display = 'none'; window.ropewalkReady = true; },
    rwSyncSaves: syncSaves,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: (what) => fail('Ropewalk stopped: ' + what),
    setStatus: (text) => { if (text) status.textContent = text; },
  };
  window.addEventListener('error', (e) => fail('Ropewalk stopped: ' + e.message));

  // Keep what was played when the page goes away or into the background.
  document.addEventListener('visibilitychange', () => { if (document.hidden && window.FS) syncSaves(); });
  window.addEventListener('pagehide', () => { if (window.FS) syncSaves(); });

  // A phone's browser bars take room and the page must not scroll or zoom: the first tap goes fullscreen.
  document.addEventListener('touchend', () => {
    const el = document.documentElement;
    if (!document.fullscreenElement && el.requestFullscreen) el.requestFullscreen().catch(() => {});
  }, { once: true });
  for (const type of ['touchmove', 'gesturestart', 'dblclick'])
    document.addEventListener(type, (e) => e.preventDefault(), { passive: false });
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('ropewalk: no offline copy', e));
})();
