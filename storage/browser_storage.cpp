#include "storage/browser_storage.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

// The page's side. A text from the game comes as its bytes and their count; one for the game
// goes into a buffer that the game frees, with its byte count written at `length`. (The
// JavaScript avoids `!==`, which clang-format would split into `!= =`.)
EM_JS(void, StorageInit, (), {
  Module.sharikText = function(bytes, count) {
    return new TextDecoder().decode(HEAPU8.subarray(bytes, bytes + count));
  };
  Module.sharikCopy = function(text, length) {
    const count = lengthBytesUTF8(text);
    const copy = _malloc(count + 1);
    stringToUTF8(text, copy, count + 1);
    HEAP32[length >> 2] = count;
    return copy;
  };
});

// The local storage (`tab` 0) or the tab's own session storage (`tab` 1).
EM_JS(char*, StorageGet, (int tab, const char* key, int key_length, int* length), {
  try {
    const text = (tab ? sessionStorage : localStorage).getItem(Module.sharikText(key, key_length));
    return text == null ? 0 : Module.sharikCopy(text, length);
  } catch (e) {
    return 0;
  }
});

EM_JS(int, StorageSet,
      (int tab, const char* key, int key_length, const char* value, int value_length), {
        if (Module.sharikTakenOver) return 1;
        try {
          (tab ? sessionStorage : localStorage)
              .setItem(Module.sharikText(key, key_length), Module.sharikText(value, value_length));
          return 1;
        } catch (e) {
          return 0;
        }
      });

EM_JS(int, StorageRemove, (int tab, const char* key, int key_length), {
  if (Module.sharikTakenOver) return 1;
  try {
    (tab ? sessionStorage : localStorage).removeItem(Module.sharikText(key, key_length));
    return 1;
  } catch (e) {
    return 0;
  }
});

// Gathers the entries whose keys start with the prefix; -1 when there is no storage to read.
EM_JS(int, StorageGather, (const char* prefix, int prefix_length), {
  try {
    const start = Module.sharikText(prefix, prefix_length);
    Module.sharikGathered = [];
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      if (key != null && key.startsWith(start)) {
        Module.sharikGathered.push([ key, localStorage.getItem(key) ]);
      }
    }
    return Module.sharikGathered.length;
  } catch (e) {
    return -1;
  }
});

// Entry i of the gathered ones: its key (part 0) or its value (part 1).
EM_JS(char*, StorageGathered, (int i, int part, int* length),
      { return Module.sharikCopy(String(Module.sharikGathered[i][part]), length); });

// A replacement, staged entry by entry and then done in one pass.
EM_JS(void, StageClear, (), { Module.sharikStaged = {prefixes : [], entries : []}; });
EM_JS(void, StagePrefix, (const char* prefix, int length),
      { Module.sharikStaged.prefixes.push(Module.sharikText(prefix, length)); });
EM_JS(void, StageEntry, (const char* key, int key_length, const char* value, int value_length), {
  Module.sharikStaged.entries.push(
      [ Module.sharikText(key, key_length), Module.sharikText(value, value_length) ]);
});
EM_JS(int, StageCommit, (), {
  const staged = Module.sharikStaged;
  Module.sharikStaged = null;
  if (Module.sharikTakenOver) return 1;
  const before = [];
  try {
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      if (key == null) continue;
      if (staged.prefixes.some(function(prefix) { return key.startsWith(prefix); }) ||
          staged.entries.some(function(entry) { return entry[0] == key; })) {
        before.push([ key, localStorage.getItem(key) ]);
      }
    }
  } catch (e) {
    return 0;
  }
  try {
    for (const entry of before) localStorage.removeItem(entry[0]);
    for (const entry of staged.entries) localStorage.setItem(entry[0], entry[1]);
    return 1;
  } catch (e) {
    // Back to what it held: what this pass set goes, and what it removed comes back (there is
    // room for it, since it was there a moment ago).
    try {
      for (const entry of staged.entries) localStorage.removeItem(entry[0]);
      for (const entry of before) localStorage.setItem(entry[0], entry[1]);
    } catch (ignored) {
    }
    return 0;
  }
});

EM_JS(void, ConsoleWarn, (const char* text, int length),
      { console.warn(Module.sharikText(text, length)); });

void Init() {
  static const bool done = (StorageInit(), true);
  (void)done;
}

int Length(const std::string& text) { return static_cast<int>(text.size()); }

std::string Take(char* text, int length) {
  std::string taken(text, static_cast<std::size_t>(length));
  std::free(text);
  return taken;
}

enum Where { kLocal = 0, kTab = 1 };

// The name under which the tab keeps `name`.
std::string InTab(const std::string& name) { return "sharik-unsaved:" + name; }

std::optional<std::string> Read(Where where, const std::string& key) {
  Init();
  int length = 0;
  char* text = StorageGet(where, key.data(), Length(key), &length);
  if (!text) return std::nullopt;
  return Take(text, length);
}

bool Write(Where where, const std::string& key, const std::string& value) {
  Init();
  return StorageSet(where, key.data(), Length(key), value.data(), Length(value)) == 1;
}

bool Erase(Where where, const std::string& key) {
  Init();
  return StorageRemove(where, key.data(), Length(key)) == 1;
}

}  // namespace

namespace browser_storage {

std::optional<std::string> Get(const std::string& key) { return Read(kLocal, key); }

bool Set(const std::string& key, const std::string& value) { return Write(kLocal, key, value); }

bool Remove(const std::string& key) { return Erase(kLocal, key); }

std::optional<Entries> Gather(const std::string& prefix) {
  Init();
  const int count = StorageGather(prefix.data(), Length(prefix));
  if (count < 0) return std::nullopt;
  Entries entries;
  for (int i = 0; i < count; ++i) {
    int length = 0;
    char* key = StorageGathered(i, 0, &length);
    std::string taken = Take(key, length);
    char* value = StorageGathered(i, 1, &length);
    entries.emplace_back(std::move(taken), Take(value, length));
  }
  return entries;
}

bool ReplaceAll(const std::vector<std::string>& prefixes, const Entries& entries) {
  Init();
  StageClear();
  for (const std::string& prefix : prefixes) StagePrefix(prefix.data(), Length(prefix));
  for (const auto& [key, value] : entries) {
    StageEntry(key.data(), Length(key), value.data(), Length(value));
  }
  return StageCommit() == 1;
}

bool KeepInTab(const std::string& name, const std::string& text) {
  return Write(kTab, InTab(name), text);
}

std::optional<std::string> KeptInTab(const std::string& name) { return Read(kTab, InTab(name)); }

void DropFromTab(const std::string& name) { Erase(kTab, InTab(name)); }

void Warn(const std::string& line) {
  Init();
  ConsoleWarn(line.data(), Length(line));
}

}  // namespace browser_storage
