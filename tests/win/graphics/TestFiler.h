#pragma once
// A filer that records the binary properties an object defines, so that a test can feed the
// read side and call the write side as a description reader and writer would.
#include <map>

#include "framework/ui/base/Persistent.h"

class TTestFiler : public TFiler {
 public:
  struct Entry {
    TStreamProc read, write;
    bool hasData;
  };
  void DefineBinaryProperty(const String& name, TStreamProc read, TStreamProc write, bool hasData) override {
    entries[name] = Entry{std::move(read), std::move(write), hasData};
  }
  std::map<String, Entry> entries;
};
