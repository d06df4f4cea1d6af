// The stored form of a position: little-endian fixed-width numbers and length-prefixed texts
// after a magic and a version, so that a damaged blob is told from one that fits.

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "shell/Position.h"

namespace {
constexpr char kMagic[4] = {'Q', 'P', 'O', 'S'};
// DecodePosition accepts this number alone, so a change to the order or width of the stored values
// needs a new one.
constexpr uint8_t kVersion = 1;
// In bytes, and shared by both sides: the writer cuts at it and the reader refuses above it.
constexpr uint32_t kMaxText = 1u << 16;

class TWriter {
public:
  void U8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
  // Lowest byte first whatever the machine's own order: 0x01020304 is written as 04 03 02 01.
  void U32(uint32_t v) {
    for (int i = 0; i < 4; ++i)
      U8(static_cast<uint8_t>(v >> (8 * i)));
  }
  void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
  void U64(uint64_t v) {
    U32(static_cast<uint32_t>(v));
    U32(static_cast<uint32_t>(v >> 32));
  }
  void I64(int64_t v) { U64(static_cast<uint64_t>(v)); }
  // The length goes first, and both it and the bytes are limited alike, so the two agree for a
  // text that is cut.
  void Text(const std::string& s) {
    U32(static_cast<uint32_t>(std::min<size_t>(s.size(), kMaxText)));
    out_.append(s, 0, std::min<size_t>(s.size(), kMaxText));
  }
  std::string Take() { return std::move(out_); }

private:
  std::string out_;
};

// Reads what TWriter wrote, in the same order, and throws as soon as something does not fit. It
// holds a reference, so the string must outlive it.
class TReader {
public:
  explicit TReader(const std::string& in) : in_(in) {}
  uint8_t U8() {
    Need(1);
    return static_cast<uint8_t>(in_[at_++]);
  }
  uint32_t U32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
      v |= uint32_t{U8()} << (8 * i);
    return v;
  }
  int32_t I32() { return static_cast<int32_t>(U32()); }
  uint64_t U64() {
    // The low half is read in a statement of its own, because the operands of | may be evaluated
    // in either order and each U32 moves at_.
    const uint64_t low = U32();
    return low | uint64_t{U32()} << 32;
  }
  int64_t I64() { return static_cast<int64_t>(U64()); }
  bool Bool() {
    const uint8_t v = U8();
    if (v > 1)
      throw std::runtime_error("a yes-or-no value is " + std::to_string(v));
    return v == 1;
  }
  std::string Text() {
    const uint32_t n = U32();
    // Tested before Need, so a damaged length is reported as such.
    if (n > kMaxText)
      throw std::runtime_error("a text is too long");
    Need(n);
    std::string s = in_.substr(at_, n);
    at_ += n;
    return s;
  }
  void End() const {
    if (at_ != in_.size())
      throw std::runtime_error("bytes follow the end");
  }

private:
  void Need(size_t n) const {
    // at_ never passes the size, so the subtraction cannot wrap, whereas at_ + n could for a large
    // n.
    if (in_.size() - at_ < n)
      throw std::runtime_error("it ends too soon");
  }
  const std::string& in_;
  size_t at_ = 0;
};

// A channel without a wave stores a single 0 in place of the file, archive and loose mark;
// looping, volume and pan follow in both cases. ReadSound must branch on the same byte.
void WriteSound(TWriter& w, const TSoundState& s) {
  w.I32(s.Track);
  for (const TSoundState::TChannel& c : s.Channels) {
    w.U8(c.wave ? 1 : 0);
    if (c.wave) {
      w.Text(c.wave->File);
      w.Text(c.wave->Archive);
      w.U8(c.wave->Loose ? 1 : 0);
    }
    w.U8(c.looping ? 1 : 0);
    w.I32(c.volume);
    w.I32(c.pan);
  }
}

