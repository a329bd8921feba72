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
end
