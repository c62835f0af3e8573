#include "design/sail_data_file.h"

#include <array>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "base/errors.h"
#include "base/files.h"
#include "base/text.h"

namespace vn6 {
namespace {

constexpr int kLineCount = 21;
constexpr std::size_t kLongestLine = 32767;
// Far more than any sail data file holds: a larger file is not read at all.
constexpr std::size_t kLargestFile = 64 * 1024;
constexpr const char* kHeader = "Vantrel6 ";
constexpr const char* kEndLine = "EOF ";

// The reader's messages.
constexpr TextForms kTooLong{"Sail data file: {} is longer than {} characters",
                             "Fichier de données voile : {} dépasse {} caractères"};
constexpr TextForms kLineNumber{"line {}", "ligne {}"};
constexpr TextForms kALine{"a line", "une ligne"};
// the line, what it holds, its text, then the problem's own parts
constexpr TextForms kBeyondInteger{
    "Sail data file: line {} ({}) holds {}, beyond the Integer range",
    "Fichier de données voile : la ligne {} ({}) contient {}, hors des entiers"};
constexpr TextForms kOutside{"Sail data file: line {} ({}) holds {}, outside {} to {}",
                             "Fichier de données voile : la ligne {} ({}) contient {}, hors de {} à {}"};
constexpr TextForms kNotEven{
    "Sail data file: line {} ({}) holds {}, not an even number from {} to {}",
    "Fichier de données voile : la ligne {} ({}) contient {}, pas un nombre pair de {} à {}"};
constexpr TextForms kBelowSeamH1{
    "Sail data file: line {} ({}) holds {}, less than four rows below seam H1 ({})",
    "Fichier de données voile : la ligne {} ({}) contient {}, moins de quatre rangs sous la "
    "couture H1 ({})"};

// What each line holds, as the messages name it.
constexpr TextForms kSailName{"sail name", "nom de la voile"};
constexpr TextForms kFirstCloth{"first cloth name", "nom du premier tissu"};
constexpr TextForms kSecondCloth{"second cloth name", "nom du second tissu"};
constexpr TextForms kLuffLength{"luff length", "longueur guindant"};
constexpr TextForms kLeechLength{"leech length", "longueur chute"};
constexpr TextForms kFootLength{"foot length", "longueur bordure"};
constexpr TextForms kMiddleGirth{"middle girth", "largeur milieu"};
constexpr TextForms kEllipticity{"ellipticity setting", "réglage de l'ellipticité"};
constexpr TextForms kVerticalFactor{"vertical factor", "coefficient vertical"};
constexpr TextForms kFootRoach{"foot roach", "rond de bordure"};
constexpr TextForms kFootAngle{"half-angle of the foot arc", "demi-angle de l'arc de bordure"};
constexpr TextForms kTwist{"twist setting", "réglage du vrillage"};
constexpr TextForms kSeamH1{"row of seam H1", "rang de la couture H1"};
constexpr TextForms kSeamH2{"row of seam H2", "rang de la couture H2"};
constexpr TextForms kHeadPanels{"number of head panels", "nombre de panneaux de tête"};
constexpr TextForms kCentralOffset{"central offset", "décalage central"};
constexpr TextForms kBottomPanels{"number of bottom panels", "nombre de panneaux bas"};
constexpr TextForms kClothWidth{"cloth width", "largeur du tissu"};
constexpr TextForms kRadialSeam{"radial seam width", "largeur des coutures radiales"};

// The line reader over any byte source: next() gives a byte (0..255) or -1
// at the end.
template <class Next>
std::string ReadLine(Next&& next, int lineNumber) {
  std::string line;
  for (int c = next(); c >= 0; c = next()) {
    if (c == 10) break;
    if (c < 32) continue;
    if (line.size() == kLongestLine) {
      const OwnText which = lineNumber > 0
                                ? OwnText(kLineNumber, {std::to_string(lineNumber)})
                                : OwnText(kALine);
      throw RuntimeError(kErrOverflow, OwnText(kTooLong, {which, std::to_string(kLongestLine)}));
    }
    line += static_cast<char>(c);
  }
  for (char& ch : line)
    if (ch == ',') ch = '.';
  return line;
}

std::string Trim(std::string_view text) { return std::string(TrimSpaces(text)); }

// One end of a range as the reader's messages give it.
std::string RangeEnd(Single v, int places) {
  return FormatPattern(v, places == 0 ? "0" : "0." + std::string(places, '0'), '.');
}

// One numeric line of the file, checked against its range; a failure names
// the line and what it holds.
class NumberLine {
 public:
  NumberLine(const std::string& text, int line, const TextForms& what)
      : text_(text), line_(line), what_(what) {}

