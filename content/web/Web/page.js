// What the game's own pages share. The close control works through the game's bridge, so it shows only
// where the page has one (the policy panel has no bridge and its own close button). The build's version
// comes from the user agent ("Quindle/5.2.0"), written as the settings write it.
(function () {
  var bridge = window.quindle;
  var close = document.getElementById("close");
  if (close) {
    if (bridge) close.onclick = function () { bridge.send("close", {}); };
    else close.hidden = true;
  }
  var found = /\bQuindle\/([0-9A-Za-z.\-]+)/.exec(navigator.userAgent);
  window.quindlePage = { version: found ? found[1] : "" };
})();
