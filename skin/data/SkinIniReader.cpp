/*
 * Turns a skin description (INI sections and keys) and the container's bitmap members into the
 * borders, colours, caption buttons and skin objects of a TSkinData. LoadSkinBitmap turns a key's
 * value into a bitmap member, charging its decoded size to a shared budget before decoding it.
 * TSkinIniReader::Read runs one pass in a fixed order: frame borders, colours, caption buttons,
 * the button object, the title, then each optional object from the kSkinSlots table, then frame
 * counts and bounds. Colours come before everything that defaults to them, and frame counts are
 * set before values are bounded to the images. Each optional object is reset when its read starts,
 * so a skin without it leaves that slot null.
 */
#include "skin/data/SkinIniReader.h"

#include <cstring>

#include "framework/core/IniReader.h"
#include "framework/core/Text.h"
#include "framework/core/Format.h"
#include "framework/ui/graphics/BmpImage.h"
#include "skin/data/BitmapUtils.h"
#include "skin/data/SkinColours.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinReader.h"

void LoadSkinBitmap(const TSkinReader& members, TBitmap& bitmap, const String& value, TSkinImageBudget& budget) {
  // Only the last path part counts: a value such as "skins\blue\frame.bmp" or "c:frame.bmp" looks
  // up the member "frame.bmp".
  const size_t slash = value.find_last_of(L"\\:");
  const String name = slash == String::npos ? value : value.substr(slash + 1);
  const size_t dot = name.find_last_of(L'.');
  // Anything that is not a name ending in ".bmp" gives an empty bitmap rather than an error, so a
  // missing or odd key simply leaves the image out.
  if (name.empty() || dot == String::npos || name.substr(dot) != L".bmp") {
    bitmap.Clear();
    return;
  }
  TMemoryStream member;
  members.ExtractMember(name, member);
  int width = 0, height = 0;
  // The size is read from the BMP header before decoding, so an oversized image is refused without
  // allocating its pixels.
  if (member.Size() == 0 || !PeekBmpSize(member.Memory(), static_cast<size_t>(member.Size()), width, height)) {
    bitmap.Clear();
    return;
  }
  // The cost is counted as 4 bytes per pixel in 64 bits, so width × height cannot overflow; a 100
  // × 50 image charges 20000 bytes.
  const int64_t bytes = int64_t{4} * width * height;
  // Exceeding what is left of the budget throws EInvalidSkin and aborts the whole load, not just
  // this image.
  if (bytes > budget.Limit - budget.Used)
    throw EInvalidSkin(Format(L"皮肤图像“%s”（%d × %d 像素）使全部图像解码后超过 %d 字节的上限", name, width, height,
                              budget.Limit));
  budget.Used += bytes;
  // The budget is charged before decoding, so a member whose decoding fails still counts against
  // it; its bitmap is left empty.
  if (!bitmap.LoadFromBytes(member.Memory(), static_cast<size_t>(member.Size()))) bitmap.Clear();
}

namespace {

// How a slot's section is read.
enum class TSlotReader { Progress, MenuBar, Object, Border };
// The frame count comes from the section's own "FrameCount" key (3 when absent).
constexpr int32_t kFramesFromSection = 0;

// The optional skin objects, in reading order: the slot, its section, the key naming a border's
// second image, and the frame count SetFrameCounts gives it.
struct TSkinSlot {
  // Picks which Read* method fills the slot, and whether Object or Border is the member pointer in
  // use.
  TSlotReader Reader;
  const wchar_t* Section;
  const wchar_t* SecondImage;
  int32_t Frames;
  // Exactly one of Object and Border is set; the other is null.
  std::unique_ptr<TDataSkinObject> TSkinData::*Object;
  std::unique_ptr<TDataSkinBorder> TSkinData::*Border;