  // problem: what the line, what it holds and the value (as read) are
  // followed by in the message, with the parts of its own.
  [[noreturn]] void Fail(int number, const TextForms& problem, const std::string& value,
                         std::vector<OwnText> parts = {}) const {
    std::vector<OwnText> all{std::to_string(line_), OwnText(what_), value};
    for (OwnText& p : parts) all.push_back(std::move(p));
    throw RuntimeError(number, OwnText(problem, std::move(all)));
  }

  Integer ToInt() const {
    const Double value = ParseLeadingNumber(text_);
    try {
      return ToInteger(value);
    } catch (const RuntimeError&) {
      Fail(kErrOverflow, kBeyondInteger, Trim(NumberText(value)));
    }
  }

  Integer Int(Integer lo, Integer hi) const {
    const Integer v = ToInt();
    if (v < lo || v > hi)
      Fail(kErrInvalidProperty, kOutside, std::to_string(v), {std::to_string(lo), std::to_string(hi)});
    return v;
  }

  Single Real() const { return ToSingleSaturated(ParseLeadingNumber(text_)); }

  Single Real(Single lo, Single hi, int places) const {
    const Single v = Real();
    if (!(v >= lo && v <= hi))
      Fail(kErrInvalidProperty, kOutside, Trim(NumberText(v)),
           {RangeEnd(lo, places), RangeEnd(hi, places)});
    return v;
  }

