// Damaged skins loaded through SkinFile into the running program (the shipped skin on, the main
// window, a choice dialog and the gallery open). Each is either refused with a message box and
// every window keeps the shipped frame, or accepted and every window drawn with what the skin
// holds; the windows always answer and repaint, and the shipped skin loads again afterwards. The
// damaged skins are the shipped one with one thing broken, made here with the build's own packer.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/Streams.h"
#include "framework/core/Text.h"
#include "framework/ui/base/Application.h"
#include "skin/controls/SkinManager.h"
#include "skin/data/SkinReader.h"
#include "tests/support/DialogWatcher.h"
#include "tests/support/Screenshot.h"
#include "tests/win/graphics/BmpBuilder.h"
#include "tests/win/skin_engine/FrameFixture.h"
#include "tests/win/skin_engine/MainFormFixture.h"
#include "tests/win/skin_engine/RunTimeSkinFixture.h"
#include "tests/win/skindata/SkinContainers.h"

namespace {

// gtest messages and property values take narrow strings, so text goes out as UTF-8.
std::string Narrow(const String& text) { return StringToUtf8(text); }

using TMembers = std::vector<TSkinMember>;

// The shipped skin's members, as its container holds them (the description first).
const TMembers& ShippedMembers() {
  // Read once per binary. MemberData holds the members' bytes back to back in MemberNames order,
  // so each slice starts where the previous one ended: sizes 300 and 1200 give the second member
  // bytes 300 to 1499. A container the reader refuses yields an empty list, which SetUpTestSuite
  // rejects before any case runs.
  static const TMembers members = [] {
    TMemoryStream container;
    container.LoadFromFile(ShippedSkinPath());
    TSkinReader reader;
    TMembers read;
    if (!reader.ReadSkin(container)) return read;
    const auto* bytes = static_cast<const uint8_t*>(reader.MemberData.Memory());
    size_t offset = 0;
    for (int i = 0; i < reader.MemberCount; ++i) {
      const size_t size = static_cast<size_t>(reader.MemberSizes[i]);
      read.push_back({reader.MemberNames[i], TBytes(bytes + offset, bytes + offset + size)});
      offset += size;
    }
    return read;
  }();
  return members;
}

std::string Description(const TMembers& members) {
  // Needs at least one member; the bytes are copied as they are, with no text decoding.
  return std::string(members.front().Data.begin(), members.front().Data.end());
}

// Sets keys of one section of the description (added at the section's end when absent).
TMembers WithKeys(TMembers members, const std::string& section,
                  const std::vector<std::pair<std::string, std::string>>& keys) {
  std::string text = Description(members);
  // A key is matched only as a newline, the key and '=', so it is found at a line start and a
  // longer name ending in the same text is not; the `at < end` check keeps the match inside this
  // section. A missing section leaves the members unchanged.
  const size_t start = text.find("[" + section + "]");
  if (start == std::string::npos) return members;
  size_t end = text.find("\n[", start);
  if (end == std::string::npos) end = text.size();
  for (const auto& [key, value] : keys) {
    const size_t at = text.find("\n" + key + "=", start);
    if (at != std::string::npos && at < end) {
      const size_t lineEnd = text.find('\n', at + 1);
      const std::string line = "\n" + key + "=" + value;
      text.replace(at, lineEnd - at, line);
      end += line.size() - (lineEnd - at);
    } else {
      const std::string line = "\n" + key + "=" + value;
      // A new key goes just before the newline that opens the next section, or at the very end of
      // the text for the last section.
      text.insert(end, line);
      end += line.size();
    }
  }
  members.front().Data.assign(text.begin(), text.end());
  return members;
}

TMembers WithMember(TMembers members, const std::string& name, const TBytes& data) {
  for (TSkinMember& m : members)
    if (m.Name == name) m.Data = data;
  return members;
}

TMembers Without(TMembers members, const std::function<bool(const TSkinMember&)>& drop) {
  std::erase_if(members, drop);
  return members;
}

void Put32At(TBytes& bytes, size_t at, uint32_t value) {
  // Little-endian: 0xFFFFFFF0 is written as F0 FF FF FF.
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// The body's directory: where the size table starts.
size_t SizeTableAt(const TBytes& body) {
  // 16 plus the little-endian 32-bit value at bytes 4 to 7, the same field HugeNamesLength
  // overwrites: a value of 200 puts the table at 216.
  return 16 + (body[4] | body[5] << 8 | body[6] << 16 | static_cast<size_t>(body[7]) << 24);
}

// Two frames of one colour each, red for the active window and blue for the inactive one, side by
// side or stacked, in the given BMP bit depth (a palette of exactly those colours below 16 bits).
constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF;
TBytes TwoFrameBmp(int width, int height, bool stacked, int bitCount) {
  BmpSpec spec;
  spec.bitCount = bitCount;
  spec.width = width;
  spec.height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) spec.pixels.push_back((stacked ? y < height / 2 : x < width / 2) ? kRed : kBlue);
  if (bitCount <= 8) spec.palette = {kRed, kBlue};
  return BuildBmp(spec);
}

// The shipped frame pictures (same sizes) in that bit depth.
TMembers FrameInDepth(int bitCount) {
  // Only these five pictures change; every other member is the shipped one.
  TMembers members = ShippedMembers();
  members = WithMember(members, "top.bmp", TwoFrameBmp(64, 56, true, bitCount));
  members = WithMember(members, "bottom.bmp", TwoFrameBmp(32, 10, true, bitCount));
  members = WithMember(members, "left.bmp", TwoFrameBmp(10, 64, false, bitCount));
  members = WithMember(members, "right.bmp", TwoFrameBmp(10, 64, false, bitCount));
  return WithMember(members, "button.bmp", TwoFrameBmp(80, 21, false, bitCount));
}

// What a window's frame shows under FrameInDepth: the same pictures, read by the test.
bool DepthPictures(int bitCount, TFramePictures& pictures) {
  // Only the top, left and right pictures are compared, built from the same bytes FrameInDepth
  // packs; the first one that fails to load makes the whole read fail.
  for (auto [bitmap, bytes] : {std::pair{&pictures.Top, TwoFrameBmp(64, 56, true, bitCount)},
                               std::pair{&pictures.Left, TwoFrameBmp(10, 64, false, bitCount)},
                               std::pair{&pictures.Right, TwoFrameBmp(10, 64, false, bitCount)}}) {
    TMemoryStream stream;
    stream.LoadFromBuffer(bytes.data(), bytes.size());
    stream.SetPosition(0);
    if (!bitmap->LoadFromStream(stream)) return false;
  }
  return true;
}

TBytes BmpHeaderWithDepth(int width, int height, int bitCount) {
  TBytes bytes = TwoFrameBmp(width, height, false, 24);
  // The file is a complete 24-bit picture; only the bit count in the BMP info header, bytes 28 and
  // 29 of the file, is overwritten, so the header claims a depth the pixel data does not have.
  bytes[28] = static_cast<uint8_t>(bitCount);
  bytes[29] = static_cast<uint8_t>(bitCount >> 8);
  return bytes;
}

// Either is for damage the engine may refuse or draw around; the test then checks only what holds
// in both outcomes.
enum class TOutcome { Refused, Drawn, Either };

struct TMalformedCase {
  const char* Name;
  // Built when the case runs, not when the case list is made.
  std::function<TBytes()> Container;
  TOutcome Outcome;
  int DepthProbe = 0;  // drawn with FrameInDepth(DepthProbe): the frame shows its red and blue
};

// Packs with version 20000 unless told otherwise; OlderVersion passes 19999, one below it.
TBytes Pack(const TMembers& members, int32_t version = 20000) { return PackSkin(members, version); }

TBytes Shipped() { return ReadFileBytes(ShippedSkinPath()); }

TBytes BodyPatched(const std::function<void(TBytes&)>& patch) {
  // Damages the unpacked body and then compresses it again, so the packed layer is intact and the
  // reader has to catch the damage inside; cases built from Shipped() damage the packed file
  // itself instead.
  TBytes body = BuildSkinBody(ShippedMembers());
  patch(body);
  return LzhEncode(body);
}

std::vector<TMalformedCase> Cases() {
  std::vector<TMalformedCase> cases = {
      {"TruncatedContainer", [] { TBytes b = Shipped(); b.resize(b.size() / 2); return b; }, TOutcome::Refused},
      {"ContainerOfThreeBytes", [] { TBytes b = Shipped(); b.resize(3); return b; }, TOutcome::Refused},
      {"EmptyFile", [] { return TBytes{}; }, TOutcome::Refused},
      {"HugeUnpackedSize", [] { TBytes b = Shipped(); Put32At(b, 0, 0xFFFFFFF0u); return b; }, TOutcome::Refused},
      {"BodyShorterThanItsDirectory",
       [] { return BodyPatched([](TBytes& body) { body.resize(body.size() * 3 / 5); }); }, TOutcome::Refused},
      {"HugeMemberSize",
       [] { return BodyPatched([](TBytes& body) { Put32At(body, SizeTableAt(body) + 4, 0x7FFFFFFF); }); },
       TOutcome::Refused},
      {"NegativeMemberSize",
       [] { return BodyPatched([](TBytes& body) { Put32At(body, SizeTableAt(body) + 8, 0xFFFFFF00u); }); },
       TOutcome::Refused},
      {"HugeNamesLength", [] { return BodyPatched([](TBytes& body) { Put32At(body, 4, 0x7FFFFFF0); }); },
       TOutcome::Refused},
      {"TooManyMembers",
       [] {
         // 1100 extra members of one byte each, packed normally; only their count differs from the
         // shipped skin.
         TMembers members = ShippedMembers();
         for (int i = 0; i < 1100; ++i) members.push_back({"extra" + std::to_string(i) + ".bmp", TBytes{0}});
         return Pack(members);
       },
       TOutcome::Refused},
      {"OlderVersion", [] { return Pack(ShippedMembers(), 19999); }, TOutcome::Refused},
      {"NoDescription",
       [] { return Pack(Without(ShippedMembers(), [](const TSkinMember& m) { return m.Name.ends_with(".ini"); })); },
       TOutcome::Refused},
      {"EmptyDescription", [] { return Pack(WithMember(ShippedMembers(), "korvel.ini", {})); }, TOutcome::Drawn},
      {"MissingImages",
       [] { return Pack(Without(ShippedMembers(), [](const TSkinMember& m) { return m.Name.ends_with(".bmp"); })); },
       TOutcome::Drawn},
      {"AbsurdFrameCounts",
       [] {
         // Each of these sections has to exist in the shipped description, as WithKeys leaves a
         // text without the section as it was.
         TMembers m = WithKeys(ShippedMembers(), "Personality",
                               {{"TopFrame", "1000000"}, {"BottomFrame", "2147483647"}, {"LeftFrame", "0"},
                                {"RightFrame", "-3"}});
         m = WithKeys(m, "Buttons", {{"CheckButtonFrame", "0"}, {"RadioButtonFrame", "100000"}});
         m = WithKeys(m, "Trackbar.ThumbHorz", {{"FrameCount", "-2147483647"}});
         return Pack(WithKeys(m, "Trackbar.ThumbVert", {{"FrameCount", "65536"}}));
       },
       TOutcome::Drawn},
      {"MarginsLargerThanImages",
       [] {
         TMembers m = WithKeys(ShippedMembers(), "Personality",
                               {{"TopTopHeight", "5000"}, {"TopBotHeight", "5000"}, {"LeftTopHeight", "100000"},
                                {"LeftBotHeight", "2147483647"}, {"RightTopHeight", "-40"}, {"BottomTopHeight", "999"},
                                {"TextShift", "100000"}, {"TextRightClip", "-100000"}});
         for (const char* section : {"Buttons", "Tabs", "Progress", "ComboButton", "Headerbar", "MenuItem",
                                     "HorzScroll", "VertScrollThumb", "GroupBoxEdge", "StatusBarEdges"})
           m = WithKeys(m, section,
                        {{"LeftWidth", "4000"}, {"RightWidth", "2147483647"}, {"TopHeight", "-7"},
                         {"BottomHeight", "3000"}});
         return Pack(m);
       },
       TOutcome::Drawn},
      {"ZeroSizedImages",
       [] {
         TMembers m = ShippedMembers();
         // Zero by zero pictures for some members and zero-width pictures 12 rows high for others,
         // all from the same BMP builder.
         for (const char* name : {"top.bmp", "left.bmp", "button.bmp", "checkbox.bmp", "tab.bmp", "hscrollthumb.bmp"})
           m = WithMember(m, name, TwoFrameBmp(0, 0, false, 24));
         for (const char* name : {"bottom.bmp", "right.bmp", "menuitem.bmp", "progressbar.bmp", "close.bmp"})
           m = WithMember(m, name, TwoFrameBmp(0, 12, false, 24));
         return Pack(m);
       },
       TOutcome::Drawn},
      {"HugeDeclaredImage",
       [] { return Pack(WithMember(WithMember(ShippedMembers(), "top.bmp", RleBmpBytes(30000, 30000)), "button.bmp",
                                   RleBmpBytes(20000, 20000))); },
       TOutcome::Either},
      {"TruncatedImages",
       [] {
         TMembers m = ShippedMembers();
         for (TSkinMember& member : m)
           if (member.Name.ends_with(".bmp")) member.Data.resize(member.Data.size() / 2);
         return Pack(m);
       },
       TOutcome::Either},
      {"InvalidBitDepths",
       [] {
         TMembers m = ShippedMembers();
         m = WithMember(m, "top.bmp", BmpHeaderWithDepth(64, 56, 7));
         m = WithMember(m, "left.bmp", BmpHeaderWithDepth(10, 64, 0));
         m = WithMember(m, "right.bmp", BmpHeaderWithDepth(10, 64, 64));
         return Pack(WithMember(m, "button.bmp", BmpHeaderWithDepth(80, 21, 3)));
       },
       TOutcome::Either},
  };
  cases.push_back({"AbsurdCaptionButtons",
                   [] {
                     // Button0 and Button1 get out-of-range values; then sections Button7 to
                     // Button59, 53 more buttons, are appended: Button7 has Action=7, Align=1,
                     // Xcoord=63 and frame=2.
                     TMembers m = WithKeys(ShippedMembers(), "Button0",
                                           {{"Action", "1000"}, {"Align", "7"}, {"Xcoord", "-100000"},
                                            {"Ycoord", "2147483647"}, {"frame", "0"}});
                     m = WithKeys(m, "Button1", {{"Xcoord", "100000"}, {"frame", "-5"}, {"CombineOp", "99"}});
                     std::string extra;
                     for (int i = 7; i < 60; ++i)
                       extra += "\n[Button" + std::to_string(i) + "]\nAction=" + std::to_string(i % 12) +
                                "\nAlign=" + std::to_string(i % 3) + "\nXcoord=" + std::to_string(i * 9) +
                                "\nYcoord=3\nframe=" + std::to_string(i % 5) + "\nButtonImage=close.bmp\n";
                     // Appended straight to the description bytes, since WithKeys only edits
                     // sections that already exist.
                     m.front().Data.insert(m.front().Data.end(), extra.begin(), extra.end());
                     return Pack(m);
                   },
                   TOutcome::Drawn});
  cases.push_back({"AbsurdTextFontsAndColours",
                   [] {
                     TMembers m = WithKeys(ShippedMembers(), "Personality",
                                           {{"TextShift", "-100000"}, {"TextAlignment", "99"}, {"TXTBackleft", "100000"},
                                            {"TXTBackRight", "-100000"}, {"ActiveTextR", "100000"}});
                     m = WithKeys(m, "Fonts", {{"FontHeight", "2147483647"}});
                     return Pack(WithKeys(m, "Colours",
                                          {{"ButtonFace", "garbage"}, {"WindowText", "999 999 999"},
                                           {"Hilight", "-1 -1 -1"}, {"Menu", "1 2"}, {"MenuText", ""}}));
                   },
                   TOutcome::Drawn});
  cases.push_back({"GarbageDescription",
                   [] {
                     TBytes garbage;
                     // A fixed seed and a linear congruential step give the same 6000 bytes on
                     // every run, so a failure repeats.
                     uint32_t x = 12345;
                     const char alphabet[] = "[]=\r\n;\0 aZ09.bmp-";
                     for (int i = 0; i < 6000; ++i) {
                       x = x * 1103515245 + 12345;
                       // The upper bits pick from the alphabet; subtracting one from sizeof leaves
                       // out the terminating null but keeps the one written inside the alphabet.
                       garbage.push_back(static_cast<uint8_t>(alphabet[(x >> 16) % (sizeof alphabet - 1)]));
                     }
                     return Pack(WithMember(ShippedMembers(), "korvel.ini", garbage));
                   },
                   TOutcome::Drawn});
  cases.push_back({"MembersThatAreNoBitmaps",
                   [] {
                     TMembers m = ShippedMembers();
                     const std::string text = "not a bitmap";
                     for (TSkinMember& member : m)
                       if (member.Name.ends_with(".bmp")) member.Data.assign(text.begin(), text.end());
                     return Pack(m);
                   },
                   TOutcome::Drawn});
  // Named by CaseName from the depth, so each of these gets a distinct test name.
  for (int depth : {1, 4, 8, 16, 24, 32})
    cases.push_back({"" /* named below */, [depth] { return Pack(FrameInDepth(depth)); }, TOutcome::Drawn, depth});
  return cases;
}

std::string CaseName(const TMalformedCase& c) {
  // Depth 16 becomes FrameIn16BitImages; the other cases keep their fixed names.
  return c.DepthProbe ? "FrameIn" + std::to_string(c.DepthProbe) + "BitImages" : c.Name;
}

// The mouse passes over each window's caption buttons and a grid of points over it, so that the
// hot states of the frame and the controls are drawn with the skin too; then it is parked again.
void HoverAcross(const std::vector<HWND>& windows) {
  for (HWND window : windows) {
    RECT r{};
    GetWindowRect(window, &r);
    // Three points 12 pixels below the window's top edge, at 15, 40 and 64 pixels from its right
    // edge, then a grid of four columns by three rows: a 500 pixel wide window gets columns at
    // 100, 200, 300 and 400.
    std::vector<POINT> points = {{r.right - 15, r.top + 12}, {r.right - 40, r.top + 12}, {r.right - 64, r.top + 12}};
    for (int i = 1; i <= 4; ++i)
      for (int j = 1; j <= 3; ++j)
        points.push_back({r.left + (r.right - r.left) * i / 5, r.top + (r.bottom - r.top) * j / 4});
    for (POINT p : points) {
      MouseMoveTo(p);
      // Each stop lets 20 ms of messages run, so the hover redraws are handled before the next
      // move.
      PumpFor(20);
    }
  }
  ParkCursor();
}

// What loading a file did, seen as a user sees it.
struct TLoadSeen {
  bool ActionRan = false;  // the skin manager reloaded the windows
  std::vector<TSeenDialog> Boxes;
};

// Loads the file as a command of the program would: an exception goes to the application's error
// box, as the framework's message barrier sends it there.
TLoadSeen LoadAsTheProgramWould(const String& path) {
  TLoadSeen seen;
  DialogWatcher watcher(IDOK);
  TSkinData& data = MainSkinData();
  int actions = 0;
  // Each change the skin data reports is counted; ActionRan is whether any came.
  data.OnSkinChanged = [&](TObject*) { ++actions; };
  try {
    data.SetSkinFile(path);
  } catch (...) {
    Application->HandleException(nullptr);
  }
  // Nothing scheduled means a refusal: then there is nothing to wait for.
  if (SkinManager->PendingSkinData) PumpUntil([&] { return actions > 0; });
  // The handler captures this call's locals by reference, so it is cleared before they go away.
  data.OnSkinChanged = nullptr;
  seen.ActionRan = actions > 0;
  seen.Boxes = watcher.Dialogs();
  // Whatever the watcher counts as a failure becomes a test failure here, without stopping the
  // case.
  for (const String& failure : watcher.Failures()) ADD_FAILURE() << "box: " << Narrow(failure);
  return seen;
}

class MalformedSkinRun : public testing::TestWithParam<TMalformedCase> {
 protected:
  // Every case builds from the shipped members; without them Description would read the front of
  // an empty list.
  static void SetUpTestSuite() { ASSERT_FALSE(ShippedMembers().empty()); }
  // Whatever a case left, the next one starts from the shipped skin.
  void TearDown() override {
    // Reloads only when the case left the skin off, which covers a case that stopped early on an
    // assertion before its own reload at the end.
    if (MainSkinData().NoSkin) LoadSkinFileAndWait(ShippedSkinPath());
  }
};

TEST_P(MalformedSkinRun, IsRefusedWithABoxOrDrawnWithWhatItHolds) {
  const TMalformedCase& c = GetParam();
  TFramePictures shipped;
  ASSERT_TRUE(ReadFramePictures(ShippedSkinPath(), shipped));
  ASSERT_NE(WaitSkinned(MainForm().Handle()), nullptr);
  TOpenWindows open;
  const std::vector<HWND> windows = open.Handles();
  // The skinner count and the shipped pictures are taken before the load, to compare with
  // afterwards.
  const size_t skinners = SkinManager->FormSkinners.size();
  const String path = WriteTempSkin(L"korvel-malformed.skn", c.Container());
  ASSERT_FALSE(path.empty());

  const TLoadSeen seen = LoadAsTheProgramWould(path);
  // A refusal is judged by the skin-changed notice alone, not by the boxes; a box on an accepted
  // load fails separately below.
  const bool refused = !seen.ActionRan;
  // Either gets no check here; the remaining checks hold for both outcomes.
  if (c.Outcome == TOutcome::Refused) {
    EXPECT_TRUE(refused) << "accepted";
  } else if (c.Outcome == TOutcome::Drawn) {
    EXPECT_FALSE(refused) << "refused";
  }
  String failed;
  EXPECT_TRUE(AllRespondAndRepaint(windows, &failed)) << Narrow(failed) << " did not answer or repaint";
  // Neither outcome may add or drop a skinner.
  EXPECT_EQ(SkinManager->FormSkinners.size(), skinners);
  for (size_t i = 0; i < windows.size(); ++i)
    EXPECT_NE(ActiveSkinner(windows[i]), nullptr) << TOpenWindows::NameOf(i) << " lost its skinner";
  const std::string name = CaseName(c);
  // Which way an open case went, in the test report.
  RecordProperty("outcome", refused ? "refused: " + (seen.Boxes.empty() ? std::string() : Narrow(seen.Boxes[0].Text))
                                    : std::string("drawn"));
  // One screenshot per window, named by case and window index, such as
  // malformed-skin-TruncatedContainer-0.
  for (size_t i = 0; i < windows.size(); ++i)
    SaveWindowScreenshot(windows[i], L"malformed-skin-" + String(name.begin(), name.end()) + L"-" + std::to_wstring(i));
  if (refused) {
    // Told in one box with a text, and the windows keep the skin they had.
    EXPECT_EQ(seen.Boxes.size(), 1u) << "a refusal is told in one box";
    if (!seen.Boxes.empty()) {
      EXPECT_FALSE(seen.Boxes[0].Text.empty());
    }
    for (size_t i = 0; i < windows.size(); ++i) {
      String mismatch;
      // A zero from FrameShown fails the check, reported with its mismatch text.
      EXPECT_NE(FrameShown(windows[i], shipped, &mismatch), 0)
          << TOpenWindows::NameOf(i) << " lost the shipped frame: " << Narrow(mismatch);
    }
  } else {
    // The hot-state drawing with the accepted skin is exercised here, before answering and
    // repainting are checked again.
    HoverAcross(windows);
    EXPECT_TRUE(AllRespondAndRepaint(windows, &failed)) << Narrow(failed) << " did not answer or repaint after hovering";
    // Boxes[0] is read only when the expectation fails, since gtest builds the message only then,
    // and then the list is not empty.
    EXPECT_TRUE(seen.Boxes.empty()) << "an accepted skin showed a box: " << Narrow(seen.Boxes[0].Text);
    if (c.DepthProbe) {
      TFramePictures pictures;
      // The comparison pictures are the same BMP bytes FrameInDepth packed, so a frame drawn from
      // the skin matches them at every depth.
      ASSERT_TRUE(DepthPictures(c.DepthProbe, pictures));
      for (size_t i = 0; i < windows.size(); ++i) {
        String mismatch;
        EXPECT_NE(FrameShown(windows[i], pictures, &mismatch), 0)
            << TOpenWindows::NameOf(i) << " does not show the skin's frame: " << Narrow(mismatch);
      }
    }
  }

  // The shipped skin loads again and every window shows it.
  ASSERT_TRUE(LoadSkinFileAndWait(ShippedSkinPath()));
  // The shipped pictures read before the load are the reference again, so a skin left half-applied
  // shows as a mismatch.
  for (size_t i = 0; i < windows.size(); ++i) {
    String mismatch;
    EXPECT_NE(FrameShown(windows[i], shipped, &mismatch), 0)
        << TOpenWindows::NameOf(i) << " after the shipped skin came back: " << Narrow(mismatch);
  }
}

// Cases() runs once when the suite is registered, and each parameter's test name comes from
// CaseName.
INSTANTIATE_TEST_SUITE_P(Cases, MalformedSkinRun, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<TMalformedCase>& info) { return CaseName(info.param); });

}  // namespace
