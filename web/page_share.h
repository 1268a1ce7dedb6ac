#pragma once

#include "engine/host.h"

// The page's sharing of a result: its picture (draw/share_picture.h) drawn on a canvas of its
// own by web/canvas.js and made a PNG file, handed to the browser's Web Share where it takes
// files, else downloaded. The panel is told which of the two the page chose; the share sheet
// or the download says the rest.
class PageSharer : public Host {
 public:
  void OpenUrl(const std::string&) override {}
  void Quit() override {}
  bool OffersSharing() const override { return true; }
  ShareOutcome ShareResult(const ResultPicture& picture) override;
};
