/*
 * Turns the page's input and text commands into calls on the form, the play history, the backlog
 * and the save slots, and answers with JSON through qw_deliver. Input sorts mouse, wheel and key
 * events; many of them become the same command lines that the page sends itself. Command splits a
 * line and gives it to Run, which refuses it while the game cannot take it. One refused line waits
 * in pending_, and the host retries it through RunPending at each message pump. The host must have
 * its form before any of this runs.
 */
#include "WebMenu.h"

#include <cstdlib>
#include <sstream>

#include "WebEvents.h"
#include "WebHost.h"
#include "WebPage.h"
#include "app/MainForm.h"
#include "base/JsonText.h"
#include "graphics/Bmp.h"
#include "scene/Choices.h"
#include "shell/SaveLoad.h"
#include "sound/SoundSystem.h"

namespace {
const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Three bytes become four characters, and a short last group is padded with '='. The single byte
// 0x4D gives n = 0x4D0000, whose top sextets are 19 and 16: "TQ==".
std::string Base64(const std::vector<uint8_t>& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const uint32_t n = uint32_t{bytes[i]} << 16 |
                       (i + 1 < bytes.size() ? uint32_t{bytes[i + 1]} << 8 : 0) |
                       (i + 2 < bytes.size() ? bytes[i + 2] : 0);
    out += kBase64[n >> 18 & 63];
    out += kBase64[n >> 12 & 63];
    out += i + 1 < bytes.size() ? kBase64[n >> 6 & 63] : '=';
    out += i + 2 < bytes.size() ? kBase64[n & 63] : '=';
  }
  return out;
}

// Text that does not begin with a number gives 0.
int Number(const std::string& text) { return std::atoi(text.c_str()); }

// What a notch of the wheel does, as the button page of the settings chose.
TButtonAction WheelAction(int delta, const TPlayerSettings& s) {
  // A negative delta takes the "down" setting. The number is checked before the cast, so one
  // outside 0..Rollback does nothing instead of becoming an unknown action.
  const int32_t item = delta < 0 ? s.ComBox_BtnD : s.ComBox_BtnU;
  if (delta == 0 || item < 0 || item > static_cast<int32_t>(TButtonAction::Rollback))
    return TButtonAction::None;
  return static_cast<TButtonAction>(item);
}
} // namespace

TMainForm& TWebMenu::Form() { return *host_.Form(); }

// Built anew for each use, so it sees the resume setting as it stands now.
TSaveLoad TWebMenu::SaveLoad() {
  return TSaveLoad(Form(), host_.History(), host_.Settings().CBox_SaveResume != 0);
}

void TWebMenu::Note(const std::string& what) { qw_deliver("note", JsonString(what).c_str()); }

void TWebMenu::Input(const TWebEvent& e) {
  TMainForm& f = Form();
  // The page counts from the corner of the game picture, the form from its window: with
  // Window_Left at 80, page x 10 becomes 90. Forwards takes the same offset off again.
  const int x = e.a + f.Window_Left, y = e.b + f.Window_Top;
  switch (e.kind) {
  case TWebEventKind::MouseMove:
    return f.FormMouseMove(x, y);
  case TWebEventKind::MouseDown:
    return f.FormMouseDown(x, y);
  // The event's own position is not passed on; Forwards looks at the form's MouseDownPoint.
  case TWebEventKind::Click:
    return ScreenClicked();
  case TWebEventKind::RightClick:
    // The gallery has no page of its own yet: the right click opens the menu either way.
    return qw_deliver("menu", "true");
  case TWebEventKind::Wheel:
    return Wheel(e.a);
  case TWebEventKind::KeyDown:
  case TWebEventKind::KeyUp:
    return Key(e.a, e.kind == TWebEventKind::KeyDown, e.b != 0);
  default:
    return;
  }
}

// While the player has stepped back, a click that is not on a choice steps forward again.
bool TWebMenu::Forwards() {
  TMainForm& f = Form();
  TPlayHistory* h = host_.History();
  return h && h->SteppedBack() &&
         !ChoiceAt(f.Scene, f.MouseDownPoint.x - f.Window_Left, f.MouseDownPoint.y - f.Window_Top);
}

void TWebMenu::ScreenClicked() {
  if (Forwards())
    return Command("stepforward");
  Form().FormClick();
}

void TWebMenu::Advance() {
  TMainForm& f = Form();
  // A key has no point on the screen, so the test here is whether there are choices at all: if so,
  // the key goes to the form even while stepped back.
  if (f.Scene.SelectIDList.empty() && host_.History() && host_.History()->SteppedBack())
    return Command("stepforward");
  f.KeyAdvance();
}

