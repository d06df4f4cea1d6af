#include "ui/player/CFGForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const char* const kNotYetUsed = "未使用：この設定は保存されますが、まだゲームには反映されません";

QStringList Items(std::initializer_list<const char*> items) {
  QStringList list;
  for (const char* i : items)
    list << QString::fromUtf8(i);
  return list;
}

const QStringList kWheelItems = Items({"なし", "エンター（次へ)", "メッセージスキップ", "履歴",
                                       "ロード", "セーブ", "イベントCG閲覧"});
} // namespace

// Builds the pages: each control gets its name, its caption as accessible name, its limits from
// the settings table and, when the game does not act on it yet, a tooltip saying so.
class TCFGBuilder {
public:
  explicit TCFGBuilder(TCFGForm& form) : f(form) {}

  QWidget* Page(const char* name, const char* caption) {
    auto* page = new QWidget;
    page->setObjectName(name);
    f.CFGPageControl->addTab(page, QString::fromUtf8(caption));
    grid_ = new QGridLayout(page);
    page_ = page;
    cell_ = 0;
    return page;
  }
  /// A group in the next cell of the page's two columns, or inside `parent`.
  QGroupBox* Group(const char* name, const char* caption, QGroupBox* parent = nullptr) {
    auto* g = new QGroupBox(QString::fromUtf8(caption));
    g->setObjectName(name);
    new QVBoxLayout(g);
    if (parent) {
      parent->layout()->addWidget(g);
    } else {
      grid_->addWidget(g, cell_ / 2, cell_ % 2);
      ++cell_;
    }
    return g;
  }
  QCheckBox* Check(QGroupBox* g, const char* name, const char* caption,
                   const char* storeAs = nullptr) {
    auto* box = new QCheckBox(QString::fromUtf8(caption));
    box->setObjectName(name);
    box->setAccessibleName(box->text());
    g->layout()->addWidget(box);
    Add(storeAs ? storeAs : name, box,
        {[box] { return box->isChecked() ? 1 : 0; }, [box](int32_t v) { box->setChecked(v != 0); }},
        &QCheckBox::toggled);
    return box;
  }
  /// A horizontal track bar with its caption, the texts at its ends and its value in `unit`.
  QSlider* Track(QGroupBox* g, const char* name, const char* caption, const char* left,
                 const char* right, const char* unit, int pageStep = 1,
                 const char* storeAs = nullptr, bool showCaption = true) {
    const char* key = storeAs ? storeAs : name;
    const TSettingField* field = FindSettingField(key);
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(name);
    slider->setRange(field->Min, field->Max);
    slider->setPageStep(pageStep);
    slider->setAccessibleName(QString::fromUtf8(caption));
    auto* row = new QHBoxLayout;
    if (showCaption) {
      auto* label = new QLabel(QString::fromUtf8(caption));
      label->setBuddy(slider);
      row->addWidget(label);
    }
    if (*left)
      row->addWidget(new QLabel(QString::fromUtf8(left)));
    row->addWidget(slider, 1);
    if (*right)
      row->addWidget(new QLabel(QString::fromUtf8(right)));
    auto* value = new QLabel;
    value->setMinimumWidth(60);
    const QString suffix = QString::fromUtf8(unit);
    QObject::connect(slider, &QSlider::valueChanged, value,
                     [value, suffix](int v) { value->setText(QString::number(v) + suffix); });
    value->setText(QString::number(slider->value()) + suffix);
    row->addWidget(value);
    static_cast<QVBoxLayout*>(g->layout())->addLayout(row);
    Add(key, slider,
        {[slider] { return slider->value(); }, [slider](int32_t v) { slider->setValue(v); }},
        &QSlider::valueChanged);
    return slider;
  }
  QComboBox* Combo(QGroupBox* g, const char* name, const char* caption, const QStringList& items) {
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    combo->addItems(items);
    combo->setAccessibleName(QString::fromUtf8(caption));
    Labelled(g, caption, combo);
    Add(name, combo,
        {[combo] { return combo->currentIndex(); },
         [combo](int32_t v) { combo->setCurrentIndex(v); }},
        &QComboBox::currentIndexChanged);
    return combo;
  }
  QSpinBox* Spin(QGroupBox* g, const char* name, const char* caption) {
    const TSettingField* field = FindSettingField(name);
    auto* spin = new QSpinBox;
    spin->setObjectName(name);
    spin->setRange(field->Min, field->Max);
    spin->setAccessibleName(QString::fromUtf8(caption));
    Labelled(g, caption, spin);
    Add(name, spin, {[spin] { return spin->value(); }, [spin](int32_t v) { spin->setValue(v); }},
        &QSpinBox::valueChanged);
    return spin;
  }
  QGroupBox* Radio(const char* name, const char* caption, const QStringList& items) {
    QGroupBox* g = Group(name, caption);
    auto* buttons = new QButtonGroup(g);
    for (int i = 0; i < items.size(); ++i) {
      auto* b = new QRadioButton(items[i]);
      b->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
      b->setAccessibleName(items[i]);
      buttons->addButton(b, i);
      g->layout()->addWidget(b);
    }
    Add(name, g,
        {[buttons] { return buttons->checkedId(); },
         [buttons](int32_t v) {
           if (QAbstractButton* b = buttons->button(v))
             b->setChecked(true);
         }},
        nullptr);
    QObject::connect(buttons, &QButtonGroup::idClicked, &f,
                     [this, name](int id) { f.Show(name, id); });
    return g;
  }
  /// A "Default" button that restores the settings `names`.
  QPushButton* DefaultButton(QGroupBox* g, const char* name, std::vector<const char*> names) {
    QPushButton* b = Button(g, name, "Default");
    TCFGForm* form = &f;
    QObject::connect(b, &QPushButton::clicked, form,
                     [form, names] { form->RestoreDefaults(names); });
    return b;
  }
  QPushButton* Button(QGroupBox* g, const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromUtf8(caption));
    b->setObjectName(name);
    b->setAccessibleName(b->text());
    g->layout()->addWidget(b);
    return b;
  }
  QLabel* Label(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text);
    l->setObjectName(name);
    l->setAccessibleName(text);
    parent->layout()->addWidget(l);
    return l;
  }
  static void NotYetUsed(QWidget* w) { w->setToolTip(QString::fromUtf8(kNotYetUsed)); }

  QGridLayout* grid_ = nullptr;

