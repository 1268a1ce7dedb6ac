#pragma once

#include <string_view>

#include "engine/host.h"
#include "storage/browser_replacer.h"

class Game;

// The page's progress files: "Export" downloads the player's progress as a JSON document,
// "Import" opens the file chooser and replaces the progress (keys, settings and history, whole
// or not at all) with the chosen document's once all of it checks; a document that does not,
// or that the storage cannot take, is refused with its reason on the console and nothing
// changed. The settings screen says how it went. It serves only as the game's progress files.
class ProgressFiles : public Host {
 public:
  ProgressFiles();
  // The game whose progress it saves and opens, made after it.
  void SetGame(Game& game) { game_ = &game; }

  bool OffersProgressFiles() const override { return true; }
  void SaveProgressFile() override;
  void OpenProgressFile() override;
  void OpenUrl(const std::string&) override {}
  void Quit() override {}

  // The bytes of the file the player chose: checked, then imported or refused.
  void Import(std::string_view text);

 private:
  void Tell(const char* result);

  Game* game_ = nullptr;
  BrowserReplacer replacer_;
};