  // Gives the slot's object through whichever member pointer is set; null while the skin has no
  // such object.
  TDataSkinObject* In(TSkinData& data) const { return Object ? (data.*Object).get() : (data.*Border).get(); }
};

constexpr TSkinSlot Obj(const wchar_t* section, int32_t frames, std::unique_ptr<TDataSkinObject> TSkinData::*slot) {
  return {TSlotReader::Object, section, L"", frames, slot, nullptr};
}
constexpr TSkinSlot Bdr(const wchar_t* section, const wchar_t* second, int32_t frames,
                        std::unique_ptr<TDataSkinBorder> TSkinData::*slot) {
  return {TSlotReader::Border, section, second, frames, nullptr, slot};
}

// Read, SetFrameCounts and BoundValues all walk this table in this order, so an optional object is
// added by one entry here plus its member in TSkinData.
const TSkinSlot kSkinSlots[] = {
    {TSlotReader::Progress, L"Progress", L"Chunk", 2, nullptr, &TSkinData::Progress},
    {TSlotReader::MenuBar, L"Personality", L"", 2, &TSkinData::MenuBar, nullptr},
    Obj(L"GroupBoxEdge", 2, &TSkinData::GroupBoxEdge),
    Obj(L"Toolbars", 5, &TSkinData::Toolbars),
    Bdr(L"Tabs", L"Border", 5, &TSkinData::Tabs),
    Obj(L"StatusBarEdges", 3, &TSkinData::StatusBarEdges),
    Bdr(L"ComboButton", L"", 4, &TSkinData::ComboButton),
    Obj(L"SunkEdge", 4, &TSkinData::SunkEdge),
    Obj(L"ExtraImages", 5, &TSkinData::ExtraImages),
    Obj(L"Headerbar", 5, &TSkinData::Headerbar),
    Obj(L"MenuItem", 5, &TSkinData::MenuItem),
    Obj(L"MenuBackground", 1, &TSkinData::MenuBackground),
    Obj(L"Scrollbar", 23, &TSkinData::Scrollbar),
    Obj(L"HorzScroll", 4, &TSkinData::HorzScroll),
    Obj(L"VertScroll", 4, &TSkinData::VertScroll),
    Obj(L"HorzScrollThumb", kFramesFromSection, &TSkinData::HorzScrollThumb),
    Obj(L"VertScrollThumb", kFramesFromSection, &TSkinData::VertScrollThumb),
    Obj(L"Trackbar.ThumbHorz", 5, &TSkinData::ThumbHorz),
    Obj(L"Trackbar.ThumbVert", 5, &TSkinData::ThumbVert),
    Obj(L"Trackbar.ThumbLeft", 5, &TSkinData::ThumbLeft),
    Obj(L"Trackbar.ThumbRight", 5, &TSkinData::ThumbRight),
    Obj(L"Trackbar.ThumbUp", 5, &TSkinData::ThumbUp),
    Obj(L"Trackbar.ThumbDown", 5, &TSkinData::ThumbDown),
    Bdr(L"UpDown.Horz", L"GlyphImage", 8, &TSkinData::UpDownHorz),
    Bdr(L"UpDown.Vert", L"GlyphImage", 8, &TSkinData::UpDownVert),
};

// Caption buttons without a "frame" key: a strip wider than this many heights holds six frames
// (normal, pressed, hot, inactive and two spare), a narrower one three.
constexpr double kSixFrameRatio = 3.8;
// Used only when a caption button's section has no "frame" key, or it is 0.
constexpr int32_t kNarrowStripFrames = 3, kWideStripFrames = 6;

}  // namespace

TSkinIniReader::TSkinIniReader(TSkinData& data, const TIniReader& ini, const TSkinReader& members)
    : data_(data), ini_(ini), members_(members) {}

int32_t TSkinIniReader::Integer(const String& section, const String& key, int32_t def) const {
  // Absent keys give def; Text gives an empty string instead, which the optional readers take to
  // mean "no such object".
  return ini_.ReadInteger(section, key, def);
}

String TSkinIniReader::Text(const String& section, const String& key) const { return ini_.ReadString(section, key, L""); }

