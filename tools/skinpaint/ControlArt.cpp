// The controls' pictures. Button-like strips hold the frames normal, pressed, disabled, hot or
// focused, and a fifth (the default button's ring); see-through parts are magenta.
#include "tools/skinpaint/Palette.h"
#include "tools/skinpaint/SkinArt.h"

namespace {
using namespace palette;

enum TState { Normal, Pressed, Disabled, Hot, Default };

TRaster PushButton() {
  return Strip(32, 24, 5, false, [](TRaster& f, int s) {
    switch (s) {
      case Normal: f.RoundBox(0, 0, 32, 24, 3, Line, White, FaceDark); break;
      case Pressed: f.RoundBox(0, 0, 32, 24, 3, LineDark, Rgb(206, 214, 224), Rgb(220, 226, 233)); break;
      case Disabled: f.RoundBox(0, 0, 32, 24, 3, LineLight, FaceLight, Face); break;
      case Hot: f.RoundBox(0, 0, 32, 24, 3, Accent, White, AccentWash); break;
      default:
        f.RoundBox(0, 0, 32, 24, 3, AccentDark, White, FaceDark);
        f.RoundBox(1, 1, 30, 22, 2, AccentLight, White, FaceDark);
    }
  });
}

// Frames: unchecked, checked, disabled unchecked, disabled checked (also indeterminate).
TRaster CheckBox() {
  static const char* const tick[7] = {"......#", ".....##", "#...##.", "##.##..", ".###...", "..#....", "......."};
  return Strip(13, 13, 4, false, [](TRaster& f, int s) {
    const bool disabled = s >= 2, checked = s % 2 == 1;
    f.RoundBox(0, 0, 13, 13, 2, disabled ? LineLight : LineDark, disabled ? FaceLight : White,
               disabled ? FaceLight : Rgb(238, 242, 246));
    if (checked) f.CentredGlyph(0, 1, 13, 13, tick, 7, disabled ? TextDisabled : Accent);
  });
}

TRaster RadioButton() {
  return Strip(13, 13, 4, false, [](TRaster& f, int s) {
    const bool disabled = s >= 2, checked = s % 2 == 1;
    f.RoundBox(0, 0, 13, 13, 6, disabled ? LineLight : LineDark, disabled ? FaceLight : White,
               disabled ? FaceLight : Rgb(238, 242, 246));
    if (checked) f.RoundFill(4, 4, 5, 5, 2, disabled ? TextDisabled : Accent);
  });
}

// Frame 1 the track, frame 2 the filled bar.
TRaster ProgressBar() {
  return Strip(24, 16, 2, false, [](TRaster& f, int s) {
    if (s == 0)
      f.RoundBox(0, 0, 24, 16, 3, Line, Rgb(218, 223, 229), FaceLight);
    else
      f.RoundBox(0, 0, 24, 16, 3, AccentDark, AccentLight, Accent);
  });
}

TRaster ProgressChunk() {
  TRaster f(9, 10);
  f.RoundBox(0, 0, 7, 10, 1, AccentDark, AccentLight, Accent);
  return f;
}

// An etched rounded frame: frame 1 enabled, frame 2 disabled.
TRaster GroupBox() {
  return Strip(16, 16, 2, false, [](TRaster& f, int s) {
    f.RoundFill(0, 0, 16, 16, 3, s == 0 ? Line : LineLight);
    f.RoundFill(1, 1, 14, 14, 2, White);
    f.RoundFill(1, 1, 13, 13, 2, s == 0 ? Line : LineLight);
    f.RoundFill(2, 2, 12, 12, 1, Face);
  });
}

TRaster GroupBoxTop() {
  return Strip(16, 18, 2, false, [](TRaster& f, int s) {
    f.RoundBox(0, 0, 16, 18, 3, s == 0 ? Line : LineLight, FaceLight, Face);
  });
}

// The tab page's border: only corners and edges are drawn, 4 to 5 pixels deep.
TRaster TabPanel() {
  TRaster f(32, 32, Face);
  f.Fill(0, 0, 32, 1, Line);
  f.Fill(0, 31, 32, 1, Line);
  f.Fill(0, 0, 1, 32, Line);
  f.Fill(31, 0, 1, 32, Line);
  f.HLine(1, 1, 30, White);
  f.VLine(1, 1, 30, White);
  return f;
}

// Frames: normal, selected, hot, disabled, spare (as normal). Rounded top, open bottom for the
// selected tab so that it joins its page.
TRaster Tab() {
  return Strip(40, 22, 5, false, [](TRaster& f, int s) {
    const TRgb outline = s == 3 ? LineLight : Line;
    if (s == 1) {
      f.RoundBox(0, 0, 40, 26, 4, outline, White, Face);
      f.RoundFill(1, 1, 38, 3, 2, Accent);
      f.Fill(1, 4, 38, 18, Face);
      f.VLine(1, 4, 18, White);
    } else {
      const TRgb top = s == 2 ? White : Rgb(230, 234, 239), bottom = s == 2 ? AccentWash : FaceDark;
      f.RoundBox(0, 2, 40, 24, 4, outline, top, bottom);
      f.HLine(0, 21, 40, Line);
    }
  });
}

// Frames: sunken, raised, flat.
TRaster StatusPanel() {
  return Strip(16, 20, 3, false, [](TRaster& f, int s) {
    f.Fill(0, 0, 16, 20, Face);
    if (s == 0) {
      f.RoundBox(0, 1, 16, 18, 2, LineLight, FaceDark, Face);
    } else if (s == 1) {
      f.RoundBox(0, 1, 16, 18, 2, LineLight, FaceLight, FaceLight);
    }
  });
}

// Frames normal, pressed, disabled, hot: the drop button at the right of a combo box.
TRaster ComboButton() {
  return Strip(18, 20, 4, false, [](TRaster& f, int s) {
    const TRgb fill[4][2] = {{FaceLight, FaceDark}, {Rgb(206, 214, 224), Rgb(220, 226, 233)}, {FaceLight, FaceLight},
                             {White, AccentWash}};
    f.RoundBox(0, 0, 18, 20, 2, s == Hot ? Accent : s == Disabled ? LineLight : Line, fill[s][0], fill[s][1]);
  });
}

// The combo box's border (frames as the drop button); the inside is the control's own.
TRaster ComboBox() {
  return Strip(16, 16, 4, false, [](TRaster& f, int s) {
    const TRgb outline = s == Hot ? Accent : s == Pressed ? AccentDark : s == Disabled ? LineLight : Line;
    f.Fill(0, 0, 16, 16, outline);
    f.Fill(1, 1, 14, 14, s == Disabled ? FaceLight : White);
  });
}

// Frames 1 to 4: the combo arrow by state; frame 5: the status bar's size grip.
TRaster ComboGlyph() {
  return Strip(12, 12, 5, false, [](TRaster& f, int s) {
    if (s < 4) {
      const TRgb ink = s == Disabled ? TextDisabled : s == Hot ? AccentDark : Text;
      f.CentredGlyph(0, 1, 12, 12, glyphs::ChevronDown, 4, ink);
      return;
    }
    for (int row = 0; row < 3; ++row)
      for (int col = 2 - row; col < 3; ++col) {
        f.Fill(3 + col * 3, 3 + row * 3, 2, 2, White);
        f.Fill(3 + col * 3, 3 + row * 3, 1, 1, LineDark);
      }
  });
}

// Column header: frame 1 is the one drawn; the others follow the button states.
TRaster Header() {
  return Strip(16, 22, 5, false, [](TRaster& f, int s) {
    const TRgb top = s == Hot ? White : FaceLight, bottom = s == Pressed ? LineLight : s == Hot ? AccentWash : FaceDark;
    f.VGradient(0, 0, 16, 22, top, bottom);
    f.HLine(0, 21, 16, Line);
    f.VLine(15, 3, 16, LineLight);
    f.VLine(14, 3, 16, White);
  });
}

TRaster ToolbarButton() {
  return Strip(24, 22, 5, false, [](TRaster& f, int s) {
    if (s == Pressed || s == Default) f.RoundBox(0, 0, 24, 22, 3, Line, Rgb(214, 221, 230), Face);
    if (s == Hot) f.RoundBox(0, 0, 24, 22, 3, AccentLight, White, AccentWash);
  });
}

// Track-bar thumbs: frames follow the button states; the engine draws frame 2 (pressed) always, so
// that frame carries the accent.
TRaster ThumbBody(int w, int h, int s) {
  TRaster f(w, h);
  const TRgb outline = s == Disabled ? LineLight : s == Pressed || s == Hot ? AccentDark : LineDark;
  const TRgb top = s == Pressed ? AccentLight : s == Hot ? White : FaceLight;
  const TRgb bottom = s == Pressed ? Accent : s == Disabled ? Face : FaceDark;
  f.RoundBox(0, 0, w, h, 3, outline, top, bottom);
  return f;
}

TRaster ThumbStrip(bool vertical) {
  return Strip(vertical ? 20 : 11, vertical ? 11 : 20, 5, false, [&](TRaster& f, int s) {
    f.Blit(vertical ? ThumbBody(11, 20, s).Transposed() : ThumbBody(11, 20, s), 0, 0);
  });
}

// A thumb pointing one way: the body with the far end cut to a point.
TRaster PointedThumbStrip(int direction) {  // 0 up, 1 down, 2 left, 3 right
  const bool vertical = direction >= 2;
  return Strip(vertical ? 20 : 11, vertical ? 11 : 20, 5, false, [&](TRaster& f, int s) {
    TRaster body = ThumbBody(11, 20, s);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 11; ++x)
        if (x < 5 - y || x > 5 + y) body.Set(x, y, Transparent);
    for (int y = 0; y < 6; ++y) {
      body.Set(5 - y, y, s == Disabled ? LineLight : s == Pressed || s == Hot ? AccentDark : LineDark);
      body.Set(5 + y, y, s == Disabled ? LineLight : s == Pressed || s == Hot ? AccentDark : LineDark);
    }
    TRaster oriented = body;
    if (direction == 1) {
      oriented = TRaster(11, 20);
      for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 11; ++x) oriented.Set(x, 19 - y, body.At(x, y));
    } else if (direction == 2) {
      oriented = body.Transposed();
    } else if (direction == 3) {
      oriented = body.Transposed().MirroredLeftRight();
    }
    f.Blit(oriented, 0, 0);
  });
}

