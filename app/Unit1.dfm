object Form1: TForm1
  Caption = 'Korvel系统优化软件 V0.6Pellani版'
  BorderStyle = bsSingle
  BorderIcons = [biSystemMenu, biMinimize]
  Position = poDesktopCenter
  ClientWidth = 424
  ClientHeight = 340
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  object SpeedButton1: TSpeedButton
    Left = 16
    Top = 13
    Width = 97
    Height = 25
    GroupIndex = 1
    Flat = True
    Caption = '系统设置'
    Glyph.Data = {@res/glyph-system.bmp}
    NumGlyphs = 4
    OnClick = SpeedButton1Click
  end
  object SpeedButton2: TSpeedButton
    Left = 112
    Top = 13
    Width = 97
    Height = 25
    GroupIndex = 1
    Flat = True
    Caption = '个性设置'
    Glyph.Data = {@res/glyph-personal.bmp}
    NumGlyphs = 4
    OnClick = SpeedButton2Click
  end
  object SpeedButton3: TSpeedButton
    Left = 208
    Top = 13
    Width = 97
    Height = 25
    GroupIndex = 1
    Flat = True
    Caption = '系统优化'
    Glyph.Data = {@res/glyph-optimise.bmp}
    NumGlyphs = 4
    OnClick = SpeedButton3Click
  end
  object SpeedButton4: TSpeedButton
    Left = 304
    Top = 13
    Width = 97
    Height = 25
    GroupIndex = 1
    Flat = True
    Caption = 'IE管理'
    Glyph.Data = {@res/glyph-browser.bmp}
    NumGlyphs = 4
    OnClick = SpeedButton4Click
  end
  object ListView1: TListView
    Left = 16
    Top = 40
    Width = 385
    Height = 265
    Color = clGradientActiveCaption
    HotTrack = True
    HotTrackStyles = [htHandPoint]
    LargeImages = ImageList1
    TabOrder = 0
    ViewStyle = vsIcon
    OnDblClick = ListView1DblClick
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 321
    Width = 424
    Height = 19
    Panels = <
      item
        Alignment = taCenter
        Text = '最简洁的优化设置工具'
        Width = 200
      end
      item
        Width = 50
      end
      item
        Alignment = taCenter
        Width = 200
      end>
  end
  object Panel1: TPanel
    Left = 120
    Top = 224
    Width = 185
    Height = 41
    Caption = '小提示：按钮要双击打开哦~'
    TabOrder = 2
  end
  object ImageList1: TImageList
    Width = 16
    Height = 16
    Bitmap = {@res/imagelist.bmp}
  end
  object OpenDialog1: TOpenDialog
    Filter = '注册表恢复文件|*.reg'
  end
  object SaveDialog1: TSaveDialog
    Filter = '注册表备份文件|*.reg'
  end
  object OpenPictureDialog1: TOpenPictureDialog
    Filter = 'Bitmaps (*.bmp)|*.bmp'
  end
  object SkinData1: TSkinData
    Active = True
    DisableTag = 99
    SkinControls = [xcMainMenu, xcPopupMenu, xcToolbar, xcControlbar, xcCombo, xcCheckBox, xcRadioButton,
      xcProgress, xcScrollbar, xcEdit, xcButton, xcBitBtn, xcSpeedButton, xcPanel, xcGroupBox,
      xcStatusBar, xcTab, xcSystemMenu]
    Skin3rd = (
      'TTBDock=Panel'
      'TTBToolbar=Panel'
      'TImageEnMView=scrollbar'
      'TImageEnView=scrollbar'
      'TRzButton=button'
      'TRzCheckGroup=CheckGroup'
      'TRzRadioGroup=Radiogroup'
      'TRzRadioButton=Radiobutton'
      'TRzCheckBox=Checkbox'
      'TRzButtonEdit=Edit'
      'TRzDBRadioGroup=Radiogroup'
      'TRzDBRadioButton=Radiobutton'
      'TRzDBCheckBox=Checkbox'
      'TDBCheckboxEh=Checkbox'
      'TDBCheckboxEh=Checkbox'
      'TLMDCHECKBOX=Checkbox'
      'TLMDDBCHECKBOX=Checkbox'
      'TLMDRadiobutton=Radiobutton'
      'TLMDGROUPBOX=Panel'
      'TLMDSIMPLEPANEL=Panel'
      'TLMDDBCalendar=Panel'
      'TLMDButtonPanel=Panel'
      'TLMDLMDCalculator=Panel'
      'TLMDHeaderPanel=Panel'
      'TLMDTechnicalLine=Panel'
      'TLMDLMDClock=Panel'
      'TLMDTrackbar=trackbar'
      'TLMDListCombobox=combobox'
      'TLMDCheckListCombobox=combobox'
      'TLMDHeaderListCombobox=combobox'
      'TLMDImageCombobox=combobox'
      'TLMDColorCombobox=combobox'
      'TLMDFontCombobox=combobox'
      'TLMDFontSizeCombobox=combobox'
      'TLMDFontSizeCombobox=combobox'
      'TLMDPrinterCombobox=combobox'
      'TLMDDriveCombobox=combobox'
      'TLMDCalculatorComboBox=combobox'
      'TLMDTrackBarComboBox=combobox'
      'TLMDCalendarComboBox=combobox'
      'TLMDRADIOGROUP=radiogroup'
      'TLMDCheckGroup=CheckGroup'
      'TLMDDBRADIOGROUP=radiogroup'
      'TLMDDBCheckGroup=CheckGroup'
      'TLMDEDIT=Edit'
      'TLMDMASKEDIT=Edit'
      'TLMDBROWSEEDIT=Edit'
      'TLMDEXTSPINEDIT=Edit'
      'TLMDCALENDAREDIT=Edit'
      'TLMDFILEOPENEDIT=Edit'
      'TLMDFILESAVEEDIT=Edit'
      'TLMDCOLOREDIT=Edit'
      'TLMDDBEDIT=Edit'
      'TLMDDBMASKEDIT=Edit'
      'TLMDDBEXTSPINEDIT=Edit'
      'TLMDDBSPINEDIT=Edit'
      'TLMDDBEDITDBLookup=Edit'
      'TLMDEDITDBLookup=Edit'
      'TDBLookupCombobox=Combobox'
      'TWWDBCombobox=Combobox'
      'TWWDBLookupCombo=Combobox'
      'TWWDBCombobox=Combobox'
      'TWWKeyCombo=Combobox'
      'TWWTempKeyCombo=combobox'
      'TWWDBDateTimePicker=Combobox'
      'TWWRADIOGROUP=radiogroup'
      'TDXDBPICKEDIT=Combobox'
      'TDXDBCALCEDIT=Combobox'
      'TDXDBIMAGEEDIT=Combobox'
      'TDXDBPOPUPEDIT=Combobox'
      'TDXDBEXTLOOKUPEDIT=Combobox'
      'TDXDBLOOKUPEDIT=Combobox'
      'TDXDBDATEEDIT=Combobox'
      'TDXDATEEDIT=Combobox'
      'TDXPICKEDIT=Combobox'
      'TDXPOPUPEDIT=Combobox'
      'TDXDBCURRENCYEDIT=Edit'
      'TDXDBEDIT=Edit'
      'TDXDBMASKEDIT=Edit'
      'TDXDBHYPERLINKEDIT=Edit'
      'TDXEDIT=Edit'
      'TDXMASKEDIT=Edit'
      'TWWDBEDIT=Edit'
      'TDXBUTTONEDIT=Edit'
      'TDXCURRENCYEDIT=Edit'
      'TDXHYPERLINKEDIT=Edit'
      'TOVCPICTUREFIELD=Edit'
      'TOVCDBPICTUREFIELD=Edit'
      'TOVCSLIDEREDIT=Edit'
      'TOVCDBSLIDEREDIT=Edit'
      'TOVCSIMPLEFIELD=Edit'
      'TOVCDBSIMPLEFIELD=Edit'
      'TO32DBFLEXEDIT=Edit'
      'TOVCNUMERICFIELD=Edit'
      'TOVCDBNUMERICFIELD=Edit')
    SkinFormtype = sfMainform
    MenuUpdate = True
    SkinStore = '(Good)'
    SkinStream = {@@build:skins/default.skn}
  end
end