void TSkinIniReader::Read() {
  // The section list is kept for ReadSysButtons, which finds caption buttons by section name
  // rather than by fixed keys.
  ini_.ReadSections(sections_);
  ReadFrameBorders();
  // Must come before ReadButtons and the slots: ReadTextColours falls back to ButtonText, so
  // reading colours later would give the previous skin's or the system's text colour.
  ReadColours();
  ReadSysButtons();
  ReadButtons();
  ReadTitle();
  for (const TSkinSlot& slot : kSkinSlots) {
    switch (slot.Reader) {
      case TSlotReader::Progress: ReadProgress(data_.*slot.Border); break;
      case TSlotReader::MenuBar: ReadMenuBar(data_.*slot.Object); break;
      case TSlotReader::Object: ReadSkinObject(data_.*slot.Object, slot.Section); break;
      case TSlotReader::Border: ReadSkinBorder(data_.*slot.Border, slot.Section, slot.SecondImage); break;
    }
  }
  if (data_.ComboButton && !data_.ComboButton->Bitmap.Empty()) {
    // The button of a right-to-left combo box: the same image mirrored.
    TBitmap& mirrored = data_.ComboButton->Bitmap2;
    // Bitmap2 is only filled here for the combo button: its table entry names no second image key.
    mirrored.Assign(data_.ComboButton->Bitmap);
    mirrored.SetPixelFormat(TPixelFormat::pf24bit);
    FlipHorizontal(mirrored);
  }
  // Frame counts are set after every image is loaded (MarkFrames measures the check and radio
  // images) and before BoundValues bounds values against those images.
  SetFrameCounts();
  BoundValues();
  // Built last so that it uses the ButtonFace just read.
  data_.ButtonFaceBrush.Reset(CreateSolidBrush(ColorToRGB(data_.ButtonFace)));
}

void TSkinIniReader::ReadFrameBorders() {
  const String section = L"Personality";
  const struct {
    TDataSkinBorder* Border;
    const wchar_t* Name;
    bool Vertical;  // left and right run down the window; top and bottom across it
  } borders[] = {{data_.BorderLeft.get(), L"Left", true},
                 {data_.BorderRight.get(), L"Right", true},
                 {data_.BorderTop.get(), L"Top", false},
                 {data_.BorderBottom.get(), L"Bottom", false}};
  for (const auto& b : borders) {
    const String n = b.Name;
    // Keys are the border name plus a suffix, e.g. "LeftTopHeight" and "LeftBotHeight" for the
    // left border.
    const int32_t first = Integer(section, n + L"TopHeight", 0);
    const int32_t last = Integer(section, n + L"BotHeight", 0);
    // The same two keys mean different margins by direction: for "Top", TopTopHeight = 10 becomes
    // BorderTop's LeftWidth 10, and its top and bottom heights are zeroed.
    if (b.Vertical) {
      b.Border->TopHeight = first;
      b.Border->BottomHeight = last;
      b.Border->LeftWidth = b.Border->RightWidth = 0;
    } else {
      // The fixed parts of a horizontal border are its left and right ends.
      b.Border->LeftWidth = first;
      b.Border->RightWidth = last;
      b.Border->TopHeight = b.Border->BottomHeight = 0;
    }
    // Unlike the other objects, frame borders default to one frame, tiling and transparency (1)
    // when the keys are absent.
    b.Border->FrameCount = Integer(section, n + L"Frame", 1);
    b.Border->Tile = Integer(section, n + L"Stretch", 1);
    b.Border->Trans = Integer(section, n + L"Trans", 1);
    LoadMember(b.Border->Bitmap, Text(section, n));
  }
}

void TSkinIniReader::ReadColours() {
  const String section = L"Colours";
  auto colour = [&](const wchar_t* key, TColor def) { return ColourOr(Text(section, key), def); };
  TSkinData& d = data_;
  d.WindowText = colour(L"WindowText", clWindowText);
  d.ButtonFace = colour(L"ButtonFace", clBtnFace);
  d.ScrollbarColour = colour(L"Scrollbar", clScrollBar);
  d.HilightText = colour(L"HilightText", clHighlightText);
  d.Hilight = colour(L"Hilight", clHighlight);
  // Defaults to the ButtonFace read just above, not to the system colour, so this line must stay
  // after it.
  d.MenubarColour = colour(L"Menubar", d.ButtonFace);
  d.Menu = colour(L"Menu", clMenu);
  d.MenuText = colour(L"MenuText", clMenuText);
  d.ButtonText = colour(L"ButtonText", clBtnText);
  d.ButtonHilight = colour(L"ButtonHilight", clBtnHighlight);
  d.Buttonlight = colour(L"Buttonlight", clBtnHighlight);
  d.ButtonShadow = colour(L"ButtonShadow", clBtnShadow);
  d.ButtonDkShadow = colour(L"ButtonDkShadow", clBtnShadow);
  d.MenuBarText = colour(L"MenuBarText", clMenuText);
  d.TitleTextActive = colour(L"TitleTextActive", clCaptionText);
  d.TitleTextNoActive = colour(L"TitleTextNoActive", clInactiveCaptionText);
}

