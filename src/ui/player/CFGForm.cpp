/*
 * Builds the settings dialog as tabbed pages and carries values between its controls and
 * TPlayerSettings. TCFGBuilder makes the controls and binds them under a setting's key as a pair
 * of Get and Set; a key may have several controls, on different pages. A change in one goes
 * through Show to the others, SetSettings fills them by the same path, and Settings reads the
 * first control of each key. The interface language has no binding and is loaded and stored
 * separately. Changes stay in the dialog until Apply stores the language and emits the settings.
 */
#include "ui/player/CFGForm.h"

#include <memory>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/Translation.h"

namespace {
// A text of the dialog marked where it stands in a table, in the interface's language.
QString Tr(const char* text) { return QCoreApplication::translate("TCFGForm", text); }

// The stored value is the position in this list, so a new entry belongs at the end; moving one
// would change what saved settings mean. Both wheel directions use the list.
QStringList WheelItems() {
  return {TCFGForm::tr("なし"),
          TCFGForm::tr("エンター（次へ)"),
          TCFGForm::tr("メッセージスキップ"),
          TCFGForm::tr("履歴"),
          TCFGForm::tr("ロード"),
          TCFGForm::tr("セーブ"),
          TCFGForm::tr("イベントCG閲覧"),
          TCFGForm::tr("ロールバック")};
}
} // namespace

// Builds the pages: each control gets its name, its caption as accessible name, its limits from
// the settings table and, when the game does not act on it yet, a tooltip saying so.
class TCFGBuilder {
public:
  explicit TCFGBuilder(TCFGForm& form) : f(form) {}

