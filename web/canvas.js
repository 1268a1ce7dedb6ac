// The page's drawing calls for web/canvas_painter.cpp, on the 2D canvas with id "canvas".
// Colours arrive packed as 0xRRGGBBAA; their style strings are kept, since a frame uses few.
mergeInto(LibraryManager.library, {
  // The canvas, its context and what the drawing keeps between calls; set up by the first
  // frame (a library object holds plain values only).
  $SharikCanvas: {},

  $sharikStyle__deps: ['$SharikCanvas'],
  $sharikStyle: function(colour) {
    let style = SharikCanvas.styles.get(colour);
    if (style === undefined) {
      style = 'rgba(' + (colour >>> 24) + ',' + ((colour >>> 16) & 0xff) + ',' +
          ((colour >>> 8) & 0xff) + ',' + (colour & 0xff) / 255 + ')';
      SharikCanvas.styles.set(colour, style);
    }
    return style;
  },

  // Sets the fill colour, unless it is set already.
  $sharikFill__deps: ['$SharikCanvas', '$sharikStyle'],
  $sharikFill: function(colour) {
    const canvas = SharikCanvas;
    if (canvas.fill === colour) return;
    canvas.context.fillStyle = sharikStyle(colour);
    canvas.fill = colour;
  },

  // The canvas and what the drawing keeps: colour styles, the font, and the font's measures.
  $sharikSetUp__deps: ['$SharikCanvas'],
  $sharikSetUp: function() {
    const canvas = SharikCanvas;
    canvas.element = document.getElementById('canvas');
    canvas.context = canvas.element.getContext('2d', {alpha: false});
    canvas.styles = new Map();
    canvas.fontSize = 0;
    canvas.fonts = '"DejaVu Sans", Roboto, "Noto Sans", "Segoe UI", Arial, sans-serif';
    canvas.aligns = ['left', 'center', 'right'];
    // As in the window build, a line is as tall as the font's ascent and descent, and its
    // middle stands at the anchor: the font's size and the baseline's place, in lines.
    canvas.context.font = '100px ' + canvas.fonts;
    const metrics = canvas.context.measureText('Hg');
    const ascent = metrics.fontBoundingBoxAscent;
    const descent = metrics.fontBoundingBoxDescent;
    const line = ascent + descent;
    canvas.emPerLine = line > 0 ? 100 / line : 0.86;
    canvas.baselinePerLine = line > 0 ? (ascent - descent) / 2 / line : 0.3;
  },

  // The frame starts with one fill of the backdrop, without a clip. The fill style and the
  // font stay set from frame to frame, as long as the canvas keeps its size.
  sharik_canvas_begin__deps: ['$SharikCanvas', '$sharikSetUp', '$sharikFill'],
  sharik_canvas_begin: function(width, height, backdrop) {
    const canvas = SharikCanvas;
    if (!canvas.context) sharikSetUp();
    if (canvas.element.width !== width || canvas.element.height !== height) {
      canvas.element.width = width;
      canvas.element.height = height;
      canvas.fontSize = 0;  // a resize resets the context's state
      canvas.fill = undefined;
      canvas.align = undefined;
    }
    sharikFill(backdrop);
    canvas.context.fillRect(0, 0, width, height);
  },

  // What the game places is drawn clipped to the field, what the view places over the whole
  // canvas: a clip is a saved state, and taking it away restores the state before it, so the
  // styles kept then are kept with it and come back with it (clips do not nest).
  sharik_canvas_clip__deps: ['$SharikCanvas'],
  sharik_canvas_clip: function(x, y, w, h) {
    const canvas = SharikCanvas;
    const context = canvas.context;
    canvas.savedFill = canvas.fill;
    canvas.savedFontSize = canvas.fontSize;
    canvas.savedAlign = canvas.align;
    context.save();
    context.beginPath();
    context.rect(x, y, w, h);
    context.clip();
  },

  sharik_canvas_unclip__deps: ['$SharikCanvas'],
  sharik_canvas_unclip: function() {
    const canvas = SharikCanvas;
    canvas.context.restore();
    canvas.fill = canvas.savedFill;
    canvas.fontSize = canvas.savedFontSize;
    canvas.align = canvas.savedAlign;
  },

  sharik_canvas_circle__deps: ['$SharikCanvas', '$sharikFill'],
  sharik_canvas_circle: function(x, y, radius, colour) {
    const context = SharikCanvas.context;
    sharikFill(colour);
    context.beginPath();
    context.arc(x, y, radius, 0, 2 * Math.PI);
    context.fill();
  },

  sharik_canvas_ring__deps: ['$SharikCanvas', '$sharikStyle'],
  sharik_canvas_ring: function(x, y, radius, width, colour) {
    const context = SharikCanvas.context;
    context.strokeStyle = sharikStyle(colour);
    context.lineWidth = width;
    context.beginPath();
    context.arc(x, y, radius, 0, 2 * Math.PI);
    context.stroke();
  },

  // The path of a rectangle whose corners are rounded by `corner` (0: square).
  $sharikRoundedPath: function(context, x, y, w, h, corner) {
    const r = Math.max(0, Math.min(corner, w / 2, h / 2));
    context.beginPath();
    context.moveTo(x + r, y);
    context.arcTo(x + w, y, x + w, y + h, r);
    context.arcTo(x + w, y + h, x, y + h, r);
    context.arcTo(x, y + h, x, y, r);
    context.arcTo(x, y, x + w, y, r);
    context.closePath();
  },

  sharik_canvas_rect__deps: ['$SharikCanvas', '$sharikFill', '$sharikRoundedPath'],
  sharik_canvas_rect: function(x, y, w, h, corner, colour) {
    const context = SharikCanvas.context;
    sharikFill(colour);
    if (corner <= 0) {
      context.fillRect(x, y, w, h);
      return;
    }
    sharikRoundedPath(context, x, y, w, h, corner);
    context.fill();
  },

  // A line `width` wide along the edge of a rectangle, its corners rounded as the edge's.
  sharik_canvas_rounded_ring__deps: ['$SharikCanvas', '$sharikStyle', '$sharikRoundedPath'],
  sharik_canvas_rounded_ring: function(x, y, w, h, corner, width, colour) {
    const context = SharikCanvas.context;
    context.strokeStyle = sharikStyle(colour);
    context.lineWidth = width;
    context.lineJoin = 'miter';
    sharikRoundedPath(context, x, y, w, h, corner);
    context.stroke();
  },

  sharik_canvas_polygon__deps: ['$SharikCanvas', '$sharikFill'],
  sharik_canvas_polygon: function(points, count, colour) {
    if (count < 3) return;
    const context = SharikCanvas.context;
    const at = points >> 2;
    sharikFill(colour);
    context.beginPath();
    context.moveTo(HEAPF32[at], HEAPF32[at + 1]);
    for (let i = 1; i < count; ++i) context.lineTo(HEAPF32[at + 2 * i], HEAPF32[at + 2 * i + 1]);
    context.closePath();
    context.fill();
  },

  sharik_canvas_text__deps: ['$SharikCanvas', '$sharikFill'],
  sharik_canvas_text: function(text, x, y, lineHeight, align, colour) {
    const canvas = SharikCanvas;
    const context = canvas.context;
    const size = Math.max(1, Math.round(lineHeight * canvas.emPerLine));
    if (size !== canvas.fontSize) {
      context.font = size + 'px ' + canvas.fonts;
      canvas.fontSize = size;
    }
    if (canvas.align !== align) {
      context.textAlign = canvas.aligns[align];
      canvas.align = align;
    }
    sharikFill(colour);
    context.fillText(UTF8ToString(text), x, y + lineHeight * canvas.baselinePerLine);
  },

  // A result's picture: until it is shared, the drawing calls go to a canvas of its own, with
  // the same measures of the font; the page's canvas is left as it was.
  sharik_canvas_picture_begin__deps: ['$SharikCanvas', '$sharikSetUp'],
  sharik_canvas_picture_begin: function() {
    const canvas = SharikCanvas;
    if (!canvas.context) sharikSetUp();
    canvas.page = {element: canvas.element, context: canvas.context};
    canvas.element = document.createElement('canvas');
    canvas.context = canvas.element.getContext('2d', {alpha: false});
    canvas.fontSize = 0;
    canvas.fill = undefined;
    canvas.align = undefined;
  },

  // Back to the page's canvas; the picture, made a PNG file, goes to the browser's Web Share
  // where it takes files (a share the player cancels is theirs; one the browser refuses is
  // downloaded after all), else to a download. 1 for Web Share, 0 for a download.
  sharik_canvas_picture_share__deps: ['$SharikCanvas', '$sharikDownload'],
  sharik_canvas_picture_share: function(name, title, line) {
    const canvas = SharikCanvas;
    const picture = canvas.element;
    canvas.element = canvas.page.element;
    canvas.context = canvas.page.context;
    canvas.page = undefined;
    canvas.fontSize = 0;
    canvas.fill = undefined;
    canvas.align = undefined;
    const fileName = UTF8ToString(name);
    const heading = UTF8ToString(title);
    const text = UTF8ToString(line);
    const probe = new File([], fileName, {type: 'image/png'});
    const shares = typeof navigator.share === 'function' &&
        typeof navigator.canShare === 'function' && navigator.canShare({files: [probe]});
    const download = function(blob) { sharikDownload(blob, fileName); };
    picture.toBlob(function(blob) {
      if (!blob) return;
      if (!shares) {
        download(blob);
        return;
      }
      const file = new File([blob], fileName, {type: 'image/png'});
      navigator.share({files: [file], title: heading, text: text}).catch(function(error) {
        if (error.name !== 'AbortError') download(blob);
      });
    }, 'image/png');
    return shares ? 1 : 0;
  },
});
