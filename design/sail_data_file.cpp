#include "design/sail_data_file.h"

#include <stdlib.h>  // mkstemp
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/errors.h"
#include "base/text.h"

namespace vn6 {
namespace {

constexpr int kLineCount = 21;
constexpr std::size_t kLongestLine = 32767;
const char* const kHeader = "Vantrel6 ";
const char* const kEndLine = "EOF ";
const char* const kFileProblem = "Sail data file: ";

// The line reader over any byte source: next() gives a byte (0..255) or -1
// at the end.
template <class Next>
std::string ReadLine(Next&& next, int lineNumber) {
  std::string line;
  for (int c = next(); c >= 0; c = next()) {
    if (c == 10) break;
    if (c < 32) continue;
    if (line.size() == kLongestLine) {
      const std::string which = lineNumber > 0 ? "line " + std::to_string(lineNumber) : "a line";
      throw RuntimeError(kErrOverflow, kFileProblem + which + " is longer than " +
                                           std::to_string(kLongestLine) + " characters");
    }
    line += static_cast<char>(c);
  }
  for (char& ch : line)
    if (ch == ',') ch = '.';
  return line;
}

std::string Trim(std::string_view text) { return std::string(TrimSpaces(text)); }

// One numeric line of the file, checked against its range; a failure names
// the line and what it holds.
class NumberLine {
 public:
  NumberLine(const std::string& text, int line, const char* what)
      : text_(text), line_(line), what_(what) {}

  [[noreturn]] void Fail(int number, const std::string& problem) const {
    throw RuntimeError(number, kFileProblem + std::string("line ") + std::to_string(line_) +
                                   " (" + what_ + ") " + problem);
  }

  Integer ToInt() const {
    const Double value = ParseLeadingNumber(text_);
    try {
      return ToInteger(value);
    } catch (const RuntimeError&) {
      Fail(kErrOverflow, "holds " + Trim(NumberText(value)) + ", beyond the Integer range");
    }
  }

  Integer Int(Integer lo, Integer hi) const {
    const Integer v = ToInt();
    if (v < lo || v > hi)
      Fail(kErrInvalidProperty, "holds " + std::to_string(v) + ", outside " +
                                    std::to_string(lo) + " to " + std::to_string(hi));
    return v;
  }

  Integer Int(const BarSpec& bar) const { return Int(bar.min, bar.max); }

  Single Real() const { return ToSingleSaturated(ParseLeadingNumber(text_)); }

  // lo and hi are the Singles of the range's ends, so a value written as
  // " .47" reads back inside 0.47 .. 1.3.
  Single Real(Single lo, Single hi, const char* range) const {
    const Single v = Real();
    if (!(v >= lo && v <= hi))
      Fail(kErrInvalidProperty, "holds " + Trim(NumberText(v)) + ", outside " + range);
    return v;
  }