TSoundState ReadSound(TReader& r) {
  TSoundState s;
  s.Track = r.I32();
  for (TSoundState::TChannel& c : s.Channels) {
    if (r.Bool()) {
      TWaveSource wave;
      wave.File = r.Text();
      wave.Archive = r.Text();
      wave.Loose = r.Bool();
      c.wave = wave;
    }
    c.looping = r.Bool();
    c.volume = r.I32();
    c.pan = r.I32();
  }
  return s;
}

TRunInput ReadInput(TReader& r) {
  TRunInput in;
  in.pass = r.U32();
  const uint8_t kind = r.U8();
  // Tested before the cast, so no number above Continue becomes a kind. A kind added after
  // Continue needs this limit moved.
  if (kind > static_cast<uint8_t>(TRunInputKind::Continue))
    throw std::runtime_error("an input of unknown kind " + std::to_string(kind));
  in.kind = static_cast<TRunInputKind>(kind);
  in.value = r.I32();
  return in;
}
} // namespace

// The order of the calls is the format: DecodePosition makes the same reads in the same order, and
// a change in one needs the same change in the other.
std::string EncodePosition(const TPosition& p) {
  TWriter w;
  for (char c : kMagic)
    w.U8(static_cast<uint8_t>(c));
  w.U8(kVersion);
  w.Text(p.Start.Table);
  w.I64(p.Start.SeqNo);
  for (int32_t f : p.Start.Flags)
    w.I32(f);
  w.I32(p.Start.TotalTime);
  WriteSound(w, p.Start.Sound);
  w.I32(p.Start.Pace.Packed());
  // Packed has no bit for Skipping, so it travels separately.
  w.U8(p.Start.Pace.Typing.Skipping ? 1 : 0);
  w.U32(p.Passes);
  w.I64(p.LowSeq);
  w.I64(p.HighSeq);
  w.U64(p.RowsChecksum);
  w.Text(p.PageText);
  w.U32(static_cast<uint32_t>(p.Inputs.size()));
  for (const TRunInput& in : p.Inputs) {
    w.U32(in.pass);
    w.U8(static_cast<uint8_t>(in.kind));
    w.I32(in.value);
  }
  return w.Take();
}

// Either returns a whole position or throws; the caller never gets a half-filled one. The messages
// are worded to follow an explanation, as FindPosition passes them on as the problem.
TPosition DecodePosition(const std::string& bytes) {
  TReader r(bytes);
  for (char c : kMagic)
    if (r.U8() != static_cast<uint8_t>(c))
      throw std::runtime_error("it is not a saved position");
  if (const uint8_t version = r.U8(); version != kVersion)
    throw std::runtime_error("it was saved by another version (" + std::to_string(version) + ")");
  TPosition p;
  p.Start.Table = r.Text();
  p.Start.SeqNo = r.I64();
  for (int32_t& f : p.Start.Flags)
    f = r.I32();
  p.Start.TotalTime = r.I32();
  p.Start.Sound = ReadSound(r);
  p.Start.Pace = TPlayPace::Unpacked(r.I32());
  p.Start.Pace.Typing.Skipping = r.Bool();
  p.Passes = r.U32();
  p.LowSeq = r.I64();
  p.HighSeq = r.I64();
  p.RowsChecksum = r.U64();
  p.PageText = r.Text();
  const uint32_t count = r.U32();
  if (count > kMaxPositionInputs)
    throw std::runtime_error("it holds too many inputs");
  uint32_t last = 0;
  for (uint32_t i = 0; i < count; ++i) {
    p.Inputs.push_back(ReadInput(r));
    // Several inputs may share a pass, but none may go back or lie past the page: with Passes 10,
    // the passes 3, 3, 10 are accepted, while 3, 2 or a lone 11 is refused.
    if (p.Inputs.back().pass < last || p.Inputs.back().pass > p.Passes)
      throw std::runtime_error("its inputs are out of order");
    last = p.Inputs.back().pass;
  }
  r.End();
  // The start row must lie within the rows of the replay: 42 fits 40 to 55, 39 does not.
  if (p.LowSeq > p.HighSeq || p.LowSeq > p.Start.SeqNo || p.HighSeq < p.Start.SeqNo)
    throw std::runtime_error("its rows are out of order");
  return p;
}