  // Starts a page and makes it the current one: later groups go into its grid, and Add files their
  // keys under it. It must therefore run before the first Group of a sheet.
  QWidget* Page(const char* name, const QString& caption) {
    auto* page = new QWidget;
    page->setObjectName(name);
    f.CFGPageControl->addTab(page, caption);
    grid_ = new QGridLayout(page);
    page_ = page;
    cell_ = 0;
    return page;
  }
  /// A group in the next cell of the page's two columns, or inside `parent`.
  QGroupBox* Group(const char* name, const QString& caption, QGroupBox* parent = nullptr) {
    auto* g = new QGroupBox(caption);
    g->setObjectName(name);
    // The other methods reach this layout through g->layout(), and some cast it to QVBoxLayout, so
    // a group must keep this type of layout.
    new QVBoxLayout(g);
    if (parent) {
      parent->layout()->addWidget(g);
    } else {
      // Cells fill row by row: the third group, with cell_ at 2, lands in row 1, column 0. A
      // nested group takes no cell.
      grid_->addWidget(g, cell_ / 2, cell_ % 2);
      ++cell_;
    }
    return g;
  }
  // `name` is the widget's object name and `storeAs` the setting's key when the two differ.
  // CBox_E_MSkip, for one, is bound to CBox_FastMove and so shares that setting with the box of
  // that name.
  QCheckBox* Check(QGroupBox* g, const char* name, const QString& caption,
                   const char* storeAs = nullptr) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    box->setAccessibleName(box->text());
    g->layout()->addWidget(box);
    // Any value but 0 checks the box, yet it reads back as 1.
    Add(storeAs ? storeAs : name, box,
        {[box] { return box->isChecked() ? 1 : 0; }, [box](int32_t v) { box->setChecked(v != 0); }},
        &QCheckBox::toggled);
    return box;
  }
  /// A horizontal track bar with its caption, the texts at its ends and its value in `unit`.
  QSlider* Track(QGroupBox* g, const char* name, const QString& caption, const QString& left,
                 const QString& right, const QString& unit, int pageStep = 1,
                 const char* storeAs = nullptr, bool showCaption = true) {
    const char* key = storeAs ? storeAs : name;
    // The key must be in the settings table, since the range is read from the field without a
    // test.
    const TSettingField* field = FindSettingField(key);
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(name);
    slider->setRange(field->Min, field->Max);
    slider->setPageStep(pageStep);
    // The accessible name is set even when the caption is not shown, so the bar can still be told
    // apart by a screen reader.
    slider->setAccessibleName(caption);
    auto* row = new QHBoxLayout;
    if (showCaption) {
      auto* label = new QLabel(caption);
      label->setBuddy(slider);
      row->addWidget(label);
    }
    if (!left.isEmpty())
      row->addWidget(new QLabel(left));
    row->addWidget(slider, 1);
    if (!right.isEmpty())
      row->addWidget(new QLabel(right));
    auto* value = new QLabel;
    value->setMinimumWidth(60);
    const QString suffix = unit;
    QObject::connect(slider, &QSlider::valueChanged, value,
                     [value, suffix](int v) { value->setText(QString::number(v) + suffix); });
    // The first text is written by hand because valueChanged fires only on a change: a setting
    // equal to the slider's starting value would leave the label empty.
    value->setText(QString::number(slider->value()) + suffix);
    row->addWidget(value);
    // addLayout belongs to the box layout, not to QLayout, hence the cast; Group made the layout a
    // QVBoxLayout.
    static_cast<QVBoxLayout*>(g->layout())->addLayout(row);
    Add(key, slider,
        {[slider] { return slider->value(); }, [slider](int32_t v) { slider->setValue(v); }},
        &QSlider::valueChanged);
    return slider;
  }
  QComboBox* Combo(QGroupBox* g, const char* name, const QString& caption,
                   const QStringList& items) {
    QComboBox* combo = UnboundCombo(g, name, caption, items);
    // The index of the entry is the stored value, so the order of `items` is part of the settings
    // format.
    Add(name, combo,
        {[combo] { return combo->currentIndex(); },
         [combo](int32_t v) { combo->setCurrentIndex(v); }},
        &QComboBox::currentIndexChanged);
    return combo;
  }
  /// A combo box of a choice kept outside the player's settings.
  QComboBox* UnboundCombo(QGroupBox* g, const char* name, const QString& caption,
                          const QStringList& items) {
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    combo->addItems(items);
    combo->setAccessibleName(caption);
    Labelled(g, caption, combo);
    return combo;
  }
  QSpinBox* Spin(QGroupBox* g, const char* name, const QString& caption) {
    // As in Track, the name must be in the settings table, which gives the limits.
    const TSettingField* field = FindSettingField(name);
    auto* spin = new QSpinBox;
    spin->setObjectName(name);
    spin->setRange(field->Min, field->Max);
    spin->setAccessibleName(caption);
    Labelled(g, caption, spin);
    Add(name, spin, {[spin] { return spin->value(); }, [spin](int32_t v) { spin->setValue(v); }},
        &QSpinBox::valueChanged);
    return spin;
  }
  QGroupBox* Radio(const char* name, const QString& caption, const QStringList& items) {
    QGroupBox* g = Group(name, caption);
    auto* buttons = new QButtonGroup(g);
    for (int i = 0; i < items.size(); ++i) {
      auto* b = new QRadioButton(items[i]);
      b->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
      b->setAccessibleName(items[i]);
      // The id is the entry's position and also the stored value: the first button stands for 0.
      buttons->addButton(b, i);
      g->layout()->addWidget(b);
    }
    // The group box is passed so that a tooltip can cover the whole choice. It has no signal for
    // its buttons, so Add gets nullptr and connects nothing. A value without a button leaves the
    // selection as it is.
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
    QPushButton* b = Button(g, name, TCFGForm::tr("Default"));
    // The handler holds the form itself, as the builder is a local of the form's constructor. It
    // keeps the names as bare pointers, so they must outlive the dialog, as string literals do.
    TCFGForm* form = &f;
    QObject::connect(b, &QPushButton::clicked, form,
                     [form, names] { form->RestoreDefaults(names); });
    return b;
  }
  QPushButton* Button(QGroupBox* g, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    b->setAccessibleName(b->text());
    g->layout()->addWidget(b);
    return b;
  }
  /// The voices self-voicing may speak with: the game's language's first, or one of `voices`.
  /// A voice the desktop no longer lists is kept as chosen (it may come back) until the player
  /// picks another.
  QComboBox* VoiceCombo(QGroupBox* g, const QStringList& voices) {
    // The first entry stands for the setting -1, so voice i sits at index i + 1.
    QComboBox* combo = UnboundCombo(g, "ComBox_SpeechVoice", TCFGForm::tr("読み上げの声"),
                                    QStringList{TCFGForm::tr("ゲームの言語に合わせる")} + voices);
    // Holds the number of a chosen voice that is not in the list, or -1. It is shared because Get,
    // Set and the handler below must see the same value after the binding has been copied and
    // moved.
    auto kept = std::make_shared<int32_t>(-1);
    // activated fires for the player's own pick and not for setCurrentIndex, so filling the list
    // does not lose the kept voice.
    QObject::connect(combo, &QComboBox::activated, combo, [kept] { *kept = -1; });
    Add("ComBox_SpeechVoice", combo,
        {[combo, kept] { return *kept >= 0 ? *kept : combo->currentIndex() - 1; },
         [combo, kept](int32_t v) {
           // With two voices the list has 3 entries. Setting 1 selects index 2; setting 2 would
           // need index 3, so it goes into `kept`, the first entry shows, and Get still returns 2.
           // Setting -1 selects index 0 and keeps nothing.
           const bool listed = v + 1 < combo->count();
           *kept = listed ? -1 : v;
           // `kept` is settled before the index moves, because the change signal calls Get
           // straight away through the handler made in Add.
           combo->setCurrentIndex(listed ? v + 1 : 0);
         }},
        &QComboBox::currentIndexChanged);
    return combo;
  }
  /// The controls that the speech service's answer enables or disables.
  void SpeechControls(std::vector<QWidget*> controls, QComboBox* voice, QLabel* note) {
    // SetSpeech works on what is stored here and does nothing while no voice box is stored.
    f.speech_ = {std::move(controls), voice, note};
  }
  TCFGForm& Form() { return f; }
  // The parent must already have a layout, since the label is added to it.
  QLabel* Label(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text);
    l->setObjectName(name);
    l->setAccessibleName(text);
    parent->layout()->addWidget(l);
    return l;
  }
  /// The interface language: one choice for the whole program, kept beside the player's settings
  /// of the game and taken up at the next start (the texts are made once, as windows open).
  void Language(QGroupBox* g) {
    // The entries stand in the order of TLanguage, because the index is cast to it and back.
    f.ComBox_Language = UnboundCombo(g, "ComBox_Language", TCFGForm::tr("表示言語"),
                                     {TCFGForm::tr("自動（デスクトップに合わせる）"),
                                      TCFGForm::tr("日本語"), TCFGForm::tr("English")});
    Label(g, "Label_Language", TCFGForm::tr("次回の起動から切り替わります"))->setWordWrap(true);
  }
  static void NotYetUsed(QWidget* w) {
    w->setToolTip(TCFGForm::tr("未使用：この設定は保存されますが、まだゲームには反映されません"));
  }

  // Public because some sheets place widgets in the page's grid themselves, past Group.
  QGridLayout* grid_ = nullptr;

