// The page around the game: options from the address, the loading bar, the save folder kept in
// the browser's storage, the canvas filling the window at the game's own resolution, full screen
// and the upright notice on phones, the service worker that keeps the page for offline play, and
// replays: a recording from ?replay=URL (this site's own) or dropped onto the page plays as
// the native --replay does, at 1x to 8x on keys 1 to 4 (?replay-speed=N to start at N).

(function () {
  // Address options and the command-line options they stand for. Only these are passed on, and
  // their values only when they are plain words and numbers.
  var OPTIONS = {
    seed: "--seed", seconds: "--seconds", autoplay: "--autoplay", ads: "--ads",
    report: "--report", debug: "--debug-mode", "debug-mode": "--debug-mode",
    "no-damage": "--no-damage", showcase: "--showcase", headless: "--headless",
    "replay-speed": "--replay-speed",
  };
  var FLAGS = { "--debug-mode": true, "--no-damage": true, "--showcase": true, "--headless": true };
  var PLAIN = /^[A-Za-z0-9._:-]*$/;

  function argumentsFromAddress(search) {
    var args = [];
    new URLSearchParams(search).forEach(function (value, name) {
      if (name === "replay" || name === "replay-dropped") return;  // the recording: see below
      var option = OPTIONS[name];
      if (!option || !PLAIN.test(value)) {
        console.warn("warning: address option ignored: " + name);
        return;
      }
      if (FLAGS[option]) {
        if (value !== "0" && value !== "false") args.push(option);
      } else if (option === "--autoplay" && (value === "" || value === "1")) {
        args.push(option);
      } else if (value !== "") {
        args.push(option, value);
      }
    });
    return args;
  }

  var loading = document.getElementById("loading");
  function showProgress(text) {
    if (!loading) return;
    var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || "");
    if (m) loading.querySelector(".fill").style.width = (100 * m[1] / m[2]).toFixed(1) + "%";
    if (text) loading.querySelector(".status").textContent = text.replace(/\s*\(.*\)$/, "…");
  }

  // The canvas's backing store: the game's own resolution (540x960) times a whole factor, no
  // larger than the display's pixel ratio, than the display pixels the letterboxed field covers,
  // nor than 2, which draws the UI's 1080x1920 layout pixel for pixel (the art is far coarser).
  // CSS scales it to the window without smoothing (image-rendering: pixelated). Every pixel of the
  // backing store is filled each frame: a full-density canvas (1620x2880 at a pixel ratio of 3)
  // costs that fill for no detail the game has. SDL asks for this ratio
  // (web/library-pixel-ratio.js) when it sizes the canvas.
  var GAME_WIDTH = 540, GAME_HEIGHT = 960, LARGEST_FACTOR = 2;
  function canvasPixelRatio() {
    var density = window.devicePixelRatio || 1;
    var shown = Module.canvas.getBoundingClientRect();
    var fieldHeight = Math.min(shown.height, shown.width * GAME_HEIGHT / GAME_WIDTH);
    if (!(fieldHeight > 0)) return 1;
    var factor = Math.max(1, Math.min(LARGEST_FACTOR, Math.floor(density + 1e-6),
                                      Math.floor(fieldHeight * density / GAME_HEIGHT + 1e-6)));
    // A hair above, so that SDL's rounding down (in single precision) lands on the whole size.
    return factor * GAME_HEIGHT / fieldHeight * (1 + 1e-5);
  }

  // A phone, or any screen driven by a finger: it goes full screen on the first tap and is asked
  // to be held upright when turned (a desktop window letterboxes the field instead).
  var PHONE = window.matchMedia("(pointer: coarse) and (hover: none)");
  var SIDEWAYS = window.matchMedia("(orientation: landscape) and (pointer: coarse) and (hover: none)");
  var INSTALLED = window.matchMedia("(display-mode: standalone), (display-mode: fullscreen)");

  function goFullScreen() {
    var page = document.documentElement;
    if (!PHONE.matches || INSTALLED.matches || document.fullscreenElement || !page.requestFullscreen) return;
    document.removeEventListener("touchend", goFullScreen, true);
    page.requestFullscreen({ navigationUI: "hide" }).then(function () {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock("portrait");
    }).catch(function (error) {
      console.warn("warning: the page stays as it is: " + error);
    });
  }
  // The capture phase: the canvas's own touch handling must not keep the tap from the page.
  document.addEventListener("touchend", goFullScreen, true);

  // Held sideways, the page shows its notice (shell.html) and the game stops as on a hidden page:
  // it goes to the background (and saves) and its frames wait until the phone is upright again.
  var turnedAway = false;
  function followTurn() {
    if (SIDEWAYS.matches === turnedAway) return;
    turnedAway = SIDEWAYS.matches;
    if (turnedAway) {
      window.dispatchEvent(new FocusEvent("blur"));
      Module.pauseMainLoop();
    } else {
      Module.resumeMainLoop();
      window.dispatchEvent(new FocusEvent("focus"));
    }
  }

  // Installable and offline: the service worker keeps every file of the build
  // (web/service-worker.js). Browsers allow one on localhost and HTTPS only.
  if ("serviceWorker" in navigator && window.isSecureContext) {
    window.addEventListener("load", function () {
      navigator.serviceWorker.register("sw.js").catch(function (error) {
        console.warn("warning: the game cannot be kept for offline play: " + error);
      });
    });
  }

  // The folder the save store uses by default, under the page's home.
  var DATA_HOME = "/home/web_user/.local/share";

  // Replays. The recording is read into the page's file system before main, which gets
  // --replay with it. An address's recording comes from this site only (a page of ours is not
  // made to fetch what another site chooses); a dropped one is kept in the browser's storage
  // across the reload that starts it.
  var REPLAY_FILE = "/replay.rec";
  var DROPPED_REPLAY = DATA_HOME + "/dropped-replay.rec";
  var address = new URLSearchParams(window.location.search);
  function replaySource() {
    if (address.get("replay-dropped") === "1") return { dropped: true };
    var wanted = address.get("replay");
    if (!wanted) return null;
    var url;
    try {
      url = new URL(wanted, window.location.href);
    } catch (error) {
      url = null;
    }
    if (!url || url.origin !== window.location.origin) {
      console.warn("warning: ?replay must name a recording on this site; ignored: " + wanted);
      return null;
    }
    return { url: url.href };
  }
  var replay = replaySource();
  function fetchReplay() {
    addRunDependency("replay");
    fetch(replay.url, { cache: "no-store" }).then(function (response) {
      if (!response.ok) throw new Error(response.status + " " + response.statusText);
      return response.arrayBuffer();
    }).then(function (bytes) {
      FS.writeFile(REPLAY_FILE, new Uint8Array(bytes));
    }).catch(function (error) {
      console.warn("warning: the recording " + replay.url + " could not be fetched: " + error);
    }).finally(function () {
      removeRunDependency("replay");
    });
  }
  // Dropped onto the page: kept in the browser's storage, then the page starts over with it.
  function dropReplay(event) {
    event.preventDefault();
    var file = event.dataTransfer && event.dataTransfer.files[0];
    if (!file || typeof FS === "undefined") return;
    file.arrayBuffer().then(function (bytes) {
      FS.writeFile(DROPPED_REPLAY, new Uint8Array(bytes));
      FS.syncfs(false, function (error) {
        if (error) console.warn("warning: the dropped recording could not be kept: " + error);
        window.location.search = "?replay-dropped=1";
      });
    });
  }
  window.addEventListener("dragover", function (event) { event.preventDefault(); });
  window.addEventListener("drop", dropReplay);

  Module.arguments = argumentsFromAddress(window.location.search);
  if (replay) Module.arguments.push("--replay", replay.dropped ? DROPPED_REPLAY : REPLAY_FILE);
  Module.canvas = document.getElementById("canvas");
  Module.canvasPixelRatio = canvasPixelRatio;
  Module.setStatus = showProgress;
  Module.preRun = (Module.preRun || []).concat([function () {
    FS.mkdirTree(DATA_HOME);
    FS.mount(IDBFS, {}, DATA_HOME);
    addRunDependency("saved-data");
    FS.syncfs(true, function (error) {
      if (error) console.warn("warning: the saved data could not be read from the browser: " + error);
      removeRunDependency("saved-data");
    });
    if (replay && replay.url) fetchReplay();
  }]);
  Module.onRuntimeInitialized = function () {
    // When main starts: the files are in and the wasm is compiled (the speed measure's start).
    Module.mainStartedAt = performance.timeOrigin + performance.now();
    if (loading) loading.hidden = true;
    // The game lays itself out for the window's size: tell it the size it has now.
    window.dispatchEvent(new Event("resize"));
  };
  // After main: the game's frame loop runs from here on.
  Module.postRun = (Module.postRun || []).concat([function () {
    SIDEWAYS.addEventListener("change", followTurn);
    followTurn();
  }]);
  Module.onAbort = function (what) {
    if (!loading) return;
    loading.hidden = false;
    loading.classList.add("failed");
    loading.querySelector(".status").textContent = "The game stopped: " + what;
  };
  // The save folder, for the page's own checks (the smoke test).
  Module.dataHome = DATA_HOME;
})();