// Up-down buttons: frames 1 to 4 the up (or left) button, 5 to 8 the down (or right) button, each
// normal, pressed, disabled, hot. The glyph strips hold the arrows in the same frames.
TRaster UpDownButtons(int w, int h) {
  return Strip(w, h, 8, false, [&](TRaster& f, int i) {
    const int s = i % 4;
    const TRgb outline = s == 3 ? Accent : s == 2 ? LineLight : Line;
    const TRgb top = s == 1 ? Rgb(206, 214, 224) : s == 3 ? White : FaceLight;
    const TRgb bottom = s == 1 ? Rgb(220, 226, 233) : s == 3 ? AccentWash : s == 2 ? FaceLight : FaceDark;
    f.RoundBox(0, 0, w, h, 2, outline, top, bottom);
  });
}

TRaster UpDownGlyphs(bool horizontal) {
  const int w = horizontal ? 4 : 7, h = horizontal ? 7 : 4;
  return Strip(w, h, 8, false, [&](TRaster& f, int i) {
    const int s = i % 4;
    const TRgb ink = s == 2 ? TextDisabled : s == 3 ? AccentDark : Text;
    const char* const* glyph = horizontal ? (i < 4 ? glyphs::ChevronLeft : glyphs::ChevronRight)
                                          : (i < 4 ? glyphs::ChevronUp : glyphs::ChevronDown);
    f.CentredGlyph(0, 0, w, h, glyph, h, ink);
  });
}
}  // namespace

