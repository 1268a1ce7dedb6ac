#pragma once

#include "platform/host.h"

class Session;

// The page's progress files: "Export" downloads the player's progress as a JSON document,
// "Import" opens the file chooser and replaces the progress with the chosen document's once
// all of it checks; a document that does not is refused with its reason on the console and
// nothing changed. The progress screen says how it went. It serves only as the recorder's
// progress files.
class ProgressFiles : public Host {
 public:
  explicit ProgressFiles(Session& game);

  bool OffersProgressFiles() const override { return true; }
  void SaveProgressFile() override;
  void OpenProgressFile() override;
  void OpenUrl(const std::string&) override {}
  void Quit() override {}

  // The text of the file the player chose: checked, then imported or refused.
  void Import(const char* text);

 private:
  void Tell(const char* result);

  Session& game_;
};
