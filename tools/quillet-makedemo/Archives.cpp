#include "Archives.h"

#include <fstream>
#include <future>
#include <set>
#include <stdexcept>

#include "base/DurableFiles.h"

namespace fs = std::filesystem;

void WriteFileAtomically(const fs::path& path, const std::vector<uint8_t>& bytes) {
  const fs::path temp = path.string() + ".new";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    if (!out)
      throw std::runtime_error(temp.string() + ": cannot write");
  }
  DurableRename(temp, path);
}

void WriteLooseFiles(const fs::path& folder, const std::vector<TArchivePlan>& plans) {
  std::set<std::string> written;
  for (const TArchivePlan& plan : plans)
    for (const TQDAPackEntry& entry : plan.Entries) {
      // One folder holds the entries of every archive, so a name may be used only once.
      if (!written.insert(entry.Name).second)
        throw std::runtime_error(entry.Name + ": two entries of this name");
      WriteFileAtomically(folder / entry.Name, entry.Data);
    }
}

void WriteArchives(std::vector<TArchivePlan> plans) {
  // Byte-pair packing is the slow part of the build; the archives are independent.
  std::vector<std::future<void>> jobs;
  for (TArchivePlan& plan : plans)
    jobs.push_back(std::async(std::launch::async, [&plan] {
      WriteFileAtomically(plan.File, PackQDA(plan.Entries, true));
    }));
  for (auto& job : jobs)
    job.get();
}
