/*
 * Keeps the explorer's shared state in one anonymous shared mapping: the table of claimed states,
 * then the row bits, then the counters and the job semaphore. Forked workers inherit the mapping
 * and update it with atomic operations, so no lock is held across processes.
 */
#include "authoring/ExploreShared.h"
#include "base/Saying.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <stdexcept>
#include <string>

#include <sys/mman.h>

// An atomic that needed a lock would keep it in each process's own memory, where it could not
// guard a shared word.
static_assert(std::atomic<uint64_t>::is_always_lock_free, "shared counters need lock-free words");

TExploreShared::TExploreShared(size_t rows, int jobs) : rowWords_((rows + 63) / 64 + 1) {
  const size_t words = (kStateSlots + rowWords_) * sizeof(uint64_t);
  mapSize_ = words + sizeof(TCounts);
  map_ = mmap(nullptr, mapSize_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (map_ == MAP_FAILED)
    throw std::runtime_error(Say("Quillet", "共有メモリを割り当てられません"));
  // Fresh anonymous memory reads as zeros, which is every atomic's empty value; the map starts
  // on a page, so the words come first and the counts after them stay aligned.
  states_ = static_cast<std::atomic<uint64_t>*>(map_);
  rowBits_ = states_ + kStateSlots;
  counts_ = new (static_cast<char*>(map_) + words) TCounts;
  if (sem_init(&counts_->jobs, 1, static_cast<unsigned>(jobs < 1 ? 1 : jobs)) != 0)
    throw std::runtime_error(Say("Quillet", "同時にプレイする枠を作れません"));
}

TExploreShared::~TExploreShared() {
  sem_destroy(&counts_->jobs);
  munmap(map_, mapSize_);
}

bool TExploreShared::Claim(uint64_t state) {
  if (state == 0)
    state = 1; // 0 marks an empty slot
  // Open addressing: start at the low 20 bits and step on, wrapping at the end. A failed exchange
  // leaves the slot's value in `seen`, which tells a repeated state from a mere collision.
  size_t at = state & (kStateSlots - 1);
  for (size_t probes = 0; probes < kStateSlots / 2; ++probes, at = (at + 1) & (kStateSlots - 1)) {
    uint64_t seen = 0;
    if (states_[at].compare_exchange_strong(seen, state)) {
      counts_->states.fetch_add(1);
      return true;
    }
    if (seen == state)
      return false;
  }
  counts_->overflow = true;
  return true;
}

void TExploreShared::Cover(size_t index) {
  const uint64_t bit = uint64_t{1} << (index % 64);
  // A row counts once, when its bit was still clear. An index beyond the words, such as SIZE_MAX
  // for an unknown row, is ignored.
  if (index / 64 < rowWords_ && !(rowBits_[index / 64].fetch_or(bit) & bit))
    counts_->rowsCovered.fetch_add(1);
}

int TExploreShared::ReserveRoutes(int n, int limit) {
  int started = counts_->routesStarted.load();
  for (;;) {
    // With 9 started and a limit of 10, asking for 3 grants 1. A failed exchange reloads
    // `started`, so the grant is worked out again.
    const int granted = std::max(0, std::min(n, limit - started));
    if (counts_->routesStarted.compare_exchange_weak(started, started + granted))
      return granted;
  }
}

void TExploreShared::TakeJobSlot() {
  while (sem_wait(&counts_->jobs) != 0 && errno == EINTR) {
  }
}
