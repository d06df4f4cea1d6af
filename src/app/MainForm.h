#pragma once
// TMainForm: the game core. Owns all run-time state — registries, run records, flags — and
// carries the handlers of the main window: start-up, the sequencer and its main loop, the resets,
// input and skipping. The Qt main window is only its view; it reaches the world through THost.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/HostSwitch.h"
#include "app/RunObserver.h"
#include "base/Point.h"
#include "graphics/Whirl.h"
#include "interpreter/RunContext.h"
#include "interpreter/Script.h"
#include "sound/SoundPlay.h"

class THost;
class TDataModule1;
class TSoundSystem;
class TGlyphRenderer;

struct TSystemRun {
  bool bUseTimer = true;
  bool bSeq_NoWait = false;
  bool bKidokuFFW = false;
  bool bRunning = false;
  bool bSaveBitmap = false;
  int32_t iLoopMode = 0;
};

/// The run button's caption while nothing runs.
std::string IdleExecCaption();

/// The stop line the player runs with, a fixed value: rows numbered after it never run in a
/// game as players play it. The workbench's stop line starts there.
inline constexpr int32_t kFixedStopLine = 30000000;

/// The run panel's controls as far as the core reads them; the Qt panel only shows them.
struct TRunPanel {
  std::string edtStopSeq = std::to_string(kFixedStopLine);
  std::string edtDTime = "50";
  std::string edtStartSeq = "1";
  int cmbExecMode = 0; // -1 = no item selected
  std::string edtSaveBMP;
  std::string btnExecCaption = IdleExecCaption();
  bool btnExecRed = false;
  bool btnSoundVisible = true; // btnSoundStart and btnSoundStop
};

/// What the player's settings ask of the sequencer; the shell fills it from the settings.
struct TPlayerPace {
  bool ReadSkip = false;         // read-text fast-forward is on after every reset
  bool AutoAdvance = false;      // a click wait ends by itself once the page is typed …
  uint32_t AutoAdvanceMs = 5000; // … this long after
  bool WaitForVoice = false;     // … and after the voices have ended
};

class TMainForm : public TRunContext, private TDirectOutSink {
public:
  /// What the program starts with: the game folder and whether it is development mode.
  struct Options {
    std::string strExecPath; // with trailing separator
    bool bCorvina = false;
    int32_t LeftPanelWidth = 0;
  };
  TMainForm(THost& host, TSoundSystem* sound, TGlyphRenderer* glyphs, Options options);
  ~TMainForm();
  TMainForm(const TMainForm&) = delete;
  TMainForm& operator=(const TMainForm&) = delete;

  // Start-up and shutdown.
  void FormCreate();
  /// Attaches the data module once it exists (it is made after the main window).
  void SetDataModule(TDataModule1* dataModule);
  bool FormShow(); // false: the processor check failed and the window closes
  void FormClose();

  // Sequencer.
  void SequenceStart(int32_t mode);
  void SequenceStop() override;
  void SwitchScript(const std::string& table, int32_t start) override;
  void SequenceStop_Btn_Sound();
  /// Ends a click wait.
  void NextStep();
  void FormIdle_On();
  void FormIdle_Off();
  void Timer1Timer();
  /// Returns Done: always false, so the idle event keeps coming.
  bool FormIdle();
  /// The main loop. `timerTick`: entered by a tick of Timer1, which makes the first pass due:
  /// the tick itself says d_time has passed, whatever the counter reads.
  void Application_Loop(bool timerTick = false);
  void Win_img_default();
  void Win_img_default2();
  void ScriptRead();

  // Input.
  void FormMouseDown(int x, int y) { MouseDownPoint = {x, y}; }
  void FormMouseMove(int x, int y);
  void FormClick();
  void SelectLabel(TSelectID& choice);
  /// A click or key that advances while text windows type finishes their queued text at once
  /// instead; true when any window was typing.
  bool FinishTyping();
  /// Enter, Space, the wheel: finishes the page, takes the choice the keys highlight, or goes on.
  void KeyAdvance();
  /// The arrow keys: moves the highlight to the next (+1) or previous (−1) choice.
  void KeyChoiceStep(int delta);
  /// The forced-skip key: while held, click waits end, read or not, and text types at once.
  void SetForcedSkip(bool held);
  bool ForcedSkip() const { return forcedSkip_; }
  bool SelectLabel_Color_ck();
  /// A text window is still typing its queued text.
  bool Typing() const;
  void FormPaint();

