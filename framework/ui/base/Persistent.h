#pragma once
// Objects whose state a stored description can hold: published properties, plus binary data that
// a class defines for itself (a bitmap's pixels, a skin's container).
#include <functional>

#include "framework/ui/base/Object.h"

// What DefineProperties sees: the description being read (or written) and its binary properties.
class TFiler {
 public:
  using TStreamProc = std::function<void(TStream&)>;
  virtual ~TFiler() = default;
  // read: called with the stored bytes when the description holds this property;
  // write: called to produce them when hasData is true.
  virtual void DefineBinaryProperty(const String& name, TStreamProc read, TStreamProc write, bool hasData) = 0;
};

class TPersistent : public TObject {
  KORVEL_CLASS(TPersistent)
 public:
  virtual void Assign(const TPersistent& source);
  virtual void DefineProperties(TFiler& filer);
};
