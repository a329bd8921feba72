// This program's import entries of the GDI and USER drawing calls pointed at counting wrappers: a
// seam of the benchmarks only, the engine is built as always.
#include "bench/support/DrawCounting.h"

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

// Shared tally that every wrapper bumps whenever it draws, not only inside CountDrawing, which is
// why CountDrawing zeroes it before running its action.
TDrawCounts counts;
// Set by CountDrawingOn; while null, a DC on any window counts.
HWND only = nullptr;

// WindowFromDC gives null for a DC not tied to a window, such as a memory DC behind an offscreen
// bitmap, so drawing there never counts. The bool adds to a tally as 0 or 1.
bool OnWindow(HDC dc) {
  const HWND window = WindowFromDC(dc);
  return window && (!only || window == only);
}
void CountBlit(HDC dc) { counts.blits += OnWindow(dc); }
void CountOther(HDC dc) { counts.others += OnWindow(dc); }

// Each holds the address an import slot had before patching, and each wrapper forwards through it.
// A wrapper is reachable only through a patched slot, and PatchImports stores this pointer before
// it writes the slot.
decltype(&BitBlt) realBitBlt;
decltype(&StretchBlt) realStretchBlt;
decltype(&MaskBlt) realMaskBlt;
decltype(&StretchDIBits) realStretchDIBits;
decltype(&SetDIBitsToDevice) realSetDIBitsToDevice;
decltype(&PatBlt) realPatBlt;
decltype(&FillRect) realFillRect;
decltype(&FrameRect) realFrameRect;
decltype(&DrawTextW) realDrawTextW;
decltype(&ExtTextOutW) realExtTextOutW;
decltype(&TextOutW) realTextOutW;
decltype(&DrawIconEx) realDrawIconEx;
decltype(&DrawEdge) realDrawEdge;
decltype(&Rectangle) realRectangle;
decltype(&LineTo) realLineTo;

// The five calls that copy pixels from a source DC or a bitmap onto the destination count as
// blits.
BOOL WINAPI CountedBitBlt(HDC d, int x, int y, int w, int h, HDC s, int sx, int sy, DWORD rop) {
  CountBlit(d);
  return realBitBlt(d, x, y, w, h, s, sx, sy, rop);
}
BOOL WINAPI CountedStretchBlt(HDC d, int x, int y, int w, int h, HDC s, int sx, int sy, int sw, int sh, DWORD rop) {
  CountBlit(d);
  return realStretchBlt(d, x, y, w, h, s, sx, sy, sw, sh, rop);
}
BOOL WINAPI CountedMaskBlt(HDC d, int x, int y, int w, int h, HDC s, int sx, int sy, HBITMAP m, int mx, int my,
                           DWORD rop) {
  CountBlit(d);
  return realMaskBlt(d, x, y, w, h, s, sx, sy, m, mx, my, rop);
}
int WINAPI CountedStretchDIBits(HDC d, int x, int y, int w, int h, int sx, int sy, int sw, int sh, const VOID* bits,
                                const BITMAPINFO* info, UINT usage, DWORD rop) {
  CountBlit(d);
  return realStretchDIBits(d, x, y, w, h, sx, sy, sw, sh, bits, info, usage, rop);
}
int WINAPI CountedSetDIBitsToDevice(HDC d, int x, int y, DWORD w, DWORD h, int sx, int sy, UINT start, UINT lines,
                                    const VOID* bits, const BITMAPINFO* info, UINT usage) {
  CountBlit(d);
  return realSetDIBitsToDevice(d, x, y, w, h, sx, sy, start, lines, bits, info, usage);
}
// PatBlt is counted with the other drawing because it only fills with a brush and copies nothing
// from a source.
BOOL WINAPI CountedPatBlt(HDC d, int x, int y, int w, int h, DWORD rop) {
  CountOther(d);
  return realPatBlt(d, x, y, w, h, rop);
}
int WINAPI CountedFillRect(HDC d, const RECT* r, HBRUSH b) {
  CountOther(d);
  return realFillRect(d, r, b);
}
int WINAPI CountedFrameRect(HDC d, const RECT* r, HBRUSH b) {
  CountOther(d);
  return realFrameRect(d, r, b);
}
// DT_CALCRECT only measures the text into r without drawing, so such calls are not counted.
int WINAPI CountedDrawTextW(HDC d, LPCWSTR text, int n, LPRECT r, UINT format) {
  if (!(format & DT_CALCRECT)) CountOther(d);
  return realDrawTextW(d, text, n, r, format);
}
BOOL WINAPI CountedExtTextOutW(HDC d, int x, int y, UINT options, const RECT* r, LPCWSTR text, UINT n, const INT* dx) {
  CountOther(d);
  return realExtTextOutW(d, x, y, options, r, text, n, dx);
}
BOOL WINAPI CountedTextOutW(HDC d, int x, int y, LPCWSTR text, int n) {
  CountOther(d);
  return realTextOutW(d, x, y, text, n);
}
BOOL WINAPI CountedDrawIconEx(HDC d, int x, int y, HICON icon, int w, int h, UINT step, HBRUSH b, UINT flags) {
  CountOther(d);
  return realDrawIconEx(d, x, y, icon, w, h, step, b, flags);
}
BOOL WINAPI CountedDrawEdge(HDC d, LPRECT r, UINT edge, UINT flags) {
  CountOther(d);
  return realDrawEdge(d, r, edge, flags);
}
BOOL WINAPI CountedRectangle(HDC d, int l, int t, int r, int b) {
  CountOther(d);
  return realRectangle(d, l, t, r, b);
}
BOOL WINAPI CountedLineTo(HDC d, int x, int y) {
  CountOther(d);
  return realLineTo(d, x, y);
}

