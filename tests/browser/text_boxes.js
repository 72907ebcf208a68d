// Run in the page that holds one chart inline: measures every <text> of the
// chart as the browser laid it out and writes the verdict into the page's
// element "verdict", for the shell script to read from the dumped DOM.
//
// A text's box: across, from its getBBox() (the advance of its glyphs as
// laid out); up and down, the ink of its own characters in its computed font
// (canvas measureText of the same string, set on the text's baseline), since
// the bounding box of SVG text is the font's whole line height and would
// make labels 14 units apart seem to touch. Two boxes that share more than
// kTouch units both ways overlap; a box that reaches outside the picture
// leaves it.
(function () {
  "use strict";
  var kTouch = 0.01;  // drawing units
  var svg = document.querySelector("svg");
  var verdict = document.getElementById("verdict");
  var canvas = document.createElement("canvas").getContext("2d");
  var width = svg.viewBox.baseVal.width;
  var height = svg.viewBox.baseVal.height;
  var texts = Array.prototype.slice.call(svg.querySelectorAll("text"));
  var boxes = [];
  var lines = [];

  function name(text) {
    return "\"" + text.textContent + "\" (" + (text.getAttribute("class") || "text") + ")";
  }

  texts.forEach(function (text) {
    var style = getComputedStyle(text);
    canvas.font = style.fontStyle + " " + style.fontWeight + " " + style.fontSize + " " + style.fontFamily;
    var ink = canvas.measureText(text.textContent);
    var box = text.getBBox();
    // The box's bottom is the font's descent below the baseline.
    var baseline = box.y + box.height - ink.fontBoundingBoxDescent * box.height /
                   (ink.fontBoundingBoxAscent + ink.fontBoundingBoxDescent);
    boxes.push({
      text: text,
      left: box.x,
      right: box.x + box.width,
      top: baseline - ink.actualBoundingBoxAscent,
      bottom: baseline + ink.actualBoundingBoxDescent
    });
  });

  boxes.forEach(function (b) {
    if (b.left < 0 || b.top < 0 || b.right > width || b.bottom > height) {
      lines.push("OUTSIDE " + name(b.text) + " at " + [b.left, b.top, b.right, b.bottom].map(function (v) {
        return v.toFixed(2);
      }).join(" ") + " of " + width + " x " + height);
    }
  });
  for (var i = 0; i < boxes.length; ++i) {
    for (var j = i + 1; j < boxes.length; ++j) {
      var a = boxes[i], b = boxes[j];
      var across = Math.min(a.right, b.right) - Math.max(a.left, b.left);
      var down = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
      if (across > kTouch && down > kTouch) {
        lines.push("OVERLAP " + name(a.text) + " and " + name(b.text) + " by " + across.toFixed(2) + " x " +
                   down.toFixed(2));
      }
    }
  }
  verdict.textContent = (lines.length === 0 ? "PASS " : "FAIL ") + boxes.length + " texts measured\n" +
                        lines.join("\n") + "\n";
})();
