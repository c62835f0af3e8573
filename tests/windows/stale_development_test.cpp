// The cutting files and the printed development are of the sail the editor
// holds, also when the editor recomputed the sail behind the active lay-up
// window (a window manager re-tiling the editor): the saves and the print
// develop again first.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../development/print_fixture.h"
#include "development/windows/print_dev.h"
#include "editor_fixture.h"
#include "tests/plotter/write_helpers.h"

namespace vn6::testing {
namespace {

namespace fs = std::filesystem;

// Every file of a folder with its bytes.
std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder))
    files[entry.path().filename().string()] = ReadBytes(entry.path());
  return files;
}

// A printer that keeps a text of every call, for comparing two prints.
class TextPrinter : public RecordingPrintSurface {
 public:
  explicit TextPrinter(std::string* keep) : keep_(keep) {}
  ~TextPrinter() override {
    std::ostringstream s;
    for (const CanvasCall& op : calls())
      s << op.kind << ' ' << op.x1 << ' ' << op.y1 << ' ' << op.x2 << ' ' << op.y2 << ' '
        << op.text << '\n';
    *keep_ = s.str();
  }

 private:
  std::string* keep_;
};

class StaleDevelopment : public ProgramFixture {
 protected:
  Layup1& Develop() {
    OpenEditor().Develop.Press();
    Layup1& l = program().layup1();
    EXPECT_TRUE(l.IsActive());
    return l;
  }

  // The editor resized by someone else: its refresh recomputes the sail, and
  // the lay-up window stays the active one.
  void ResizeEditorBehindLayup(Layup1& l) {
    const int developments = l.DevelopCount();
    QMainWindow* w = Window(editor());
    w->resize(w->width() - 40, w->height() - 30);
    ASSERT_EQ(model().dev.hdx(1, model().layout.Mitre1, 0), 0);  // erased by the recomputation
    EXPECT_EQ(l.DevelopCount(), developments);
    EXPECT_TRUE(l.IsActive());
  }

  void SaveCarlson(Layup1& l, const fs::path& folder) {
    fs::create_directories(folder);
    services().CMDialog1().QueueAnswer((folder / "spi.vp6").string());
    l.Plotteur(0).Press();
  }
  void SaveDxf(Layup1& l, const fs::path& folder) {
    fs::create_directories(folder);
    services().CMDialog1().QueueAnswer((folder / "hdle01.dxf").string());
    l.Plotteur(1).Press();
  }
  std::string Print(Layup1& l) {
    std::string text;
    services().SetPrinterFactory(
        [&](const PrintRequest&) { return std::make_unique<TextPrinter>(&text); });
    l.PrintDev().Press();
    return text;
  }

  ScratchFolder dir_;
};

TEST_F(StaleDevelopment, CarlsonFileOfTheCurrentSail) {
  Layup1& l = Develop();
  const int developments = l.DevelopCount();
  SaveCarlson(l, dir_ / "before");
  EXPECT_EQ(l.DevelopCount(), developments);  // a current development is saved as it is
  ResizeEditorBehindLayup(l);
  SaveCarlson(l, dir_ / "after");
  EXPECT_EQ(l.DevelopCount(), developments + 1);
  const std::string before = ReadBytes(dir_ / "before" / "spi.vp6");
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(ReadBytes(dir_ / "after" / "spi.vp6"), before);
  EXPECT_TRUE(services().messages().empty());
}

// A design changed in the editor behind the lay-up window is cut as the
// editor holds it: the same file as after the window is activated again.
TEST_F(StaleDevelopment, DesignChangedBehindTheWindow) {
  struct Case {
    const char* what;
    std::function<void(Create1&)> change;
  };
  const Case cases[] = {
      {"luff",
       [](Create1& e) {
         e.LluffScroll.SetValue(static_cast<Integer>(e.LluffScroll.Value() + 500));
       }},
      {"bottom panels", [](Create1& e) { e.Npanv2Scroll.SetValue(Integer{9}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Layup1& l = Develop();
    c.change(editor());
    EXPECT_TRUE(l.IsActive());
    const fs::path folder = dir_ / c.what;
    SaveCarlson(l, folder / "behind");
    EXPECT_EQ(editor().Npanv2Scroll.Value(), model().layout.BottomPanels);
    EXPECT_EQ(l.VScroll1().Value(), model().layout.BottomPanels);
    editor().Activate();
    l.Activate();
    SaveCarlson(l, folder / "activated");
    const std::string behind = ReadBytes(folder / "behind" / "spi.vp6");
    ASSERT_FALSE(behind.empty());
    EXPECT_TRUE(ReadBytes(folder / "activated" / "spi.vp6") == behind);
    EXPECT_TRUE(services().messages().empty());
  }
  EXPECT_EQ(model().layout.BottomPanels, 9);
}

TEST_F(StaleDevelopment, DxfFilesOfTheCurrentSail) {
  Layup1& l = Develop();
  SaveDxf(l, dir_ / "before");
  ResizeEditorBehindLayup(l);
  SaveDxf(l, dir_ / "after");
  const auto before = FolderBytes(dir_ / "before");
  const auto after = FolderBytes(dir_ / "after");
  EXPECT_EQ(before.size(), 36u);
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [name, bytes] : before) EXPECT_TRUE(after.at(name) == bytes) << name;
  EXPECT_TRUE(services().messages().empty());
}

TEST_F(StaleDevelopment, PrintOfTheCurrentSail) {
  Layup1& l = Develop();
  const std::string before = Print(l);
  ASSERT_FALSE(before.empty());
  ResizeEditorBehindLayup(l);
  EXPECT_EQ(Print(l), before);
  EXPECT_TRUE(services().messages().empty());
}

}  // namespace
}  // namespace vn6::testing
