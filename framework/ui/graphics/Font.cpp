/*
 * Describes TFont to the property system and turns its stored fields into a GDI font only when
 * asked. Each setter ignores a value equal to the current one and otherwise calls Changed, which
 * tells any selecting canvas, frees the HFONT and fires OnChange; the next Handle call then
 * rebuilds the font from the current fields. Size and SetSize convert between points and a
 * negative pixel height through the screen's pixels per inch, which is measured once. SetLogFont,
 * which the system menu and caption helpers use, fills a temporary TFont and passes it to Assign,
 * so a LOGFONT equal to the current font raises no change.
 */
#include "framework/ui/graphics/Font.h"

#include "framework/ui/base/Published.h"

const TEnumInfo& EnumInfoOf(TFontStyle) {
  static const TEnumInfo info{L"TFontStyle", {L"fsBold", L"fsItalic", L"fsUnderline", L"fsStrikeOut"}};
  return info;
}

const TEnumInfo& EnumInfoOf(TFontPitch) {
  static const TEnumInfo info{L"TFontPitch", {L"fpDefault", L"fpVariable", L"fpFixed"}};
  return info;
}

namespace {
struct CharsetName {
  const wchar_t* name;
  int value;
};
// Lookup table from charset identifiers to their numeric values, searched by CharsetIdentToOrdinal
// with SameIdent.
constexpr CharsetName kCharsets[] = {
    {L"ANSI_CHARSET", ANSI_CHARSET},           {L"DEFAULT_CHARSET", DEFAULT_CHARSET},
    {L"SYMBOL_CHARSET", SYMBOL_CHARSET},       {L"MAC_CHARSET", MAC_CHARSET},
    {L"SHIFTJIS_CHARSET", SHIFTJIS_CHARSET},   {L"HANGEUL_CHARSET", HANGEUL_CHARSET},
    {L"JOHAB_CHARSET", JOHAB_CHARSET},         {L"GB2312_CHARSET", GB2312_CHARSET},
    {L"CHINESEBIG5_CHARSET", CHINESEBIG5_CHARSET}, {L"GREEK_CHARSET", GREEK_CHARSET},
    {L"TURKISH_CHARSET", TURKISH_CHARSET},     {L"VIETNAMESE_CHARSET", VIETNAMESE_CHARSET},
    {L"HEBREW_CHARSET", HEBREW_CHARSET},       {L"ARABIC_CHARSET", ARABIC_CHARSET},
    {L"BALTIC_CHARSET", BALTIC_CHARSET},       {L"RUSSIAN_CHARSET", RUSSIAN_CHARSET},
    {L"THAI_CHARSET", THAI_CHARSET},           {L"EASTEUROPE_CHARSET", EASTEUROPE_CHARSET},
    {L"OEM_CHARSET", OEM_CHARSET},
};
}  // namespace

// Scans kCharsets in order and stops at the first match; for an unknown name it returns false and
// leaves value untouched.
bool CharsetIdentToOrdinal(const String& ident, int64_t& value) {
  for (const CharsetName& c : kCharsets)
    if (SameIdent(c.name, ident)) {
      value = c.value;
      return true;
    }
  return false;
}

int ScreenPixelsPerInch() {
  // The function-local static measures the screen only on the first call; later calls return the
  // same number even if the setting changes.
  static const int ppi = [] {
    TWindowDC screen;
    int v = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    // A missing screen DC or a zero answer falls back to 96.
    return v > 0 ? v : 96;
  }();
  return ppi;
}

const TClassInfo& TFont::StaticClass() {
  static const TClassInfo info = [] {
    // The charset is byte-sized, so these lambdas widen it to int for the property and narrow it
    // back when it is set.
    TPropInfo charset = rtti::Prop<TFont>(L"Charset", [](const TFont& f) { return static_cast<int>(f.Charset()); },
                                          [](TFont& f, int v) { f.SetCharset(static_cast<TFontCharset>(v)); });
    // Lets descriptions give the charset by name, such as "GB2312_CHARSET", as well as by number.
    charset.IdentToOrdinal = &CharsetIdentToOrdinal;
    return rtti::Describe<TFont, TGraphicsObject>(
        L"TFont", {rtti::Prop<TFont>(L"Name", &TFont::Name, &TFont::SetName),
                   rtti::Prop<TFont>(L"Height", &TFont::Height, &TFont::SetHeight),
                   rtti::Prop<TFont>(L"Size", &TFont::Size, &TFont::SetSize), charset,
                   rtti::Color<TFont>(L"Color", &TFont::Color, &TFont::SetColor),
                   rtti::Prop<TFont>(L"Style", &TFont::Style, &TFont::SetStyle),
                   rtti::Prop<TFont>(L"Pitch", &TFont::Pitch, &TFont::SetPitch)});
  }();
  return info;
}

TFont::TFont()
    : name_(L"MS Sans Serif"), height_(-11), charset_(DEFAULT_CHARSET), color_(clWindowText),
      pitch_(TFontPitch::fpDefault) {}

TFont::~TFont() = default;

void TFont::SetName(const String& name) {
  // An empty name is ignored, so the font always keeps a face name.
  if (name.empty() || name == name_) return;
  name_ = name;
  Changed();
}

void TFont::SetHeight(int height) {
  if (height == height_) return;
  height_ = height;
  Changed();
}

// MulDiv rounds, so height -11 at 96 ppi gives MulDiv(-11, 72, 96) = -8 (from -8.25), negated to 8
// points; a positive cell height gives a negative size.
int TFont::Size() const { return -MulDiv(height_, 72, ScreenPixelsPerInch()); }

