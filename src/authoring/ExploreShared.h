#pragma once
// What the explorer's worker processes share: the scene states already claimed by a route, the
// running counts of the progress line, the rows covered and the job slots. It lives in memory
// mapped before the first worker is forked, so every descendant sees the same copy.

#include <atomic>
#include <cstddef>
#include <cstdint>

#include <semaphore.h>

class TExploreShared {
public:
  /// `rows`: how many script rows the game has in all (one bit each); `jobs`: processes that may
  /// play at once.
  TExploreShared(size_t rows, int jobs);
  ~TExploreShared();
  TExploreShared(const TExploreShared&) = delete;
  TExploreShared& operator=(const TExploreShared&) = delete;

  /// Claims a state; false when another route claimed it first.
  bool Claim(uint64_t state);
  /// Marks row `index` covered.
  void Cover(size_t index);
  /// Reserves `n` more routes within `limit`; returns how many may start.
  int ReserveRoutes(int n, int limit);
  void RouteDone() { counts_->routesDone.fetch_add(1); }

  void TakeJobSlot();
  void ReleaseJobSlot() { sem_post(&counts_->jobs); }

  int RoutesDone() const { return counts_->routesDone.load(); }
  int RoutesStarted() const { return counts_->routesStarted.load(); }
  int States() const { return counts_->states.load(); }
  int RowsCovered() const { return counts_->rowsCovered.load(); }
  /// The claimed table was full: some states went unmerged (the routes still end).
  bool StatesOverflowed() const { return counts_->overflow.load(); }

private:
  struct TCounts {
    std::atomic<int> routesStarted{1}, routesDone{0}, states{0}, rowsCovered{0};
    std::atomic<bool> overflow{false};
    sem_t jobs;
  };
  static constexpr size_t kStateSlots = size_t{1} << 20;
  void* map_ = nullptr;
  size_t mapSize_ = 0;
  TCounts* counts_ = nullptr;
  std::atomic<uint64_t>* states_ = nullptr;
  std::atomic<uint64_t>* rowBits_ = nullptr;
  size_t rowWords_ = 0;
};