 private:
  const std::string& text_;
  int line_;
  const char* what_;
};

// Bytes in memory as a source for the line reader.
struct ByteSource {
  std::string_view bytes;
  std::size_t& pos;
  int operator()() const {
    return pos < bytes.size() ? static_cast<unsigned char>(bytes[pos++]) : -1;
  }
};

using Lines = std::array<std::string, kLineCount + 1>;  // [1] .. [21]

template <class Next>
Lines ReadLines(Next&& next) {
  Lines lines;
  for (int k = 1; k <= kLineCount; ++k) lines[k] = ReadLine(next, k);
  return lines;
}

SailDataRecord CheckLines(const Lines& lines) {
  auto line = [&](int k, const char* what) { return NumberLine(lines[k], k, what); };

  SailDataRecord r;
  r.SailFileName = lines[2];
  r.ClothHorizontal = lines[3];
  r.ClothVertical = lines[4];
  r.FileLuff = line(5, "luff length").Int(kLluffBar);
  r.FileLeech = line(6, "leech length").Int(kLleechBar);
  r.FileFoot = line(7, "foot length").Int(kLfootBar);
  r.FileGirth = line(8, "middle girth").Int(kGirthBar);
  r.FileEllipticity = line(9, "ellipticity setting").Int(kEllipBar);
  r.VerticalFactor = line(10, "vertical factor").Int(kVerticalFactorBar);
  r.FootRoach = line(11, "foot roach").Real(kFootRoachBar.min, kFootRoachBar.max, "0 to 30");
  r.FootAngle = line(12, "half-angle of the foot arc").Real(0.47f, 1.30f, "0.47 to 1.30");
  r.FileTwist = line(13, "twist setting").Int(kTwistBar);
  r.Mitre1 = line(14, "row of seam H1").Int(kMitre1Bar);
  {
    const NumberLine mitre2 = line(15, "row of seam H2");
    r.Mitre2 = mitre2.Int(kMitre2Bar);
    if (r.Mitre2 < r.Mitre1 + 4)
      mitre2.Fail(kErrInvalidProperty, "holds " + std::to_string(r.Mitre2) +
                                           ", less than four rows below seam H1 (" +
                                           std::to_string(r.Mitre1) + ")");
  }
  {
    const NumberLine panels = line(16, "number of head panels");
    r.HeadPanels = panels.ToInt();
    if (r.HeadPanels < 6 || r.HeadPanels > 64 || r.HeadPanels % 2 != 0)
      panels.Fail(kErrInvalidProperty,
                  "holds " + std::to_string(r.HeadPanels) + ", not an even number from 6 to 64");
  }
  r.CentralOffset = line(17, "central offset").Int(0, 2);
  r.BottomPanels = line(18, "number of bottom panels").Int(kNpanv2Bar);
  r.ClothWidth = line(19, "cloth width").Real();
  r.RadialSeamWidth = line(20, "radial seam width").Real(5, 50, "5 to 50");
  return r;
}

// Every field the file carries, paired with its place in the model: the one
// list both directions of the copy go through.
template <class Model, class Record, class Pair>
void PairFields(Model& m, Record& r, Pair pair) {
  pair(m.sail.SailFileName, r.SailFileName);
  pair(m.cloth.ClothHorizontal, r.ClothHorizontal);
  pair(m.cloth.ClothVertical, r.ClothVertical);
  pair(m.fileImage.FileLuff, r.FileLuff);
  pair(m.fileImage.FileLeech, r.FileLeech);
  pair(m.fileImage.FileFoot, r.FileFoot);
  pair(m.fileImage.FileGirth, r.FileGirth);
  pair(m.fileImage.FileEllipticity, r.FileEllipticity);
  pair(m.sail.VerticalFactor, r.VerticalFactor);
  pair(m.sail.FootRoach, r.FootRoach);
  pair(m.sail.FootAngle, r.FootAngle);
  pair(m.fileImage.FileTwist, r.FileTwist);
  pair(m.layout.Mitre1, r.Mitre1);
  pair(m.layout.Mitre2, r.Mitre2);
  pair(m.layout.HeadPanels, r.HeadPanels);
  pair(m.layout.CentralOffset, r.CentralOffset);
  pair(m.layout.BottomPanels, r.BottomPanels);
  pair(m.cloth.ClothWidth, r.ClothWidth);
  pair(m.cloth.RadialSeamWidth, r.RadialSeamWidth);
}

}  // namespace

SailDataRecord SailDataFromModel(const SailModel& m) {
  SailDataRecord r;
  PairFields(m, r, []<class T>(const T& model, T& record) { record = model; });
  return r;
}

std::string SailDataFileText(const SailDataRecord& r) {
  std::string out;
  auto line = [&out](const std::string& text) { out += text + "\r\n"; };
  auto integer = [&](Integer v) { line(NumberText(static_cast<int>(v))); };
  line(kHeader);
  line(r.SailFileName);
  line(r.ClothHorizontal);
  line(r.ClothVertical);
  integer(r.FileLuff);
  integer(r.FileLeech);
  integer(r.FileFoot);
  integer(r.FileGirth);
  integer(r.FileEllipticity);
  integer(r.VerticalFactor);
  line(NumberText(r.FootRoach));
  line(NumberText(r.FootAngle));
  integer(r.FileTwist);
  integer(r.Mitre1);
  integer(r.Mitre2);
  integer(r.HeadPanels);
  integer(r.CentralOffset);
  integer(r.BottomPanels);
  line(NumberText(r.ClothWidth));
  line(NumberText(r.RadialSeamWidth));
  line(kEndLine + r.SailFileName);
  return out;
}

void WriteSailDataFile(const std::string& path, const SailModel& model) {
  ReplaceFileContents(path, SailDataFileText(SailDataFromModel(model)));
}

std::string ReadDataLine(std::string_view bytes, std::size_t& pos) {
  return ReadLine(ByteSource{bytes, pos}, 0);
}

SailDataRecord ParseSailData(std::string_view bytes) {
  std::size_t pos = 0;
  return CheckLines(ReadLines(ByteSource{bytes, pos}));
}

SailDataRecord ReadSailDataFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) throw FileError(errno);
  int readError = 0;
  auto next = [&]() -> int {
    const int c = std::getc(file);
    if (c == EOF && std::ferror(file)) {
      readError = errno ? errno : EIO;
      return -1;
    }
    return c;
  };
  Lines lines;
  try {
    lines = ReadLines(next);
  } catch (...) {
    std::fclose(file);
    throw;
  }
  std::fclose(file);
  if (readError) throw FileError(readError);
  return CheckLines(lines);
}

