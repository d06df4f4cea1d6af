#pragma once
// TRegistry: a list of owned entries walked in ascending key order (entries of one key in the
// order they came), found and removed by key in O(log n). Entries created through Insert wait in
// a side index until the list is next walked and are then merged in at once, and removed entries
// leave a gap that the next walk closes, so creating or freeing n entries in any order costs
// O(n log n) rather than a move of the list per entry.

#include <algorithm>
#include <cstdint>
#include <iterator>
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
  size_t size() const { return items_.size() - gaps_ + pending_.size(); }
  bool empty() const { return size() == 0; }

  /// The first entry with the key (the one a walk meets first), or nullptr.
  T* Find(int32_t key) const {
    if (unsorted_) { // filled by hand: the frontmost match, as in any list
      for (const Ptr& e : Settled())
        if (Key(*e) == key)
          return e.get();
      return nullptr;
    }
    for (size_t i = First(key); i < keys_.size() && keys_[i] == key; ++i)
      if (items_[i] != nullptr)
        return items_[i].get();
    const auto waiting = pending_.lower_bound(key); // the first of its key to come
    return waiting != pending_.end() && waiting->first == key ? waiting->second.get() : nullptr;
  }
  /// Adds an entry after every entry of its key; its key must not change afterwards.
  T* Insert(Ptr entry) {
    T* added = entry.get();
    pending_.emplace(Key(*added), std::move(entry)); // after the equal keys already there
    return added;
  }
  /// Takes every entry with the key out of the list, in walk order.
  Items Release(int32_t key) {
    Items taken;
    if (unsorted_) {
      Settled();
      for (size_t i = 0; i < items_.size();)
        if (Key(*items_[i]) == key) {
          taken.push_back(std::move(items_[i]));
          items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
          keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
          ++i;
        }
      return taken;
    }
    for (size_t i = First(key); i < keys_.size() && keys_[i] == key; ++i)
      if (items_[i] != nullptr) {
        taken.push_back(std::move(items_[i]));
        ++gaps_;
      }
    const auto [from, to] = pending_.equal_range(key);
    for (auto at = from; at != to; ++at)
      taken.push_back(std::move(at->second));
    pending_.erase(from, to);
    return taken;
  }
  /// Appends an entry as it is, in no particular order (a list filled by hand): from then on
  /// lookups walk the list.
  void push_back(Ptr entry) {
    Settled();
    keys_.push_back(Key(*entry));
    items_.push_back(std::move(entry));
    unsorted_ = true;
  }
  void erase(const_iterator at) {
    Settled();
    keys_.erase(keys_.begin() + (at - items_.cbegin()));
    items_.erase(at);
  }
  void pop_back() {
    Settled();
    keys_.pop_back();
    items_.pop_back();
  }
  void clear() {
    pending_.clear();
    items_.clear();
    keys_.clear();
    gaps_ = 0;
    unsorted_ = false;
  }

private:
  static bool Before(const Ptr& a, const Ptr& b) { return Key(*a) < Key(*b); }

  size_t First(int32_t key) const {
    return static_cast<size_t>(std::lower_bound(keys_.begin(), keys_.end(), key) - keys_.begin());
  }

  Items& Settled() const {
    if (gaps_ != 0) {
      size_t kept = 0;
      for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i] != nullptr) {
          items_[kept] = std::move(items_[i]);
          keys_[kept++] = keys_[i];
        }
      items_.resize(kept);
      keys_.resize(kept);
      gaps_ = 0;
    }
    if (!pending_.empty()) {
      if (unsorted_) {
        std::stable_sort(items_.begin(), items_.end(), Before);
        unsorted_ = false;
      }
      const auto old = static_cast<std::ptrdiff_t>(items_.size());
      for (auto& [key, entry] : pending_) // already in key order, equal keys as they came
        items_.push_back(std::move(entry));
      pending_.clear();
      // Stable: of equal keys, the entries already in the list stay first.
      std::inplace_merge(items_.begin(), items_.begin() + old, items_.end(), Before);
      keys_.clear();
      for (const Ptr& e : items_)
        keys_.push_back(Key(*e));
    }
    return items_;
  }

  mutable Items items_;               // nullptr where an entry was released since the last walk
  mutable std::vector<int32_t> keys_; // the key of each of items_, released ones too
  mutable size_t gaps_ = 0;           // released entries still in items_
  mutable std::multimap<int32_t, Ptr> pending_; // inserted since the last walk; equal keys in
                                                // arrival order
  mutable bool unsorted_ = false;
};
