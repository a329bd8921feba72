object Form2: TForm2
  BorderStyle = bsDialog
  Caption = '设置对话框'
  ClientWidth = 389
  ClientHeight = 164
  Color = clBtnFace
  Font.Charset = GB2312_CHARSET
  Font.Color = clWindowText
  Font.Height = -13
  Font.Name = '宋体'
  Font.Style = []
  Position = poDesktopCenter
  OnCreate = FormCreate
  OnShow = FormShow
  object Bevel1: TBevel
    Left = -8
    Top = 83
    Width = 401
    Height = 18
    Shape = bsBottomLine
  end
  object BitBtn1: TBitBtn
    Left = 72
    Top = 112
    Width = 76
    Height = 32
    TabOrder = 0
    OnClick = BitBtn1Click
    Glyph.Data = {@res/ok.bmp}
  end
  object BitBtn2: TBitBtn
    Left = 232
    Top = 112
    Width = 76
    Height = 32
    TabOrder = 1
    OnClick = BitBtn2Click
    Glyph.Data = {@res/close.bmp}
  end
  object RadioGroup1: TRadioGroup
    Left = 16
    Top = 16
    Width = 361
    Height = 57
    Columns = 2
    Items = (
      '选项一'
      '选项二')
    ItemIndex = 0
    TabOrder = 2
  end
end