void TWebMenu::Key(int key, bool down, bool repeat) {
  const TPlayerSettings& s = host_.Settings();
  const auto k = static_cast<TWebKey>(key);
  const bool forcedSkipKey = (s.ComBox_FSkipBtn == 0 && k == TWebKey::Shift) ||
                             (s.ComBox_FSkipBtn == 1 && k == TWebKey::Control) ||
                             (s.ComBox_FSkipBtn == 2 && k == TWebKey::Space);
  // Handled before releases are dropped below, because letting go of the key must end the skip.
  // The return also keeps the key from its other use: with ComBox_FSkipBtn at 2, Space skips and
  // never reaches Advance.
  if (forcedSkipKey && s.CBox_KyeBd == 0) {
    if (!repeat)
      Form().SetForcedSkip(down);
    return;
  }
  if (!down)
    return;
  if (k == TWebKey::F11 || k == TWebKey::AltEnter) {
    // Auto-repeat is ignored, or a held key would keep switching the screen back and forth.
    if (!repeat)
      Command("fullscreen");
    return;
  }
  if (k == TWebKey::Escape)
    return qw_deliver("menu", "true");
  if (k == TWebKey::F5)
    return Command("backlog");
  if (k == TWebKey::F6)
    return Command("quicksave");
  if (k == TWebKey::F7)
    return Command("quickload");
  // A nonzero CBox_KyeBd turns off the game keys below and the forced skip above; full screen,
  // Escape and F5 to F7 still work.
  if (s.CBox_KyeBd != 0)
    return;
  switch (k) {
  case TWebKey::Enter:
  case TWebKey::Space:
    // A held key advances once; the paging and choice keys below do repeat.
    if (!repeat)
      Advance();
    return;
  case TWebKey::PageUp:
    return Command("stepback");
  case TWebKey::PageDown:
    return Command("stepforward");
  case TWebKey::Down:
  case TWebKey::Right:
    return Form().KeyChoiceStep(1);
  case TWebKey::Up:
  case TWebKey::Left:
    return Form().KeyChoiceStep(-1);
  default:
    return;
  }
}

// One step a notch; a touchpad's small turns add up to notches.
void TWebMenu::Wheel(int eighths) {
  constexpr int kNotch = 120;
  // The remainder keeps its sign between events. Three turns of 50 make 150: one step, with 30
  // left over; a turn of -300 from rest makes two steps down and leaves -60.
  wheelRest_ += eighths;
  while (std::abs(wheelRest_) >= kNotch) {
    const int step = wheelRest_ > 0 ? kNotch : -kNotch;
    wheelRest_ -= step;
    Button(WheelAction(step, host_.Settings()));
  }
}

void TWebMenu::Button(TButtonAction action) {
  switch (action) {
  case TButtonAction::Advance:
    return Advance();
  case TButtonAction::Rollback:
    return Command("stepback");
  case TButtonAction::MessageSkip:
    return Command("readskip");
  case TButtonAction::Load:
    // The payload is JSON, so the inner quotes belong to it.
    return qw_deliver("open", "\"load\"");
  case TButtonAction::Save:
    return qw_deliver("open", "\"save\"");
  case TButtonAction::History:
    return Command("backlog");
  case TButtonAction::Gallery:
  case TButtonAction::None:
    return;
  }
}

void TWebMenu::Command(const std::string& line) {
  const size_t space = line.find(' ');
  const std::string name = line.substr(0, space);
  const std::string args = space == std::string::npos ? std::string() : line.substr(space + 1);
  // Any new command replaces the one still waiting, even if the new one runs at once. Clearing
  // before Run also means that a command that throws is not retried.
  pending_.clear();
  if (!Run(name, args))
    pending_ = line;
  // Sent for a refused command too, so the page sees "waiting" turn true.
  SendState();
}

void TWebMenu::RunPending() {
  if (pending_.empty())
    return;
  // The copy is needed: Command takes a reference and clears pending_, so passing pending_ itself
  // would store an empty line when the command is refused again.
  const std::string line = pending_;
  Command(line);
}

