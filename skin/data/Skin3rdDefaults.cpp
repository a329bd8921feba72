// The class-mapping lines every TSkinData starts with: other vendors' control classes and the
// skinner kind each one gets. Kept as they have always been shipped, duplicates included.
#include "skin/data/SkinData.h"

// Each entry is "class name=kind name", with the kind spelled in varying case and wording.
// Duplicates stay because they are stored exactly as listed.
const std::vector<const wchar_t*>& TSkinData::DefaultSkin3rd() {
  // A function-local static is built once on first call, and every call returns the same vector.
  // Its pointers refer to string literals, so they stay valid for the whole run. The TSkinData
  // constructor copies every entry into skin3rd_, and SetSkin3rd later replaces that copy
  // wholesale, leaving this list unchanged.
  static const std::vector<const wchar_t*> lines = {
    L"TTBDock=Panel", L"TTBToolbar=Panel", L"TImageEnMView=scrollbar", L"TImageEnView=scrollbar",
    L"TRzButton=button", L"TRzCheckGroup=CheckGroup", L"TRzRadioGroup=Radiogroup",
    L"TRzRadioButton=Radiobutton", L"TRzCheckBox=Checkbox", L"TRzButtonEdit=Edit",
    L"TRzDBRadioGroup=Radiogroup", L"TRzDBRadioButton=Radiobutton", L"TRzDBCheckBox=Checkbox",
    L"TDBCheckboxEh=Checkbox", L"TDBCheckboxEh=Checkbox", L"TLMDCHECKBOX=Checkbox", L"TLMDDBCHECKBOX=Checkbox",
    L"TLMDRadiobutton=Radiobutton", L"TLMDGROUPBOX=Panel", L"TLMDSIMPLEPANEL=Panel", L"TLMDDBCalendar=Panel",
    L"TLMDButtonPanel=Panel", L"TLMDLMDCalculator=Panel", L"TLMDHeaderPanel=Panel", L"TLMDTechnicalLine=Panel",
    L"TLMDLMDClock=Panel", L"TLMDTrackbar=trackbar", L"TLMDListCombobox=combobox",
    L"TLMDCheckListCombobox=combobox", L"TLMDHeaderListCombobox=combobox", L"TLMDImageCombobox=combobox",
    L"TLMDColorCombobox=combobox", L"TLMDFontCombobox=combobox", L"TLMDFontSizeCombobox=combobox",
    L"TLMDFontSizeCombobox=combobox", L"TLMDPrinterCombobox=combobox", L"TLMDDriveCombobox=combobox",
    L"TLMDCalculatorComboBox=combobox", L"TLMDTrackBarComboBox=combobox", L"TLMDCalendarComboBox=combobox",
    L"TLMDRADIOGROUP=radiogroup", L"TLMDCheckGroup=CheckGroup", L"TLMDDBRADIOGROUP=radiogroup",
    L"TLMDDBCheckGroup=CheckGroup", L"TLMDEDIT=Edit", L"TLMDMASKEDIT=Edit", L"TLMDBROWSEEDIT=Edit",
    L"TLMDEXTSPINEDIT=Edit", L"TLMDCALENDAREDIT=Edit", L"TLMDFILEOPENEDIT=Edit", L"TLMDFILESAVEEDIT=Edit",
    L"TLMDCOLOREDIT=Edit", L"TLMDDBEDIT=Edit", L"TLMDDBMASKEDIT=Edit", L"TLMDDBEXTSPINEDIT=Edit",
    L"TLMDDBSPINEDIT=Edit", L"TLMDDBEDITDBLookup=Edit", L"TLMDEDITDBLookup=Edit", L"TDBLookupCombobox=Combobox",
    L"TWWDBCombobox=Combobox", L"TWWDBLookupCombo=Combobox", L"TWWDBCombobox=Combobox", L"TWWKeyCombo=Combobox",
    L"TWWTempKeyCombo=combobox", L"TWWDBDateTimePicker=Combobox", L"TWWRADIOGROUP=radiogroup",
    L"TDXDBPICKEDIT=Combobox", L"TDXDBCALCEDIT=Combobox", L"TDXDBIMAGEEDIT=Combobox",
    L"TDXDBPOPUPEDIT=Combobox", L"TDXDBEXTLOOKUPEDIT=Combobox", L"TDXDBLOOKUPEDIT=Combobox",
    L"TDXDBDATEEDIT=Combobox", L"TDXDATEEDIT=Combobox", L"TDXPICKEDIT=Combobox", L"TDXPOPUPEDIT=Combobox",
    L"TDXDBCURRENCYEDIT=Edit", L"TDXDBEDIT=Edit", L"TDXDBMASKEDIT=Edit", L"TDXDBHYPERLINKEDIT=Edit",
    L"TDXEDIT=Edit", L"TDXMASKEDIT=Edit", L"TWWDBEDIT=Edit", L"TDXBUTTONEDIT=Edit", L"TDXCURRENCYEDIT=Edit",
    L"TDXHYPERLINKEDIT=Edit", L"TOVCPICTUREFIELD=Edit", L"TOVCDBPICTUREFIELD=Edit", L"TOVCSLIDEREDIT=Edit",
    L"TOVCDBSLIDEREDIT=Edit", L"TOVCSIMPLEFIELD=Edit", L"TOVCDBSIMPLEFIELD=Edit", L"TO32DBFLEXEDIT=Edit",
    L"TOVCNUMERICFIELD=Edit", L"TOVCDBNUMERICFIELD=Edit",
  };
  return lines;
}
