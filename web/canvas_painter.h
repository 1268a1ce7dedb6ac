#pragma once

#include "draw/display_list.h"

// Draws a display list on the page's 2D canvas (web/canvas.js does the drawing): one fill of
// the backdrop's colour, every primitive over it, anti-aliased by the browser, in the list's
// final colours, what the game places clipped to the field. Labels use the browser's fonts,
// so Cyrillic and Latin both show. The canvas's backing store is resized first when it is not
// `width` by `height` pixels.
void PaintCanvas(const DisplayList& list, int width, int height);
