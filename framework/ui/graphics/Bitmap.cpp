/*
 * Implements TBitmap as a GDI DIB section whose pixel memory is addressed directly. NewImage
 * creates an all-white section of a given format. Adopt swaps in a section, palette and size,
 * freeing the canvas's device context first and then raising Changed. Resizing, format changes,
 * loading and Assign all build a fresh section and adopt it. Rows are stored bottom-up, so
 * ScanLine, PixelColor and the copy loops convert a top-down row index, and GdiFlush runs before
 * the CPU reads or writes the bits.
 */
#include "framework/ui/graphics/Bitmap.h"

#include <algorithm>
#include <cstring>

#include "framework/core/Streams.h"
#include "framework/ui/graphics/BitmapCanvas.h"
#include "framework/ui/graphics/BmpImage.h"
#include "framework/ui/graphics/GraphicsErrors.h"
#include "framework/ui/base/Published.h"

const TEnumInfo& EnumInfoOf(TPixelFormat) {
  static const TEnumInfo info{L"TPixelFormat", {L"pfDevice", L"pf1bit", L"pf4bit", L"pf8bit", L"pf15bit",
                                                L"pf16bit", L"pf24bit", L"pf32bit", L"pfCustom"}};
  return info;
}

const TEnumInfo& EnumInfoOf(TTransparentMode) {
  static const TEnumInfo info{L"TTransparentMode", {L"tmAuto", L"tmFixed"}};
  return info;
}

const TClassInfo& TBitmap::StaticClass() {
  static const TClassInfo info = rtti::Describe<TBitmap, TPersistent>(
      L"TBitmap",
      {rtti::Prop<TBitmap>(L"Width", &TBitmap::Width, &TBitmap::SetWidth),
       rtti::Prop<TBitmap>(L"Height", &TBitmap::Height, &TBitmap::SetHeight),
       rtti::Prop<TBitmap>(L"PixelFormat", &TBitmap::PixelFormat, &TBitmap::SetPixelFormat),
       rtti::Prop<TBitmap>(L"Transparent", &TBitmap::Transparent, &TBitmap::SetTransparent),
       rtti::Color<TBitmap>(L"TransparentColor", &TBitmap::TransparentColor, &TBitmap::SetTransparentColor),
       rtti::Prop<TBitmap>(L"TransparentMode", &TBitmap::TransparentMode, &TBitmap::SetTransparentMode)});
  return info;
}

namespace {

// The screen depth is read once. A missing screen, or any depth other than 8, 15, 16, 24 or 32,
// counts as 32.
int DeviceBitsPerPixel() {
  static const int bpp = [] {
    TWindowDC screen;
    int v = screen ? GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES) : 0;
    if (v == 15 || v == 16 || v == 24 || v == 32 || v == 8) return v;
    return 32;
  }();
  return bpp;
}

// pfDevice and pfCustom fall to the default branch and use the screen depth.
int FormatBits(TPixelFormat format) {
  switch (format) {
    case TPixelFormat::pf1bit: return 1;
    case TPixelFormat::pf4bit: return 4;
    case TPixelFormat::pf8bit: return 8;
    case TPixelFormat::pf15bit: return 15;
    case TPixelFormat::pf16bit: return 16;
    case TPixelFormat::pf24bit: return 24;
    case TPixelFormat::pf32bit: return 32;
    default: return DeviceBitsPerPixel();
  }
}

// RGBQUAD stores blue, green, red and a reserved byte, in that order.
RGBQUAD Quad(int r, int g, int b) { return RGBQUAD{static_cast<BYTE>(b), static_cast<BYTE>(g), static_cast<BYTE>(r), 0}; }