private:
  void Labelled(QGroupBox* g, const QString& caption, QWidget* control) {
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(caption);
    label->setBuddy(control);
    row->addWidget(label);
    row->addWidget(control, 1);
    static_cast<QVBoxLayout*>(g->layout())->addLayout(row);
  }
  // Binds a control to its setting, marks it when the game does not act on the setting yet, and
  // keeps a second control of the same setting in step.
  template <class W, class Signal>
  void Add(const char* key, W* w, TCFGForm::TBound bound, Signal signal) {
    // A key that is not in the table is still bound; it merely gets no tooltip here.
    const TSettingField* field = FindSettingField(key);
    if (field && !field->Used)
      NotYetUsed(w);
    // The getter is copied first, since `bound` is moved away on the next line and the handler
    // below needs it.
    auto get = bound.Get;
    f.Bind(key, std::move(bound));
    // Lets Button_FirstClick find the settings of a page. A setting shown on two pages is listed
    // under both.
    f.pageNames_[page_].push_back(key);
    // A control that passes nullptr reports its changes by its own connection, as Radio does.
    if constexpr (!std::is_same_v<Signal, std::nullptr_t>) {
      TCFGForm* form = &f;
      const std::string k = key;
      // Checking CBox_E_MSkip calls Show("CBox_FastMove", 1). Show passes over that box, which
      // already reads 1, and checks the other one. The second box signals in turn, but now both
      // read 1 and the exchange ends.
      QObject::connect(w, signal, form, [form, k, get] { form->Show(k, get()); });
    }
  }

  TCFGForm& f;
  QWidget* page_ = nullptr;
  int cell_ = 0;
};