void TSkinIniReader::ReadSysButtons() {
  // The old buttons are dropped, so every load rebuilds the whole list, MDI buttons included.
  data_.SysButtons.clear();
  std::vector<String> kept;
  for (const String& section : sections_) {
    const String upper = UpperCase(section);
    // Any section whose upper-cased name starts with BUTTON is a caption button (e.g.
    // "ButtonClose"), except the three names used for the push, radio and check button images.
    if (upper.starts_with(L"BUTTON") && upper != L"BUTTONS" && upper != L"BUTTON.RADIO" &&
        upper != L"BUTTON.CHECKBOX")
      kept.push_back(section);
  }
  const int n = static_cast<int>(kept.size());
  // The description's buttons sit at 0 to n − 1, so the three MDI buttons appended below start at
  // index n.
  data_.SysButtonCount = n;
  data_.MdiButtonBase = n;
  for (const String& section : kept) {
    auto button = std::make_unique<TDataSkinSysButton>(UpperCase(section));
    button->Action = Integer(section, L"Action", 0);
    button->Align = Integer(section, L"Align", 0);
    button->Xcoord = Integer(section, L"Xcoord", 0);
    button->Ycoord = Integer(section, L"Ycoord", 0);
    button->Visibility = Integer(section, L"Visibility", 0);
    button->Visibility1 = Integer(section, L"Visibility1", 0);
    button->CombineOp = Integer(section, L"CombineOp", -1);
    button->FrameCount = Integer(section, L"frame", 0);
    LoadMember(button->Bitmap, Text(section, L"ButtonImage"));
    // Without an explicit count the shape tells.
    if (button->FrameCount == 0) {
      button->FrameCount = kWideStripFrames;
      if (!button->Bitmap.Empty()) {
        // E.g. a 60 × 20 strip has ratio 3, at most 3.8, so 3 frames; a 120 × 20 strip has ratio
        // 6, so 6 frames.
        const double ratio = static_cast<double>(button->Bitmap.Width()) / button->Bitmap.Height();
        button->FrameCount = ratio <= kSixFrameRatio ? kNarrowStripFrames : kWideStripFrames;
        // A negative Action always gets six frames, whatever the strip's shape.
        if (button->Action < 0) button->FrameCount = kWideStripFrames;
      }
      // The system-menu button shows the window's icon.
      if (button->Action == TDataSkinSysButton::ActionSystemMenu ||
          button->Action == TDataSkinSysButton::ActionSystemMenu2)
        button->Bitmap.Clear();
    }
    data_.SysButtons.push_back(std::move(button));
  }
  // Appended in this order, so MdiButtonBase + 0, + 1 and + 2 are minimise, restore and close;
  // SplitMdiButtons relies on that.
  for (int action : {TDataSkinSysButton::ActionMdiMinimize, TDataSkinSysButton::ActionMdiRestore,
                     TDataSkinSysButton::ActionMdiClose}) {
    auto button = std::make_unique<TDataSkinSysButton>(L"");
    button->Action = action;
    button->Align = TDataSkinSysButton::MdiPlacement;
    button->Visibility = TDataSkinSysButton::MdiPlacement;
    button->Visibility1 = TDataSkinSysButton::MdiPlacement;
    button->FrameCount = TDataSkinSysButton::MdiFrames;
    data_.SysButtons.push_back(std::move(button));
  }
  // Must run after the MDI buttons are appended, as it writes into SysButtons from MdiButtonBase
  // on.
  SplitMdiButtons();
}

