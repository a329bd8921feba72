#pragma once
// The kinds of control skinner that discovery maps controls to, and the one place that makes a
// skinner of a kind. A kind whose skinner is not built leaves its controls with the system's look;
// when the skinner lands it is added to CreateSkinner and discovery picks it up unchanged.
class TSkinControl;
class TWinSkinForm;

enum class TSkinnerKind {
  Button, BitButton, SpeedButton, CheckBox, RadioButton, Box, Tab, Tab31, StatusBar, Progress, TrackBar, UpDown,
  Edit, ComBox, ScrollBar, ListView, Sizer, ScControl,
  // Made by other skinners, never by discovery: a list view's column header, and the spin button
  // inside an edit (an up-down skinner that draws its buttons one pixel in).
  Header, EditUpDown
};

// A new skinner of the kind owned by the form skinner, or null while that kind has none.
TSkinControl* CreateSkinner(TSkinnerKind kind, TWinSkinForm* owner);
