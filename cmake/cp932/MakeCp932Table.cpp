// Writes the program's CP932 table (a C++ source) from what the system's iconv does with every
// code: each byte alone, each lead byte with each trail byte, and each Unicode scalar value on the
// way back. Run at build time on the build machine; it stops with a message instead of writing a
// table that would differ from iconv.
//
//   quillet-cp932-table OUTPUT.cpp

#include <iconv.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr char16_t kNone = 0xFFFF;     // not a character of its own (a lead byte, or no mapping)
constexpr unsigned kFirstTrail = 0x40; // trails below this are checked to map to nothing

class Converter {
public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1))
      Fail(std::string("iconv has no conversion from ") + from + " to " + to);
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // The output when iconv takes the whole input in one go, else nothing.
  std::optional<std::string> Whole(const std::string& input) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    char buffer[64];
    char* out = buffer;
    size_t outLeft = sizeof buffer;
    if (iconv(cd_, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1) || inLeft != 0)
      return std::nullopt;
    return std::string(buffer, out);
  }

  [[noreturn]] static void Fail(const std::string& why) {
    std::fprintf(stderr, "quillet-cp932-table: %s\n", why.c_str());
    std::exit(1);
  }

private:
  iconv_t cd_;
};

std::string Utf32(char32_t cp) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i)
    bytes[i] = static_cast<char>((cp >> (8 * i)) & 0xFF);
  return bytes;
}

// The one BMP character that the bytes decode to, or kNone.
char16_t Decode(Converter& toUtf32, const std::string& bytes) {
  const auto out = toUtf32.Whole(bytes);
  if (!out)
    return kNone;
  if (out->size() != 4)
    Converter::Fail("a CP932 code decodes to more than one character");
  char32_t cp = 0;
  for (int i = 3; i >= 0; --i)
    cp = (cp << 8) | static_cast<unsigned char>((*out)[i]);
  if (cp >= kNone)
    Converter::Fail("a CP932 code decodes outside the table's range");
  return static_cast<char16_t>(cp);
}

std::string Hex(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%04X", value);
  return text;
}

// Writes values as C++ array rows of twelve, which stay inside 100 columns.
void Rows(std::ostream& out, const std::vector<std::string>& values) {
  for (size_t i = 0; i < values.size(); ++i)
    out << (i % 12 == 0 ? "    " : " ") << values[i] << (i % 12 == 11 ? ",\n" : ",");
  if (values.size() % 12 != 0)
    out << "\n";
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2)
    Converter::Fail("usage: quillet-cp932-table OUTPUT.cpp");
  Converter decode("UTF-32LE", "CP932");
  Converter encode("CP932", "UTF-32LE");

  std::vector<std::string> single, pairs;
  std::vector<bool> isLead(256, false);
  for (unsigned b = 0; b < 256; ++b) {
    const char16_t cp = Decode(decode, std::string(1, static_cast<char>(b)));
    single.push_back(Hex(cp));
    // A byte that decodes with some trail is a lead byte.
    for (unsigned t = 0; t < 256 && cp == kNone && !isLead[b]; ++t)
      isLead[b] = Decode(decode, {static_cast<char>(b), static_cast<char>(t)}) != kNone;
  }
  std::vector<std::string> doubles;
  for (unsigned b = 0x80; b < 256; ++b) {
    for (unsigned t = 0; t < 256; ++t) {
      const char16_t cp =
          isLead[b] ? Decode(decode, {static_cast<char>(b), static_cast<char>(t)}) : kNone;
      if (t < kFirstTrail && cp != kNone)
        Converter::Fail("a trail byte below 0x40 maps to a character");
      if (t >= kFirstTrail)
        doubles.push_back(Hex(cp));
    }
  }
  for (unsigned b = 0; b < 0x80; ++b)
    if (isLead[b])
      Converter::Fail("a lead byte below 0x80");

  size_t encodable = 0;
  for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF)
      continue;
    const auto bytes = encode.Whole(Utf32(cp));
    if (!bytes)
      continue;
    // iconv drops the language tags; the program's encoder does the same without a table.
    const bool tag = cp >= 0xE0000 && cp <= 0xE007F;
    if (bytes->empty() != tag)
      Converter::Fail("iconv drops other characters than the language tags");
    if (tag)
      continue;
    if (cp >= kNone || bytes->size() > 2)
      Converter::Fail("a character encodes outside the table's range");
    unsigned code = static_cast<unsigned char>((*bytes)[0]);
    if (bytes->size() == 2)
      code = (code << 8) | static_cast<unsigned char>((*bytes)[1]);
    pairs.push_back("{" + Hex(cp) + ", " + Hex(code) + "}");
    ++encodable;
  }

  std::ostringstream text;
  text << "// Generated from the system's iconv by cmake/cp932/MakeCp932Table.cpp: do not edit.\n"
          "// clang-format off\n"
          "#include \"base/Cp932Table.h\"\n\n"
          "const char16_t kCp932Single[256] = {\n";
  Rows(text, single);
  text << "};\n\nconst char16_t kCp932Double[128 * 192] = {\n";
  Rows(text, doubles);
  text << "};\n\nconst TCp932Code kCp932Encode[" << encodable << "] = {\n";
  // Pairs are longer: four to a row.
  for (size_t i = 0; i < pairs.size(); ++i)
    text << (i % 4 == 0 ? "    " : " ") << pairs[i] << (i % 4 == 3 ? ",\n" : ",");
  if (pairs.size() % 4 != 0)
    text << "\n";
  text << "};\n\nconst size_t kCp932EncodeCount = " << encodable << ";\n";

  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << text.str();
  if (!out.flush())
    Converter::Fail(std::string("cannot write ") + argv[1]);
  return 0;
}