void TSkinIniReader::SplitMdiButtons() {
  TBitmap image;
  LoadMember(image, Text(L"MDICONTROLS", L"Image"));
  // Without an MDICONTROLS image the three MDI buttons keep their empty bitmaps.
  if (image.Empty()) return;
  // Three buttons of four frames each, side by side.
  constexpr int kButtons = 3;
  // Frame width: a 192-pixel-wide image gives w = 192 / 12 = 16 and a button strip of 64 pixels;
  // the remainder of an uneven width is unused.
  const int w = image.Width() / (kButtons * TDataSkinSysButton::MdiFrames);
  const int height = image.Height();
  // Both bitmaps are made 24-bit so each scan line is 3 bytes per pixel, which the byte offsets of
  // the copy below assume.
  image.SetPixelFormat(TPixelFormat::pf24bit);
  const int buttonWidth = TDataSkinSysButton::MdiFrames * w;
  for (int k = 0; k < kButtons; ++k) {
    TDataSkinSysButton& button = *data_.SysButtons[static_cast<size_t>(data_.MdiButtonBase + k)];
    // Right to left from the menu bar's end, 4 pixels apart.
    button.Xcoord = (w + 4) * (kButtons - k);
    button.Bitmap.SetPixelFormat(TPixelFormat::pf24bit);
    button.Bitmap.SetSize(buttonWidth, height);
    // An image narrower than twelve pixels gives w = 0 and an empty strip, which is skipped rather
    // than copied.
    if (button.Bitmap.Empty()) continue;
    for (int y = 0; y < height; ++y)
      std::memcpy(button.Bitmap.ScanLine(y), image.ScanLine(y) + 3 * buttonWidth * k, static_cast<size_t>(3 * buttonWidth));
  }
}

void TSkinIniReader::ReadColourNumbers(TDataSkinObject& object, const String& section) const {
  // These are read as plain integers with −1 when absent, unlike the "…2" text colours, which are
  // colour names parsed by ColourOr.
  object.NormalColour = Integer(section, L"NormalColour", -1);
  object.MouseOverColour = Integer(section, L"MouseOverColour", -1);
  object.PressedColour = Integer(section, L"PressedColour", -1);
}

void TSkinIniReader::ReadTextColours(TDataSkinObject& object, const String& section) const {
  // An absent or unreadable text colour falls back to the skin's ButtonText, read earlier in Read.
  object.NormalColour2 = ColourOr(Text(section, L"NormalColour2"), data_.ButtonText);
  object.MouseOverColour2 = ColourOr(Text(section, L"MouseOverColour2"), data_.ButtonText);
  object.PressedColour2 = ColourOr(Text(section, L"PressedColour2"), data_.ButtonText);
}

void TSkinIniReader::ReadButtons() {
  const String section = L"Buttons";
  // Buttons is a permanent object, so it is refilled in place rather than reset to null.
  TDataSkinButton& b = *data_.Buttons;
  b.LeftWidth = Integer(section, L"LeftWidth", 0);
  b.RightWidth = Integer(section, L"RightWidth", 0);
  b.TopHeight = Integer(section, L"TopHeight", 0);
  b.BottomHeight = Integer(section, L"BottomHeight", 0);
  b.Trans = Integer(section, L"Trans", 0);
  LoadMember(b.Bitmap, Text(section, L"Bitmap"));
  b.Tile = Integer(section, L"Tile", 0);
  LoadMember(b.CheckBitmap, Text(section, L"CheckButton"));
  LoadMember(b.RadioBitmap, Text(section, L"RadioButton"));
  ReadColourNumbers(b, section);
  // Zero here means "not given": SetFrameCounts then derives the count from the image's shape.
  b.RadioButtonFrame = Integer(section, L"RadioButtonFrame", 0);
  b.CheckButtonFrame = Integer(section, L"CheckButtonFrame", 0);
  ReadTextColours(b, section);
}

void TSkinIniReader::ReadTitle() {
  const String section = L"Personality";
  TDataSkinTitle& t = *data_.Title;
  LoadMember(t.Bitmap, Text(section, L"TextBack"));
  // The title's margin fields carry caption distances (text shift, vertical shift, right clip),
  // which BoundValues bounds as distances rather than image margins.
  t.LeftWidth = Integer(section, L"TextShift", 0);
  t.TopHeight = Integer(section, L"TextShiftVert", 0);
  t.RightWidth = Integer(section, L"TextRightClip", 0);
  t.BottomHeight = 0;
  t.TextAlignment = Integer(section, L"TextAlignment", 0);
  t.Textbackground = Integer(section, L"Textbackground", 0);
  // The only value taken from the "Fonts" section; 14 when absent.
  t.FontHeight = Integer(L"Fonts", L"FontHeight", 14);
  t.TXTBackleft = Integer(section, L"TXTBackleft", 0);
  t.TXTBackRight = Integer(section, L"TXTBackRight", 0);
  // Both start at clNone on every load before ReadRGBKeys reads the RGB keys into them.
  t.ActiveText = clNone;
  t.InActiveText = clNone;
  ReadRGBKeys(ini_, section, L"ActiveText", t.ActiveText);
  ReadRGBKeys(ini_, section, L"InActiveText", t.InActiveText);
}

