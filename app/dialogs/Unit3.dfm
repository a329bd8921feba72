object Form3: TForm3
  BorderStyle = bsDialog
  Caption = '垃圾文件管理'
  ClientWidth = 283
  ClientHeight = 265
  Color = clBtnFace
  Font.Charset = GB2312_CHARSET
  Font.Color = clWindowText
  Font.Height = -13
  Font.Name = '宋体'
  Font.Style = []
  Position = poDesktopCenter
  object Bevel1: TBevel
    Left = -110
    Top = 184
    Width = 401
    Height = 18
    Shape = bsBottomLine
  end
  object RadioGroup1: TRadioGroup
    Left = 24
    Top = 16
    Width = 233
    Height = 161
    Items = (
      '不产生垃圾文件'
      '内存中全部内容都产生垃圾文件'
      '内存中重要内容产生垃圾文件'
      '内存中64K的内容产生垃圾文件')
    ItemIndex = 0
    TabOrder = 0
  end
  object BitBtn1: TBitBtn
    Left = 40
    Top = 215
    Width = 74
    Height = 30
    Default = True
    ModalResult = 1
    TabOrder = 1
    OnClick = BitBtn1Click
    Glyph.Data = {@res/ok.bmp}
  end
  object BitBtn2: TBitBtn
    Left = 176
    Top = 215
    Width = 74
    Height = 30
    Cancel = True
    ModalResult = 2
    TabOrder = 2
    OnClick = BitBtn2Click
    Glyph.Data = {@res/close.bmp}
  end
end
