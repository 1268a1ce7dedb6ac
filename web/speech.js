// The page's words for a screen reader, for web/page_speech.cpp: the live region (#spoken) that
// announces what the game says, and the page's own buttons (#controls) that stand for the game's
// reachable buttons, in the keyboard's order, with their names. Both are hidden from the eye
// only. A page button taking the focus (a screen reader moving to it) moves the game's focus
// there; a click on it (Enter, or a screen reader's activation) clicks the game's button.
mergeInto(LibraryManager.library, {
  sharik_speech_language: function(code) {
    document.documentElement.lang = UTF8ToString(code);
  },

  // A new line in the live region; the last few stay, so that the region reads as a log.
  sharik_speech_say: function(text) {
    const region = document.getElementById('spoken');
    if (!region) return;
    const line = document.createElement('p');
    line.textContent = UTF8ToString(text);
    region.append(line);
    while (region.childElementCount > 12) region.firstElementChild.remove();
  },

  // The buttons as lines of "path<TAB>name<TAB>disabled" (the last empty for an enabled one);
  // the page button that had the focus keeps it when its game button is still there. A
  // disabled one stays in the list, marked unavailable, and a click on it does nothing.
  sharik_speech_buttons: function(list) {
    const controls = document.getElementById('controls');
    if (!controls) return;
    const had = document.activeElement && controls.contains(document.activeElement) ?
        document.activeElement.dataset.path :
        null;
    const text = UTF8ToString(list);
    const buttons = (text ? text.split('\n') : []).map((entry, index) => {
      const [path, name, disabled] = entry.split('\t');
      const button = document.createElement('button');
      button.type = 'button';
      button.dataset.path = path;
      button.textContent = name;
      if (disabled) button.setAttribute('aria-disabled', 'true');
      button.addEventListener(
          'focus', () => ccall('sharik_mirror_focus', null, ['number'], [index]));
      button.addEventListener(
          'click', () => ccall('sharik_mirror_press', null, ['number'], [index]));
      return button;
    });
    controls.replaceChildren(...buttons);
    const kept = buttons.find((button) => button.dataset.path === had);
    if (kept) kept.focus({preventScroll: true});
  },

  // The game's focus moved: the page's focus follows, so that a screen reader names the button.
  sharik_speech_focus: function(path) {
    const wanted = UTF8ToString(path);
    const controls = document.getElementById('controls');
    if (!controls || !wanted) return;
    const button = Array.from(controls.children).find((item) => item.dataset.path === wanted);
    if (button && document.activeElement !== button) button.focus({preventScroll: true});
  },
});