private:
  void Labelled(QGroupBox* g, const char* caption, QWidget* control) {
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QString::fromUtf8(caption));
    label->setBuddy(control);
    row->addWidget(label);
    row->addWidget(control, 1);
    static_cast<QVBoxLayout*>(g->layout())->addLayout(row);
  }
  // Binds a control to its setting, marks it when the game does not act on the setting yet, and
  // keeps a second control of the same setting in step.
  template <class W, class Signal>
  void Add(const char* key, W* w, TCFGForm::TBound bound, Signal signal) {
    const TSettingField* field = FindSettingField(key);
    if (field && !field->Used)
      NotYetUsed(w);
    auto get = bound.Get;
    f.Bind(key, std::move(bound));
    f.pageNames_[page_].push_back(key);
    if constexpr (!std::is_same_v<Signal, std::nullptr_t>) {
      TCFGForm* form = &f;
      const std::string k = key;
      QObject::connect(w, signal, form, [form, k, get] { form->Show(k, get()); });
    }
  }

  TCFGForm& f;
  QWidget* page_ = nullptr;
  int cell_ = 0;
};

namespace {
void BuildEasySheet(TCFGBuilder& b) {
  b.Page("Easy_Sheet", "簡易設定");
  QGroupBox* basic = b.Group("GroupBox21", "基本設定");
  b.Check(basic, "CBox_E_MSkip", "一度読んだ部分はスキップする", "CBox_FastMove");
  b.Check(basic, "CBox_E_AutoPilot", "自動読み進み機能を使用する", "CBox_AutoPilot");
  b.Track(basic, "Trbar_E_PilotTime", "自動読み進みの時間", "", "", " sec", 1, "TrBar_AutoNext");
  QGroupBox* graphic = b.Group("GroupBox22", "グラフィックの設定");
  b.Check(graphic, "CBox_E_Effect", "エフェクトを使用しない", "CBox_NOEffect");
  b.Track(graphic, "TrBar_E_ESpeed", "エフェクトの表示速度", "", "", " per", 1,
          "TrBar_EffectSpeed");
  b.DefaultButton(graphic, "Button3", {"CBox_NOEffect", "TrBar_EffectSpeed"});
}

void BuildGameSheet(TCFGBuilder& b) {
  b.Page("GameSheet", "ゲーム");
  QGroupBox* msg = b.Group("GAME_MsgGBox", "メッセージ表示");
  b.Track(msg, "TrBar_WaitTime", "表示速度", "FAST", "", " ms");
  b.DefaultButton(msg, "Btn_GameMsgSpeed", {"TrBar_WaitTime"});
  b.Check(msg, "CBox_OnSkipSmooth", "スキップ中もスムースフォントON");
  QGroupBox* save = b.Group("Sys_GameSaveGBox", "セーブ");
  b.Check(save, "CBox_Write", "上書き確認の省略");
  b.Check(save, "CBox_NoComment", "コメントを省略");
  b.Check(save, "CBox_Per_SWinDisPic", "画面保存しない");
  b.Check(save, "CBox_NoExitConfirm", "終了確認の省略");
  b.Check(save, "CBox_NoRestartConfirm", "最初に戻る確認の省略");
  b.Check(save, "CBox_NoLoadConfirm", "ロード確認の省略");
  b.Check(save, "CBox_NoEraseConfirm", "消去確認の省略");
  QGroupBox* skip = b.Group("GroupBox18", "メッセージスキップ");
  b.Check(skip, "CBox_FastMove", "既読部分の自動スキップ");
  b.Check(skip, "CBox_HyperSkip", "ジャンプスキップモード");
  b.Check(skip, "CBox_SelectAfterSkip", "選択肢後は継続スキップ");
  QGroupBox* autoplay = b.Group("GroupBox19", "オートプレイ");
  b.Track(autoplay, "TrBar_AutoNext", "待機時間", "", "", " SEC", 5);
  b.Check(autoplay, "CBox_AutoPilot", "オートプレイ");
  b.Check(autoplay, "CBox_VoiceEndKeyWait", "音声と同期してオートプレイ");
}

void BuildMediaSheet(TCFGBuilder& b) {
  b.Page("MediaSheet", "音");
  QGroupBox* volume = b.Group("MEDIA_VolumeGBox", "音の設定");
  struct Row {
    const char *box, *caption, *track, *button;
  };
  for (const Row& r : {Row{"CBox_MusicPlay", "音楽再生", "TrBar_Music", "MSCBtn"},
                       Row{"CBox_SoundPlay", "効果音再生", "TrBar_Sound", "SNDBTN"},
                       Row{"CBox_Voiceplay", "音声再生", "TrBar_Voice", "VCEBTN"}}) {
    b.Check(volume, r.box, r.caption);
    // The box above says what the bar sets; it stays its accessible name.
    b.Track(volume, r.track, r.caption, "", "MAX", "", 100, nullptr, false);
    b.DefaultButton(volume, r.button, {r.box, r.track});
  }
  b.Check(volume, "CBox_InVoiceBGMVolDown", "音声再生中は音楽の音量を下げる");
  b.Check(volume, "CBox_VoiceContinue", "次の音声再生まで音声を停止しない");
  QGroupBox* cd = b.Group("GrBox_CDDrive", "CD再生ドライブの指定");
  b.Combo(cd, "ComBox_CDDrive", "音楽再生に使うドライブ", {});
}

void BuildDisplaySheet(TCFGBuilder& b) {
  b.Page("DisplaySheet", "画面");
  QGroupBox* font = b.Group("GroupBox2", "文字・フォントの設定");
  b.Check(font, "CBox_Font_Anti", "スムースフォントの使用");
  b.Check(font, "CBox_Font_AntiHis", "履歴へのスムースフォント使用");
  QGroupBox* face = b.Group("GroupBox7", "フォントの指定", font);
  b.Combo(face, "FontComboBox", "フォントの名前", {});
  b.Spin(face, "SpinEdit_FSize", "フォントサイズ");
  b.Combo(face, "ComBox_FontStyle", "フォントの装飾",
          Items({"ノーマル", "縁取り", "影", "X軸がたがた", "Y軸がたがた", "XY軸がたがた"}));
  QGroupBox* effect = b.Group("GroupBox8", "エフェクトの設定");
  b.Check(effect, "CBox_NOEffect", "エフェクトを利用しない");
  b.Track(effect, "TrBar_EffectSpeed", "エフェクト速度", "", "", "%");
  b.DefaultButton(effect, "Button2", {"CBox_NOEffect", "TrBar_EffectSpeed"});
}

void BuildSystemSheet(TCFGBuilder& b) {
  b.Page("SystemSheet", "CPU");
  QGroupBox* cpu = b.Group("GroupBox4", "CPU利用制御");
  b.Track(cpu, "TrBox_IdleTime", "CPU利用頻度精度", "FAST", "SLOW", " ms");
  b.Track(cpu, "TrBox_ForceCPUSleep", "CPUエフェクトウェイト", "FAST", "SLOW", " ms");
  QGroupBox* presets = b.Group("GroupBox10", "CPU利用自動設定");
  int tag = 0;
  for (auto [name, caption] : {std::pair{"Btn_CPUMax", "最高"}, std::pair{"Btn_CPUFast", "高速"},
                               std::pair{"Btn_CPUSlow", "低速"}, std::pair{"Btn_CPULow", "最低"}}) {
    QPushButton* button = b.Button(presets, name, caption);
    button->setProperty("tag", tag++);
    TCFGBuilder::NotYetUsed(button);
  }
  b.Radio("RadioGroup_CPUPower", "CPUパワー使用設定", Items({"自動制御（推奨）", "最高", "最低"}));
  QGroupBox* simd = b.Group("GroupBox16", "CPUの拡張命令");
  b.Check(simd, "CBox_Per_MMX", "MMXを利用しない");
}

void BuildSystem2Sheet(TCFGBuilder& b) {
  b.Page("System2Sheet", "システム");
  QGroupBox* start = b.Group("DISPLAY_WindowGBox", "起動時の画面設定");
  b.Check(start, "CBox_FullScreen", "起動時はフルスクリーン");
  b.Check(start, "CBox_SaveWinPos", "ウィンドウ位置を保持する");
  QGroupBox* quality = b.Group("GroupBox15", "グラフィック品質");
  b.Check(quality, "CBox_GSYS_Strecth", "高画質拡大をしない");
  QGroupBox* multi = b.Group("GroupBox20", "マルチディスプレイ");
  b.Combo(
      multi, "ComBox_MlDisplay", "利用するモニタ",
      Items({"表示するモニターを限定しない", "メインモニタに表示", "アクティブなモニターに表示"}));
  QGroupBox* history = b.Group("GroupBox17", "履歴・バックログ");
  b.Spin(history, "SEdit_HisBuf", "履歴バッファ保持行数");
  b.Check(history, "CBox_Per_HisVoice", "履歴で音声再生しない");
}

void BuildButtonSheet(TCFGBuilder& b) {
  b.Page("ButtonSheet", "ボタン");
  QGroupBox* mouse = b.Group("GroupBox12", "マウスボタン");
  QGroupBox* wheel = b.Group("GroupBox13", "ホイールボタン", mouse);
  b.Combo(wheel, "ComBox_BtnU", "Up", kWheelItems);
  b.Combo(wheel, "ComBox_BtnD", "Down", kWheelItems);
  QGroupBox* right = b.Group("GroupBox23", "右クリック", mouse);
  b.Combo(right, "ComBox_Right", "動作の指定", Items({"イベントCG閲覧", "メニュー表示"}));
  QGroupBox* keys = b.Group("GroupBox14", "キーボードボタン");
  b.Combo(keys, "ComBox_FSkipBtn", "強制スキップに使うボタン", Items({"SHIFT", "CTRL", "SPACE"}));
  QGroupBox* cursor = b.Group("GroupBox9", "マウスの設定");
  b.Check(cursor, "CBox_Per_MoveCur", "自動マウス移動しない");
  b.Check(cursor, "CBox_Per_DelCur", "カーソルを自動消去しない");
}

void BuildInputOutputSheet(TCFGBuilder& b) {
  b.Page("InputOutputSheet", "入力");
  QGroupBox* devices = b.Group("GroupBox1", "ジョイスティック・マウス・キーボードの設定");
  b.Check(devices, "CBox_KyeBd", "キーボードを利用しない");
  b.Check(devices, "CBox_JoyPad", "ジョイスティックを利用しない");
  b.Check(devices, "CBox_Mouse", "マウスを利用しない");
  QGroupBox* pad = b.Group("GroupBox3", "ジョイスティックの設定");
  b.Combo(pad, "CoBox_JoyPad", "設定データ", {});
  b.Check(pad, "CBox_NotFFX", "振動機能は使用しない");
  QGroupBox* period = b.Group("GroupBox6", "ジョイスティック監視周期", pad);
  b.Track(period, "TBar_JoyPadTime", "監視周期", "MAX", "MIN", "");
  b.DefaultButton(period, "Btn_INPUT_JPADTime", {"TBar_JoyPadTime"});
}

QLabel* ValuePanel(QGridLayout* grid, int row, const char* caption, const char* name,
                   const QString& value) {
  auto* title = new QLabel(QString::fromUtf8(caption));
  title->setFrameShape(QFrame::Panel);
  title->setFrameShadow(QFrame::Raised);
  auto* panel = new QLabel(value);
  panel->setObjectName(name);
  panel->setAccessibleName(QString::fromUtf8(caption));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  panel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  panel->setWordWrap(true);
  title->setBuddy(panel);
  grid->addWidget(title, row, 0);
  grid->addWidget(panel, row, 1);
  return panel;
}

void BuildRunEnvironmentSheet(TCFGBuilder& b, const TMachineInfo& m) {
  b.Page("RunEnvironmentSheet", "実行環境");
  QGroupBox* info = b.Group("GroupBox11", "コンピュータ情報");
  auto* grid = new QGridLayout;
  static_cast<QVBoxLayout*>(info->layout())->addLayout(grid);
  ValuePanel(grid, 0, "CPU", "CPUPanel", m.Cpu);
  ValuePanel(grid, 1, "MEMORY", "MEMPanel", m.Memory);
  ValuePanel(grid, 2, "Windows", "OSPanel", m.Os);
  ValuePanel(grid, 3, "SCREEN", "SCRPanel", m.Screen);
  ValuePanel(grid, 4, "SOUND", "SNDPanel", m.Sound);
  ValuePanel(grid, 5, "GAME PAD", "PADPanel", m.GamePad);
  ValuePanel(grid, 6, "DRIVES LIST", "Drivepanel", m.Drives);
  b.Label(info, "CPULabel", m.Mmx);
  b.grid_->setColumnStretch(1, 0);
}

void BuildInformationSheet(TCFGBuilder& b) {
  QWidget* page = b.Page("InformationSheet", "ゲーム情報");
  auto* panel = new QFrame;
  panel->setObjectName("IPPanel");
  panel->setFrameShape(QFrame::StyledPanel);
  auto* column = new QVBoxLayout(panel);
  auto* paint = new QWidget;
  paint->setObjectName("InfoPBox");
  paint->setFixedSize(380, 180);
  column->addWidget(paint, 0, Qt::AlignHCenter);
  b.Label(panel, "ExplainLabel", QStringLiteral("CopyLetters"));
  QLabel* version = b.Label(panel, "InfoLabel", QStringLiteral("VersionInfo"));
  version->setAlignment(Qt::AlignCenter);
  version->setCursor(Qt::PointingHandCursor);
  b.grid_->addWidget(panel, 0, 0);
  (void)page;
}

void BuildChrVoiceSheet(TCFGBuilder& b) {
  b.Page("ChrVoiceSheet", "キャラ情報");
  QGroupBox* pick = b.Group("ChrPick", "キャラクターの選択");
  b.Combo(pick, "ComBOx_ChrInfo", "キャラクターの選択", {});
  QGroupBox* info = b.Group("GroupBox5", "キャラクター情報");
  auto* picture = new QFrame;
  picture->setObjectName("PBox");
  picture->setFixedSize(128, 128);
  picture->setFrameShape(QFrame::Box);
  info->layout()->addWidget(picture);
  auto* grid = new QGridLayout;
  static_cast<QVBoxLayout*>(info->layout())->addLayout(grid);
  int row = 0;
  for (auto [caption, name] :
       {std::pair{"Name", "Label_CnameArea"}, std::pair{"Gender", "Label_CGenderArea"},
        std::pair{"Age", "Label_CAgeArea"}, std::pair{"Explanation", "Label_CExpArea"},
        std::pair{"メッセージの色", "Label_ChrCol"}}) {
    grid->addWidget(new QLabel(QString::fromUtf8(caption)), row, 0);
    auto* value = new QLabel(row == 4 ? QStringLiteral("■▲●") : QString());
    value->setObjectName(name);
    value->setAccessibleName(QString::fromUtf8(caption));
    grid->addWidget(value, row++, 1);
  }
  b.Check(info, "ChrChkBox", "音声を再生する");
  TCFGBuilder::NotYetUsed(b.Button(info, "Button1", "色の変更"));
}
} // namespace

