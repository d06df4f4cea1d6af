/*
 * Turns the run group's stop line, tick, mode and table name into a string map and back, and
 * derives a settings group name from a folder path. RememberRunPanel followed by ToSettings is the
 * way out; FromSettings followed by RestoreRunPanel is the way back, with the table name left in
 * the struct for the caller. Reading is tolerant: each value is checked by itself, so one bad
 * entry does not cost the others.
 */
#include "authoring/RunPanelMemory.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "app/MainForm.h"
#include "app/PanelInteger.h"
#include "database/Database.h"

namespace {

// Calls PanelInteger only for its exception, so a text passes here exactly when the later
// conversion of it succeeds.
bool IsInteger(const std::string& text) {
  try {
    PanelInteger(text);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

const std::string* Find(const TSettingsMap& settings, const char* key) {
  const auto it = settings.find(key);
  return it == settings.end() ? nullptr : &it->second;
}

} // namespace

TSettingsMap ToSettings(const TRunPanelMemory& m) {
  return {{"edtStopSeq", m.edtStopSeq},
          {"edtDTime", m.edtDTime},
          {"cmbExecMode", std::to_string(m.cmbExecMode)},
          {"cmbTable", m.cmbTable}};
}

TRunPanelMemory FromSettings(const TSettingsMap& settings) {
  TRunPanelMemory m;
  if (const std::string* v = Find(settings, "edtStopSeq"); v && IsInteger(*v))
    m.edtStopSeq = *v;
  if (const std::string* v = Find(settings, "edtDTime"); v && IsInteger(*v))
    m.edtDTime = *v;
  if (const std::string* v = Find(settings, "cmbExecMode"); v && IsInteger(*v)) {
    const int mode = PanelInteger(*v);
    // Only modes 0 to 2 are taken over; a stored "3" leaves the start-up 0 in place.
    if (mode >= 0 && mode <= 2)
      m.cmbExecMode = mode;
  }
  if (const std::string* v = Find(settings, "cmbTable"); v && IsPlainIdentifier(*v))
    m.cmbTable = *v;
  return m;
}

TRunPanelMemory RememberRunPanel(const TMainForm& form, const std::string& cmbTable) {
  TRunPanelMemory m;
  m.edtStopSeq = form.RunPanel.edtStopSeq;
  m.edtDTime = form.RunPanel.edtDTime;
  // A negative mode, as with no selection, is stored as 0, since FromSettings would refuse it.
  m.cmbExecMode = form.RunPanel.cmbExecMode < 0 ? 0 : form.RunPanel.cmbExecMode;
  m.cmbTable = cmbTable;
  return m;
}

void RestoreRunPanel(TMainForm& form, const TRunPanelMemory& m) {
  form.RunPanel.edtStopSeq = m.edtStopSeq;
  form.RunPanel.edtDTime = m.edtDTime;
  form.RunPanel.cmbExecMode = m.cmbExecMode;
}

TRememberedValues RememberedDifferences(const TRunPanelMemory& m) {
  const TRunPanelMemory startUp;
  return {m.edtStopSeq != startUp.edtStopSeq, m.edtDTime != startUp.edtDTime};
}

void RestoreStartUpRunValues(TMainForm& form) {
  const TRunPanelMemory startUp;
  form.RunPanel.edtStopSeq = startUp.edtStopSeq;
  form.RunPanel.edtDTime = startUp.edtDTime;
}

std::string GameFolderKey(const std::string& folder) {
  // "/games/demo/" and "/games/demo" are one folder.
  std::string normal = std::filesystem::path(folder).lexically_normal().string();
  // lexically_normal keeps a trailing slash, so it is cut here before hashing. The size test
  // leaves the root "/" whole.
  while (normal.size() > 1 && normal.back() == '/')
    normal.pop_back();
  // FNV-1a: stable across runs and builds, unlike std::hash.
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : normal) {
    h ^= c;
    h *= 1099511628211ull;
  }
  const std::string base = std::filesystem::path(normal).filename().string();
  std::string readable;
  for (unsigned char c : base)
    readable += (std::isalnum(c) || c == '_' || c == '-') ? char(c) : '_';
  // Sixteen hex digits for 64 bits, plus the terminating zero.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  // The root folder has no file name, so its readable part becomes "folder". Folders such as "a b"
  // and "a_b" share the readable part "a_b" and are told apart by the hash.
  return (readable.empty() ? "folder" : readable) + "-" + hex;
}
