#include "skin/data/SkinData.h"

#include "framework/core/Exceptions.h"
#include "framework/core/IniReader.h"
#include "framework/ui/base/Application.h"
#include "framework/ui/base/Published.h"
#include "framework/ui/base/Form.h"
#include "skin/controls/SkinManager.h"
#include "skin/data/SkinIniReader.h"
#include "skin/data/SkinReader.h"

const TEnumInfo& EnumInfoOf(TSkinControlType) {
  static const TEnumInfo info{
      L"TSkinControlType",
      {L"xcMainMenu", L"xcPopupMenu", L"xcToolbar", L"xcControlbar", L"xcCombo", L"xcCheckBox", L"xcRadioButton",
       L"xcProgress", L"xcScrollbar", L"xcEdit", L"xcButton", L"xcBitBtn", L"xcSpeedButton", L"xcPanel",
       L"xcGroupBox", L"xcStatusBar", L"xcTab", L"xcSystemMenu", L"xcFastReport"}};
  return info;
}

const TEnumInfo& EnumInfoOf(TSkinFormType) {
  static const TEnumInfo info{L"TSkinFormType", {L"sfMainform", L"sfOnlyThisForm", L"sfDialog"}};
  return info;
}

const TClassInfo& TSkinData::StaticClass() {
  static const TClassInfo info = rtti::Describe<TSkinData, TComponent>(
      L"TSkinData",
      {rtti::Prop<TSkinData>(L"Active", &TSkinData::Active, &TSkinData::SetActive),
       rtti::Field<TSkinData>(L"DisableTag", &TSkinData::DisableTag),
       rtti::Field<TSkinData>(L"SkinControls", &TSkinData::SkinControls),
       rtti::Strings<TSkinData>(L"Skin3rd", &TSkinData::SetSkin3rd),
       rtti::Prop<TSkinData>(L"SkinFile", &TSkinData::SkinFile, &TSkinData::SetSkinFile),
       rtti::Prop<TSkinData>(L"SkinStore", &TSkinData::SkinStore, &TSkinData::SetSkinStore),
       rtti::Field<TSkinData>(L"SkinFormtype", &TSkinData::SkinFormtype),
       rtti::Field<TSkinData>(L"MenuUpdate", &TSkinData::MenuUpdate),
       rtti::Event<TSkinData>(L"OnSkinChanged", &TSkinData::OnSkinChanged)});
  return info;
}

void RegisterSkinDataClasses() { RegisterComponentClass(TSkinData::StaticClass()); }

TSkinData::TSkinData(TComponent* owner)
    : TComponent(owner),
      Buttons(std::make_unique<TDataSkinButton>(L"Buttons")),
      Title(std::make_unique<TDataSkinTitle>(L"Title")),
      BorderLeft(std::make_unique<TDataSkinBorder>(L"Left")),
      BorderRight(std::make_unique<TDataSkinBorder>(L"Right")),
      BorderTop(std::make_unique<TDataSkinBorder>(L"Top")),
      BorderBottom(std::make_unique<TDataSkinBorder>(L"Bottom")) {
  for (const wchar_t* line : DefaultSkin3rd()) skin3rd_.Add(line);
  LoadSystemMenuImages();
}

// Members free the objects, the container, the images and the brush.
TSkinData::~TSkinData() {
  if (SkinManager) SkinManager->RemoveSkinData(this);
}

void TSkinData::LoadSystemMenuImages() {
  SystemMenuImages = std::make_unique<TImageList>(nullptr);
  SystemMenuImages->SetWidth(16);
  SystemMenuImages->SetHeight(16);
  TBitmap glyphs;
  // Our own module carries the resource; without it the system menu simply shows no glyphs.
  if (glyphs.LoadFromResourceName(GetModuleHandleW(nullptr), SystemMenuResource))
    SystemMenuImages->AddMasked(glyphs, clWhite);
}

void TSkinData::SetSkin3rd(const std::vector<String>& lines) {
  skin3rd_.Clear();
  for (const String& line : lines) skin3rd_.Add(line);
}

String TSkinData::SkinStore() const {
  return IsDesigning() && ContainerStream.Size() > 0 ? L"(Good)" : L"(none)";
}

void TSkinData::DefineProperties(TFiler& filer) {
  TComponent::DefineProperties(filer);
  filer.DefineBinaryProperty(
      L"SkinStream", [this](TStream& s) { ReadSkinStream(s); }, [this](TStream& s) { WriteSkinStream(s); }, true);
}

void TSkinData::ReadSkinStream(TStream& stream) {
  int32_t size = 0;
  stream.ReadBuffer(&size, sizeof size);
  if (size <= 0) return;
  // A size past the stored bytes is the same stream error a short read gives, raised before a
  // crafted size makes us allocate it.
  if (size > stream.Size() - stream.Position()) throw EReadError(L"流读取错误");
  ContainerStream.SetSize(size);
  ContainerStream.SetPosition(0);
  stream.ReadBuffer(ContainerStream.Memory(), static_cast<size_t>(size));
  if (!IsDesigning()) LoadSkin();
}