void TSkinIniReader::ReadProgress(std::unique_ptr<TDataSkinBorder>& slot) {
  const String section = L"Progress";
  // Reset first, so a skin without a "Bitmap" key leaves Progress null rather than keeping the
  // previous skin's object.
  slot.reset();
  const String image = Text(section, L"Bitmap");
  // Progress names its image with "Bitmap", unlike the other optional objects, which use "Image".
  if (image.empty()) return;
  auto p = std::make_unique<TDataSkinBorder>(section);
  LoadMember(p->Bitmap, image);
  const String chunk = Text(section, L"Chunk");
  if (!chunk.empty()) LoadMember(p->Bitmap2, chunk);
  p->Style = Integer(section, L"Style", 0);
  p->LeftWidth = Integer(section, L"LeftWidth", 0);
  p->RightWidth = Integer(section, L"RightWidth", 0);
  p->TopHeight = Integer(section, L"TopHeight", 0);
  p->BottomHeight = Integer(section, L"BottomHeight", 0);
  p->Trans = Integer(section, L"Trans", 0);
  p->Tile = Integer(section, L"Tile", 0);
  slot = std::move(p);
}

void TSkinIniReader::ReadMenuBar(std::unique_ptr<TDataSkinObject>& slot) {
  const String section = L"Personality";
  slot.reset();
  const String image = Text(section, L"menuBar");
  if (image.empty()) return;
  auto m = std::make_unique<TDataSkinObject>(section);
  LoadMember(m->Bitmap, image);
  m->TopHeight = 0;
  m->BottomHeight = 0;
  m->Tile = Integer(section, L"TileMenu", 0);
  // The menu bar's end margins default to 1 pixel, not 0.
  m->LeftWidth = Integer(section, L"TileLeftMenu", 1);
  m->RightWidth = Integer(section, L"TileRightMenu", 1);
  slot = std::move(m);
}

// The keys every image object shares: margins, transparency, tiling and colours.
void TSkinIniReader::ReadImageKeys(TDataSkinObject& o, const String& section) const {
  o.LeftWidth = Integer(section, L"LeftWidth", 0);
  o.RightWidth = Integer(section, L"RightWidth", 0);
  o.TopHeight = Integer(section, L"TopHeight", 0);
  o.BottomHeight = Integer(section, L"BottomHeight", 0);
  o.Trans = Integer(section, L"Trans", 0);
  o.Tile = Integer(section, L"Tile", 0);
  ReadColourNumbers(o, section);
  ReadTextColours(o, section);
  // Only 0 and 1 are kept from larger values: a Tile of 2 or more becomes 0.
  if (o.Tile > 1) o.Tile = 0;
}

void TSkinIniReader::ReadSkinObject(std::unique_ptr<TDataSkinObject>& slot, const String& section) {
  // As with Progress, the slot is emptied first so a skin without this object leaves it null.
  slot.reset();
  const String image = Text(section, L"Image");
  if (image.empty()) return;
  auto o = std::make_unique<TDataSkinObject>(section);
  LoadMember(o->Bitmap, image);
  o->Style = Integer(section, L"Style", 0);
  ReadImageKeys(*o, section);
  slot = std::move(o);
}

void TSkinIniReader::ReadSkinBorder(std::unique_ptr<TDataSkinBorder>& slot, const String& section,
                                    const String& secondKey) {
  slot.reset();
  const String image = Text(section, L"Image");
  if (image.empty()) return;
  auto o = std::make_unique<TDataSkinBorder>(section);
  LoadMember(o->Bitmap, image);
  // An empty key (ComboButton's) or an absent value leaves Bitmap2 empty.
  if (!secondKey.empty()) {
    const String second = Text(section, secondKey);
    if (!second.empty()) LoadMember(o->Bitmap2, second);
  }
  ReadImageKeys(*o, section);
  slot = std::move(o);
}

