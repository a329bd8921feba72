#pragma once
// The walk's user: seeded random events (clicks, double-clicks, right clicks, drags, wheel turns,
// keys, typed characters) aimed at one top-level window of the program, and sent through SendInput
// at the pace of a quick hand.
#include <windows.h>

#include <functional>
#include <random>
#include <string>

#include "framework/core/Types.h"

enum class TWalkTarget {
  MainWindow,  // mouse only over the client area, no Alt keys: the walk never closes the program
  Dialog,      // the program's own dialogs and message boxes: the whole window, frame included
  Menu,        // a popup menu that is tracked
};

struct TWalkEvent {
  enum TKind { Click, DoubleClick, RightClick, Drag, Turn, Press, Type } Kind = Click;
  POINT At = {};
  POINT To = {};    // Drag
  int Wheel = 0;    // Turn: multiples of WHEEL_DELTA
  WORD Key = 0;     // Press
  bool Shift = false;
  wchar_t Char = 0;  // Type
  // For the log of a failure: what was sent where.
  std::string Describe() const;
  bool IsMouse() const { return Kind <= Turn; }
};

class RandomWalkInput {
 public:
  explicit RandomWalkInput(unsigned seed) : random_(seed) {}

  // The next event for `window`. Mouse events aim at a point of the window, or, half of the time,
  // at one of its visible controls (`hotRects`, screen coordinates: list items, buttons), where
  // something happens.
  // `hotRects` is asked only when an event aims at a control.
  TWalkEvent Next(HWND window, TWalkTarget target, const std::function<std::vector<RECT>()>& hotRects);
  // Sends the event; the number of input events it took, 0 when SendInput refused one.
  static int Send(const TWalkEvent& event);

  std::mt19937& Random() { return random_; }

 private:
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  POINT PointIn(const RECT& rect);

  std::mt19937 random_;
};