namespace {
// The controls here are second views of settings that also stand on the game and display sheets,
// hence a `storeAs` for each. As this sheet is built first, its controls are the first bound to
// their keys and so the ones Settings reads.
void BuildEasySheet(TCFGBuilder& b) {
  b.Page("Easy_Sheet", TCFGForm::tr("簡易設定"));
  QGroupBox* basic = b.Group("GroupBox21", TCFGForm::tr("基本設定"));
  b.Check(basic, "CBox_E_MSkip", TCFGForm::tr("一度読んだ部分はスキップする"), "CBox_FastMove");
  b.Check(basic, "CBox_E_AutoPilot", TCFGForm::tr("自動読み進み機能を使用する"), "CBox_AutoPilot");
  b.Track(basic, "Trbar_E_PilotTime", TCFGForm::tr("自動読み進みの時間"), "", "",
          TCFGForm::tr(" sec"), 1, "TrBar_AutoNext");
  QGroupBox* graphic = b.Group("GroupBox22", TCFGForm::tr("グラフィックの設定"));
  b.Check(graphic, "CBox_E_Effect", TCFGForm::tr("エフェクトを使用しない"), "CBox_NOEffect");
  b.Track(graphic, "TrBar_E_ESpeed", TCFGForm::tr("エフェクトの表示速度"), "", "",
          TCFGForm::tr(" per"), 1, "TrBar_EffectSpeed");
  // The names are keys, not object names, so the button resets the controls here and their twins
  // on the display sheet.
  b.DefaultButton(graphic, "Button3", {"CBox_NOEffect", "TrBar_EffectSpeed"});
}

void BuildGameSheet(TCFGBuilder& b) {
  b.Page("GameSheet", TCFGForm::tr("ゲーム"));
  QGroupBox* msg = b.Group("GAME_MsgGBox", TCFGForm::tr("メッセージ表示"));
  b.Track(msg, "TrBar_WaitTime", TCFGForm::tr("表示速度"), TCFGForm::tr("FAST"), "",
          TCFGForm::tr(" ms"));
  b.DefaultButton(msg, "Btn_GameMsgSpeed", {"TrBar_WaitTime"});
  b.Check(msg, "CBox_OnSkipSmooth", TCFGForm::tr("スキップ中もスムースフォントON"));
  QGroupBox* save = b.Group("Sys_GameSaveGBox", TCFGForm::tr("セーブ"));
  b.Check(save, "CBox_Write", TCFGForm::tr("上書き確認の省略"));
  b.Check(save, "CBox_NoComment", TCFGForm::tr("コメントを省略"));
  b.Check(save, "CBox_Per_SWinDisPic", TCFGForm::tr("画面保存しない"));
  b.Check(save, "CBox_NoExitConfirm", TCFGForm::tr("終了確認の省略"));
  b.Check(save, "CBox_NoRestartConfirm", TCFGForm::tr("最初に戻る確認の省略"));
  b.Check(save, "CBox_NoLoadConfirm", TCFGForm::tr("ロード確認の省略"));
  b.Check(save, "CBox_NoEraseConfirm", TCFGForm::tr("消去確認の省略"));
  b.Check(save, "CBox_SaveResume", TCFGForm::tr("セーブした位置から再開"));
  QGroupBox* skip = b.Group("GroupBox18", TCFGForm::tr("メッセージスキップ"));
  b.Check(skip, "CBox_FastMove", TCFGForm::tr("既読部分の自動スキップ"));
  b.Check(skip, "CBox_HyperSkip", TCFGForm::tr("ジャンプスキップモード"));
  b.Check(skip, "CBox_SelectAfterSkip", TCFGForm::tr("選択肢後は継続スキップ"));
  QGroupBox* autoplay = b.Group("GroupBox19", TCFGForm::tr("オートプレイ"));
  // Shares its setting with Trbar_E_PilotTime, but pages by 5 where that bar pages by 1.
  b.Track(autoplay, "TrBar_AutoNext", TCFGForm::tr("待機時間"), "", "", TCFGForm::tr(" SEC"), 5);
  b.Check(autoplay, "CBox_AutoPilot", TCFGForm::tr("オートプレイ"));
  b.Check(autoplay, "CBox_VoiceEndKeyWait", TCFGForm::tr("音声と同期してオートプレイ"));
}

void BuildMediaSheet(TCFGBuilder& b) {
  b.Page("MediaSheet", TCFGForm::tr("音"));
  QGroupBox* volume = b.Group("MEDIA_VolumeGBox", TCFGForm::tr("音の設定"));
  // One row per kind of sound: an on/off box, its volume bar, and a button that restores both. The
  // keys are literals because DefaultButton and Add keep the pointers.
  struct Row {
    const char *box, *caption, *track, *button;
  };
  int tag = 0;
  // QT_TRANSLATE_NOOP only marks a caption for translation; Tr looks it up when the row is built.
  for (const Row& r :
       {Row{"CBox_MusicPlay", QT_TRANSLATE_NOOP("TCFGForm", "音楽再生"), "TrBar_Music", "MSCBtn"},
        Row{"CBox_SoundPlay", QT_TRANSLATE_NOOP("TCFGForm", "効果音再生"), "TrBar_Sound", "SNDBTN"},
        Row{"CBox_Voiceplay", QT_TRANSLATE_NOOP("TCFGForm", "音声再生"), "TrBar_Voice",
            "VCEBTN"}}) {
    b.Check(volume, r.box, Tr(r.caption));
    // The box above says what the bar sets; it stays its accessible name.
    b.Track(volume, r.track, Tr(r.caption), {}, TCFGForm::tr("MAX"), {}, 100, nullptr, false);
    b.DefaultButton(volume, r.button, {r.box, r.track})->setProperty("tag", tag++);
  }
  b.Check(volume, "CBox_InVoiceBGMVolDown", TCFGForm::tr("音声再生中は音楽の音量を下げる"));
  b.Check(volume, "CBox_VoiceContinue", TCFGForm::tr("次の音声再生まで音声を停止しない"));
  QGroupBox* cd = b.Group("GrBox_CDDrive", TCFGForm::tr("CD再生ドライブの指定"));
  b.Combo(cd, "ComBox_CDDrive", TCFGForm::tr("音楽再生に使うドライブ"), {});
}

void BuildDisplaySheet(TCFGBuilder& b) {
  b.Page("DisplaySheet", TCFGForm::tr("画面"));
  QGroupBox* font = b.Group("GroupBox2", TCFGForm::tr("文字・フォントの設定"));
  b.Check(font, "CBox_Font_Anti", TCFGForm::tr("スムースフォントの使用"));
  b.Check(font, "CBox_Font_AntiHis", TCFGForm::tr("履歴へのスムースフォント使用"));
  // Nested in the font group, so it uses no cell and the next group goes beside the font group,
  // not below it.
  QGroupBox* face = b.Group("GroupBox7", TCFGForm::tr("フォントの指定"), font);
  b.Combo(face, "FontComboBox", TCFGForm::tr("フォントの名前"), {});
  b.Spin(face, "SpinEdit_FSize", TCFGForm::tr("フォントサイズ"));
  // The position is stored: 0 is plain text, 1 the outline, 2 the shadow, and the three jitter
  // styles follow.
  b.Combo(face, "ComBox_FontStyle", TCFGForm::tr("フォントの装飾"),
          {TCFGForm::tr("ノーマル"), TCFGForm::tr("縁取り"), TCFGForm::tr("影"),
           TCFGForm::tr("X軸がたがた"), TCFGForm::tr("Y軸がたがた"), TCFGForm::tr("XY軸がたがた")});
  QGroupBox* effect = b.Group("GroupBox8", TCFGForm::tr("エフェクトの設定"));
  b.Check(effect, "CBox_NOEffect", TCFGForm::tr("エフェクトを利用しない"));
  b.Check(effect, "CBox_NoClickMark", TCFGForm::tr("クリック待ちの印を表示しない"));
  b.Track(effect, "TrBar_EffectSpeed", TCFGForm::tr("エフェクト速度"), "", "", TCFGForm::tr("%"));
  b.DefaultButton(effect, "Button2", {"CBox_NOEffect", "TrBar_EffectSpeed"});
}

void BuildSystemSheet(TCFGBuilder& b) {
  b.Page("SystemSheet", TCFGForm::tr("CPU"));
  QGroupBox* cpu = b.Group("GroupBox4", TCFGForm::tr("CPU利用制御"));
  b.Track(cpu, "TrBox_IdleTime", TCFGForm::tr("CPU利用頻度精度"), TCFGForm::tr("FAST"),
          TCFGForm::tr("SLOW"), TCFGForm::tr(" ms"));
  b.Track(cpu, "TrBox_ForceCPUSleep", TCFGForm::tr("CPUエフェクトウェイト"), TCFGForm::tr("FAST"),
          TCFGForm::tr("SLOW"), TCFGForm::tr(" ms"));
  QGroupBox* presets = b.Group("GroupBox10", TCFGForm::tr("CPU利用自動設定"));
  int tag = 0;
  for (auto [name, caption] : {std::pair{"Btn_CPUMax", QT_TRANSLATE_NOOP("TCFGForm", "最高")},
                               std::pair{"Btn_CPUFast", QT_TRANSLATE_NOOP("TCFGForm", "高速")},
                               std::pair{"Btn_CPUSlow", QT_TRANSLATE_NOOP("TCFGForm", "低速")},
                               std::pair{"Btn_CPULow", QT_TRANSLATE_NOOP("TCFGForm", "最低")}}) {
    QPushButton* button = b.Button(presets, name, Tr(caption));
    button->setProperty("tag", tag++);
    // These buttons do not pass through Add, which marks bound controls, so the tooltip is set
    // directly.
    TCFGBuilder::NotYetUsed(button);
  }
  // Stored as 0 for automatic, 1 for highest and 2 for lowest.
  b.Radio("RadioGroup_CPUPower", TCFGForm::tr("CPUパワー使用設定"),
          {TCFGForm::tr("自動制御（推奨）"), TCFGForm::tr("最高"), TCFGForm::tr("最低")});
  QGroupBox* simd = b.Group("GroupBox16", TCFGForm::tr("CPUの拡張命令"));
  b.Check(simd, "CBox_Per_MMX", TCFGForm::tr("MMXを利用しない"));
}

// Without a speech service the game cannot read aloud: the setting says so and stays off.
void BuildSpeechGroup(TCFGBuilder& b, const TMachineInfo& m) {
  // The order in this function matters: the voice box must be bound, and SpeechControls must have
  // stored the controls, before SetSpeech runs, because it looks up the binding and fills the
  // note.
  QGroupBox* speech = b.Group("GroupBox_Speech", TCFGForm::tr("アクセシビリティ"));
  QCheckBox* on = b.Check(speech, "CBox_SelfVoicing", TCFGForm::tr("読み上げ"));
  QCheckBox* voiced = b.Check(speech, "CBox_SpeakVoiced", TCFGForm::tr("音声付きの行も読み上げる"));
  QComboBox* voice = b.VoiceCombo(speech, m.Voices);
  b.Label(speech, "Label_SpeechKey", TCFGForm::tr("ゲーム中は V キーでも切り替わります"))
      ->setWordWrap(true);
  // Starts without text; SetSpeech writes the note and hides the label when there is nothing to
  // say.
  QLabel* none = b.Label(speech, "Label_NoSpeech", QString());
  none->setWordWrap(true);
  b.SpeechControls({on, voiced, voice}, voice, none);
  b.Form().SetSpeech(m.SpeechPresent, m.Voices, m.SpeechAsked);
}

void BuildSystem2Sheet(TCFGBuilder& b, const TMachineInfo& m) {
  b.Page("System2Sheet", TCFGForm::tr("システム"));
  QGroupBox* start = b.Group("DISPLAY_WindowGBox", TCFGForm::tr("起動時の画面設定"));
  b.Check(start, "CBox_FullScreen", TCFGForm::tr("起動時はフルスクリーン"));
  b.Check(start, "CBox_SaveWinPos", TCFGForm::tr("ウィンドウ位置を保持する"));
  b.Language(start);
  QGroupBox* quality = b.Group("GroupBox15", TCFGForm::tr("グラフィック品質"));
  b.Check(quality, "CBox_GSYS_Strecth", TCFGForm::tr("高画質拡大をしない"));
  QGroupBox* multi = b.Group("GroupBox20", TCFGForm::tr("マルチディスプレイ"));
  b.Combo(multi, "ComBox_MlDisplay", TCFGForm::tr("利用するモニタ"),
          {TCFGForm::tr("表示するモニターを限定しない"), TCFGForm::tr("メインモニタに表示"),
           TCFGForm::tr("アクティブなモニターに表示")});
  QGroupBox* history = b.Group("GroupBox17", TCFGForm::tr("履歴・バックログ"));
  b.Spin(history, "SEdit_HisBuf", TCFGForm::tr("履歴バッファ保持行数"));
  b.Check(history, "CBox_Per_HisVoice", TCFGForm::tr("履歴で音声再生しない"));
  // Being the fifth group of the page, it takes row 2, column 0.
  BuildSpeechGroup(b, m);
}

void BuildButtonSheet(TCFGBuilder& b) {
  b.Page("ButtonSheet", TCFGForm::tr("ボタン"));
  // Holds only the two nested groups. These take no cells, so the keyboard group still lands
  // beside it in column 1.
  QGroupBox* mouse = b.Group("GroupBox12", TCFGForm::tr("マウスボタン"));
  QGroupBox* wheel = b.Group("GroupBox13", TCFGForm::tr("ホイールボタン"), mouse);
  b.Combo(wheel, "ComBox_BtnU", TCFGForm::tr("Up"), WheelItems());
  b.Combo(wheel, "ComBox_BtnD", TCFGForm::tr("Down"), WheelItems());
  QGroupBox* right = b.Group("GroupBox23", TCFGForm::tr("右クリック"), mouse);
  b.Combo(right, "ComBox_Right", TCFGForm::tr("動作の指定"),
          {TCFGForm::tr("イベントCG閲覧"), TCFGForm::tr("メニュー表示")});
  QGroupBox* keys = b.Group("GroupBox14", TCFGForm::tr("キーボードボタン"));
  b.Combo(keys, "ComBox_FSkipBtn", TCFGForm::tr("強制スキップに使うボタン"),
          {TCFGForm::tr("SHIFT"), TCFGForm::tr("CTRL"), TCFGForm::tr("SPACE")});
  QGroupBox* cursor = b.Group("GroupBox9", TCFGForm::tr("マウスの設定"));
  b.Check(cursor, "CBox_Per_MoveCur", TCFGForm::tr("自動マウス移動しない"));
  b.Check(cursor, "CBox_Per_DelCur", TCFGForm::tr("カーソルを自動消去しない"));
}

void BuildInputOutputSheet(TCFGBuilder& b) {
  b.Page("InputOutputSheet", TCFGForm::tr("入力"));
  QGroupBox* devices =
      b.Group("GroupBox1", TCFGForm::tr("ジョイスティック・マウス・キーボードの設定"));
  // By their captions these boxes switch a device off, so a stored 1 means the device is not used.
  b.Check(devices, "CBox_KyeBd", TCFGForm::tr("キーボードを利用しない"));
  b.Check(devices, "CBox_JoyPad", TCFGForm::tr("ジョイスティックを利用しない"));
  b.Check(devices, "CBox_Mouse", TCFGForm::tr("マウスを利用しない"));
  QGroupBox* pad = b.Group("GroupBox3", TCFGForm::tr("ジョイスティックの設定"));
  b.Combo(pad, "CoBox_JoyPad", TCFGForm::tr("設定データ"), {});
  b.Check(pad, "CBox_NotFFX", TCFGForm::tr("振動機能は使用しない"));
  QGroupBox* period = b.Group("GroupBox6", TCFGForm::tr("ジョイスティック監視周期"), pad);
  b.Track(period, "TBar_JoyPadTime", TCFGForm::tr("監視周期"), TCFGForm::tr("MAX"),
          TCFGForm::tr("MIN"), "");
  b.DefaultButton(period, "Btn_INPUT_JPADTime", {"TBar_JoyPadTime"});
}

// Adds a raised title and a sunken value to one row of the grid. The value takes the caption as
// its accessible name, and its text can be selected with the mouse for copying.
QLabel* ValuePanel(QGridLayout* grid, int row, const QString& caption, const char* name,
                   const QString& value) {
  auto* title = new QLabel(caption);
  title->setFrameShape(QFrame::Panel);
  title->setFrameShadow(QFrame::Raised);
  auto* panel = new QLabel(value);
  panel->setObjectName(name);
  panel->setAccessibleName(caption);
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
  b.Page("RunEnvironmentSheet", TCFGForm::tr("実行環境"));
  QGroupBox* info = b.Group("GroupBox11", TCFGForm::tr("コンピュータ情報"));
  // The rows share one grid inside the group's layout, so that titles and values line up in two
  // columns.
  auto* grid = new QGridLayout;
  static_cast<QVBoxLayout*>(info->layout())->addLayout(grid);
  // The texts are taken from the machine info as the dialog is built and are not renewed while it
  // is open.
  ValuePanel(grid, 0, TCFGForm::tr("CPU"), "CPUPanel", m.Cpu);
  ValuePanel(grid, 1, TCFGForm::tr("MEMORY"), "MEMPanel", m.Memory);
  ValuePanel(grid, 2, TCFGForm::tr("Windows"), "OSPanel", m.Os);
  ValuePanel(grid, 3, TCFGForm::tr("SCREEN"), "SCRPanel", m.Screen);
  ValuePanel(grid, 4, TCFGForm::tr("SOUND"), "SNDPanel", m.Sound);
  ValuePanel(grid, 5, TCFGForm::tr("GAME PAD"), "PADPanel", m.GamePad);
  ValuePanel(grid, 6, TCFGForm::tr("DRIVES LIST"), "Drivepanel", m.Drives);
  QLabel* mmx = b.Label(info, "CPULabel", QStringLiteral("MMX"));
  // The label itself is the indicator: greyed out when the processor lacks MMX, with the tooltip
  // saying it in words.
  mmx->setEnabled(m.MmxPresent);
  mmx->setToolTip(m.MmxPresent ? TCFGForm::tr("この CPU は MMX を備えています")
                               : TCFGForm::tr("この CPU は MMX を備えていません"));
  b.grid_->setColumnStretch(1, 0);
}

void BuildInformationSheet(TCFGBuilder& b) {
  QWidget* page = b.Page("InformationSheet", TCFGForm::tr("ゲーム情報"));
  auto* panel = new QFrame;
  panel->setObjectName("IPPanel");
  panel->setFrameShape(QFrame::StyledPanel);
  // Must be made before the labels below, as Label adds to its parent's layout.
  auto* column = new QVBoxLayout(panel);
  auto* paint = new QWidget;
  paint->setObjectName("InfoPBox");
  paint->setFixedSize(380, 180);
  column->addWidget(paint, 0, Qt::AlignHCenter);
  b.Label(panel, "ExplainLabel", TCFGForm::tr("CopyLetters"));
  QLabel* version = b.Label(panel, "InfoLabel", TCFGForm::tr("VersionInfo"));
  version->setAlignment(Qt::AlignCenter);
  version->setCursor(Qt::PointingHandCursor);
  // Placed by hand, without advancing cell_; a Group added to this page would claim the same cell.
  b.grid_->addWidget(panel, 0, 0);
  (void)page;
}

void BuildChrVoiceSheet(TCFGBuilder& b) {
  b.Page("ChrVoiceSheet", TCFGForm::tr("キャラ情報"));
  QGroupBox* pick = b.Group("ChrPick", TCFGForm::tr("キャラクターの選択"));
  b.Combo(pick, "ComBOx_ChrInfo", TCFGForm::tr("キャラクターの選択"), {});
  QGroupBox* info = b.Group("GroupBox5", TCFGForm::tr("キャラクター情報"));
  auto* picture = new QFrame;
  picture->setObjectName("PBox");
  picture->setFixedSize(128, 128);
  picture->setFrameShape(QFrame::Box);
  info->layout()->addWidget(picture);
  auto* grid = new QGridLayout;
  static_cast<QVBoxLayout*>(info->layout())->addLayout(grid);
  int row = 0;
  for (auto [caption, name] :
       {std::pair{QT_TRANSLATE_NOOP("TCFGForm", "Name"), "Label_CnameArea"},
        std::pair{QT_TRANSLATE_NOOP("TCFGForm", "Gender"), "Label_CGenderArea"},
        std::pair{QT_TRANSLATE_NOOP("TCFGForm", "Age"), "Label_CAgeArea"},
        std::pair{QT_TRANSLATE_NOOP("TCFGForm", "Explanation"), "Label_CExpArea"},
        std::pair{QT_TRANSLATE_NOOP("TCFGForm", "メッセージの色"), "Label_ChrCol"}}) {
    grid->addWidget(new QLabel(Tr(caption)), row, 0);
    // Row 4 is the message colour, shown by sample shapes; the other values start empty.
    auto* value = new QLabel(row == 4 ? QStringLiteral("■▲●") : QString());
    value->setObjectName(name);
    value->setAccessibleName(Tr(caption));
    // The row advances here, after its last use in the pass, so the caption, the test for row 4
    // and the value all see the same number.
    grid->addWidget(value, row++, 1);
  }
  b.Check(info, "ChrChkBox", TCFGForm::tr("音声を再生する"));
  TCFGBuilder::NotYetUsed(b.Button(info, "Button1", TCFGForm::tr("色の変更")));
}
} // namespace

