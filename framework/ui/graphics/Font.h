#pragma once
// A font: name, height (or point size), character set, colour, style and pitch; the HFONT is made
// on first use, kept, and made again after a change.
#include <windows.h>

#include "framework/ui/graphics/Color.h"
#include "framework/ui/graphics/GdiHandles.h"
#include "framework/ui/graphics/GraphicsObject.h"
#include "framework/ui/base/Set.h"

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
const TEnumInfo& EnumInfoOf(TFontStyle);

enum class TFontPitch { fpDefault, fpVariable, fpFixed };
const TEnumInfo& EnumInfoOf(TFontPitch);

using TFontCharset = uint8_t;

// Accepts the character-set names descriptions use ("GB2312_CHARSET", "DEFAULT_CHARSET").
bool CharsetIdentToOrdinal(const String& ident, int64_t& value);

// The screen's vertical pixels per inch, which converts point sizes to heights.
int ScreenPixelsPerInch();

class TFont : public TGraphicsObject {
  KORVEL_CLASS(TFont)
 public:
  TFont();
  ~TFont() override;

  const String& Name() const { return name_; }
  void SetName(const String& name);
  // Negative: character height in pixels; positive: cell height.
  int Height() const { return height_; }
  void SetHeight(int height);
  int Size() const;
  void SetSize(int points);
  TFontCharset Charset() const { return charset_; }
  void SetCharset(TFontCharset charset);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles style);
  TFontPitch Pitch() const { return pitch_; }
  void SetPitch(TFontPitch pitch);

  // The font's HFONT, created now if needed; owned by this object (null only if creation failed).
  HFONT Handle();
  bool HandleAllocated() const { return static_cast<bool>(handle_); }

  // Takes name, height, character set, style and pitch from a LOGFONT: one change at most.
  void SetLogFont(const LOGFONTW& font);

  // Copies every property (not the handle, not OnChange); one change when any differed.
  void Assign(const TPersistent& source) override;

 protected:
  void FreeHandle() override { handle_.Reset(); }

 private:
  String name_;
  int height_;
  TFontCharset charset_;
  TColor color_;
  TFontStyles style_;
  TFontPitch pitch_;
  TOwnedFont handle_;
};

// The system's menu and caption fonts (SPI_GETNONCLIENTMETRICS), given to `font`; the font is
// left as it was when the system does not answer.
void AssignMenuFont(TFont& font);
void AssignCaptionFont(TFont& font);
