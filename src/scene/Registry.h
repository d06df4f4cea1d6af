#pragma once
// TRegistry: a list of owned entries walked in ascending key order (entries of one key in the
// order they came), found by key in O(log n). Entries created through Insert wait in a side index
// until the list is next walked and are then merged in at once, so creating n entries in any
// order costs O(n log n) rather than a move of the list per entry.

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

template <class T, int32_t (*Key)(const T&)> class TRegistry {
public:
  using Ptr = std::unique_ptr<T>;
  using Items = std::vector<Ptr>;
  using const_iterator = typename Items::const_iterator;

  // Walks see every entry, merged into key order first.
  const_iterator begin() const { return Settled().begin(); }
  const_iterator end() const { return Settled().end(); }
  const Ptr& operator[](size_t i) const { return Settled()[i]; }
  const Ptr& back() const { return Settled().back(); }
  size_t size() const { return items_.size() + pending_.size(); }
  bool empty() const { return size() == 0; }

  /// The first entry with the key (the one a walk meets first), or nullptr.
  T* Find(int32_t key) const {
    if (unsorted_) { // filled by hand: the frontmost match, as in any list
      for (const Ptr& e : Settled())
        if (Key(*e) == key)
          return e.get();
      return nullptr;
    }
    const auto at = std::lower_bound(items_.begin(), items_.end(), key,
                                     [](const Ptr& e, int32_t k) { return Key(*e) < k; });
    if (at != items_.end() && Key(**at) == key)
      return at->get();
    const auto waiting = index_.lower_bound(key); // the first of its key to come
    if (waiting != index_.end() && waiting->first == key)
      return waiting->second;
    return nullptr;
  }
  /// Adds an entry after every entry of its key; its key must not change afterwards.
  T* Insert(Ptr entry) {
    T* added = entry.get();
    index_.emplace(Key(*added), added);
    pending_.push_back(std::move(entry));
    return added;
  }
  /// Appends an entry as it is, in no particular order (a list filled by hand): from then on
  /// lookups walk the list.
  void push_back(Ptr entry) {
    Settled();
    items_.push_back(std::move(entry));
    unsorted_ = true;
  }
  void erase(const_iterator at) {
    Settled();
    items_.erase(at);
  }
  void pop_back() {
    Settled();
    items_.pop_back();
  }
  void clear() {
    pending_.clear();
    index_.clear();
    items_.clear();
    unsorted_ = false;
  }

private:
  static bool Before(const Ptr& a, const Ptr& b) { return Key(*a) < Key(*b); }

  Items& Settled() const {
    if (!pending_.empty()) {
      if (unsorted_) {
        std::stable_sort(items_.begin(), items_.end(), Before);
        unsorted_ = false;
      }
      std::stable_sort(pending_.begin(), pending_.end(), Before);
      const auto old = static_cast<std::ptrdiff_t>(items_.size());
      items_.insert(items_.end(), std::make_move_iterator(pending_.begin()),
                    std::make_move_iterator(pending_.end()));
      pending_.clear();
      index_.clear();
      // Stable: of equal keys, the entries already in the list stay first.
      std::inplace_merge(items_.begin(), items_.begin() + old, items_.end(), Before);
    }
    return items_;
  }

  mutable Items items_;
  mutable Items pending_;                    // inserted since the last walk, in arrival order
  mutable std::multimap<int32_t, T*> index_; // pending_ by key; equal keys in arrival order
  mutable bool unsorted_ = false;
};
