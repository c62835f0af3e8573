/*
 * Writes, reads and damages sail data files and compares bytes, records and error texts.
 * StartupDesign and kStartupFile are the same design as a model and as file text, and WithLine
 * changes single lines of that text. A save goes from a SailModel through WriteSailDataFile to
 * disk; opening goes through ReadSailDataFile to a SailDataRecord, which ApplySailDataRecord puts
 * into a model. The last test takes a record on to the editor's bars. Tests that change process
 * limits, signals or the user put them back or work in a child process.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/errors.h"
#include "design/design_inputs.h"
#include "design/sail_data_file.h"
#include "tests/support/scratch_files.h"

namespace vn6 {
namespace {

namespace fs = std::filesystem;

using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

// The model right after start-up with the editor's bars copied in, as the
// Save Data command leaves it just before the file is written.
std::unique_ptr<SailModel> StartupDesign() {
  // These values and kStartupFile must change together, since the byte test compares them. Bars
  // hold whole numbers: the angle bar's 75 becomes 0.75 and the panel bar's 4 becomes 8 head
  // panels. HorizontalSeamWidth is set here but is not among the file's lines.
  auto m = MakeSailModel();
  m->sail.SailFileName = kStartup.sailFileName;
  m->cloth.ClothHorizontal = kDefaultClothHorizontal;
  m->cloth.ClothVertical = kDefaultClothVertical;
  m->fileImage.FileLuff = kLluffBar.newSail;
  m->fileImage.FileFoot = kLfootBar.newSail;
  m->fileImage.FileLeech = kLleechBar.newSail;
  m->fileImage.FileGirth = kGirthBar.newSail;
  m->fileImage.FileEllipticity = kEllipBar.newSail;
  m->fileImage.FileTwist = kTwistBar.newSail;
  m->sail.VerticalFactor = kVerticalFactorBar.newSail;
  m->sail.FootRoach = kFootRoachBar.newSail;
  m->sail.FootAngle = static_cast<Single>(kFootAngleBar.newSail / 100.0);
  m->layout.Mitre1 = kMitre1Bar.newSail;
  m->layout.Mitre2 = kMitre2Bar.newSail;
  m->layout.HeadPanels = 2 * kNpanelBar.newSail;
  m->layout.BottomPanels = kStartup.bottomPanels;
  m->layout.CentralOffset = 0;
  m->cloth.ClothWidth = 0;
  m->cloth.RadialSeamWidth = kNewSailRadialSeam;
  m->cloth.HorizontalSeamWidth = kNewSailHorizontalSeam;
  return m;
}

// Twenty-one lines, each ended by CR LF: four of text, sixteen of numbers (5 to 20) and the
// closing line. A number has a blank where a minus sign would stand, and a fraction below 1 has no
// zero before the point. Other tests address these lines by their position.
const char* const kStartupFile =
    "Vantrel6 \r\nNEW_SPI\r\ndefault_horizontal\r\ndefault_vertical\r\n"
    " 6500\r\n 5500\r\n 3100\r\n 3000\r\n 20\r\n 40\r\n 10\r\n .75\r\n 6\r\n 16\r\n 28\r\n"
    " 8\r\n 0\r\n 6\r\n 0\r\n 12\r\nEOF NEW_SPI\r\n";

TEST(SailDataFile, StartUpDesignByteForByte) {
  ScratchFolder dir;
  const std::string path = dir.File("NEW_SPI.vn6");
  WriteSailDataFile(path, *StartupDesign());
  const std::string bytes = ReadBytes(path);
  EXPECT_EQ(bytes.size(), 155u);
  EXPECT_EQ(bytes, kStartupFile);
  EXPECT_EQ(dir.Entries(), 1);  // no temporary file left behind
}

TEST(SailDataFile, SaveThenReadGivesTheSameDesign) {
  struct Design {
    const char* what;
    void (*change)(SailModel&);
  };
  const Design designs[] = {
      {"start-up", [](SailModel&) {}},
      {"long luff, 64 panels, offset 1",
       [](SailModel& m) {
         m.fileImage.FileLuff = 32000;
         m.fileImage.FileLeech = 31990;
         m.layout.HeadPanels = 64;
         m.layout.CentralOffset = 1;
       }},
      {"seam rows at their upper limits, offset 2",
       [](SailModel& m) {
         m.layout.Mitre1 = 30;
         m.layout.Mitre2 = 34;
         m.layout.CentralOffset = 2;
         m.layout.BottomPanels = 30;
       }},
      {"seam rows at their lower limits, fractions, 8-bit cloth names",
       [](SailModel& m) {
         m.layout.Mitre1 = 15;
         m.layout.Mitre2 = 20;
         m.layout.HeadPanels = 6;
         m.layout.BottomPanels = 3;
         m.sail.FootAngle = 1.3f;
         m.sail.VerticalFactor = 55;
         m.fileImage.FileTwist = 40;
         m.fileImage.FileEllipticity = 0;
         m.cloth.ClothWidth = 1371.6f;
         m.cloth.RadialSeamWidth = 12.5f;
         // The bytes above 0x7F have to come back unchanged. A comma in a name would not survive
         // the round trip, as the reader turns commas into points.
         m.cloth.ClothHorizontal = "woven \xe9t\xe9 1.5oz";
         m.cloth.ClothVertical = "laminate \xa7 75";
         m.sail.SailFileName = "A_2";
       }},
      {"smallest angle and lengths",
       [](SailModel& m) {
         m.sail.FootAngle = 0.47f;
         m.fileImage.FileLuff = 500;
         m.fileImage.FileLeech = 500;
         m.fileImage.FileFoot = 100;
         m.fileImage.FileGirth = 100;
         m.sail.FootRoach = 0;
         m.cloth.RadialSeamWidth = 50;
       }},
  };
  ScratchFolder dir;
  for (const Design& d : designs) {
    auto saved = StartupDesign();
    d.change(*saved);
    const std::string path = dir.File("SAIL.vn6");
    WriteSailDataFile(path, *saved);
    const SailDataRecord record = ReadSailDataFile(path);
    EXPECT_EQ(record, SailDataFromModel(*saved)) << d.what;

    auto opened = MakeSailModel();
    opened->cloth.HorizontalSeamWidth = 33;
    ApplySailDataRecord(*opened, record);
    EXPECT_EQ(SailDataFromModel(*opened), SailDataFromModel(*saved)) << d.what;
    EXPECT_EQ(opened->cloth.HorizontalSeamWidth, 33) << d.what;  // not in the file
    // Written again, the file is the same bytes (texts kept as they were).
    EXPECT_EQ(SailDataFileText(record), ReadBytes(path)) << d.what;
  }
}

std::string WithLine(std::string file, int line, const std::string& text) {
  std::size_t start = 0;
  for (int k = 1; k < line; ++k) start = file.find("\r\n", start) + 2;
  const std::size_t end = file.find("\r\n", start);
  return file.replace(start, end - start, text);
}

TEST(SailDataFile, OtherLineEndsAndCommas) {
  const SailDataRecord normal = ParseSailData(kStartupFile);
  std::string lfOnly = kStartupFile;
  for (std::size_t k; (k = lfOnly.find('\r')) != std::string::npos;) lfOnly.erase(k, 1);
  EXPECT_EQ(ParseSailData(lfOnly), normal);

  // Commas read as points, in number and text lines alike; tabs are dropped.
  std::string commas = WithLine(kStartupFile, 12, " ,75");
  commas = WithLine(commas, 20, "1\t2,5");
  commas = WithLine(commas, 3, "cloth,one");
  const SailDataRecord c = ParseSailData(commas);
  EXPECT_EQ(c.FootAngle, 0.75f);
  EXPECT_EQ(c.RadialSeamWidth, 12.5f);
  EXPECT_EQ(c.ClothHorizontal, "cloth.one");

  // Nothing after the 21st line is read; the first and last are not checked.
  std::string extra = WithLine(kStartupFile, 1, "anything");
  extra = WithLine(extra, 21, "") + "garbage\r\n";
  EXPECT_EQ(ParseSailData(extra), normal);
}

// Number lines as the leading-number parse reads them; Integers round half
// to even.
TEST(SailDataFile, NumberLines) {
  struct Case {
    int line;
    const char* text;
    Integer SailDataRecord::*field;
    Integer want;
  };
  // Blanks inside a number are skipped and reading stops at the first character that cannot belong
  // to it, so " 6 5 0 0 mm" is 6500. D marks an exponent as E does, making "2D1" 20. 6.5 goes to 6
  // and 7.5 to 8, the even neighbours. The member pointer says which field of the record to
  // compare.
  const Case cases[] = {
      {13, " 6.5", &SailDataRecord::FileTwist, 6},
      {13, " 7.5", &SailDataRecord::FileTwist, 8},
      {13, "+1.2E1", &SailDataRecord::FileTwist, 12},
      {9, " 2D1 setting", &SailDataRecord::FileEllipticity, 20},
      {5, " 6 5 0 0 mm", &SailDataRecord::FileLuff, 6500},
      {17, " 1,5", &SailDataRecord::CentralOffset, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseSailData(WithLine(kStartupFile, c.line, c.text)).*c.field, c.want) << c.text;
}

TEST(ReadDataLine, CleansEachLine) {
  // pos is carried from call to call and moves past each line's end, so the calls follow the order
  // of the bytes. The tab, the CR and 0x01 vanish, an empty line gives an empty text, and the last
  // line needs no line end.
  const std::string bytes = "a\tb,c\r\n\r\n x\x01y\nlast";
  std::size_t pos = 0;
  EXPECT_EQ(ReadDataLine(bytes, pos), "ab.c");
  EXPECT_EQ(ReadDataLine(bytes, pos), "");
  EXPECT_EQ(ReadDataLine(bytes, pos), " xy");
  EXPECT_EQ(ReadDataLine(bytes, pos), "last");
  EXPECT_EQ(ReadDataLine(bytes, pos), "");  // past the end
  const std::string high = "\xe9\x7f\xff\n";
  pos = 0;
  EXPECT_EQ(ReadDataLine(high, pos), "\xe9\x7f\xff");
}

// Every damaged file is refused with a message naming the problem, and
// nothing of it reaches the model.
TEST(SailDataFile, DamagedFilesAreRefused) {
  std::string crOnly = kStartupFile;
  for (std::size_t k; (k = crOnly.find('\n')) != std::string::npos;) crOnly.erase(k, 1);
  const std::string shortFile = kStartupFile;
  struct Case {
    std::string bytes;
    int number;
    const char* text;
  };
  // In these cases 380 goes with a value outside its range, and 6 with one beyond the Integer type
  // or a line that is too long. Seam rows 25 and 28 are each within their own limits, but 28 is
  // under 25 + 4, so the pair is refused.
  const Case cases[] = {
      {crOnly, 380, "line 5 (luff length) holds 0, outside 500 to 32000"},
      {shortFile.substr(0, shortFile.find(" 12\r\n")), 380,
       "line 20 (radial seam width) holds 0, outside 5 to 50"},
      {"", 380, "line 5 (luff length) holds 0"},
      {WithLine(kStartupFile, 5, " 99999"), 6, "line 5 (luff length) holds 99999, beyond the Integer range"},
      {WithLine(kStartupFile, 6, " 499"), 380, "line 6 (leech length) holds 499, outside 500 to 32000"},
      {WithLine(kStartupFile, 7, " 20001"), 380, "line 7 (foot length)"},
      {WithLine(kStartupFile, 8, " 99"), 380, "line 8 (middle girth)"},
      {WithLine(kStartupFile, 9, " 41"), 380, "line 9 (ellipticity setting)"},
      {WithLine(kStartupFile, 10, " 35"), 380, "line 10 (vertical factor) holds 35, outside 36 to 55"},
      {WithLine(kStartupFile, 11, " 30.5"), 380, "line 11 (foot roach) holds 30.5, outside 0 to 30"},
      {WithLine(kStartupFile, 12, " .46"), 380, "line 12 (half-angle of the foot arc) holds .46"},
      {WithLine(kStartupFile, 12, " 1.31"), 380, "line 12 (half-angle of the foot arc) holds 1.31"},
      {WithLine(kStartupFile, 13, "-1"), 380, "line 13 (twist setting)"},
      {WithLine(kStartupFile, 14, " 31"), 380, "line 14 (row of seam H1) holds 31, outside 15 to 30"},
      {WithLine(kStartupFile, 15, " 35"), 380, "line 15 (row of seam H2) holds 35"},
      {WithLine(kStartupFile, 15, " 19"), 380, "line 15 (row of seam H2) holds 19"},
      {WithLine(WithLine(kStartupFile, 14, " 25"), 15, " 28"), 380,
       "line 15 (row of seam H2) holds 28, less than four rows below seam H1 (25)"},
      {WithLine(kStartupFile, 16, " 7"), 380,
       "line 16 (number of head panels) holds 7, not an even number from 6 to 64"},
      {WithLine(kStartupFile, 16, " 66"), 380, "line 16 (number of head panels) holds 66"},
      {WithLine(kStartupFile, 16, " 4"), 380, "line 16 (number of head panels) holds 4"},
      {WithLine(kStartupFile, 17, " 3"), 380, "line 17 (central offset) holds 3, outside 0 to 2"},
      {WithLine(kStartupFile, 17, "-1"), 380, "line 17 (central offset) holds -1"},
      {WithLine(kStartupFile, 18, " 2"), 380, "line 18 (number of bottom panels) holds 2, outside 3 to 30"},
      {WithLine(kStartupFile, 18, " 31"), 380, "line 18 (number of bottom panels) holds 31"},
      {WithLine(kStartupFile, 20, " 4.9"), 380, "line 20 (radial seam width) holds 4.9"},
      {WithLine(kStartupFile, 20, " 1E+30"), 380, "line 20 (radial seam width) holds 1E+30"},
      {WithLine(kStartupFile, 2, std::string(32768, 'N')), 6,
       "line 2 is longer than 32767 characters"},
  };
  ScratchFolder dir;
  for (const Case& c : cases) {
    const std::string path = dir.File("BAD.vn6");
    WriteBytes(path, c.bytes);
    try {
      ReadSailDataFile(path);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), c.number) << c.text;
      EXPECT_NE(e.Description().find(c.text), std::string::npos)
          << "got: " << e.Description() << "\nwanted: " << c.text;
    }
  }
  // A file that is not there.
  try {
    ReadSailDataFile(dir.File("none.vn6"));
    ADD_FAILURE();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kErrFileNotFound);
  }
}

TEST(SailDataFile, FailedSaveKeepsTheOldFile) {
  ScratchFolder dir;
  const std::string path = dir.File("KEEP.vn6");
  auto model = StartupDesign();
  WriteSailDataFile(path, *model);
  ::chmod(path.c_str(), 0640);

  // A file size limit makes the write fail half-way, as a full disk would.
  struct rlimit old {};
  ::getrlimit(RLIMIT_FSIZE, &old);
  // Passing the size limit raises SIGXFSZ, whose default action ends the process. With the signal
  // ignored, the write call fails with EFBIG instead, and the save can report it.
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  // Only the soft limit drops, so the process can raise it back without privileges. 100 bytes is
  // less than the 155 the file needs; "CHANGED" is as long as "NEW_SPI", so the size stays the
  // same.
  small.rlim_cur = 100;
  ::setrlimit(RLIMIT_FSIZE, &small);
  model->sail.SailFileName = "CHANGED";
  bool failed = false;
  try {
    WriteSailDataFile(path, *model);
  } catch (const RuntimeError& e) {
    failed = true;
    EXPECT_EQ(e.Description(), "File too large");
  }
  ::setrlimit(RLIMIT_FSIZE, &old);
  // Limit and signal handler are both back before the checks, so later writes in this process,
  // including the saves below, run without the limit.
  std::signal(SIGXFSZ, previous);
  EXPECT_TRUE(failed);
  EXPECT_EQ(ReadBytes(path), kStartupFile);
  EXPECT_EQ(dir.Entries(), 1);

  // A save that works replaces the file and keeps its permissions.
  WriteSailDataFile(path, *model);
  EXPECT_EQ(ReadSailDataFile(path).SailFileName, "CHANGED");
  struct stat st {};
  ::stat(path.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // Root saving a user's file leaves it the user's.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    WriteSailDataFile(path, *model);
    ::stat(path.c_str(), &st);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
  }

  // Saved through a link, the file it names is replaced and the link stays.
  const std::string link = dir.File("LINK.vn6");
  fs::create_symlink(path, link);
  model->sail.SailFileName = "LINKED";
  WriteSailDataFile(link, *model);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadSailDataFile(path).SailFileName, "LINKED");

  // No such folder.
  try {
    WriteSailDataFile(dir.File("no/such/folder.vn6"), *model);
    ADD_FAILURE();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kErrFileNotFound);
  }
}

// A write-protected file is refused as writing it in place would be, not
// replaced through its folder. Run as another user when we are root, whom
// no protection stops.
TEST(SailDataFile, WriteProtectedFileIsNotReplaced) {
  ScratchFolder dir;
  ::chmod(dir.path().c_str(), 0777);
  const std::string path = dir.File("DONE.vn6");
  // The folder is writable for everyone, so a replacement through it would succeed for another
  // user; only the file's own 0444 mode can stop the save.
  WriteSailDataFile(path, *StartupDesign());
  ::chmod(path.c_str(), 0444);
  // The block runs in a child process, so giving up root there does not affect the tests that
  // follow. It exits with 0 when the save was refused as expected, 1 when it went through, 2 when
  // the error, the bytes or the folder's contents are wrong, and 3 when the user could not be
  // changed. std::_Exit runs no destructors, so dir stays for the parent to deal with.
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && ::setuid(65534) != 0) std::_Exit(3);
        auto changed = StartupDesign();
        changed->sail.SailFileName = "CHANGED";
        try {
          WriteSailDataFile(path, *changed);
        } catch (const RuntimeError& e) {
          std::_Exit(e.Number() == kErrPermissionDenied && ReadBytes(path) == kStartupFile &&
                             dir.Entries() == 1
                         ? 0
                         : 2);
        }
        std::_Exit(1);
      },
      ::testing::ExitedWithCode(0), "");
}

// The reader's messages in French: what a line holds and the ends of its
// range are parts of their own.
TEST(SailDataFile, ReaderMessagesInFrench) {
  const std::string prefix = "Fichier de données voile : ";
  struct Case {
    std::string bytes, french;
  };
  // 32001 and 1.31 lie just past their limits, 7 is within the range but odd, and 32768 characters
  // are one too many. Numbers keep the decimal point in the French text.
  const Case cases[] = {
      {WithLine(kStartupFile, 5, " 32001"),
       "la ligne 5 (longueur guindant) contient 32001, hors de 500 à 32000"},
      {WithLine(kStartupFile, 12, " 1.31"),
       "la ligne 12 (demi-angle de l'arc de bordure) contient 1.31, hors de 0.47 à 1.30"},
      {WithLine(kStartupFile, 16, " 7"),
       "la ligne 16 (nombre de panneaux de tête) contient 7, pas un nombre pair de 6 à 64"},
      {WithLine(kStartupFile, 12, std::string(32768, 'N')), "ligne 12 dépasse 32767 caractères"},
  };
  for (const Case& c : cases) {
    try {
      ParseSailData(c.bytes);
      ADD_FAILURE() << "accepted: " << c.french;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Text().In(0), prefix + c.french);
    }
  }
}

// The Open command writes the bars in the order given. With the seam push
// rule of the editor every valid pair of seam rows ends as in the file,
// whatever the bars showed before.
TEST(OpenBarSettings, OrderBringsEveryBarToTheFile) {
  SailDataRecord r = ParseSailData(kStartupFile);
  r.FootAngle = 1.3f;
  r.HeadPanels = 64;
  r.FootRoach = 10;
  // The second argument is the row the H2 bar shows before opening; the loop below passes d for
  // it. The angle must be rounded, not cut: 1.3f is slightly under 1.3, so in double precision 100
  // times it would be cut to 129, and 0.47f would give 46.
  const auto first = OpenBarSettings(r, 28);
  ASSERT_EQ(first.size(), 13u);
  EXPECT_EQ(first[0].bar, &kFootAngleBar);
  EXPECT_EQ(first[0].value, 130);
  EXPECT_EQ(first[1].bar, &kNpanelBar);
  EXPECT_EQ(first[1].value, 32);
  r.FootAngle = 0.47f;
  EXPECT_EQ(OpenBarSettings(r, 28)[0].value, 47);

  // Plays the editor's two seam bars, which keep four rows apart by pushing each other. From 16
  // and 28, Set1(26) finds 26 > 24 and calls Set2(30), which has nothing left to push. The early
  // return for an unchanged value ends the mutual calls.
  struct SeamBars {
    int m1, m2;
    void Set1(int v) {
      if (v == m1) return;
      m1 = v;
      if (m1 > m2 - 4) Set2(m1 + 4);
    }
    void Set2(int v) {
      if (v == m2) return;
      m2 = v;
      if (m2 < m1 + 4) Set1(m2 - 4);
    }
  };
  // Every one of the 136 valid pairs as the start (c, d) meets every one as the goal (a, b), 18496
  // runs in all.
  for (int c = 15; c <= 30; ++c)
    for (int d = c + 4; d <= 34; ++d)
      for (int a = 15; a <= 30; ++a)
        for (int b = a + 4; b <= 34; ++b) {
          r.Mitre1 = static_cast<Integer>(a);
          r.Mitre2 = static_cast<Integer>(b);
          SeamBars bars{c, d};
          int pushes = 0;
          // No bar may push the other on the way, so the order depends on the direction. From
          // 16/28 to 26/30, H1 first would push H2, while H2 first pushes nothing; from 25/30 to
          // 16/20 it is H1 that has to move first.
          for (const BarSetting& s : OpenBarSettings(r, static_cast<Integer>(d))) {
            const int before1 = bars.m1, before2 = bars.m2;
            if (s.bar == &kMitre1Bar) bars.Set1(s.value), pushes += bars.m2 != before2;
            if (s.bar == &kMitre2Bar) bars.Set2(s.value), pushes += bars.m1 != before1;
          }
          ASSERT_EQ(bars.m1, a) << c << " " << d << " -> " << a << " " << b;
          ASSERT_EQ(bars.m2, b) << c << " " << d << " -> " << a << " " << b;
          ASSERT_EQ(pushes, 0) << c << " " << d << " -> " << a << " " << b;
        }
}

}  // namespace
}  // namespace vn6