// Type-erased record of one hook; `real` is the address of the typed pointer variable that
// receives the original function.
struct THookedImport {
  const char* name;
  void* wrapper;
  void** real;
};

// Using one F for both wrapper and real makes the compiler reject a wrapper whose signature
// differs from the real function's.
template <class F>
THookedImport Hook(const char* name, F wrapper, F& real) {
  return {name, reinterpret_cast<void*>(wrapper), reinterpret_cast<void**>(&real)};
}

// Points this module's import entries of the named functions at the wrappers; the number of
// entries changed.
int PatchImports(const THookedImport* hooks, size_t count) {
  // The null module handle is the executable itself, so only its own import table is changed; DLLs
  // that call GDI or USER keep their own entries and are not counted.
  auto* base = reinterpret_cast<uint8_t*>(GetModuleHandleW(nullptr));
  auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
  auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  int patched = 0;
  // One descriptor per imported DLL; the list ends at an entry whose Name is zero.
  for (auto* desc = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); desc->Name; ++desc) {
    // OriginalFirstThunk lists the import names and FirstThunk the addresses the loader filled in;
    // the two arrays run in step, so index k of one matches index k of the other.
    auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + desc->OriginalFirstThunk);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + desc->FirstThunk);
    for (; names->u1.AddressOfData; ++names, ++slots) {
      // Imports by ordinal carry no name to compare, so they are left alone.
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const char* name = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData)->Name;
      for (size_t i = 0; i < count; ++i) {
        if (std::strcmp(name, hooks[i].name) != 0) continue;
        DWORD old = 0;
        // The import table may be read-only after loading; the slot is made writable for the
        // single write, and its previous protection is put back afterwards.
        VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &old);
        *hooks[i].real = reinterpret_cast<void*>(slots->u1.Function);
        slots->u1.Function = reinterpret_cast<ULONG_PTR>(hooks[i].wrapper);
        VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, old, &old);
        ++patched;
      }
    }
  }
  // Zero when none of the names appear among this executable's imports.
  return patched;
}

int InstallCountingHooks() {
  const THookedImport hooks[] = {
      Hook("BitBlt", &CountedBitBlt, realBitBlt),
      Hook("StretchBlt", &CountedStretchBlt, realStretchBlt),
      Hook("MaskBlt", &CountedMaskBlt, realMaskBlt),
      Hook("StretchDIBits", &CountedStretchDIBits, realStretchDIBits),
      Hook("SetDIBitsToDevice", &CountedSetDIBitsToDevice, realSetDIBitsToDevice),
      Hook("PatBlt", &CountedPatBlt, realPatBlt),
      Hook("FillRect", &CountedFillRect, realFillRect),
      Hook("FrameRect", &CountedFrameRect, realFrameRect),
      Hook("DrawTextW", &CountedDrawTextW, realDrawTextW),
      Hook("ExtTextOutW", &CountedExtTextOutW, realExtTextOutW),
      Hook("TextOutW", &CountedTextOutW, realTextOutW),
      Hook("DrawIconEx", &CountedDrawIconEx, realDrawIconEx),
      Hook("DrawEdge", &CountedDrawEdge, realDrawEdge),
      Hook("Rectangle", &CountedRectangle, realRectangle),
      Hook("LineTo", &CountedLineTo, realLineTo),
  };
  return PatchImports(hooks, std::size(hooks));
}

}  // namespace

int InstallDrawCounting() { return InstallCountingHooks(); }

void CountDrawingOn(HWND window) { only = window; }

// Counts are taken when each call is made; GdiFlush pushes any calls GDI has batched to the device
// before the tally is returned.
TDrawCounts CountDrawing(const std::function<void()>& action) {
  counts = {};
  action();
  GdiFlush();
  return counts;
}