// Palettes of the palette formats; each ends with white, so that a new image is all 0xFF bytes.
std::vector<RGBQUAD> DefaultPalette(int bits) {
  std::vector<RGBQUAD> palette;
  if (bits == 1) {
    palette = {Quad(0, 0, 0), Quad(255, 255, 255)};
  } else if (bits == 4) {
    palette = {Quad(0, 0, 0),       Quad(128, 0, 0),   Quad(0, 128, 0),   Quad(128, 128, 0),
               Quad(0, 0, 128),     Quad(128, 0, 128), Quad(0, 128, 128), Quad(192, 192, 192),
               Quad(128, 128, 128), Quad(255, 0, 0),   Quad(0, 255, 0),   Quad(255, 255, 0),
               Quad(0, 0, 255),     Quad(255, 0, 255), Quad(0, 255, 255), Quad(255, 255, 255)};
  } else if (bits == 8) {
    // The 8-bit palette is 40 greys from 6 to 240, followed by the 216-colour cube in steps of 51.
    // That makes 256 entries, and the last one, cube (5,5,5), is white.
    for (int i = 1; i <= 40; ++i) palette.push_back(Quad(i * 6, i * 6, i * 6));  // greys between the cube's
    for (int r = 0; r < 6; ++r)
      for (int g = 0; g < 6; ++g)
        for (int b = 0; b < 6; ++b) palette.push_back(Quad(r * 51, g * 51, b * 51));
  }
  return palette;
}

// Rows are padded to 4 bytes, and 15-bit pixels take 16 bits. For example, width 3 at 24 bits
// gives (72+31)/32*4 = 12 bytes, and width 5 at 1 bit gives 4 bytes.
size_t StrideOf(int width, int bits) { return ((static_cast<size_t>(width) * (bits == 15 ? 16 : bits) + 31) / 32) * 4; }

}  // namespace

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height, TPixelFormat format) : format_(format) { SetSize(width, height); }

// The canvas is destroyed before any other member, whatever the members' declaration order.
TBitmap::~TBitmap() { canvas_.reset(); }

int TBitmap::BitsPerPixel() const { return FormatBits(format_); }

size_t TBitmap::Stride() const { return StrideOf(width_, BitsPerPixel()); }

// Leaves this bitmap untouched and returns the new section, its bits and its palette through the
// out parameters.
void TBitmap::NewImage(int width, int height, TPixelFormat format, TOwnedBitmap& dib, uint8_t*& bits,
                       std::vector<RGBQUAD>& palette) const {
  const int bpp = FormatBits(format);
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colors[256];
  } info{};
  info.header.biSize = sizeof(BITMAPINFOHEADER);
  info.header.biWidth = width;
  info.header.biHeight = height;  // bottom-up, as Windows stores DIBs
  info.header.biPlanes = 1;
  // 15-bit is written as 16-bit BI_RGB, which the system reads as 5-5-5.
  info.header.biBitCount = static_cast<WORD>(bpp == 15 ? 16 : bpp);
  info.header.biCompression = BI_RGB;
  palette = DefaultPalette(bpp);
  // 16-bit images use BI_BITFIELDS with 5-6-5 masks, stored where a colour table would go.
  if (bpp == 16) {
    info.header.biCompression = BI_BITFIELDS;
    const DWORD masks[3] = {0xF800, 0x07E0, 0x001F};
    std::memcpy(info.colors, masks, sizeof masks);
  } else if (!palette.empty()) {
    info.header.biClrUsed = static_cast<DWORD>(palette.size());
    std::copy(palette.begin(), palette.end(), info.colors);
  }
  void* pixels = nullptr;
  dib.Reset(CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &pixels, nullptr, 0));
  if (!dib) throw EInvalidGraphic(L"无法创建 " + std::to_wstring(width) + L"×" + std::to_wstring(height) + L" 的位图");
  bits = static_cast<uint8_t*>(pixels);
  // Setting every byte to 0xFF gives white in every format: palette indexes of all ones select the
  // final white entry, and direct formats become all ones.
  std::memset(bits, 0xFF, StrideOf(width, bpp) * static_cast<size_t>(height));
}

void TBitmap::Adopt(int width, int height, TPixelFormat format, TOwnedBitmap dib, uint8_t* bits,
                    std::vector<RGBQUAD> palette) {
  FreeContext();
  dib_ = std::move(dib);
  // A null section forces a zero size and null bits, whatever was passed in.
  bits_ = dib_ ? bits : nullptr;
  width_ = dib_ ? width : 0;
  height_ = dib_ ? height : 0;
  format_ = format;
  palette_ = std::move(palette);
  Changed();
}

void TBitmap::FreeContext() {
  if (canvas_) canvas_->FreeContext();
}

void TBitmap::Changed() {
  Modified = true;
  if (OnChange) OnChange(this);
}

void TBitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  // Negative sizes clamp to 0, and an unchanged size returns without raising Changed.
  if (width == width_ && height == height_) return;
  // A zero in either dimension drops the image but keeps the format.
  if (width == 0 || height == 0) {
    Adopt(0, 0, format_, TOwnedBitmap(), nullptr, {});
    return;
  }
  TOwnedBitmap dib;
  uint8_t* bits = nullptr;
  std::vector<RGBQUAD> palette;
  NewImage(width, height, format_, dib, bits, palette);
  // The kept rows are the top ones. Because y counts from the top, each copy indexes from the end
  // of the bottom-up storage.
  if (dib_) {
    // Same format: copy the rows that still fit; the bits of a partly kept byte stay white.
    GdiFlush();
    const int bpp = BitsPerPixel() == 15 ? 16 : BitsPerPixel();
    const size_t keptBits = static_cast<size_t>(std::min(width, width_)) * bpp;
    const size_t oldStride = Stride(), newStride = StrideOf(width, BitsPerPixel());
    for (int y = 0; y < std::min(height, height_); ++y) {
      const uint8_t* from = bits_ + oldStride * (height_ - 1 - y);
      uint8_t* to = bits + newStride * (height - 1 - y);
      std::memcpy(to, from, keptBits / 8);
      if (keptBits % 8) {
        // For example, 3 leftover bits gives keep 0xE0: the top 3 bits come from the old byte and
        // the lower 5 are set, which is white.
        const uint8_t keep = static_cast<uint8_t>(0xFF00 >> (keptBits % 8));
        to[keptBits / 8] = static_cast<uint8_t>((from[keptBits / 8] & keep) | ~keep);
      }
    }
  }
  Adopt(width, height, format_, std::move(dib), bits, std::move(palette));
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
  // pfCustom is ignored. Without an image, only the format is recorded.
  if (format == TPixelFormat::pfCustom || format == format_) return;
  if (!dib_) {
    format_ = format;
    Changed();
    return;
  }
  TOwnedBitmap dib;
  uint8_t* bits = nullptr;
  std::vector<RGBQUAD> palette;
  NewImage(width_, height_, format, dib, bits, palette);
  // The canvas context is freed first, because a bitmap can be selected into only one DC at a
  // time.
  FreeContext();
  {
    TMemoryDC from, to;
    TSelectObject selectFrom(from, dib_), selectTo(to, dib);
    // BitBlt lets GDI convert between the two formats, mapping colours onto the new palette where
    // there is one.
    BitBlt(to, 0, 0, width_, height_, from, 0, 0, SRCCOPY);
  }
  GdiFlush();
  Adopt(width_, height_, format, std::move(dib), bits, std::move(palette));
}

uint8_t* TBitmap::ScanLine(int y) {
  // Throws for an empty image or an out-of-range row; y counts from the top.
  if (!dib_ || y < 0 || y >= height_) throw EInvalidGraphic(L"扫描行索引越界");
  GdiFlush();  // GDI may still be drawing into the bits
  return bits_ + Stride() * static_cast<size_t>(height_ - 1 - y);
}

