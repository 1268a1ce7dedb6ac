#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The browser's local storage, as the page's stores use it. Texts cross between the game and
// the page whole, by their length: a NUL inside one is kept like any other character. Once
// another tab has taken the save over (the page sets Module.sharikTakenOver), nothing is written
// any more, and every write answers as done.
namespace browser_storage {

using Entries = std::vector<std::pair<std::string, std::string>>;

// The text under `key`; nullopt when there is none, or no storage to read.
std::optional<std::string> Get(const std::string& key);
// False when the storage refused (full, or off in a private window).
bool Set(const std::string& key, const std::string& value);
bool Remove(const std::string& key);
// Every entry whose key starts with `prefix`; nullopt when there is no storage to read.
std::optional<Entries> Gather(const std::string& prefix);
// In one pass: every entry under each of `prefixes` and each key of `entries` removed, then
// `entries` set. When the storage refuses part-way, everything it held before is put back, and
// the answer is false.
bool ReplaceAll(const std::vector<std::string>& prefixes, const Entries& entries);

// The tab's own keeping (the browser's session storage, which a reload of the tab keeps), for
// what the local storage refused while it is full: the text kept under `name`, false when the
// tab refused it too; the text kept, nullopt for none; and its removal once the local storage
// took it.
bool KeepInTab(const std::string& name, const std::string& text);
std::optional<std::string> KeptInTab(const std::string& name);
void DropFromTab(const std::string& name);

void Warn(const std::string& line);

}  // namespace browser_storage