// SetSize(10) at 96 ppi gives MulDiv(10, 96, 72) = 13 (from 13.33), so the height becomes -13;
// going through SetHeight means an equal result causes no change.
void TFont::SetSize(int points) { SetHeight(-MulDiv(points, ScreenPixelsPerInch(), 72)); }

void TFont::SetCharset(TFontCharset charset) {
  if (charset == charset_) return;
  charset_ = charset;
  Changed();
}

void TFont::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Changed();
}

void TFont::SetStyle(TFontStyles style) {
  if (style == style_) return;
  style_ = style;
  Changed();
}

void TFont::SetPitch(TFontPitch pitch) {
  if (pitch == pitch_) return;
  pitch_ = pitch;
  Changed();
}

HFONT TFont::Handle() {
  if (!handle_) {
    // Value-initialisation leaves every field not set below at zero, including width, escapement
    // and orientation.
    LOGFONTW lf{};
    lf.lfHeight = height_;
    // Only two weights are made: bold is FW_BOLD, and any other style is FW_NORMAL.
    lf.lfWeight = style_.Contains(TFontStyle::fsBold) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = style_.Contains(TFontStyle::fsItalic);
    lf.lfUnderline = style_.Contains(TFontStyle::fsUnderline);
    lf.lfStrikeOut = style_.Contains(TFontStyle::fsStrikeOut);
    lf.lfCharSet = charset_;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    // Indexed by the TFontPitch ordinal, so this order must follow the enum's order.
    static constexpr BYTE kPitch[] = {DEFAULT_PITCH, VARIABLE_PITCH, FIXED_PITCH};
    lf.lfPitchAndFamily = kPitch[static_cast<int>(pitch_)];
    // At most LF_FACESIZE - 1 characters are copied, so longer names are cut; the zeroed array
    // supplies the terminator.
    name_.copy(lf.lfFaceName, LF_FACESIZE - 1);
    // If creation fails, the handle stays null and the next call tries again.
    handle_.Reset(CreateFontIndirectW(&lf));
  }
  return handle_;
}

void TFont::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TFont*>(&source);
  // A source that is not a TFont goes to the base class's Assign.
  if (!other) return TGraphicsObject::Assign(source);
  if (other == this) return;
  if (other->name_ == name_ && other->height_ == height_ && other->charset_ == charset_ &&
      other->color_ == color_ && other->style_ == style_ && other->pitch_ == pitch_)
    return;  // controls assign their font to a canvas on every paint: keep the handle then
  name_ = other->name_;
  height_ = other->height_;
  charset_ = other->charset_;
  color_ = other->color_;
  style_ = other->style_;
  pitch_ = other->pitch_;
  Changed();
}

// The fields are collected in a temporary font so that Assign compares them all at once and raises
// at most one change.
void TFont::SetLogFont(const LOGFONTW& font) {
  TFont other;
  // wcsnlen stops at LF_FACESIZE, so a face name with no terminator is still read safely.
  other.name_ = String(font.lfFaceName, wcsnlen(font.lfFaceName, LF_FACESIZE));
  // An empty face name keeps the current name, matching SetName's rule.
  if (other.name_.empty()) other.name_ = name_;
  other.height_ = font.lfHeight;
  other.charset_ = font.lfCharSet;
  // A LOGFONT has no colour, so the current colour is kept.
  other.color_ = color_;
  other.style_ = TFontStyles{};
  // Any weight of FW_BOLD (700) or more counts as bold; a weight of 600 is read as normal.
  if (font.lfWeight >= FW_BOLD) other.style_.Include(TFontStyle::fsBold);
  if (font.lfItalic) other.style_.Include(TFontStyle::fsItalic);
  if (font.lfUnderline) other.style_.Include(TFontStyle::fsUnderline);
  if (font.lfStrikeOut) other.style_.Include(TFontStyle::fsStrikeOut);
  // Only the low two bits hold the pitch; the family bits are dropped, so FF_SWISS |
  // VARIABLE_PITCH gives fpVariable.
  switch (font.lfPitchAndFamily & 0x3) {
    case FIXED_PITCH: other.pitch_ = TFontPitch::fpFixed; break;
    case VARIABLE_PITCH: other.pitch_ = TFontPitch::fpVariable; break;
    default: other.pitch_ = TFontPitch::fpDefault; break;
  }
  Assign(other);
}

namespace {
bool ReadNonClientMetrics(NONCLIENTMETRICSW& metrics) {
  // Systems before Vista refuse the size that includes iPaddedBorderWidth.
  metrics = NONCLIENTMETRICSW{};
  metrics.cbSize = sizeof(metrics);
  // On success the first call is the only one made.
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0)) return true;
  // The retry shortens cbSize by the trailing field, and false is returned only when both calls
  // fail.
  metrics.cbSize = sizeof(metrics) - sizeof(metrics.iPaddedBorderWidth);
  return SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0) != FALSE;
}
}  // namespace

void AssignMenuFont(TFont& font) {
  NONCLIENTMETRICSW metrics;
  // Only lfMenuFont is used; SetLogFont keeps the font's colour.
  if (ReadNonClientMetrics(metrics)) font.SetLogFont(metrics.lfMenuFont);
}

void AssignCaptionFont(TFont& font) {
  NONCLIENTMETRICSW metrics;
  if (ReadNonClientMetrics(metrics)) font.SetLogFont(metrics.lfCaptionFont);
}