TCFGForm::TCFGForm(QWidget* owner, const TPlayerSettings& settings, const TMachineInfo& machine)
    : QDialog(owner) {
  setObjectName("CFGForm");
  setWindowTitle(QStringLiteral("CFGForm"));
  setModal(false);
  auto* column = new QVBoxLayout(this);
  CFGPageControl = new QTabWidget;
  CFGPageControl->setObjectName("CFGPageControl");
  CFGPageControl->setMinimumSize(593, 305);
  CFGPageControl->setUsesScrollButtons(false); // all eleven page tabs in sight
  column->addWidget(CFGPageControl);

  TCFGBuilder b(*this);
  BuildEasySheet(b);
  BuildGameSheet(b);
  BuildMediaSheet(b);
  BuildDisplaySheet(b);
  BuildSystemSheet(b);
  BuildSystem2Sheet(b);
  BuildButtonSheet(b);
  BuildInputOutputSheet(b);
  BuildRunEnvironmentSheet(b, machine);
  BuildInformationSheet(b);
  BuildChrVoiceSheet(b);
  CFGPageControl->setCurrentIndex(1); // ゲーム

  auto* buttons = new QHBoxLayout;
  const auto button = [&](QPushButton*& field, const char* name, const char* caption) {
    field = new QPushButton(QString::fromUtf8(caption));
    field->setObjectName(name);
    field->setAccessibleName(field->text());
    buttons->addWidget(field);
  };
  button(Button_First, "Button_First", "デフォルトに戻す");
  buttons->addStretch(1);
  button(Button_OK, "Button_OK", "&OK");
  button(Button_Cancl, "Button_Cancl", "キャンセル(&C)");
  button(Button_Apply, "Button_Apply", "適用(&P)");
  Button_OK->setDefault(true);
  column->addLayout(buttons);

  connect(Button_First, &QPushButton::clicked, this, &TCFGForm::Button_FirstClick);
  connect(Button_OK, &QPushButton::clicked, this, [this] {
    Apply();
    accept();
  });
  connect(Button_Cancl, &QPushButton::clicked, this, &QDialog::reject);
  connect(Button_Apply, &QPushButton::clicked, this, &TCFGForm::Apply);

  SetSettings(settings);
  resize(std::max(617, sizeHint().width()), std::max(402, sizeHint().height()));
}