  // Skipping and the menus.
  void MN_ReadSkipClick();
  void mn_NextSkipClick();
  void mn_BeforeSkipClick();
  void mn_SkipToStartClick();
  void mn_ReturnOpeningClick();
  void Continue_Exec();
  void btnExecClick();
  void MI_SysExitClick();

  // Window and full-screen modes.
  void MN_FullScreenClick();
  void FullScreenMode();
  void OpenSubForm();
  void CloseSubForm();
  bool SubFormShown() const { return subFormShown_; }
  /// In full screen the top strip of this many pixels opens the menu window.
  static constexpr int kMenuStrip = 35;

  void ShowMessage(const std::string& text) override;
  void ShowMessageWithCause(const std::string& text, const std::string& cause) override;
  void RowRunning(const TScriptRow& row) override;

  // Replaying a position: the passes run, the switch to a host that shows nothing, and the
  // rules that follow the player rather than the rows (read marks, skips, auto-advance,
  // written frames), which a replay leaves to the inputs it was given.
  uint64_t DuePasses() const { return duePasses_; }
  void RouteHost(THost* host) { hostSwitch_.Route(host); }
  void SetReplaying(bool on) { bReplaying = on; }
  bool Replaying() const { return bReplaying; }
  /// What `n` due passes do while a click is awaited and nothing moves: the script clock goes on.
  void IdlePasses(uint64_t n);
  /// Outside the loop, or at the end of a pass where the loop pumps messages: the run may be
  /// stopped and replaced here.
  bool AtSafePoint() const { return loopDepth_ == 0 || pumping_; }
  /// Told of rows, inputs and runs; not owned. Null: nobody keeps a history.
  TRunObserver* Observer = nullptr;

private:
  THostSwitch hostSwitch_; // before Host, which refers to it

public:
  // Run-time state.
  THost& Host;
  TScript ST;
  TWhirl Whirl;

  TSystemRun SystemRun;
  TRunPanel RunPanel;
  TSoundPlay SoundPlay;
  TPlayerPace Pace;
  bool move_ck = false;
  int32_t limit_Seq = 0;
  uint32_t Now_Tick = 0;
  uint32_t PastDraw_Tick = 0;
  uint32_t PastRead_Tick = 0;
  int32_t OutputFileNo = 0;
  TPoint MouseDownPoint, MouseNowPoint;
  bool bFullScreen = false;
  bool bSkip = false;
  int32_t Window_Left = 0, Window_Top = 0;
  int32_t LeftPanelWidth = 0; // width of LeftPanel in development mode
  /// The last run ended at the end of the script or the stop line (not on an error or a stop).
  bool bRunEnded = false;

  /// The file a frame goes to while frames are written: "Movie/" + stem + "_" + the number,
  /// at least five digits ("Movie/take_00042.bmp"), relative to the game folder.
  static std::string FrameFileName(const std::string& stem, int32_t number);

  /// Limit on rows one pass may run, so a jump onto the label above it cannot hang the loop.
  static constexpr int kMaxRowsPerPass = 100000;

private:
  bool runStopped_ = true; // no run since start-up, or SequenceStop ran since the last start
  int loopDepth_ = 0;      // Application_Loop calls on the stack
  uint64_t runStarts_ = 0; // SequenceStart calls, so a pass notices a row that restarted the run
  bool subFormShown_ = false;
  std::optional<int64_t> lastRowRun_; // seq_no of the row run last, for the loop error at the end
  bool forcedSkip_ = false;
  uint64_t duePasses_ = 0;
  bool pumping_ = false;
  bool freshRun_ = false; // the run state was reset since the last start
  void Tell(TRunInputKind kind, int32_t value = 0);
  bool pageDone_ = false; // auto-advance: the awaited page has been typed, since pageDoneAt_
  uint32_t pageDoneAt_ = 0;
  void PauseFrameDrivers();
  void ResumeFrameDrivers(); // SequenceStop ran since the last SequenceStart
  void DirectGlyph(const TWImage& glyph, int x, int y) override;
  void GlyphPause(uint32_t ms) override;
  void ResetRunState(bool clearFlags);
  void PresentFrame(const TWImage& surface);
  void ShowComposedFrame();
  void RunDueRows();
  void CancelClickWaits();
  void AutoAdvance();
  void DetectChange(bool& bSelectColorChange);
  void PlayTransition();
  void WriteFrameFile(const TWImage& surface);
  void StartRunFromCurrentRow();
};
