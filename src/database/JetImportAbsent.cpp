// A build without mdbtools (QUILLET_JET=OFF, the web player): Jet files are known but not read,
// and whoever asks is told where to convert them.
#include "base/Saying.h"
#include "database/JetImport.h"

namespace {
[[noreturn]] void Refuse() {
  throw EJetImportError(Say("Quillet", "この版は古い形式 (Jet) のデータベースを読めません。"
                                       "デスクトップ版の quillet-import で変換してください"));
}
} // namespace

std::vector<TJetTableCount> ImportJet(const std::string&, const std::string&) { Refuse(); }

std::vector<TJetTableCount> ImportJetBytes(const void*, size_t, const std::string&) { Refuse(); }