TCFGForm::TCFGForm(QWidget* owner, const TPlayerSettings& settings, const TMachineInfo& machine)
    : QDialog(owner) {
  setObjectName("CFGForm");
  setWindowTitle(tr("設定"));
  setModal(false);
  auto* column = new QVBoxLayout(this);
  CFGPageControl = new QTabWidget;
  CFGPageControl->setObjectName("CFGPageControl");
  CFGPageControl->setMinimumSize(593, 305);
  // The eleven tabs need more than the dialog's width (about 711 pixels in Japanese, 822 in
  // English): the tab row scrolls, as the old page control's did, and the pages keep their size.
  CFGPageControl->setUsesScrollButtons(true);
  column->addWidget(CFGPageControl);

  // Call order is tab order, and it also decides which control of a shared setting is bound first.
  // setCurrentIndex(1) below counts on the game sheet being second.
  TCFGBuilder b(*this);
  BuildEasySheet(b);
  BuildGameSheet(b);
  BuildMediaSheet(b);
  BuildDisplaySheet(b);
  BuildSystemSheet(b);
  BuildSystem2Sheet(b, machine);
  BuildButtonSheet(b);
  BuildInputOutputSheet(b);
  BuildRunEnvironmentSheet(b, machine);
  BuildInformationSheet(b);
  BuildChrVoiceSheet(b);
  CFGPageControl->setCurrentIndex(1); // ゲーム

  auto* buttons = new QHBoxLayout;
  // Makes a button, stores it in the form's member and appends it to the row. The stretch after
  // Button_First keeps that one at the left and pushes the other three to the right.
  const auto button = [&](QPushButton*& field, const char* name, const QString& caption) {
    field = new QPushButton(caption);
    field->setObjectName(name);
    field->setAccessibleName(field->text());
    buttons->addWidget(field);
  };
  button(Button_First, "Button_First", TCFGForm::tr("デフォルトに戻す"));
  buttons->addStretch(1);
  button(Button_OK, "Button_OK", TCFGForm::tr("&OK"));
  button(Button_Cancl, "Button_Cancl", TCFGForm::tr("キャンセル(&C)"));
  button(Button_Apply, "Button_Apply", TCFGForm::tr("適用(&P)"));
  Button_OK->setDefault(true);
  column->addLayout(buttons);

  connect(Button_First, &QPushButton::clicked, this, &TCFGForm::Button_FirstClick);
  // Settings go out before the dialog closes; Cancel closes without emitting them, though what
  // Apply sent earlier stands.
  connect(Button_OK, &QPushButton::clicked, this, [this] {
    Apply();
    accept();
  });
  connect(Button_Cancl, &QPushButton::clicked, this, &QDialog::reject);
  connect(Button_Apply, &QPushButton::clicked, this, &TCFGForm::Apply);

  // Comes after the sheets, because values can only reach controls that are already bound. It also
  // replaces the starting voice that SetSpeech worked with during the build.
  SetSettings(settings);
  // The old dialog's size, unless a language's texts need more than its pages leave them.
  resize(std::max(kClientWidth, minimumSizeHint().width()),
         std::max(kClientHeight, minimumSizeHint().height()));
}