void ReplaceFileContents(const std::string& givenPath, std::string_view bytes) {
  namespace fs = std::filesystem;
  // A link keeps pointing at the file it named: replace that file.
  std::string path = givenPath;
  std::error_code ec;
  if (fs::is_symlink(givenPath, ec)) {
    const fs::path real = fs::weakly_canonical(givenPath, ec);
    if (!ec) path = real.string();
  }
  // A write-protected file stays protected, as it would against writing in
  // place: only a file we may write is replaced.
  if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0)
    throw FileError(errno);
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) folder = ".";
  std::string temp = (folder / ".vn6-XXXXXX").string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) throw FileError(errno);
  // The error is taken before anything else can change errno.
  auto discard = [&](int error) {
    ::unlink(temp.c_str());
    throw FileError(error);
  };
  auto fail = [&](int error) {
    ::close(fd);
    discard(error);
  };
  // The new file gets the old one's permissions, or those of a new file, and
  // the old one's owner and group where we may give them (as writing in
  // place would keep them).
  struct stat old {};
  mode_t mode;
  if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    mode = old.st_mode & 07777;
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
      // Not ours to give: the new file stays ours.
    }
  } else {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::fchmod(fd, mode) != 0) fail(errno);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) fail(errno);
  if (::close(fd) != 0) discard(errno);
  if (::rename(temp.c_str(), path.c_str()) != 0) discard(errno);
}

void ApplySailDataRecord(SailModel& m, const SailDataRecord& r) {
  PairFields(m, r, []<class T>(T& model, const T& record) { model = record; });
}

std::vector<BarSetting> OpenBarSettings(const SailDataRecord& r, Integer mitre2BarNow) {
  std::vector<BarSetting> s;
  s.push_back({&kFootAngleBar, static_cast<Integer>(WholePart(r.FootAngle * 100.0 + 0.5))});
  s.push_back({&kNpanelBar, ToInteger(r.HeadPanels / 2.0)});
  // Setting H1 first would push H2 when the file's H1 lies within four rows
  // of the H2 bar; then H2 goes first, which cannot push H1 (the file keeps
  // its own rows four apart).
  if (r.Mitre1 > mitre2BarNow - 4) {
    s.push_back({&kMitre2Bar, r.Mitre2});
    s.push_back({&kMitre1Bar, r.Mitre1});
  } else {
    s.push_back({&kMitre1Bar, r.Mitre1});
    s.push_back({&kMitre2Bar, r.Mitre2});
  }
  s.push_back({&kLluffBar, r.FileLuff});
  s.push_back({&kLfootBar, r.FileFoot});
  s.push_back({&kLleechBar, r.FileLeech});
  s.push_back({&kGirthBar, r.FileGirth});
  s.push_back({&kEllipBar, r.FileEllipticity});
  s.push_back({&kVerticalFactorBar, r.VerticalFactor});
  s.push_back({&kFootRoachBar, ToInteger(r.FootRoach)});
  s.push_back({&kTwistBar, r.FileTwist});
  s.push_back({&kNpanv2Bar, r.BottomPanels});
  return s;
}

}  // namespace vn6