void TSkinData::WriteSkinStream(TStream& stream) {
  const int32_t size = static_cast<int32_t>(ContainerStream.Size());
  stream.WriteBuffer(&size, sizeof size);
  if (size > 0) stream.WriteBuffer(ContainerStream.Memory(), static_cast<size_t>(size));
}

void TSkinData::Loaded() {
  TComponent::Loaded();
  if (IsDesigning()) return;
  TSkinManage& manager = GetSkinManager();
  manager.AddSkinData(this);
  if (SkinFormtype != TSkinFormType::sfMainform) {
    // Only the owner form: skinned at once.
    manager.Active = true;
    ++manager.Started;
    if (auto* form = dynamic_cast<TCustomForm*>(Owner())) manager.SkinWindow(form->Handle());
    return;
  }
  manager.InstallHook();
  if (!active_) return;
  // A description stored Active = true, but its skin was refused: stay off.
  if (NoSkin) {
    active_ = false;
    return;
  }
  manager.PendingSkinData = this;
  manager.ScheduleAction(TSkinManage::kActivate, TSkinManage::kActionInterval);
}

void TSkinData::SetActive(bool value) {
  if (value == active_) return;
  // While a description is read the value is only stored; Loaded acts on it.
  if (IsDesigning() || IsLoading()) {
    active_ = value;
    return;
  }
  switch (SkinFormtype) {
    case TSkinFormType::sfMainform:
      if (value && NoSkin) return;
      active_ = value;
      GetSkinManager().ScheduleAction(value ? TSkinManage::kActivate : TSkinManage::kDeactivate,
                                      TSkinManage::kActionInterval);
      SkinManager->PendingSkinData = this;
      return;
    case TSkinFormType::sfOnlyThisForm:
      GetSkinManager().PendingSkinData = this;
      if (value && NoSkin) return;
      active_ = value;
      SkinManager->ScheduleAction(value ? TSkinManage::kActivate : TSkinManage::kDeactivate,
                                  TSkinManage::kActionInterval);
      return;
    case TSkinFormType::sfDialog:
      // Fixed when the form was loaded.
      active_ = value;
      return;
  }
}

void TSkinData::SetSkinFile(const String& path) {
  NoSkin = true;
  skinFile_ = path;
  if (IsDesigning()) {
    if (!path.empty() && ContainerStream.Size() > 0) ContainerStream.Clear();
    return;
  }
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (path.empty() || attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return;
  // The size claim is checked from the header before the whole file is read.
  TSkinReader::LoadContainerFile(path, ContainerStream);
  // A refused skin leaves the previous objects in place: skinned windows must keep them, not reload
  // (a reload would drop their caption buttons and build none while NoSkin is set).
  if (LoadSkin()) ApplyNewSkin();
}

bool TSkinData::LoadSkin() {
  NoSkin = true;
  if (IsDesigning()) return false;
  TSkinReader reader;
  reader.OnMessage = [this](const String& message) {
    if (OnLoadMessage) OnLoadMessage(message);
    else if (Application) Application->MessageBox(message, Application->Title(), MB_OK | MB_ICONINFORMATION);
    else ::MessageBoxW(nullptr, message.c_str(), L"", MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
  };
  if (!reader.ReadSkin(ContainerStream)) return false;
  TMemoryStream member;
  String name;
  reader.ExtractMemberLike(L".ini", member, name);
  // Without a description there is nothing to build: the container counts as refused, and the user
  // is told so, as for a container of another version.
  if (name.empty()) {
    reader.OnMessage(NoDescriptionMessage);
    return false;
  }
  TIniReader description;
  description.LoadFromStream(member);
  ReadSkinIni(description, reader);
  return true;
}

void TSkinData::ReadSkinIni(const TIniReader& description, const TSkinReader& members) {
  TSkinIniReader(*this, description, members).Read();
  NoSkin = false;
}

void TSkinData::ApplyNewSkin() {
  if (IsDesigning() || IsLoading()) return;
  if (!SkinManager) Loaded();
  TSkinManage& manager = GetSkinManager();
  manager.PendingSkinData = this;
  manager.ReloadAll();
  manager.ScheduleAction(TSkinManage::kReload, TSkinManage::kActionInterval);
}

void TSkinData::DoFormSkin(const String& aName, bool& DoSkin) {
  if (OnFormSkin) {
    OnFormSkin(this, aName, DoSkin);
    return;
  }
  if (aName == L"SysMonthCal32") {
    DoSkin = false;
    return;
  }
  if (SkinControls.Contains(TSkinControlType::xcFastReport) && aName.starts_with(L"Tfr")) DoSkin = false;
}

void TSkinData::DoSkinChanged() {
  if (OnSkinChanged) OnSkinChanged(this);
}
