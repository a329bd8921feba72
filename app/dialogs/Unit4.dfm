object Form4: TForm4
  BorderStyle = bsDialog
  Caption = '设置'
  ClientWidth = 413
  ClientHeight = 172
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poDesktopCenter
  OnShow = FormShow
  object Bevel1: TBevel
    Left = -16
    Top = 90
    Width = 425
    Height = 18
    Shape = bsBottomLine
  end
  object RadioGroup1: TRadioGroup
    Left = 16
    Top = 24
    Width = 361
    Height = 57
    Columns = 2
    Items = (
      '选项一'
      '选项二')
    ItemIndex = 0
    TabOrder = 0
  end
  object BitBtn1: TBitBtn
    Left = 40
    Top = 122
    Width = 81
    Height = 30
    Default = True
    ModalResult = 1
    TabOrder = 1
    OnClick = BitBtn1Click
    Glyph.Data = {@res/ok.bmp}
  end
  object BitBtn2: TBitBtn
    Left = 264
    Top = 122
    Width = 81
    Height = 30
    Cancel = True
    ModalResult = 2
    TabOrder = 2
    Glyph.Data = {@res/close.bmp}
  end
end