namespace {
// Frames of a check or radio image when the description does not say: 13- or 16-pixel squares.
int32_t MarkFrames(const TBitmap& image) {
  // Squares of 13 pixels when the image is shorter than 16, else 16: a 52 × 13 image gives 4
  // frames, a 96 × 16 image 6.
  const int32_t frames = image.Width() / (image.Height() < 16 ? 13 : 16);
  // Never fewer than four, so an empty or narrow image (30 × 13 gives 2) still counts 4 frames.
  return frames < 4 ? 4 : frames;
}
}  // namespace

void TSkinIniReader::SetFrameCounts() {
  TSkinData& d = data_;
  // Push buttons and titles have fixed counts (5 and 2) that no key can change.
  d.Buttons->FrameCount = 5;
  if (d.Buttons->RadioButtonFrame == 0) d.Buttons->RadioButtonFrame = MarkFrames(d.Buttons->RadioBitmap);
  if (d.Buttons->CheckButtonFrame == 0) d.Buttons->CheckButtonFrame = MarkFrames(d.Buttons->CheckBitmap);
  d.Title->FrameCount = 2;
  for (const TSkinSlot& slot : kSkinSlots) {
    TDataSkinObject* object = slot.In(d);
    // Objects the skin lacks are skipped; their slots stay null.
    if (!object) continue;
    // For the two scroll thumbs the count comes from their section's "FrameCount" key, 3 when
    // absent; the rest take the table's fixed number.
    object->FrameCount =
        slot.Frames == kFramesFromSection ? Integer(slot.Section, L"FrameCount", 3) : slot.Frames;
  }
}

void TSkinIniReader::BoundValues() {
  TSkinData& d = data_;
  for (TDataSkinBorder* border : {d.BorderLeft.get(), d.BorderRight.get(), d.BorderTop.get(), d.BorderBottom.get()})
    border->BoundToImage();
  d.Buttons->BoundToImage();
  // Check and radio counts are bounded against their own images, not the main button bitmap.
  d.Buttons->RadioButtonFrame = BoundFrameCount(d.Buttons->RadioButtonFrame, d.Buttons->RadioBitmap);
  d.Buttons->CheckButtonFrame = BoundFrameCount(d.Buttons->CheckButtonFrame, d.Buttons->CheckBitmap);
  for (const TSkinSlot& slot : kSkinSlots)
    if (TDataSkinObject* object = slot.In(d)) object->BoundToImage();

  // The title's margin fields hold distances on the caption, not margins of its image.
  TDataSkinTitle& t = *d.Title;
  // Caption distances may be negative, so they are kept within ±kSkinMaxExtent rather than within
  // the image.
  t.LeftWidth = SkinBound(t.LeftWidth, -kSkinMaxExtent, kSkinMaxExtent);
  t.TopHeight = SkinBound(t.TopHeight, -kSkinMaxExtent, kSkinMaxExtent);
  t.RightWidth = SkinBound(t.RightWidth, -kSkinMaxExtent, kSkinMaxExtent);
  t.FrameCount = BoundFrameCount(t.FrameCount, t.Bitmap);
  t.FontHeight = SkinBound(t.FontHeight, -kSkinMaxFontHeight, kSkinMaxFontHeight);
  // Without a title image the text background ends are bounded only by kSkinMaxExtent; with one,
  // to 0 up to its width.
  const int64_t textBackWidth = t.Bitmap.Empty() ? kSkinMaxExtent : t.Bitmap.Width();
  t.TXTBackleft = SkinBound(t.TXTBackleft, 0, textBackWidth);
  t.TXTBackRight = SkinBound(t.TXTBackRight, 0, textBackWidth);

  // The MDI buttons are bounded too, as they are part of the same list.
  for (const auto& button : d.SysButtons) {
    button->Xcoord = SkinBound(button->Xcoord, -kSkinMaxExtent, kSkinMaxExtent);
    button->Ycoord = SkinBound(button->Ycoord, -kSkinMaxExtent, kSkinMaxExtent);
    button->BoundToImage();
  }
}