TColor TBitmap::PixelColor(int x, int y) const {
  // Out-of-range coordinates and an empty image give clNone instead of throwing.
  if (!dib_ || x < 0 || y < 0 || x >= width_ || y >= height_) return clNone;
  GdiFlush();
  const uint8_t* row = bits_ + Stride() * static_cast<size_t>(height_ - 1 - y);
  const int bpp = BitsPerPixel();
  auto rgb = [](int r, int g, int b) { return RGBColor(r, g, b); };
  // five widens 5 bits to 8 by repeating the high bits: 31 becomes 255 and 16 becomes 132.
  auto five = [](unsigned v) { return static_cast<int>((v << 3) | (v >> 2)); };
  switch (bpp) {
    case 1:
    case 4:
    case 8: {
      const size_t bit = static_cast<size_t>(x) * bpp;
      // Pixels pack from the most significant bit. At 4 bits, x=1 is bit 4, so the shift is 8-4-4
      // = 0 and the low nibble is read.
      const unsigned index = (row[bit / 8] >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
      // An index beyond the palette reads as black.
      if (index >= palette_.size()) return clBlack;
      const RGBQUAD& q = palette_[index];
      return rgb(q.rgbRed, q.rgbGreen, q.rgbBlue);
    }
    case 15: {
      const unsigned v = row[2 * x] | (row[2 * x + 1] << 8);
      return rgb(five((v >> 10) & 31), five((v >> 5) & 31), five(v & 31));
    }
    case 16: {
      const unsigned v = row[2 * x] | (row[2 * x + 1] << 8);
      const unsigned g = (v >> 5) & 63;
      return rgb(five(v >> 11), static_cast<int>((g << 2) | (g >> 4)), five(v & 31));
    }
    case 24: return rgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    // 32-bit pixels ignore their fourth byte.
    default: return rgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
  }
}

TCanvas* TBitmap::Canvas() {
  // The canvas is created on the first call and then kept.
  if (!canvas_) canvas_ = std::make_unique<TBitmapCanvas>(*this);
  return canvas_.get();
}

HBITMAP TBitmap::Handle() {
  // The canvas context is freed so the returned handle can be selected into another DC.
  FreeContext();
  return dib_;
}

HBITMAP TBitmap::ReleaseHandle() {
  FreeContext();
  HBITMAP handle = dib_.Release();
  // Afterwards the bitmap is empty and the caller owns the returned handle.
  Adopt(0, 0, format_, TOwnedBitmap(), nullptr, {});
  return handle;
}

bool TBitmap::LoadFromBytes(const uint8_t* data, size_t size) {
  TBmpImage image;
  // A failed decode clears the bitmap and returns false.
  if (!DecodeBmp(data, size, image)) {
    Clear();
    return false;
  }
  // Only a 32-bit source keeps 32 bits; every other source becomes 24-bit.
  const TPixelFormat format = image.SourceBitCount == 32 ? TPixelFormat::pf32bit : TPixelFormat::pf24bit;
  TOwnedBitmap dib;
  uint8_t* bits = nullptr;
  std::vector<RGBQUAD> palette;
  NewImage(image.Width, image.Height, format, dib, bits, palette);
  const size_t stride = StrideOf(image.Width, FormatBits(format));
  for (int y = 0; y < image.Height; ++y) {
    // The decoder's pixels are top-down, one unpadded row of Width values each, with blue in the
    // low byte.
    const uint32_t* from = image.Pixels.data() + static_cast<size_t>(y) * image.Width;
    uint8_t* to = bits + stride * static_cast<size_t>(image.Height - 1 - y);
    if (format == TPixelFormat::pf32bit) {
      std::memcpy(to, from, static_cast<size_t>(image.Width) * 4);
    } else {
      for (int x = 0; x < image.Width; ++x) {
        to[3 * x] = static_cast<uint8_t>(from[x]);
        to[3 * x + 1] = static_cast<uint8_t>(from[x] >> 8);
        to[3 * x + 2] = static_cast<uint8_t>(from[x] >> 16);
      }
    }
  }
  Adopt(image.Width, image.Height, format, std::move(dib), bits, std::move(palette));
  return true;
}

bool TBitmap::LoadFromStream(TStream& stream) {
  const int64_t start = stream.Position();
  // Reads everything from the current position to the end of the stream.
  const int64_t available = std::max<int64_t>(stream.Size() - start, 0);
  TBytes data(static_cast<size_t>(available));
  if (!data.empty()) stream.ReadBuffer(data.data(), data.size());
  const bool ok = LoadFromBytes(data.data(), data.size());
  const size_t declared = BmpFileSize(data.data(), data.size());
  // When the header declares a size smaller than the data read, the stream moves to just after the
  // bitmap so any data that follows stays readable. Otherwise it stays at the end.
  if (ok && declared >= 14 && declared < data.size()) stream.SetPosition(start + static_cast<int64_t>(declared));
  return ok;
}

bool TBitmap::LoadFromFile(const String& fileName) {
  TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
  return LoadFromStream(file);
}

bool TBitmap::LoadFromResourceName(HINSTANCE instance, const String& name) {
  HRSRC resource = FindResourceW(instance, name.c_str(), MAKEINTRESOURCEW(2) /* RT_BITMAP */);
  HGLOBAL loaded = resource ? LoadResource(instance, resource) : nullptr;
  const auto* dib = loaded ? static_cast<const uint8_t*>(LockResource(loaded)) : nullptr;
  const DWORD size = resource ? SizeofResource(instance, resource) : 0;
  // Fewer than 4 bytes cannot hold a header size, so the bitmap is cleared and false returned.
  if (!dib || size < 4) {
    Clear();
    return false;
  }
  // A resource is a packed DIB: give it the file header the decoder reads.
  TBytes file(14 + size);
  // The file header is "BM" followed by the total size at offset 2; the remaining header bytes
  // stay zero.
  file[0] = 'B', file[1] = 'M';
  const uint32_t total = static_cast<uint32_t>(file.size());
  std::memcpy(&file[2], &total, 4);
  std::memcpy(file.data() + 14, dib, size);
  return LoadFromBytes(file.data(), file.size());  // offset 0: pixels follow the colour table
}

void TBitmap::SaveToStream(TStream& stream) {
  if (!dib_) return;
  GdiFlush();
  const int bpp = BitsPerPixel();
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width_;
  header.biHeight = height_;
  header.biPlanes = 1;
  header.biBitCount = static_cast<WORD>(bpp == 15 ? 16 : bpp);
  // These are the same 5-6-5 masks that NewImage uses for 16-bit images.
  header.biCompression = bpp == 16 ? BI_BITFIELDS : BI_RGB;
  header.biSizeImage = static_cast<DWORD>(Stride() * height_);
  header.biClrUsed = static_cast<DWORD>(palette_.size());
  const DWORD masks[3] = {0xF800, 0x07E0, 0x001F};
  const size_t extra = bpp == 16 ? sizeof masks : palette_.size() * sizeof(RGBQUAD);
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  // The pixels start after the file header, the info header, and either the masks or the palette.
  file.bfOffBits = static_cast<DWORD>(sizeof file + sizeof header + extra);
  file.bfSize = file.bfOffBits + header.biSizeImage;
  stream.WriteBuffer(&file, sizeof file);
  stream.WriteBuffer(&header, sizeof header);
  if (bpp == 16) stream.WriteBuffer(masks, sizeof masks);
  else if (!palette_.empty()) stream.WriteBuffer(palette_.data(), palette_.size() * sizeof(RGBQUAD));
  stream.WriteBuffer(bits_, header.biSizeImage);
}

void TBitmap::SaveToFile(const String& fileName) {
  TFileStream file(fileName, fmCreate);
  SaveToStream(file);
}

void TBitmap::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TBitmap*>(&source);
  // A source that is not a TBitmap goes to TPersistent::Assign.
  if (!other) return TPersistent::Assign(source);
  if (other == this) return;
  transparent_ = other->transparent_;
  transparentMode_ = other->transparentMode_;
  transparentColor_ = other->transparentColor_;
  if (!other->dib_) {
    format_ = other->format_;
    Adopt(0, 0, format_, TOwnedBitmap(), nullptr, {});
    return;
  }
  TOwnedBitmap dib;
  uint8_t* bits = nullptr;
  std::vector<RGBQUAD> palette;
  NewImage(other->width_, other->height_, other->format_, dib, bits, palette);
  GdiFlush();
  // The new image has the source's width and format, so the two strides match and one block copy
  // moves every row.
  std::memcpy(bits, other->bits_, other->Stride() * static_cast<size_t>(other->height_));
  // The source's palette replaces the default one, which matters for a palette image whose colours
  // differ from the default.
  palette = other->palette_;
  Adopt(other->width_, other->height_, other->format_, std::move(dib), bits, std::move(palette));
}

void TBitmap::DefineProperties(TFiler& filer) {
  // The Data property is written only when the bitmap is not empty.
  filer.DefineBinaryProperty(
      L"Data", [this](TStream& stream) { LoadFromStream(stream); }, [this](TStream& stream) { SaveToStream(stream); },
      !Empty());
}

void TBitmap::SetTransparent(bool value) {
  // Does nothing when the value is unchanged, so Changed is not raised.
  if (value == transparent_) return;
  transparent_ = value;
  Changed();
}

TColor TBitmap::TransparentColor() const {
  if (transparentMode_ == TTransparentMode::tmFixed) return transparentColor_;
  // In tmAuto the colour is that of the bottom-left pixel; an empty bitmap gives clNone.
  return PixelColor(0, height_ - 1);
}

void TBitmap::SetTransparentColor(TColor color) {
  transparentColor_ = color;
  // Setting a colour always switches to tmFixed and raises Changed, even when the colour is the
  // same.
  transparentMode_ = TTransparentMode::tmFixed;
  Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode mode) {
  if (mode == transparentMode_) return;
  transparentMode_ = mode;
  Changed();
}
