#include "web/page_share.h"

#include "draw/share_picture.h"
#include "web/canvas_painter.h"

// web/canvas.js: the drawing calls go to the picture's own canvas until it is shared; sharing
// answers 1 when the browser's Web Share takes the file (with its title and its one line of
// text), 0 when it is downloaded instead.
extern "C" {
void sharik_canvas_picture_begin();
int sharik_canvas_picture_share(const char* file_name, const char* title, const char* text);
}

ShareOutcome PageSharer::ShareResult(const ResultPicture& picture) {
  sharik_canvas_picture_begin();
  PaintCanvas(SharePicture(picture), kSharePictureWidth, kSharePictureHeight);
  const std::string title = picture.regime + " · " + picture.result;
  if (sharik_canvas_picture_share(picture.file_name.c_str(), title.c_str(), picture.text.c_str()) !=
      0) {
    return {ShareOutcome::Kind::kShared, ""};
  }
  return {ShareOutcome::Kind::kDownloaded, picture.file_name};
}
