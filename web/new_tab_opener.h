#pragma once

#include "engine/host.h"

// Opens the game's links in a new tab of the browser, with no way back to the game's page.
// It serves only as the recorder's opener: quitting is the recorder's, and the frame loop
// shows the closed state for it, since a page cannot close itself.
class NewTabOpener : public Host {
 public:
  void OpenUrl(const std::string& url) override;
  void Quit() override {}
};
