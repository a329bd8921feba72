#include "tests/win/skin_engine/ButtonSkinFixture.h"

#include <algorithm>

#include "framework/ui/base/Application.h"
#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/graphics/GdiHandles.h"
#include "skin/controls/SkinManager.h"
#include "tests/support/Screenshot.h"
#include "tests/win/skin_engine/MainFormFixture.h"
#include "tests/win/skindata/SkinContainers.h"

namespace {

std::string Rgb(TColor c) {
  return std::to_string(c & 0xFF) + " " + std::to_string((c >> 8) & 0xFF) + " " + std::to_string((c >> 16) & 0xFF);
}

// A strip of `frames` frames of width × height, frame k (1-based) in colours[k], with a magenta
// pixel in the middle of each frame's top row when `holes` is set.
TBytes Strip(int frames, int width, int height, const TColor* colours, bool holes) {
  return BmpBytes(frames * width, height, [=](int x, int y) {
    if (holes && y == 0 && x % width == width / 2) return kMarkHole;
    return colours[x / width + 1];
  });
}

INPUT MouseInput(DWORD flags, POINT screen) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  // The pixel's centre in normalised coordinates: truncating back gives the pixel itself.
  const LONG width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  input.mi.dx = static_cast<LONG>((2LL * screen.x + 1) * 32768 / width);
  input.mi.dy = static_cast<LONG>((2LL * screen.y + 1) * 32768 / height);
  return input;
}

bool InputQueued() { return HIWORD(GetQueueStatus(QS_INPUT)) != 0; }

}  // namespace

std::unique_ptr<TSkinData> MakeTestSkin(int markWidth) {
  const std::string description =
      "[Personality]\n"
      "[Colours]\n"
      "ButtonFace=" + Rgb(kTestFace) + "\n"
      "ButtonText=" + Rgb(kTestText) + "\n"
      "[Buttons]\n"
      "Bitmap=button.bmp\n"
      "LeftWidth=0\nRightWidth=0\nTopHeight=0\nBottomHeight=0\n"
      "Trans=0\nTile=0\n"
      "CheckButton=check.bmp\nRadioButton=radio.bmp\n"
      "CheckButtonFrame=4\nRadioButtonFrame=4\n";
  return LoadedSkin(description, {{"button.bmp", Strip(5, 8, 8, kButtonFrameColour, false)},
                                  {"check.bmp", Strip(4, markWidth, kMarkHeight, kMarkFrameColour, true)},
                                  {"radio.bmp", Strip(4, markWidth, kMarkHeight, kMarkFrameColour, true)}});
}

TTestSkin::TTestSkin(int markWidth) : data_(MakeTestSkin(markWidth)) {
  MainForm();
  WaitSkinned(MainForm().Handle());
  GetSkinManager().AddSkinData(data_.get());
}

TTestSkin::~TTestSkin() {
  // Skinners of destroyed foreign windows still name this skin until the manager purges them.
  PumpUntil([&] {
    return std::none_of(SkinManager->FormSkinners.begin(), SkinManager->FormSkinners.end(),
                        [&](TWinSkinForm* s) { return s->SkinData == data_.get(); });
  });
  data_.reset();
}

std::unique_ptr<TForm> NewForm(int width, int height, int left, int top) {
  auto form = std::make_unique<TForm>(nullptr);
  form->SetLeft(left);
  form->SetTop(top);
  form->SetClientWidth(width);
  form->SetClientHeight(height);
  form->SetCaption(L"按钮测试");
  return form;
}

TWinSkinForm* ShowSkinned(TForm& form) {
  // The window comes up away from the cursor, so that nothing in it starts hot.
  ParkMouse();
  form.Show();
  ShowAndActivate(form.Handle());
  TWinSkinForm* skinner = WaitSkinned(form.Handle());
  if (skinner) Settle(form.Handle());
  return skinner;
}

void Settle(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  DWORD_PTR ignored;
  SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_BLOCK, 2000, &ignored);
  Application->ProcessMessages();
}

TColor PixelAt(HWND window, int x, int y) {
  TWindowDC dc(window);
  return static_cast<TColor>(GetPixel(dc, x, y));
}

