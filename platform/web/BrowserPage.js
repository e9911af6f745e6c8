// Runs in the page before the game starts.

// The per-user folder (where the game keeps its save) lives in the browser's IndexedDB. It is
// read in before the game starts, so start-up finds the city; LastingStorageBrowser.cpp writes it
// back after each save. When it cannot be read the game does not start: a city started afresh
// would overwrite the stored one at its first save.
Module.lastingStorage = { busy: false, again: false, error: '' };
Module.preRun = [].concat(Module.preRun || []);
Module.preRun.push(function () {
  var folder = '/home/web_user/.local/share';  // HOME's per-user data folder
  FS.mkdirTree(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('lasting-storage');
  FS.syncfs(true, function (error) {
    if (!error) {
      removeRunDependency('lasting-storage');
      return;
    }
    var reason = String(error.message || error.name || error);
    var text = 'Your city cannot be read from this browser\'s storage (' + reason +
               '). Nothing was changed: reload the page to try again.';
    // Later download notices would replace it.
    if (Module.setStatus) Module.setStatus(text);
    Module.setStatus = function () {};
    console.error(text);
  });
});

// Browsers play no sound before the player's first tap or key; until then the game asks for none.
Module.userGestured = false;
['pointerdown', 'touchstart', 'mousedown', 'keydown'].forEach(function (name) {
  window.addEventListener(name, function () { Module.userGestured = true; }, { capture: true, once: true });
});
