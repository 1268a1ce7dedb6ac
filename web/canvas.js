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

  sharik_canvas_begin__deps: ['$SharikCanvas', '$sharikStyle', '$sharikSetUp'],
  sharik_canvas_begin: function(width, height, bars, x, y, w, h) {
    const canvas = SharikCanvas;
    if (!canvas.context) sharikSetUp();
    if (canvas.element.width !== width || canvas.element.height !== height) {
      canvas.element.width = width;
      canvas.element.height = height;
      canvas.fontSize = 0;  // a resize resets the context's state
    }
    const context = canvas.context;
    context.fillStyle = sharikStyle(bars);
    context.fillRect(0, 0, width, height);
    context.save();
    context.beginPath();
    context.rect(x, y, w, h);
    context.clip();
  },

  sharik_canvas_end__deps: ['$SharikCanvas'],
  sharik_canvas_end: function() {
    SharikCanvas.context.restore();
    SharikCanvas.fontSize = 0;
  },

  sharik_canvas_circle__deps: ['$SharikCanvas', '$sharikStyle'],
  sharik_canvas_circle: function(x, y, radius, colour) {
    const context = SharikCanvas.context;
    context.fillStyle = sharikStyle(colour);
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

  sharik_canvas_rect__deps: ['$SharikCanvas', '$sharikStyle'],
  sharik_canvas_rect: function(x, y, w, h, corner, colour) {
    const context = SharikCanvas.context;
    context.fillStyle = sharikStyle(colour);
    if (corner <= 0) {
      context.fillRect(x, y, w, h);
      return;
    }
    const r = Math.min(corner, w / 2, h / 2);
    context.beginPath();
    context.moveTo(x + r, y);
    context.arcTo(x + w, y, x + w, y + h, r);
    context.arcTo(x + w, y + h, x, y + h, r);
    context.arcTo(x, y + h, x, y, r);
    context.arcTo(x, y, x + w, y, r);
    context.closePath();
    context.fill();
  },

  sharik_canvas_polygon__deps: ['$SharikCanvas', '$sharikStyle'],
  sharik_canvas_polygon: function(points, count, colour) {
    if (count < 3) return;
    const context = SharikCanvas.context;
    const at = points >> 2;
    context.fillStyle = sharikStyle(colour);
    context.beginPath();
    context.moveTo(HEAPF32[at], HEAPF32[at + 1]);
    for (let i = 1; i < count; ++i) context.lineTo(HEAPF32[at + 2 * i], HEAPF32[at + 2 * i + 1]);
    context.closePath();
    context.fill();
  },

  sharik_canvas_text__deps: ['$SharikCanvas', '$sharikStyle'],
  sharik_canvas_text: function(text, x, y, lineHeight, align, colour) {
    const canvas = SharikCanvas;
    const context = canvas.context;
    const size = Math.max(1, Math.round(lineHeight * canvas.emPerLine));
    if (size !== canvas.fontSize) {
      context.font = size + 'px ' + canvas.fonts;
      canvas.fontSize = size;
    }
    context.textAlign = canvas.aligns[align];
    context.fillStyle = sharikStyle(colour);
    context.fillText(UTF8ToString(text), x, y + lineHeight * canvas.baselinePerLine);
  },
});