// Brings the speech group in line with the state of the service. It can be called again with
// another list of voices, and the player's choice survives the change.
void TCFGForm::SetSpeech(bool present, const QStringList& voices, bool asking) {
  if (!speech_.voice)
    return;
  // Read before the list is touched, since removing entries moves the current index: voice 1 sits
  // at index 2, which is gone once only the first entry is left.
  const int32_t chosen = bound_.at("ComBox_SpeechVoice").front().Get();
  {
    // While the entries change, the index passes through values nobody chose; blocking the signals
    // keeps them from reaching Show. The block ends with this scope, before the choice is set
    // again.
    const QSignalBlocker quiet(speech_.voice);
    // Entry 0, the game's language, stays; entries are removed from index 1 until it is alone.
    while (speech_.voice->count() > 1)
      speech_.voice->removeItem(1);
    speech_.voice->addItems(voices);
  }
  // Set decides anew whether the voice is listed. With voice 2 chosen, a list of three selects
  // index 3, while a list of two keeps the number and shows the first entry.
  for (TBound& b : bound_.at("ComBox_SpeechVoice"))
    b.Set(chosen); // now perhaps among the voices listed
  // Disabled controls keep their values, so the settings are read and saved as before while there
  // is no service.
  for (QWidget* w : speech_.controls)
    w->setEnabled(present);
  // Waiting for an answer comes first, even when `present` is true; the note is empty only when a
  // service is present and nothing is being asked.
  const QString note = asking    ? tr("音声サービスに問い合わせています…")
                       : present ? QString()
                                 : tr("読み上げに使える音声サービスがありません");
  speech_.note->setText(note);
  speech_.note->setAccessibleName(note);
  speech_.note->setVisible(!note.isEmpty());
}