void PaintControlArt(TSkinImages& images) {
  images.push_back({"button.bmp", PushButton()});
  images.push_back({"checkbox.bmp", CheckBox()});
  images.push_back({"radiobutton.bmp", RadioButton()});
  images.push_back({"progressbar.bmp", ProgressBar()});
  images.push_back({"progresschunk.bmp", ProgressChunk()});
  images.push_back({"groupbox.bmp", GroupBox()});
  images.push_back({"groupboxtop.bmp", GroupBoxTop()});
  images.push_back({"tabpanel.bmp", TabPanel()});
  images.push_back({"tab.bmp", Tab()});
  images.push_back({"status.bmp", StatusPanel()});
  images.push_back({"combobutton.bmp", ComboButton()});
  images.push_back({"combobox.bmp", ComboBox()});
  images.push_back({"combobuttonglyph.bmp", ComboGlyph()});
  images.push_back({"header.bmp", Header()});
  images.push_back({"toolbarbutton.bmp", ToolbarButton()});
  images.push_back({"trackthumbh.bmp", ThumbStrip(false)});
  images.push_back({"trackthumbv.bmp", ThumbStrip(true)});
  images.push_back({"trackthumbup.bmp", PointedThumbStrip(0)});
  images.push_back({"trackthumbdown.bmp", PointedThumbStrip(1)});
  images.push_back({"trackthumbleft.bmp", PointedThumbStrip(2)});
  images.push_back({"trackthumbright.bmp", PointedThumbStrip(3)});
  images.push_back({"updownv.bmp", UpDownButtons(16, 10)});
  images.push_back({"updownvglyph.bmp", UpDownGlyphs(false)});
  images.push_back({"updownh.bmp", UpDownButtons(10, 16)});
  images.push_back({"updownhglyph.bmp", UpDownGlyphs(true)});
}