// False means only "try again later". True covers commands that were carried out and those that a
// retry would not help: an unknown name, a tag out of range, or a step with no history.
bool TWebMenu::Run(const std::string& name, const std::string& args) {
  TMainForm& f = Form();
  TPlayHistory* history = host_.History();
  const bool slotsOpen = TSaveLoad::CanOpenSaveLoad(f);
  if (name == "slots") {
    if (!slotsOpen)
      return false;
    SendSlots(args);
  } else if (name == "save" || name == "load" || name == "erase") {
    if (!slotsOpen)
      return false;
    // "3 my note" gives tag 3 and the memo "my note"; without a space the whole text is the tag
    // and the memo is empty.
    const size_t space = args.find(' ');
    const int tag = Number(args.substr(0, space));
    if (tag < 0 || tag > TSaveLoad::kQuickTag)
      return true;
    TSaveLoad slots = SaveLoad();
    // Storage is synced only when the database operation succeeded. With no history there is no
    // OnForget callback to trim the backlog, so a load clears it here.
    if (name == "save" &&
        slots.SaveData(tag, space == std::string::npos ? "" : args.substr(space + 1)))
      host_.SyncStorage(true);
    else if (name == "load" && slots.LoadData(tag) && !history)
      host_.Backlog().Clear();
    else if (name == "erase" && slots.EraseData(tag))
      host_.SyncStorage(true);
    // The list goes back after a failure as well, and an erase answers in "load" mode.
    SendSlots(name == "save" ? "save" : "load");
  } else if (name == "quicksave") {
    if (!slotsOpen)
      return false;
    if (SaveLoad().QuickSave()) {
      host_.SyncStorage(true);
      Note("quicksaved");
    }
  } else if (name == "quickload") {
    if (!slotsOpen)
      return false;
    TSaveLoad slots = SaveLoad();
    if (!slots.SlotUsed(TSaveLoad::kQuickTag))
      Note("noquicksave");
    else if (slots.QuickLoad())
      Note("quickloaded");
  } else if (name == "stepback" || name == "stepforward" || name == "goto") {
    if (!history)
      return true;
    // Stepping replaces the game's state, so it waits for a safe point.
    if (!f.AtSafePoint())
      return false;
    f.CloseSubForm();
    TRestoreResult result = name == "stepback" ? history->StepBack()
                            : name == "stepforward"
                                ? history->StepForward()
                                : history->GoTo(std::strtoull(args.c_str(), nullptr, 10));
    // A page stepped back to is read again, not skipped past.
    if (result == TRestoreResult::Restored && history->SteppedBack())
      f.SystemRun.bKidokuFFW = false;
  } else if (name == "backlog") {
    SendBacklog();
  } else if (name == "voice") {
    // A backlog line's voice, by page and line.
    const size_t space = args.find(' ');
    // A negative number turns into a huge size_t and fails the bounds checks below.
    const auto pages = host_.Backlog().Pages();
    const size_t p = static_cast<size_t>(Number(args.substr(0, space)));
    const size_t l = static_cast<size_t>(Number(args.substr(space + 1)));
    if (f.Sound && BacklogReplaysVoices(host_.Settings()) && p < pages.size() &&
        l < pages[p]->lines.size() && pages[p]->lines[l].voice)
      f.Sound->ReplayVoice(*pages[p]->lines[l].voice);
  } else if (name == "settings") {
    ApplySettings(args);
    // Sent back after applying, so the page shows the values as limited, not as typed.
    SendSettings();
  } else if (name == "getsettings") {
    SendSettings();
  } else if (name == "readskip") {
    f.MN_ReadSkipClick();
  } else if (name == "autoplay") {
    host_.Settings().CBox_AutoPilot = host_.Settings().CBox_AutoPilot ? 0 : 1;
    ApplyPlayerSettings(f, host_.Settings(), host_.VoiceChannels());
    SendSettings();
  } else if (name == "restart" || name == "opening") {
    if (history)
      history->Reset();
    else
      host_.Backlog().Clear();
    name == "opening" ? f.mn_ReturnOpeningClick() : f.mn_SkipToStartClick();
  } else if (name == "fullscreen") {
    f.MN_FullScreenClick();
  }
  return true;
}

void TWebMenu::SendState() {
  TMainForm& f = Form();
  TPlayHistory* h = host_.History();
  std::ostringstream out;
  // "waiting" here means a command held in pending_, not the game waiting for a click, which the
  // host reports through qw_waiting.
  out << "{\"readSkip\":" << (f.SystemRun.bKidokuFFW ? "true" : "false")
      << ",\"autoPlay\":" << (host_.Settings().CBox_AutoPilot ? "true" : "false")
      << ",\"fullScreen\":" << (f.bFullScreen ? "true" : "false")
      << ",\"canStepBack\":" << (h && h->CanStepBack() ? "true" : "false")
      << ",\"waiting\":" << (pending_.empty() ? "false" : "true") << "}";
  qw_deliver("state", out.str().c_str());
}

