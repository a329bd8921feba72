#pragma once
// A multi-line edit on the system's "EDIT" class, with optional scroll bars.
#include <vector>

#include "framework/ui/controls/Edit.h"

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
const TEnumInfo& EnumInfoOf(TScrollStyle);

class TMemo : public TCustomEdit {
  KORVEL_CLASS(TMemo)
 public:
  explicit TMemo(TComponent* owner);

  // The text split at line breaks (CR LF, CR or LF).
  std::vector<String> Lines() const;
  void SetLines(const std::vector<String>& lines);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle v);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);

 protected:
  void CreateParams(TCreateParams& params) override;

 private:
  TScrollStyle scrollBars_ = TScrollStyle::ssNone;
  bool wordWrap_ = true;
};