void TCFGForm::Bind(const char* name, TBound bound) { bound_[name].push_back(std::move(bound)); }

void TCFGForm::Show(const std::string& name, int32_t value) {
  auto it = bound_.find(name);
  if (it == bound_.end())
    return;
  for (TBound& b : it->second)
    if (b.Get() != value)
      b.Set(value);
}

void TCFGForm::SetSettings(const TPlayerSettings& settings) {
  for (const TSettingField& f : PlayerSettingFields())
    Show(f.Name, settings.*f.Member);
}

TPlayerSettings TCFGForm::Settings() const {
  TPlayerSettings s;
  for (const TSettingField& f : PlayerSettingFields()) {
    auto it = bound_.find(f.Name);
    if (it != bound_.end() && !it->second.empty())
      s.*f.Member = f.Checked(it->second.front().Get());
  }
  return s;
}

void TCFGForm::RestoreDefaults(const std::vector<const char*>& names) {
  for (const char* name : names)
    if (const TSettingField* f = FindSettingField(name))
      Show(name, f->Default());
}

void TCFGForm::Button_FirstClick() {
  auto it = pageNames_.find(CFGPageControl->currentWidget());
  if (it != pageNames_.end())
    RestoreDefaults(it->second);
}

void TCFGForm::Apply() { emit applied(Settings()); }
