#pragma once
// TSkinData: the non-visual component a form carries to be skinned. It owns the skin container
// (from its stored SkinStream or a SkinFile), turns the container's description and bitmaps into
// skin objects, colours and caption buttons, and is where every skinner takes them from.
#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

#include "framework/core/StringList.h"
#include "framework/core/Streams.h"
#include "framework/ui/base/Component.h"
#include "framework/ui/graphics/GdiHandles.h"
#include "framework/ui/graphics/ImageList.h"
#include "skin/data/SkinObjects.h"

class TControl;
class TIniReader;
class TSkinReader;

// Kinds of control that get a skinner; ordinal n is bit n of SkinControls.
enum class TSkinControlType {
  xcMainMenu, xcPopupMenu, xcToolbar, xcControlbar, xcCombo, xcCheckBox, xcRadioButton, xcProgress,
  xcScrollbar, xcEdit, xcButton, xcBitBtn, xcSpeedButton, xcPanel, xcGroupBox, xcStatusBar, xcTab,
  xcSystemMenu, xcFastReport
};
const TEnumInfo& EnumInfoOf(TSkinControlType);
using TSkinControlTypes = TSet<TSkinControlType>;

// sfMainform skins the whole application; sfOnlyThisForm only its own form; sfDialog likewise,
// but later changes of Active are ignored.
enum class TSkinFormType { sfMainform, sfOnlyThisForm, sfDialog };
const TEnumInfo& EnumInfoOf(TSkinFormType);

class TSkinData;
// Lets the program keep a window class (aName) unskinned by clearing DoSkin.
using TOnFormSkin = std::function<void(TSkinData* Sender, const String& aName, bool& DoSkin)>;
// Lets the program supply its own control skinner: Sender is the form skinner, ControlClass the
// candidate's class name in upper case; a skinner the handler made goes into SkinnedControl.
using TOnSkinControl = std::function<void(TComponent* Sender, TSkinData* SkinData, TControl* Form, TControl* Control,
                                          const String& ControlClass, TComponent*& SkinnedControl)>;

class TSkinData : public TComponent {
  KORVEL_CLASS(TSkinData)
 public:
  explicit TSkinData(TComponent* owner);
  ~TSkinData() override;

  static constexpr TSkinControlTypes DefaultSkinControls = TSkinControlTypes::FromBits(0x3FFFF);
  // The resource holding the system menu's restore, maximise, minimise and close glyphs.
  static constexpr const wchar_t* SystemMenuResource = L"TARVENMENU";

  // Published.
  bool Active() const { return active_; }
  void SetActive(bool value);
  int32_t DisableTag = 99;  // a control whose Tag mod 100 equals this gets no skinner
  TSkinControlTypes SkinControls = DefaultSkinControls;
  TStringList& Skin3rd() { return skin3rd_; }  // "ClassName=kind" lines for other vendors' controls
  const TStringList& Skin3rd() const { return skin3rd_; }
  void SetSkin3rd(const std::vector<String>& lines);
  const String& SkinFile() const { return skinFile_; }
  void SetSkinFile(const String& path);
  String SkinStore() const;                 // a status text for the form designer
  void SetSkinStore(const String&) {}       // stored, but assigning it does nothing
  TSkinFormType SkinFormtype = TSkinFormType::sfMainform;
  bool MenuUpdate = true;
  TOnFormSkin OnFormSkin;
  TNotifyEvent OnSkinChanged;
  TOnSkinControl OnSkinControl;

  // "SkinStream": a 32-bit size and that many container bytes, always written.
  void DefineProperties(TFiler& filer) override;
  void ReadSkinStream(TStream& stream);
  void WriteSkinStream(TStream& stream);
  void Loaded() override;

  // Builds every skin object from ContainerStream; false when the container was refused (another
  // version, or no description in it), which leaves NoSkin set and the previous objects in place.
  // Errors of a damaged skin (EInvalidSkin, EReadError) pass to the caller with NoSkin set.
  bool LoadSkin();
  // The notice of a container without a description (no member whose name holds ".ini").
  static constexpr const wchar_t* NoDescriptionMessage = L"皮肤文件中没有皮肤描述（.ini）。";
  // Where LoadSkin's notice of a refused container goes. Unset, the program's way: a message box
  // that waits for the user. A tool or test without a user sets it, so that no load ever waits.
  std::function<void(const String& message)> OnLoadMessage;
  // Fills the skin from a description whose bitmaps are the members of the given container.
  void ReadSkinIni(const TIniReader& description, const TSkinReader& members);
  // Tells the skin manager that a new skin was built: every skinned window takes it 250 ms later.
  void ApplyNewSkin();
  // Whether the window class aName is skinned (DoSkin true on entry).
  void DoFormSkin(const String& aName, bool& DoSkin);
  void DoSkinChanged();

  // Internal state, read by the skinners.
  TMemoryStream ContainerStream;
  bool NoSkin = true;  // no description fully read: Active = true is refused
  bool PaintFrames = true;
  std::unique_ptr<TImageList> SystemMenuImages;  // 16 × 16: restore, maximise, minimise, close
  TBitmap IconCache;
  TOwnedBrush ButtonFaceBrush;

  TColor WindowText = clWindowText, TitleTextActive = clCaptionText, TitleTextNoActive = clInactiveCaptionText,
         ButtonFace = clBtnFace, ButtonText = clBtnText, ButtonHilight = clBtnHighlight, Buttonlight = clBtnHighlight,
         ButtonShadow = clBtnShadow, ButtonDkShadow = clBtnShadow, HilightText = clHighlightText,
         Hilight = clHighlight, MenubarColour = clBtnFace, MenuBarText = clMenuText, MenuText = clMenuText,
         Menu = clMenu, ScrollbarColour = clScrollBar;

  // Permanent objects, refilled by every load.
  std::unique_ptr<TDataSkinButton> Buttons;
  std::unique_ptr<TDataSkinTitle> Title;
  std::unique_ptr<TDataSkinBorder> BorderLeft, BorderRight, BorderTop, BorderBottom;

  // Caption buttons: those of the description, then the three MDI buttons from MdiButtonBase on.
  std::vector<std::unique_ptr<TDataSkinSysButton>> SysButtons;
  int SysButtonCount = 0;
  int MdiButtonBase = 0;

  // Optional objects: null when the skin has no image for them.
  std::unique_ptr<TDataSkinBorder> Tabs, Progress, UpDownHorz, UpDownVert, ComboButton;
  std::unique_ptr<TDataSkinObject> SunkEdge, ExtraImages, GroupBoxEdge, Toolbars, StatusBarEdges, Headerbar,
      MenuBar, MenuItem, MenuBackground, Scrollbar, HorzScroll, VertScroll, HorzScrollThumb, VertScrollThumb,
      ThumbHorz, ThumbVert, ThumbLeft, ThumbRight, ThumbUp, ThumbDown;

  // The default Skin3rd lines, in order.
  static const std::vector<const wchar_t*>& DefaultSkin3rd();

 private:
  bool IsDesigning() const { return ComponentState().Contains(TComponentStateItem::csDesigning); }
  void LoadSystemMenuImages();

  bool active_ = false;
  TStringList skin3rd_;
  String skinFile_;
};

// Makes TSkinData known to the class registry, so that descriptions can create it.
void RegisterSkinDataClasses();