std::unique_ptr<TBitmap> CaptureClient(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  auto shot = std::make_unique<TBitmap>(client.right, client.bottom);
  TWindowDC dc(window);
  BitBlt(shot->Canvas()->Handle(), 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
  return shot;
}

TSkinControl* SkinnerOfWindow(TWinSkinForm& form, HWND window) { return form.FindChildSkinner(window); }

TSkinControl* SkinnerOfControl(TWinSkinForm& form, TControl* control) {
  for (TSkinControl* skinner : form.ControlSkinners)
    if (skinner->Control == control || skinner->GraphicControl == control) return skinner;
  // Some kinds take over the control's window only.
  auto* windowed = dynamic_cast<TWinControl*>(control);
  return windowed && windowed->HandleAllocated() ? form.FindChildSkinner(windowed->Handle()) : nullptr;
}

std::vector<String> SkinnerClasses(const TWinSkinForm& form) {
  std::vector<String> names;
  for (TSkinControl* skinner : form.ControlSkinners) names.push_back(skinner->ClassName());
  return names;
}

TTestDialog::TTestDialog(const std::vector<TDialogItem>& items) {
  std::vector<WORD> t;
  auto dword = [&](DWORD v) { t.push_back(LOWORD(v)), t.push_back(HIWORD(v)); };
  auto text = [&](const wchar_t* s) {
    for (; *s; ++s) t.push_back(static_cast<WORD>(*s));
    t.push_back(0);
  };
  auto alignToDword = [&] {
    if (t.size() % 2) t.push_back(0);
  };
  dword(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT);
  dword(0);
  t.push_back(static_cast<WORD>(items.size()));
  for (short v : {short(30), short(30), short(220), short(120)}) t.push_back(static_cast<WORD>(v));
  t.push_back(0);  // no menu
  t.push_back(0);  // the dialog class
  text(L"系统对话框");
  t.push_back(9);
  text(L"宋体");
  for (const TDialogItem& item : items) {
    alignToDword();
    dword(item.Style | WS_CHILD | WS_VISIBLE);
    dword(0);
    for (short v : {item.X, item.Y, item.Width, item.Height}) t.push_back(static_cast<WORD>(v));
    t.push_back(item.Id);
    t.push_back(0xFFFF);
    t.push_back(0x0080);  // BUTTON
    text(item.Text);
    t.push_back(0);  // no creation data
  }
  handle_ = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(t.data()),
                                       nullptr, &TTestDialog::DialogProc, reinterpret_cast<LPARAM>(this));
  if (!handle_) return;
  ParkMouse();
  ShowAndActivate(handle_);
}

TTestDialog::~TTestDialog() {
  if (IsWindow(handle_)) DestroyWindow(handle_);
}

int TTestDialog::CommandsFrom(WORD id) const {
  return static_cast<int>(std::count_if(Commands.begin(), Commands.end(), [&](const TDialogCommand& c) { return c.Id == id; }));
}

INT_PTR CALLBACK TTestDialog::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    return TRUE;
  }
  if (message == WM_COMMAND) {
    if (auto* self = reinterpret_cast<TTestDialog*>(GetWindowLongPtrW(dialog, DWLP_USER)))
      self->Commands.push_back({LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
    return TRUE;
  }
  return FALSE;
}

namespace {

bool CursorAt(POINT screen) {
  POINT at{};
  return GetCursorPos(&at) && at.x == screen.x && at.y == screen.y;
}

// Under Wine the X server's pointer follows the cursor a moment later, and reports moves of its own
// back (at window changes too); what a window asks the system about the cursor while it lags is
// wrong (TrackMouseEvent then tracks nothing). So the pointer is put in place first, and the
// move the windows see is sent once it stays there.
constexpr DWORD kPointerSettleMs = 60;
constexpr int kMoveAttempts = 5;

bool PlacePointer(POINT screen) {
  SetCursorPos(screen.x, screen.y);
  PumpUntil([&] { return CursorAt(screen); }, 1000);
  PumpFor(kPointerSettleMs);
  return CursorAt(screen);
}

}  // namespace

void MoveMouseToScreen(POINT screen) {
  for (int attempt = 0; attempt < kMoveAttempts; ++attempt) {
    if (!PlacePointer(screen)) continue;
    INPUT move = MouseInput(0, screen);
    SendInput(1, &move, sizeof move);
    PumpFor(kPointerSettleMs);
    if (CursorAt(screen)) return;
  }
  ADD_FAILURE() << "the cursor does not stay at " << screen.x << ", " << screen.y;
}

void MoveMouse(HWND window, POINT client) {
  ClientToScreen(window, &client);
  MoveMouseToScreen(client);
}

void MouseLeft(bool down) {
  POINT at{};
  GetCursorPos(&at);
  INPUT press = MouseInput(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP, at);
  SendInput(1, &press, sizeof press);
  PumpUntil([&] { return (GetKeyState(VK_LBUTTON) < 0) == down && !InputQueued(); });
  Application->ProcessMessages();
}

void KeyEvent(WORD key, bool down) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  SendInput(1, &input, sizeof input);
  PumpUntil([&] { return (GetKeyState(key) < 0) == down && !InputQueued(); });
  Application->ProcessMessages();
}

void ParkMouse() {
  // A small window of ours that never takes the activation: the cursor rests over it rather than
  // over another process's desktop, so that our windows hear it leave them at once.
  static const HWND park = [] {
    const int side = 40;
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"KorvelMousePark";
    RegisterClassW(&windowClass);
    return CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, L"KorvelMousePark", L"",
                           WS_POPUP | WS_VISIBLE, GetSystemMetrics(SM_CXSCREEN) - 2 * side,
                           GetSystemMetrics(SM_CYSCREEN) - 2 * side, side, side, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  }();
  RECT r{};
  GetWindowRect(park, &r);
  MoveMouseToScreen(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

void SaveShot(HWND window, const wchar_t* name) {
  Settle(window);
  EXPECT_TRUE(SaveWindowScreenshot(window, name)) << "screenshot not saved";
}
