/*
 * Collects, in the order checked, the names of skin-object slots whose image is missing or empty.
 * Three lambdas build on one another: check records a name when the bitmap is null or empty,
 * object turns a null object into a null bitmap, and border also tests the second image under the
 * name with .Bitmap2 appended.
 */
#include "tools/skinsheet/SkinSlots.h"

std::vector<String> EmptySkinSlots(TSkinData& skin) {
  std::vector<String> empty;
  const auto check = [&](const wchar_t* name, const TBitmap* bitmap) {
    if (!bitmap || bitmap->Empty()) empty.push_back(name);
  };
  const auto object = [&](const wchar_t* name, const TDataSkinObject* o) { check(name, o ? &o->Bitmap : nullptr); };
  const auto border = [&](const wchar_t* name, const TDataSkinBorder* o) {
    object(name, o);
    check((String(name) + L".Bitmap2").c_str(), o ? &o->Bitmap2 : nullptr);
  };
  object(L"Buttons", skin.Buttons.get());
  check(L"Buttons.CheckBitmap", &skin.Buttons->CheckBitmap);
  check(L"Buttons.RadioBitmap", &skin.Buttons->RadioBitmap);
  object(L"Title", skin.Title.get());
  object(L"BorderLeft", skin.BorderLeft.get());
  object(L"BorderRight", skin.BorderRight.get());
  object(L"BorderTop", skin.BorderTop.get());
  object(L"BorderBottom", skin.BorderBottom.get());
  // With no entries from MdiButtonBase on, the single name SysButtons is recorded and the loop
  // runs zero times; with base 3 and five buttons, indices 3 and 4 are checked as SysButtons[3]
  // (MDI) and SysButtons[4] (MDI).
  if (skin.SysButtons.size() <= size_t(skin.MdiButtonBase)) empty.push_back(L"SysButtons");
  for (size_t i = skin.MdiButtonBase; i < skin.SysButtons.size(); ++i)
    check((L"SysButtons[" + std::to_wstring(i) + L"] (MDI)").c_str(), &skin.SysButtons[i]->Bitmap);
  border(L"Tabs", skin.Tabs.get());
  border(L"Progress", skin.Progress.get());
  border(L"UpDownHorz", skin.UpDownHorz.get());
  border(L"UpDownVert", skin.UpDownVert.get());
  border(L"ComboButton", skin.ComboButton.get());
  // An absent optional object is a null pointer here, which object reports just like an empty
  // image.
  const std::pair<const wchar_t*, const TDataSkinObject*> optional[] = {
      {L"SunkEdge", skin.SunkEdge.get()}, {L"ExtraImages", skin.ExtraImages.get()},
      {L"GroupBoxEdge", skin.GroupBoxEdge.get()}, {L"Toolbars", skin.Toolbars.get()},
      {L"StatusBarEdges", skin.StatusBarEdges.get()}, {L"Headerbar", skin.Headerbar.get()},
      {L"MenuBar", skin.MenuBar.get()}, {L"MenuItem", skin.MenuItem.get()},
      {L"MenuBackground", skin.MenuBackground.get()}, {L"Scrollbar", skin.Scrollbar.get()},
      {L"HorzScroll", skin.HorzScroll.get()}, {L"VertScroll", skin.VertScroll.get()},
      {L"HorzScrollThumb", skin.HorzScrollThumb.get()}, {L"VertScrollThumb", skin.VertScrollThumb.get()},
      {L"ThumbHorz", skin.ThumbHorz.get()}, {L"ThumbVert", skin.ThumbVert.get()},
      {L"ThumbLeft", skin.ThumbLeft.get()}, {L"ThumbRight", skin.ThumbRight.get()},
      {L"ThumbUp", skin.ThumbUp.get()}, {L"ThumbDown", skin.ThumbDown.get()}};
  for (const auto& [name, o] : optional) object(name, o);
  return empty;
}
