// The page side of web/host/WebPage.h. The page (web/page/player.js) fills Module.quillet with
// its queue and its views before the program starts.
mergeInto(LibraryManager.library, {
  // SDL's Web Audio backend calls these from its own JavaScript, which names no dependencies.
  qw_present__deps: ['$autoResumeAudioContext', '$dynCall'],
  qw_present: function (pixels, width, height) {
    Module.quillet.present(HEAPU8.subarray(pixels, pixels + width * height * 4), width, height);
  },
  qw_next_event: function (ints, text, cap) {
    var e = Module.quillet.events.shift();
    if (!e) return 0;
    HEAP32[ints >> 2] = e.kind;
    HEAP32[(ints >> 2) + 1] = e.a | 0;
    HEAP32[(ints >> 2) + 2] = e.b | 0;
    HEAP32[(ints >> 2) + 3] = e.c | 0;
    stringToUTF8(e.text || '', text, cap);
    return 1;
  },
  qw_drop_clicks: function () {
    var queue = Module.quillet.events;
    for (var i = queue.length - 1; i >= 0; i--)
      if (queue[i].kind >= 2 && queue[i].kind <= 4) queue.splice(i, 1);
  },
  qw_message: function (text) {
    Module.quillet.message(UTF8ToString(text));
  },
  qw_message_open: function () {
    return Module.quillet.messageOpen ? 1 : 0;
  },
  qw_deliver: function (kind, json) {
    Module.quillet.deliver(UTF8ToString(kind), JSON.parse(UTF8ToString(json)));
  },
  qw_sync: function () {
    Module.quillet.sync();
  },
  qw_fullscreen: function (on) {
    Module.quillet.fullscreen(!!on);
  },
  qw_waiting: function (waiting) {
    Module.quillet.waiting(waiting);
  },
  qw_menu_strip: function (shown) {
    Module.quillet.menuStrip(!!shown);
  },
});
