#pragma once
// Thin wrappers over GDI handles, so that who frees a handle is visible in its type: the owned
// forms free their handle in the destructor; TGdiHandle only names a handle someone else owns.
#include <windows.h>

#include <utility>

// A GDI object (bitmap, region, brush, font, pen) that this wrapper frees with DeleteObject.
template <class H>
class TOwnedGdiObject {
 public:
  TOwnedGdiObject() = default;
  explicit TOwnedGdiObject(H handle) : handle_(handle) {}
  ~TOwnedGdiObject() { Reset(); }
  TOwnedGdiObject(const TOwnedGdiObject&) = delete;
  TOwnedGdiObject& operator=(const TOwnedGdiObject&) = delete;
  TOwnedGdiObject(TOwnedGdiObject&& other) noexcept : handle_(other.Release()) {}
  TOwnedGdiObject& operator=(TOwnedGdiObject&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }

  H Get() const { return handle_; }
  operator H() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  // Frees the current handle and takes ownership of another one.
  void Reset(H handle = nullptr) {
    if (handle_ && handle_ != handle) DeleteObject(handle_);
    handle_ = handle;
  }
  // Gives the handle away; the caller frees it.
  [[nodiscard]] H Release() { return std::exchange(handle_, nullptr); }

 private:
  H handle_ = nullptr;
};

using TOwnedBitmap = TOwnedGdiObject<HBITMAP>;
using TOwnedRegion = TOwnedGdiObject<HRGN>;
using TOwnedBrush = TOwnedGdiObject<HBRUSH>;
using TOwnedFont = TOwnedGdiObject<HFONT>;
using TOwnedPen = TOwnedGdiObject<HPEN>;
using TOwnedPalette = TOwnedGdiObject<HPALETTE>;

// A handle owned elsewhere (a stock object, a handle borrowed for one call): never freed here.
template <class H>
class TGdiHandle {
 public:
  TGdiHandle() = default;
  explicit TGdiHandle(H handle) : handle_(handle) {}
  H Get() const { return handle_; }
  operator H() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

 private:
  H handle_ = nullptr;
};

// A memory device context, compatible with the given one (the screen by default); DeleteDC'd.
class TMemoryDC {
 public:
  explicit TMemoryDC(HDC compatible = nullptr) : dc_(CreateCompatibleDC(compatible)) {}
  ~TMemoryDC() { Reset(); }
  TMemoryDC(const TMemoryDC&) = delete;
  TMemoryDC& operator=(const TMemoryDC&) = delete;
  TMemoryDC(TMemoryDC&& other) noexcept : dc_(std::exchange(other.dc_, nullptr)) {}
  TMemoryDC& operator=(TMemoryDC&& other) noexcept {
    if (this != &other) {
      Reset();
      dc_ = std::exchange(other.dc_, nullptr);
    }
    return *this;
  }

  HDC Get() const { return dc_; }
  operator HDC() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }
  void Reset() {
    if (dc_) DeleteDC(dc_);
    dc_ = nullptr;
  }

 private:
  HDC dc_ = nullptr;
};

// A DC taken from a window, given back with ReleaseDC when it goes.
class TReleasedDC {
 public:
  ~TReleasedDC() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  TReleasedDC(const TReleasedDC&) = delete;
  TReleasedDC& operator=(const TReleasedDC&) = delete;

  HDC Get() const { return dc_; }
  operator HDC() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }

 protected:
  TReleasedDC(HWND window, HDC dc) : window_(window), dc_(dc) {}

 private:
  HWND window_;
  HDC dc_;
};

// The DC of a window's client area (the screen for a null window).
class TWindowDC : public TReleasedDC {
 public:
  explicit TWindowDC(HWND window = nullptr) : TReleasedDC(window, GetDC(window)) {}
};

// The DC of a whole window, frame included (GetWindowDC, or GetDCEx with a clip region and flags).
// A null window gives no DC.
class TWindowFrameDC : public TReleasedDC {
 public:
  explicit TWindowFrameDC(HWND window) : TReleasedDC(window, window ? GetWindowDC(window) : nullptr) {}
  TWindowFrameDC(HWND window, HRGN clip, DWORD flags)
      : TReleasedDC(window, window ? GetDCEx(window, clip, flags) : nullptr) {}
};

// A window's paint DC between BeginPaint and EndPaint: EndPaint runs even when painting throws,
// so the DC goes back to the system and the caret is shown again.
class TPaintDC {
 public:
  explicit TPaintDC(HWND window) : window_(window), dc_(BeginPaint(window, &ps_)) {}
  ~TPaintDC() {
    if (dc_) EndPaint(window_, &ps_);
  }
  TPaintDC(const TPaintDC&) = delete;
  TPaintDC& operator=(const TPaintDC&) = delete;

  HDC Get() const { return dc_; }
  operator HDC() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }
  const RECT& PaintRect() const { return ps_.rcPaint; }

 private:
  HWND window_;
  PAINTSTRUCT ps_{};
  HDC dc_;
};

// A DC's state (origin, clipping, selected objects) saved for the life of this scope.
class TSavedDCState {
 public:
  explicit TSavedDCState(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
  ~TSavedDCState() {
    if (saved_) RestoreDC(dc_, saved_);
  }
  TSavedDCState(const TSavedDCState&) = delete;
  TSavedDCState& operator=(const TSavedDCState&) = delete;

 private:
  HDC dc_;
  int saved_;
};

// Selects an object into a DC for the life of this scope and puts the previous one back.
class TSelectObject {
 public:
  TSelectObject(HDC dc, HGDIOBJ object) : dc_(dc), old_(dc && object ? SelectObject(dc, object) : nullptr) {}
  ~TSelectObject() {
    if (old_ && old_ != HGDI_ERROR) SelectObject(dc_, old_);
  }
  TSelectObject(const TSelectObject&) = delete;
  TSelectObject& operator=(const TSelectObject&) = delete;
  // False when the object could not be selected (a bitmap already selected elsewhere, a null DC).
  bool Selected() const { return old_ && old_ != HGDI_ERROR; }

 private:
  HDC dc_;
  HGDIOBJ old_;
};

// Sets a DC's stretch mode for the life of this scope.
class TStretchModeScope {
 public:
  TStretchModeScope(HDC dc, int mode) : dc_(dc), old_(SetStretchBltMode(dc, mode)) {}
  ~TStretchModeScope() {
    if (old_) SetStretchBltMode(dc_, old_);
  }
  TStretchModeScope(const TStretchModeScope&) = delete;
  TStretchModeScope& operator=(const TStretchModeScope&) = delete;

 private:
  HDC dc_;
  int old_;
};
