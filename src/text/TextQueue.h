#pragma once
// TTextQueue: the text a window has still to type. Typing takes characters from the front by
// moving a read position; the typed part is dropped only when it is the larger half, so typing a
// long text costs time linear in its length.

#include <algorithm>
#include <string>
#include <string_view>

class TTextQueue {
public:
  bool empty() const { return pos_ == text_.size(); }
  size_t size() const { return text_.size() - pos_; }
  /// What is still queued.
  std::u16string_view view() const { return std::u16string_view(text_).substr(pos_); }
  void clear() {
    text_.clear();
    pos_ = 0;
  }
  TTextQueue& operator=(std::u16string text) {
    text_ = std::move(text);
    pos_ = 0;
    return *this;
  }
  TTextQueue& operator+=(std::u16string_view more) {
    text_.append(more);
    return *this;
  }
  /// Takes n units (at most what is queued) from the front.
  void pop_front(size_t n) {
    pos_ += std::min(n, size());
    if (pos_ >= kCompactAt && pos_ * 2 >= text_.size()) {
      text_.erase(0, pos_);
      pos_ = 0;
    }
  }
  friend bool operator==(const TTextQueue& q, std::u16string_view s) { return q.view() == s; }

private:
  static constexpr size_t kCompactAt = 4096;
  std::u16string text_;
  size_t pos_ = 0;
};
