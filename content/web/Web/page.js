// What the game's own pages share. Their texts come in the language the game plays in, which the game gives
// the web view as its language (the navigator's); English where a text is missing. The close control works
// through the game's bridge, so it shows only where the page has one (the policy panel has no bridge and its
// own close button). The build's version comes from the user agent ("Quindle/5.2.0"), written as the
// settings write it.
(function () {
  var all = window.quindleTexts || {};
  var wanted = (navigator.language || "en").toLowerCase();
  var tag = "en";
  Object.keys(all).forEach(function (t) {
    if (t.toLowerCase() === wanted) tag = t;
  });
  if (tag === "en" && wanted.indexOf("en") !== 0) {
    var primary = wanted.split("-")[0];
    Object.keys(all).forEach(function (t) {
      if (t.toLowerCase().split("-")[0] === primary) tag = t;
    });
  }
  var texts = all[tag] || {};
  var english = all.en || {};
  function text(id, arg) {
    var found = texts[id] || english[id] || "";
    return arg === undefined ? found : found.replace("{0}", arg);
  }
  document.documentElement.lang = tag;
  Array.prototype.forEach.call(document.querySelectorAll("[data-text]"), function (e) {
    var t = text(e.getAttribute("data-text"));
    if (t) e.textContent = t;
  });
  Array.prototype.forEach.call(document.querySelectorAll("[data-placeholder]"), function (e) {
    var t = text(e.getAttribute("data-placeholder"));
    if (t) e.placeholder = t;
  });
  Array.prototype.forEach.call(document.querySelectorAll("[data-label]"), function (e) {
    var t = text(e.getAttribute("data-label"));
    if (t) e.setAttribute("aria-label", t);
  });

  var bridge = window.quindle;
  var close = document.getElementById("close");
  if (close) {
    if (bridge) close.onclick = function () { bridge.send("close", {}); };
    else close.hidden = true;
  }
  var found = /\bQuindle\/([0-9A-Za-z.\-]+)/.exec(navigator.userAgent);
  window.quindlePage = { version: found ? found[1] : "", text: text };
})();
