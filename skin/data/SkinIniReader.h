#pragma once
// Reads a skin description (INI text) into a TSkinData: frame borders, colours, caption buttons,
// the permanent and optional skin objects, their frame counts, each bitmap taken from the
// container the description came with. A missing section or key never fails: objects stay null,
// numbers take their defaults, bitmaps stay empty.
#include <memory>

#include "framework/core/StringList.h"
#include "framework/core/Types.h"

class TBitmap;
class TDataSkinBorder;
class TDataSkinObject;
class TIniReader;
class TSkinData;
class TSkinReader;

// What the images of one skin may take once decoded (4 bytes a pixel), all together. A crafted
// image of a few bytes can declare 16384 × 1024 pixels; a dozen of them would exhaust a 32-bit
// process. The shipped skin takes well under 1 MiB.
struct TSkinImageBudget {
  static constexpr int64_t DefaultLimit = int64_t{128} << 20;
  int64_t Limit = DefaultLimit;
  int64_t Used = 0;
};

// Fills bitmap from the container member that a description value names: the file-name part
// (after the last '\' or ':') when it ends in exactly ".bmp"; anything else, a member the
// container lacks or one that is not a valid BMP image leaves the bitmap empty. An image whose
// declared size would take the budget past its limit raises EInvalidSkin naming the member, before
// it is decoded.
void LoadSkinBitmap(const TSkinReader& members, TBitmap& bitmap, const String& value, TSkinImageBudget& budget);

class TSkinIniReader {
 public:
  TSkinIniReader(TSkinData& data, const TIniReader& ini, const TSkinReader& members);

  // Every reader, in this order, then BoundValues.
  void Read();

  void ReadFrameBorders();
  void ReadColours();
  void ReadSysButtons();  // ends with SplitMdiButtons
  void SplitMdiButtons();
  void ReadButtons();
  void ReadTitle();
  void ReadProgress(std::unique_ptr<TDataSkinBorder>& slot);
  void ReadMenuBar(std::unique_ptr<TDataSkinObject>& slot);
  void ReadSkinObject(std::unique_ptr<TDataSkinObject>& slot, const String& section);
  void ReadSkinBorder(std::unique_ptr<TDataSkinBorder>& slot, const String& section, const String& secondKey);
  void SetFrameCounts();
  // Every size, count and position the description gave, within sane bounds (SkinObjects.h).
  void BoundValues();

 private:
  void LoadMember(TBitmap& bitmap, const String& value) { LoadSkinBitmap(members_, bitmap, value, budget_); }
  int32_t Integer(const String& section, const String& key, int32_t def) const;
  String Text(const String& section, const String& key) const;
  // The three colour numbers (default -1) and the three text colours (default ButtonText).
  void ReadImageKeys(TDataSkinObject& object, const String& section) const;
  void ReadColourNumbers(TDataSkinObject& object, const String& section) const;
  void ReadTextColours(TDataSkinObject& object, const String& section) const;

  TSkinData& data_;
  const TIniReader& ini_;
  const TSkinReader& members_;
  TStringList sections_;
  TSkinImageBudget budget_;
};
