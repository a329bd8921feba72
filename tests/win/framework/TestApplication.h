#pragma once
// One application object for a whole test binary, as in the program: forms, the error box and
// message boxes need it. Include this header in one source of each Windows test binary.
#include <gtest/gtest.h>

#include "framework/ui/base/Application.h"

class TestApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    application_ = new TApplication(nullptr);
    application_->Initialize();
  }
  void TearDown() override { delete application_; }

 private:
  TApplication* application_ = nullptr;
};
