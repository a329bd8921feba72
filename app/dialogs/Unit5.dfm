object Form5: TForm5
  BorderStyle = bsDialog
  Caption = '设置'
  ClientWidth = 254
  ClientHeight = 205
  Color = clBtnFace
  Font.Charset = GB2312_CHARSET
  Font.Color = clWindowText
  Font.Height = -13
  Font.Name = '宋体'
  Font.Style = []
  Position = poDesktopCenter
  OnShow = FormShow
  object Label1: TLabel
    Left = 24
    Top = 16
    Width = 42
    Height = 13
    Caption = 'Label1'
  end
  object Bevel1: TBevel
    Left = -15
    Top = 125
    Width = 425
    Height = 18
    Shape = bsBottomLine
  end
  object Panel1: TPanel
    Left = 24
    Top = 40
    Width = 193
    Height = 81
    Caption = ''
    BevelWidth = 2
    Color = clBtnFace
    TabOrder = 0
    OnClick = Panel1Click
  end
  object BitBtn1: TBitBtn
    Left = 32
    Top = 156
    Width = 75
    Height = 30
    Default = True
    ModalResult = 1
    TabOrder = 1
    OnClick = BitBtn1Click
    Glyph.Data = {@res/ok.bmp}
  end
  object BitBtn2: TBitBtn
    Left = 144
    Top = 156
    Width = 75
    Height = 30
    Cancel = True
    ModalResult = 2
    TabOrder = 2
    Glyph.Data = {@res/close.bmp}
  end
  object ColorDialog1: TColorDialog
  end
end