// Order counts: Settings and SetSpeech read the first control bound to a name.
void TCFGForm::Bind(const char* name, TBound bound) { bound_[name].push_back(std::move(bound)); }

// Gives all controls of a setting the same value. Those that already have it are left alone, which
// ends the round of change signals between them. A name without controls is ignored.
void TCFGForm::Show(const std::string& name, int32_t value) {
  auto it = bound_.find(name);
  if (it == bound_.end())
    return;
  for (TBound& b : it->second)
    if (b.Get() != value)
      b.Set(value);
}

void TCFGForm::SetSettings(const TPlayerSettings& settings) {
  // Goes through the whole table; a setting without a control here falls through in Show.
  for (const TSettingField& f : PlayerSettingFields())
    Show(f.Name, settings.*f.Member);
  ComBox_Language->setCurrentIndex(int(StoredLanguage()));
}

TPlayerSettings TCFGForm::Settings() const {
  TPlayerSettings s;
  for (const TSettingField& f : PlayerSettingFields()) {
    // One control is enough, as Show keeps the others of the setting equal to it. A setting
    // without a control keeps the value of a freshly made TPlayerSettings.
    auto it = bound_.find(f.Name);
    if (it != bound_.end() && !it->second.empty())
      s.*f.Member = f.Checked(it->second.front().Get());
  }
  return s;
}

void TCFGForm::RestoreDefaults(const std::vector<const char*>& names) {
  // Names missing from the table are skipped. The defaults appear in the controls only; they take
  // effect with OK or Apply.
  for (const char* name : names)
    if (const TSettingField* f = FindSettingField(name))
      Show(name, f->Default());
}

void TCFGForm::Button_FirstClick() {
  // Only the page in front is reset, found by the widget that Page filed its keys under. Pages
  // without bound controls, such as the game information, have no entry.
  auto it = pageNames_.find(CFGPageControl->currentWidget());
  if (it != pageNames_.end())
    RestoreDefaults(it->second);
  // The language is not among the page's keys, so it is reset separately, and only when the page
  // in front holds its box.
  if (CFGPageControl->currentWidget()->isAncestorOf(ComBox_Language))
    ComBox_Language->setCurrentIndex(int(TLanguage::Automatic));
}

void TCFGForm::Apply() {
  // The language is stored directly because Settings() does not carry it, and before the signal,
  // so a receiver of applied() finds it already stored.
  StoreLanguage(TLanguage(ComBox_Language->currentIndex()));
  emit applied(Settings());
}
