// Runs in the page before the game starts.

// The per-user folder (where the game keeps its save) lives in the browser's IndexedDB. It is
// read in before the game starts, so start-up finds the city; LastingStorageBrowser.cpp writes it
// back after each save. When it cannot be read the game does not start: a city started afresh
// would overwrite the stored one at its first save.
var lastingFolder = '/home/web_user/.local/share';  // HOME's per-user data folder
Module.lastingStorage = {
  busy: false,
  again: false,
  error: '',
  // What IndexedDB was last known to hold: each path's time of change, in ms.
  stored: null,
};

// Each path of the folder with its time of change, in ms; null when the folder cannot be walked.
Module.lastingStorage.list = function () {
  var times = null;
  IDBFS.getLocalSet({ mountpoint: lastingFolder }, function (error, local) {
    if (error) return;
    times = {};
    Object.keys(local.entries).forEach(function (path) { times[path] = local.entries[path].timestamp.getTime(); });
  });
  return times;
};

// Puts what changed in the folder since it was last known stored into IndexedDB within the
// calling event, and drops what went. A page that is going ends before a copy's first look at
// what is stored would be answered, so this one looks at nothing first; its requests are all
// made, and committed, before the event ends.
Module.lastingStorage.storeNow = function () {
  var state = Module.lastingStorage;
  var db = IDBFS.dbs[lastingFolder];
  var now = state.list();
  if (!state.stored || !db || !now) return;
  var changed = Object.keys(now).filter(function (path) { return state.stored[path] !== now[path]; });
  var gone = Object.keys(state.stored).filter(function (path) { return !(path in now); });
  if (!changed.length && !gone.length) return;
  try {
    var transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
    var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
    changed.forEach(function (path) {
      IDBFS.loadLocalEntry(path, function (error, entry) { if (!error) store.put(entry, path); });
    });
    gone.forEach(function (path) { store.delete(path); });
    transaction.onerror = function (event) {
      event.preventDefault();  // the copy that follows tells a page that stays
      console.warn('The page could not keep its last moments of play: ' + transaction.error);
    };
    if (transaction.commit) transaction.commit();
    state.stored = now;
  } catch (error) {
    console.warn('The page could not keep its last moments of play: ' + (error.message || error));
  }
};

Module.preRun = [].concat(Module.preRun || []);
Module.preRun.push(function () {
  FS.mkdirTree(lastingFolder);
  FS.mount(IDBFS, {}, lastingFolder);
  addRunDependency('lasting-storage');
  FS.syncfs(true, function (error) {
    if (!error) {
      Module.lastingStorage.stored = Module.lastingStorage.list();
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
