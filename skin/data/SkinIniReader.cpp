#include "skin/data/SkinIniReader.h"

#include <cstring>

#include "framework/core/IniReader.h"
#include "framework/core/Text.h"
#include "skin/data/BitmapUtils.h"
#include "skin/data/SkinColours.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinReader.h"

void LoadSkinBitmap(const TSkinReader& members, TBitmap& bitmap, const String& value) {
  const size_t slash = value.find_last_of(L"\\:");
  const String name = slash == String::npos ? value : value.substr(slash + 1);
  const size_t dot = name.find_last_of(L'.');
  if (name.empty() || dot == String::npos || name.substr(dot) != L".bmp") {
    bitmap.Clear();
    return;
  }
  TMemoryStream member;
  members.ExtractMember(name, member);
  if (member.Size() == 0 || !bitmap.LoadFromBytes(member.Memory(), static_cast<size_t>(member.Size())))
    bitmap.Clear();
}

TSkinIniReader::TSkinIniReader(TSkinData& data, const TIniReader& ini, const TSkinReader& members)
    : data_(data), ini_(ini), members_(members) {}

int32_t TSkinIniReader::Integer(const String& section, const String& key, int32_t def) const {
  return ini_.ReadInteger(section, key, def);
}

String TSkinIniReader::Text(const String& section, const String& key) const { return ini_.ReadString(section, key, L""); }

void TSkinIniReader::Read() {
  ini_.ReadSections(sections_);
  ReadFrameBorders();
  ReadColours();
  ReadSysButtons();
  ReadButtons();
  ReadTitle();
  ReadProgress(data_.Progress);
  ReadMenuBar(data_.MenuBar);
  ReadSkinObject(data_.GroupBoxEdge, L"GroupBoxEdge");
  ReadSkinObject(data_.Toolbars, L"Toolbars");
  ReadSkinBorder(data_.Tabs, L"Tabs", L"Border");
  ReadSkinObject(data_.StatusBarEdges, L"StatusBarEdges");
  ReadSkinBorder(data_.ComboButton, L"ComboButton", L"");
  if (data_.ComboButton && !data_.ComboButton->Bitmap.Empty()) {
    // The button of a right-to-left combo box: the same image mirrored.
    TBitmap& mirrored = data_.ComboButton->Bitmap2;
    mirrored.Assign(data_.ComboButton->Bitmap);
    mirrored.SetPixelFormat(TPixelFormat::pf24bit);
    FlipHorizontal(mirrored);
  }
  const struct {
    std::unique_ptr<TDataSkinObject> TSkinData::*Slot;
    const wchar_t* Section;
  } objects[] = {
      {&TSkinData::SunkEdge, L"SunkEdge"},
      {&TSkinData::ExtraImages, L"ExtraImages"},
      {&TSkinData::Headerbar, L"Headerbar"},
      {&TSkinData::MenuItem, L"MenuItem"},
      {&TSkinData::MenuBackground, L"MenuBackground"},
      {&TSkinData::Scrollbar, L"Scrollbar"},
      {&TSkinData::HorzScroll, L"HorzScroll"},
      {&TSkinData::VertScroll, L"VertScroll"},
      {&TSkinData::HorzScrollThumb, L"HorzScrollThumb"},
      {&TSkinData::VertScrollThumb, L"VertScrollThumb"},
      {&TSkinData::ThumbHorz, L"Trackbar.ThumbHorz"},
      {&TSkinData::ThumbVert, L"Trackbar.ThumbVert"},
      {&TSkinData::ThumbLeft, L"Trackbar.ThumbLeft"},
      {&TSkinData::ThumbRight, L"Trackbar.ThumbRight"},
      {&TSkinData::ThumbUp, L"Trackbar.ThumbUp"},
      {&TSkinData::ThumbDown, L"Trackbar.ThumbDown"},
  };
  for (const auto& object : objects) ReadSkinObject(data_.*object.Slot, object.Section);
  ReadSkinBorder(data_.UpDownHorz, L"UpDown.Horz", L"GlyphImage");
  ReadSkinBorder(data_.UpDownVert, L"UpDown.Vert", L"GlyphImage");
  SetFrameCounts();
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
    const int32_t first = Integer(section, n + L"TopHeight", 0);
    const int32_t last = Integer(section, n + L"BotHeight", 0);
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
  data_.SysButtons.clear();
  std::vector<String> kept;
  for (const String& section : sections_) {
    const String upper = UpperCase(section);
    if (upper.starts_with(L"BUTTON") && upper != L"BUTTONS" && upper != L"BUTTON.RADIO" &&
        upper != L"BUTTON.CHECKBOX")
      kept.push_back(section);
  }
  const int n = static_cast<int>(kept.size());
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
    // Without an explicit count the shape tells: a strip wider than 3.8 heights holds six frames.
    if (button->FrameCount == 0) {
      button->FrameCount = 6;
      if (!button->Bitmap.Empty()) {
        const double ratio = static_cast<double>(button->Bitmap.Width()) / button->Bitmap.Height();
        button->FrameCount = ratio <= 3.8 ? 3 : 6;
        if (button->Action < 0) button->FrameCount = 6;
      }
      if (button->Action == 3 || button->Action == 11) button->Bitmap.Clear();
    }
    data_.SysButtons.push_back(std::move(button));
  }
  for (int action : {7, 8, 9}) {
    auto button = std::make_unique<TDataSkinSysButton>(L"");
    button->Action = action;
    button->Align = 100;
    button->Visibility = 100;
    button->Visibility1 = 100;
    button->FrameCount = 4;
    data_.SysButtons.push_back(std::move(button));
  }
  SplitMdiButtons();
}

