object GalleryForm: TGalleryForm
  Caption = 'Korvel 控件一览'
  BorderStyle = bsSizeable
  Position = poScreenCenter
  ClientWidth = 640
  ClientHeight = 432
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Menu = MainMenu1
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = '文件(&F)'
      object New1: TMenuItem
        Caption = '新建(&N)'
        ShortCut = 16462
      end
      object Open1: TMenuItem
        Caption = '打开(&O)...'
        ShortCut = 16463
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object Checked1: TMenuItem
        Caption = '已选中的项'
        Checked = True
      end
      object Disabled1: TMenuItem
        Caption = '不可用的项'
        Enabled = False
      end
      object N2: TMenuItem
        Caption = '-'
      end
      object Exit1: TMenuItem
        Caption = '退出(&X)'
        OnClick = Exit1Click
      end
    end
    object Edit1Menu: TMenuItem
      Caption = '编辑(&E)'
      object Cut1: TMenuItem
        Caption = '剪切(&T)'
        ShortCut = 16472
      end
      object Copy1: TMenuItem
        Caption = '复制(&C)'
        ShortCut = 16451
      end
      object Paste1: TMenuItem
        Caption = '粘贴(&P)'
        ShortCut = 16470
      end
    end
    object Help1: TMenuItem
      Caption = '帮助(&H)'
      object About1: TMenuItem
        Caption = '关于(&A)'
      end
    end
  end
  object PopupMenu1: TPopupMenu
    object Refresh1: TMenuItem
      Caption = '刷新(&R)'
    end
    object N3: TMenuItem
      Caption = '-'
    end
    object Details1: TMenuItem
      Caption = '详细信息(&D)'
      Checked = True
    end
    object Remove1: TMenuItem
      Caption = '删除(&L)'
      Enabled = False
    end
  end
  object ToolBar1: TToolBar
    Left = 0
    Top = 0
    Width = 640
    Height = 29
    ShowCaptions = True
    object ToolButton1: TToolButton
      Caption = '新建'
    end
    object ToolButton2: TToolButton
      Caption = '打开'
    end
    object ToolButton3: TToolButton
      Style = tbsSeparator
    end
    object ToolButton4: TToolButton
      Caption = '粗体'
      Style = tbsCheck
      Down = True
    end
  end
  object Button1: TButton
    Left = 8
    Top = 36
    Width = 75
    Height = 25
    Caption = '按钮'
    TabOrder = 0
  end
  object BitBtn1: TBitBtn
    Left = 86
    Top = 36
    Width = 96
    Height = 25
    Caption = '确定'
    Glyph.Data = {@../../app/dialogs/res/ok.bmp}
    TabOrder = 1
  end
  object SpeedButton1: TSpeedButton
    Left = 184
    Top = 36
    Width = 97
    Height = 25
    GroupIndex = 1
    Down = True
    Caption = '系统设置'
    Glyph.Data = {@../../app/res/glyph-system.bmp}
    NumGlyphs = 4
  end
  object SpeedButton2: TSpeedButton
    Left = 280
    Top = 36
    Width = 97
    Height = 25
    GroupIndex = 1
    Flat = True
    Caption = '个性设置'
    Glyph.Data = {@../../app/res/glyph-personal.bmp}
    NumGlyphs = 4
  end
  object CheckBox1: TCheckBox
    Left = 392
    Top = 36
    Width = 110
    Height = 17
    Caption = '复选框'
    Checked = True
    TabOrder = 2
  end
  object CheckBox2: TCheckBox
    Left = 510
    Top = 36
    Width = 120
    Height = 17
    Alignment = taLeftJustify
    AllowGrayed = True
    State = cbGrayed
    Caption = '文字在左'
    TabOrder = 3
  end
  object RadioButton1: TRadioButton
    Left = 392
    Top = 58
    Width = 110
    Height = 17
    Caption = '单选按钮'
    Checked = True
    TabOrder = 4
  end
  object GroupBox1: TGroupBox
    Left = 8
    Top = 68
    Width = 200
    Height = 100
    Caption = '分组框'
    TabOrder = 5
    object Edit1: TEdit
      Left = 12
      Top = 18
      Width = 100
      Height = 21
      Caption = '5'
      TabOrder = 0
    end
    object UpDown1: TUpDown
      Left = 112
      Top = 18
      Width = 17
      Height = 21
      Associate = Edit1
      Min = 0
      Max = 10
      Position = 5
    end
    object ComboBox1: TComboBox
      Left = 12
      Top = 44
      Width = 176
      Height = 21
      Items = (
        '下拉框'
        '第二项')
      ItemIndex = 0
      TabOrder = 1
    end
    object ComboBox2: TComboBox
      Left = 12
      Top = 70
      Width = 176
      Height = 21
      Style = csDropDownList
      Items = (
        '下拉列表'
        '第二项')
      ItemIndex = 0
      TabOrder = 2
    end
  end
  object RadioGroup1: TRadioGroup
    Left = 216
    Top = 68
    Width = 160
    Height = 100
    Caption = '单选组'
    Items = (
      '甲'
      '乙'
      '丙')
    ItemIndex = 0
    TabOrder = 6
  end
  object Panel1: TPanel
    Left = 384
    Top = 84
    Width = 248
    Height = 84
    Caption = ''
    TabOrder = 7
    object ProgressBar1: TProgressBar
      Left = 8
      Top = 8
      Width = 232
      Height = 16
      Position = 60
    end
    object TrackBar1: TTrackBar
      Left = 8
      Top = 30
      Width = 232
      Height = 45
      Max = 10
      Position = 3
      TabOrder = 0
    end
  end
  object ListBox1: TListBox
    Left = 8
    Top = 176
    Width = 120
    Height = 97
    Items = (
      '列表框 1'
      '列表框 2'
      '列表框 3'
      '列表框 4'
      '列表框 5'
      '列表框 6'
      '列表框 7'
      '列表框 8'
      '列表框 9')
    ItemIndex = 1
    TabOrder = 8
  end
  object Memo1: TMemo
    Left = 136
    Top = 176
    Width = 150
    Height = 97
    Lines = (
      '多行编辑框'
      '第二行'
      '第三行'
      '第四行'
      '第五行'
      '第六行'
      '第七行'
      '第八行')
    ScrollBars = ssVertical
    TabOrder = 9
  end
  object TreeView1: TTreeView
    Left = 294
    Top = 176
    Width = 150
    Height = 97
    AutoExpand = True
    Items = (
      '树'
      ' 枝一'
      '  叶'
      ' 枝二')
    TabOrder = 10
  end
  object ScrollBar2: TScrollBar
    Left = 452
    Top = 176
    Width = 17
    Height = 97
    Kind = sbVertical
    PageSize = 10
    Position = 20
    TabOrder = 11
  end
  object ListView1: TListView
    Left = 476
    Top = 176
    Width = 156
    Height = 97
    Columns = <
      item
        Caption = '名称'
        Width = 90
      end
      item
        Caption = '值'
        Width = 90
      end>
    ViewStyle = vsReport
    PopupMenu = PopupMenu1
    TabOrder = 12
  end
  object ScrollBar1: TScrollBar
    Left = 8
    Top = 280
    Width = 280
    Height = 17
    PageSize = 20
    Position = 30
    TabOrder = 13
  end
  object TabSet1: TTabSet
    Left = 296
    Top = 280
    Width = 336
    Height = 21
    Tabs = (
      '标签一'
      '标签二'
      '标签三')
    TabIndex = 0
  end
  object TabControl1: TTabControl
    Left = 8
    Top = 304
    Width = 300
    Height = 100
    Tabs = (
      '选项卡一'
      '选项卡二'
      '选项卡三')
    TabIndex = 1
    TabOrder = 14
  end
  object TabbedNotebook1: TTabbedNotebook
    Left = 316
    Top = 304
    Width = 316
    Height = 100
    PageIndex = 0
    TabOrder = 15
    object TabPage1: TTabPage
      Caption = '第一页'
      object CheckBox3: TCheckBox
        Left = 8
        Top = 8
        Width = 150
        Height = 17
        Caption = '页上的复选框'
        TabOrder = 0
      end
    end
    object TabPage2: TTabPage
      Caption = '第二页'
      object Edit2: TEdit
        Left = 8
        Top = 8
        Width = 150
        Height = 21
        Caption = '页上的编辑框'
        TabOrder = 0
      end
    end
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 413
    Width = 640
    Height = 19
    Panels = <
      item
        Text = '凹陷'
        Width = 120
      end
      item
        Alignment = taCenter
        Bevel = pbRaised
        Text = '凸起, 居中'
        Width = 160
      end
      item
        Alignment = taRightJustify
        Bevel = pbNone
        Text = '无边, 靠右'
        Width = 160
      end
      item
        Text = ''
        Width = 50
      end>
  end
end