 private:
  const std::string& text_;
  int line_;
  const TextForms& what_;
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

// How the reader checks an Integer line: against lo..hi, or as an even
// number in lo..hi, or against lo..hi and then four rows below seam H1.
enum class IntegerRule { kRange, kEven, kBelowSeamH1 };
struct IntegerRange {
  Integer lo, hi;
  IntegerRule rule = IntegerRule::kRange;
};
constexpr IntegerRange BarRange(const DesignBar& bar) { return {bar.min, bar.max}; }

// The range of a Single line: lo..hi, the ends as Singles (so a value written
// as " .47" reads back inside 0.47 .. 1.3), shown with places decimals in the
// reader's message. A line without a range is not checked.
struct SingleRange {
  bool checked = false;
  Single lo = 0, hi = 0;
  int places = 0;
};
inline constexpr SingleRange kUnchecked{};
constexpr SingleRange Checked(Single lo, Single hi, int places = 0) { return {true, lo, hi, places}; }

// The foot-arc half-angle is read in radians, its bar counts hundredths.
constexpr Single kLeastFootAngle = static_cast<Single>(kFootAngleBar.min / 100.0);
constexpr Single kMostFootAngle = static_cast<Single>(kFootAngleBar.max / 100.0);
static_assert(kLeastFootAngle == 0.47f && kMostFootAngle == 1.30f);

struct NoRange {};  // a text line is taken as it is

template <class T>
using RangeOf = std::conditional_t<std::is_same_v<T, Integer>, IntegerRange,
                                   std::conditional_t<std::is_same_v<T, Single>, SingleRange,
                                                      NoRange>>;

// A line that carries a field: its number, what it holds (as the reader's
// messages name it), the range the reader accepts, the model's field
// ((model.*group).*field) and the record's.
template <class T, class Group>
struct FieldLine {
  int line;
  const TextForms* label;
  RangeOf<T> range;
  Group SailModel::*group;
  T Group::*field;
  T SailDataRecord::*record;
};

// The kinds of field line: a text, an Integer, a Single.
template <class Group>
constexpr FieldLine<std::string, Group> TextLine(int line, const TextForms& label,
                                                 Group SailModel::*group,
                                                 std::string Group::*field,
                                                 std::string SailDataRecord::*record) {
  return {line, &label, {}, group, field, record};
}
template <class Group>
constexpr FieldLine<Integer, Group> IntegerLine(int line, const TextForms& label, IntegerRange range,
                                                Group SailModel::*group, Integer Group::*field,
                                                Integer SailDataRecord::*record) {
  return {line, &label, range, group, field, record};
}
template <class Group>
constexpr FieldLine<Single, Group> SingleLine(int line, const TextForms& label, SingleRange range,
                                              Group SailModel::*group, Single Group::*field,
                                              Single SailDataRecord::*record) {
  return {line, &label, range, group, field, record};
}

// A line of fixed text, which the reader drops; the end line is followed by
// the sail name.
struct FixedLine {
  int line;
  const char* text;
  bool withName;
};

using R = SailDataRecord;
using M = SailModel;
using SP = SailParameters;
using CP = ClothParameters;
using PL = PanelLayout;
using FI = SailFileImage;

// The file, line by line: the reader, the writer and both directions of the
// copy go through this table alone.
constexpr auto kDataLines = std::make_tuple(
    FixedLine{1, kHeader, false},
    TextLine(2, kSailName, &M::sail, &SP::SailFileName, &R::SailFileName),
    TextLine(3, kFirstCloth, &M::cloth, &CP::ClothHorizontal, &R::ClothHorizontal),
    TextLine(4, kSecondCloth, &M::cloth, &CP::ClothVertical, &R::ClothVertical),
    IntegerLine(5, kLuffLength, BarRange(kLluffBar),
                &M::fileImage, &FI::FileLuff, &R::FileLuff),
    IntegerLine(6, kLeechLength, BarRange(kLleechBar),
                &M::fileImage, &FI::FileLeech, &R::FileLeech),
    IntegerLine(7, kFootLength, BarRange(kLfootBar),
                &M::fileImage, &FI::FileFoot, &R::FileFoot),
    IntegerLine(8, kMiddleGirth, BarRange(kGirthBar),
                &M::fileImage, &FI::FileGirth, &R::FileGirth),
    IntegerLine(9, kEllipticity, BarRange(kEllipBar),
                &M::fileImage, &FI::FileEllipticity, &R::FileEllipticity),
    IntegerLine(10, kVerticalFactor, BarRange(kVerticalFactorBar),
                &M::sail, &SP::VerticalFactor, &R::VerticalFactor),
    SingleLine(11, kFootRoach, Checked(kFootRoachBar.min, kFootRoachBar.max),
               &M::sail, &SP::FootRoach, &R::FootRoach),
    SingleLine(12, kFootAngle, Checked(kLeastFootAngle, kMostFootAngle, 2),
               &M::sail, &SP::FootAngle, &R::FootAngle),
    IntegerLine(13, kTwist, BarRange(kTwistBar),
                &M::fileImage, &FI::FileTwist, &R::FileTwist),
    IntegerLine(14, kSeamH1, BarRange(kMitre1Bar),
                &M::layout, &PL::Mitre1, &R::Mitre1),
    IntegerLine(15, kSeamH2, {kMitre2Bar.min, kMitre2Bar.max, IntegerRule::kBelowSeamH1},
                &M::layout, &PL::Mitre2, &R::Mitre2),
    IntegerLine(16, kHeadPanels,
                {kFewestHeadPanels, kMostHeadPanels, IntegerRule::kEven},
                &M::layout, &PL::HeadPanels, &R::HeadPanels),
    IntegerLine(17, kCentralOffset, {kLeastCentralOffset, kMostCentralOffset},
                &M::layout, &PL::CentralOffset, &R::CentralOffset),
    IntegerLine(18, kBottomPanels, BarRange(kNpanv2Bar),
                &M::layout, &PL::BottomPanels, &R::BottomPanels),
    SingleLine(19, kClothWidth, kUnchecked,
               &M::cloth, &CP::ClothWidth, &R::ClothWidth),
    SingleLine(20, kRadialSeam, Checked(kLeastRadialSeam, kMostRadialSeam),
               &M::cloth, &CP::RadialSeamWidth, &R::RadialSeamWidth),
    FixedLine{21, kEndLine, true});

constexpr bool LinesInOrder() {
  int next = 1;
  bool inOrder = true;
  std::apply([&](const auto&... l) { ((inOrder = inOrder && l.line == next++), ...); },
             kDataLines);
  return inOrder && next == kLineCount + 1;
}
static_assert(LinesInOrder(), "one table row per line, in line order");

template <class Visit>
void ForEachLine(Visit&& visit) {
  std::apply([&](const auto&... l) { (visit(l), ...); }, kDataLines);
}

template <class>
inline constexpr bool kIsFixed = false;
template <>
inline constexpr bool kIsFixed<FixedLine> = true;

// Every field line, skipping the fixed ones.
template <class Visit>
void ForEachField(Visit&& visit) {
  ForEachLine([&]<class L>(const L& l) {
    if constexpr (!kIsFixed<L>) visit(l);
  });
}

void Check(const FixedLine&, const Lines&, SailDataRecord&) {}

template <class Group>
void Check(const FieldLine<std::string, Group>& l, const Lines& lines, SailDataRecord& r) {
  r.*l.record = lines[l.line];
}

template <class Group>
void Check(const FieldLine<Integer, Group>& l, const Lines& lines, SailDataRecord& r) {
  const NumberLine number(lines[l.line], l.line, *l.label);
  const IntegerRange& range = l.range;
  switch (range.rule) {
    case IntegerRule::kRange:
      r.*l.record = number.Int(range.lo, range.hi);
      break;
    case IntegerRule::kEven: {
      const Integer v = number.ToInt();
      if (v < range.lo || v > range.hi || v % 2 != 0)
        number.Fail(kErrInvalidProperty, kNotEven, std::to_string(v),
                    {std::to_string(range.lo), std::to_string(range.hi)});
      r.*l.record = v;
      break;
    }
    case IntegerRule::kBelowSeamH1: {
      const Integer v = number.Int(range.lo, range.hi);
      if (v < r.Mitre1 + 4)
        number.Fail(kErrInvalidProperty, kBelowSeamH1, std::to_string(v),
                    {std::to_string(r.Mitre1)});
      r.*l.record = v;
      break;
    }
  }
}

template <class Group>
void Check(const FieldLine<Single, Group>& l, const Lines& lines, SailDataRecord& r) {
  const NumberLine number(lines[l.line], l.line, *l.label);
  const SingleRange& range = l.range;
  r.*l.record = range.checked ? number.Real(range.lo, range.hi, range.places) : number.Real();
}

SailDataRecord CheckLines(const Lines& lines) {
  SailDataRecord r;
  ForEachLine([&](const auto& l) { Check(l, lines, r); });
  return r;
}

std::string LineText(const FixedLine& l, const SailDataRecord& r) {
  return l.withName ? l.text + r.SailFileName : l.text;
}
template <class Group>
std::string LineText(const FieldLine<std::string, Group>& l, const SailDataRecord& r) {
  return r.*l.record;
}
template <class Group>
std::string LineText(const FieldLine<Integer, Group>& l, const SailDataRecord& r) {
  return NumberText(static_cast<int>(r.*l.record));
}
template <class Group>
std::string LineText(const FieldLine<Single, Group>& l, const SailDataRecord& r) {
  return NumberText(r.*l.record);
}

}  // namespace

SailDataRecord SailDataFromModel(const SailModel& m) {
  SailDataRecord r;
  ForEachField([&](const auto& l) { r.*l.record = (m.*l.group).*l.field; });
  return r;
}

std::string SailDataFileText(const SailDataRecord& r) {
  std::string out;
  ForEachLine([&](const auto& l) { out += LineText(l, r) + "\r\n"; });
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
  return ParseSailData(ReadRegularFile(path, kLargestFile));
}

void ApplySailDataRecord(SailModel& m, const SailDataRecord& r) {
  ForEachField([&](const auto& l) { (m.*l.group).*l.field = r.*l.record; });
}

std::vector<BarSetting> OpenBarSettings(const SailDataRecord& r, Integer mitre2BarNow) {
  std::vector<BarSetting> s;
  auto set = [&](const DesignBar& bar) { s.push_back({&bar, bar.saved.ValueOf(r)}); };
  set(kFootAngleBar);
  set(kNpanelBar);
  // Setting H1 first would push H2 when the file's H1 lies within four rows
  // of the H2 bar; then H2 goes first, which cannot push H1 (the file keeps
  // its own rows four apart).
  if (r.Mitre1 > mitre2BarNow - 4) {
    set(kMitre2Bar);
    set(kMitre1Bar);
  } else {
    set(kMitre1Bar);
    set(kMitre2Bar);
  }
  for (const DesignBar* bar : {&kLluffBar, &kLfootBar, &kLleechBar, &kGirthBar, &kEllipBar,
                               &kVerticalFactorBar, &kFootRoachBar, &kTwistBar, &kNpanv2Bar})
    set(*bar);
  return s;
}

}  // namespace vn6