void TSkinIniReader::SplitMdiButtons() {
  TBitmap image;
  LoadMember(image, Text(L"MDICONTROLS", L"Image"));
  if (image.Empty()) return;
  // Three buttons of four frames each, side by side.
  const int w = image.Width() / 12;
  const int height = image.Height();
  image.SetPixelFormat(TPixelFormat::pf24bit);
  for (int k = 0; k < 3; ++k) {
    TDataSkinSysButton& button = *data_.SysButtons[static_cast<size_t>(data_.MdiButtonBase + k)];
    button.Xcoord = (w + 4) * (3 - k);
    button.Bitmap.SetPixelFormat(TPixelFormat::pf24bit);
    button.Bitmap.SetSize(4 * w, height);
    if (button.Bitmap.Empty()) continue;
    for (int y = 0; y < height; ++y)
      std::memcpy(button.Bitmap.ScanLine(y), image.ScanLine(y) + 3 * 4 * w * k, static_cast<size_t>(3 * 4 * w));
  }
}

void TSkinIniReader::ReadColourNumbers(TDataSkinObject& object, const String& section) const {
  object.NormalColour = Integer(section, L"NormalColour", -1);
  object.MouseOverColour = Integer(section, L"MouseOverColour", -1);
  object.PressedColour = Integer(section, L"PressedColour", -1);
}

void TSkinIniReader::ReadTextColours(TDataSkinObject& object, const String& section) const {
  object.NormalColour2 = ColourOr(Text(section, L"NormalColour2"), data_.ButtonText);
  object.MouseOverColour2 = ColourOr(Text(section, L"MouseOverColour2"), data_.ButtonText);
  object.PressedColour2 = ColourOr(Text(section, L"PressedColour2"), data_.ButtonText);
}

void TSkinIniReader::ReadButtons() {
  const String section = L"Buttons";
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
  b.RadioButtonFrame = Integer(section, L"RadioButtonFrame", 0);
  b.CheckButtonFrame = Integer(section, L"CheckButtonFrame", 0);
  ReadTextColours(b, section);
}

void TSkinIniReader::ReadTitle() {
  const String section = L"Personality";
  TDataSkinTitle& t = *data_.Title;
  LoadMember(t.Bitmap, Text(section, L"TextBack"));
  t.LeftWidth = Integer(section, L"TextShift", 0);
  t.TopHeight = Integer(section, L"TextShiftVert", 0);
  t.RightWidth = Integer(section, L"TextRightClip", 0);
  t.BottomHeight = 0;
  t.TextAlignment = Integer(section, L"TextAlignment", 0);
  t.Textbackground = Integer(section, L"Textbackground", 0);
  t.FontHeight = Integer(L"Fonts", L"FontHeight", 14);
  t.TXTBackleft = Integer(section, L"TXTBackleft", 0);
  t.TXTBackRight = Integer(section, L"TXTBackRight", 0);
  t.ActiveText = clNone;
  t.InActiveText = clNone;
  ReadRGBKeys(ini_, section, L"ActiveText", t.ActiveText);
  ReadRGBKeys(ini_, section, L"InActiveText", t.InActiveText);
}

void TSkinIniReader::ReadProgress(std::unique_ptr<TDataSkinBorder>& slot) {
  const String section = L"Progress";
  slot.reset();
  const String image = Text(section, L"Bitmap");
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
  if (o.Tile > 1) o.Tile = 0;
}

void TSkinIniReader::ReadSkinObject(std::unique_ptr<TDataSkinObject>& slot, const String& section) {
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
  const int32_t frames = image.Width() / (image.Height() < 16 ? 13 : 16);
  return frames < 4 ? 4 : frames;
}
}  // namespace

void TSkinIniReader::SetFrameCounts() {
  TSkinData& d = data_;
  d.Buttons->FrameCount = 5;
  if (d.Buttons->RadioButtonFrame == 0) d.Buttons->RadioButtonFrame = MarkFrames(d.Buttons->RadioBitmap);
  if (d.Buttons->CheckButtonFrame == 0) d.Buttons->CheckButtonFrame = MarkFrames(d.Buttons->CheckBitmap);
  auto set = [](TDataSkinObject* object, int32_t frames) {
    if (object) object->FrameCount = frames;
  };
  set(d.Title.get(), 2);
  set(d.Progress.get(), 2);
  set(d.MenuBar.get(), 2);
  set(d.GroupBoxEdge.get(), 2);
  set(d.Toolbars.get(), 5);
  set(d.Tabs.get(), 5);
  set(d.StatusBarEdges.get(), 3);
  set(d.ComboButton.get(), 4);
  set(d.SunkEdge.get(), 4);
  set(d.ExtraImages.get(), 5);
  set(d.Headerbar.get(), 5);
  set(d.MenuItem.get(), 5);
  set(d.MenuBackground.get(), 1);
  set(d.Scrollbar.get(), 23);
  set(d.HorzScroll.get(), 4);
  set(d.VertScroll.get(), 4);
  set(d.UpDownVert.get(), 8);
  set(d.UpDownHorz.get(), 8);
  for (TDataSkinObject* thumb : {d.ThumbHorz.get(), d.ThumbVert.get(), d.ThumbLeft.get(), d.ThumbRight.get(),
                                 d.ThumbUp.get(), d.ThumbDown.get()})
    set(thumb, 5);
  set(d.HorzScrollThumb.get(), Integer(L"HorzScrollThumb", L"FrameCount", 3));
  set(d.VertScrollThumb.get(), Integer(L"VertScrollThumb", L"FrameCount", 3));
}