void TWebMenu::SendSlots(const std::string& mode) {
  TSaveLoad slots = SaveLoad();
  std::ostringstream out;
  out << "{\"mode\":" << JsonString(mode) << ",\"slots\":[";
  // A single page holds all kSlots slots, so the index i is also the tag that save, load and erase
  // expect. The quick slot is reported apart, as "quick".
  std::vector<TSlotContent> page = slots.Page(1, TSaveLoad::kSlots);
  for (size_t i = 0; i < page.size(); ++i) {
    const TSlotContent& s = page[i];
    out << (i ? "," : "") << "{\"tag\":" << i
        << ",\"used\":" << (slots.SlotUsed(static_cast<int>(i)) ? "true" : "false")
        << ",\"memo\":" << JsonString(s.memo) << ",\"date\":" << JsonString(s.SavedAt)
        << ",\"label\":" << JsonString(s.LabelText) << ",\"page\":" << JsonString(s.PageText)
        << ",\"picture\":"
        << (s.picture ? JsonString("data:image/bmp;base64," + Base64(WriteBmp(*s.picture)))
                      : std::string("null"))
        << "}";
  }
  out << "],\"quick\":" << (slots.SlotUsed(TSaveLoad::kQuickTag) ? "true" : "false") << "}";
  qw_deliver("slots", out.str().c_str());
}

void TWebMenu::SendBacklog() {
  std::ostringstream out;
  out << "[";
  TPlayHistory* h = host_.History();
  // The voice command finds a line by its position in these nested arrays, so their order must
  // stay that of Pages(). The "page" field is a separate value, the one CanGoTo is asked about,
  // not the index p.
  const auto pages = host_.Backlog().Pages();
  for (size_t p = 0; p < pages.size(); ++p) {
    out << (p ? "," : "") << "[";
    for (size_t l = 0; l < pages[p]->lines.size(); ++l) {
      const TBacklogLine& line = pages[p]->lines[l];
      out << (l ? "," : "") << "{\"text\":" << JsonString(line.text)
          << ",\"choice\":" << (line.choice ? "true" : "false")
          << ",\"taken\":" << (line.taken ? "true" : "false")
          << ",\"voice\":" << (line.voice ? "true" : "false") << ",\"page\":" << line.page
          << ",\"returnable\":" << (h && h->CanGoTo(line.page) ? "true" : "false") << "}";
    }
    out << "]";
  }
  out << "]";
  qw_deliver("backlog", out.str().c_str());
}

void TWebMenu::SendSettings() {
  std::ostringstream out;
  out << "{";
  bool first = true;
  // The field table supplies both name and member, so a field added there is sent without a change
  // here.
  for (const TSettingField& field : PlayerSettingFields()) {
    out << (first ? "" : ",") << JsonString(field.Name) << ":" << host_.Settings().*field.Member;
    first = false;
  }
  out << "}";
  qw_deliver("settings", out.str().c_str());
}

// "Name=value Name=value": a name the program does not know is left out, a value is brought
// into its limits as a stored one is.
void TWebMenu::ApplySettings(const std::string& assignments) {
  // Items are split at white space, so a value cannot contain any.
  std::istringstream in(assignments);
  std::string item;
  TPlayerSettings& s = host_.Settings();
  while (in >> item) {
    const size_t eq = item.find('=');
    if (eq == std::string::npos)
      continue;
    if (const TSettingField* field = FindSettingField(item.substr(0, eq))) {
      char* end = nullptr;
      const long long value = std::strtoll(item.c_str() + eq + 1, &end, 10);
      // Only a value that is a number to its last character counts: "12x" and an empty value both
      // reach Checked as nullopt.
      s.*field->Member = field->Checked(end && *end == '\0' && end != item.c_str() + eq + 1
                                            ? std::optional<int64_t>(value)
                                            : std::nullopt);
    }
  }
  // At least 1, since a negative setting would become an enormous size_t. Backlog and history
  // share the limit.
  host_.Backlog().SetMaxLines(static_cast<size_t>(std::max(s.SEdit_HisBuf, 1)));
  if (host_.History())
    host_.History()->SetMaxPages(static_cast<size_t>(std::max(s.SEdit_HisBuf, 1)));
  ApplyPlayerSettings(Form(), s, host_.VoiceChannels());
  if (host_.History())
    host_.History()->NotePace();
}
