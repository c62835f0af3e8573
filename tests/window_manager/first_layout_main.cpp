// On a real X display with a window manager that draws frames. One check per
// run, named by the first argument:
//  layout    the editor's and the lay-up window's first layout, made before
//            the frame is known, is the one a later resize to the same outer
//            size gives;
//  captions  the first caption of each window is its activation's, in both
//            languages and after the editor is loaded again; a resize the
//            user makes afterwards sets the editor's English resize caption;
//  cloth     every control of the cloth dialog lies whole inside its client
//            area, in both languages, and a resize cannot shrink it.
// Exit 0 when it holds, 1 when not, 77 when no frame came (no window manager).
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "design/sail_model.h"
#include "design/windows/cloth1.h"
#include "design/windows/create1.h"
#include "design/windows/menu1.h"
#include "design/windows/program.h"
#include "development/windows/layup1.h"
#include "platform/qt_handles.h"
#include "platform/scripted_services.h"

namespace {

using namespace vn6;

constexpr int kNoFrame = 77;

bool WaitFor(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > 10000) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  // Let the window manager's answers that follow settle.
  for (QElapsedTimer settle; !settle.isValid() || settle.elapsed() < 300;) {
    if (!settle.isValid()) settle.start();
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return true;
}

bool HasFrame(const QWidget* w) { return w->frameGeometry().size() != w->size(); }

bool WaitForFrame(const char* name, const Form& form) {
  QMainWindow* w = Window(form);
  if (WaitFor([w] { return HasFrame(w); })) return true;
  std::printf("%s: no window manager frame came\n", name);
  return false;
}

// A user's resize of the window's inner size, waited for.
void ResizeInner(QMainWindow* w, QSize size) {
  w->resize(size);
  WaitFor([w, size] { return w->size() == size; });
}

std::vector<float> Places(const Form& form) {
  std::vector<float> places;
  for (const Control* c : form.Controls())
    for (float v : {c->Left(), c->Top(), c->Width(), c->Height()}) places.push_back(v);
  return places;
}

// 0 when the layout seen first is the one the same outer size gives again
// after the user has resized the window.
int CheckLayout(const char* name, Form& form, float outerWidth, float outerHeight) {
  QMainWindow* w = Window(form);
  if (!WaitForFrame(name, form)) return kNoFrame;
  int faults = 0;
  if (std::abs(form.Width() - outerWidth) > 15 || std::abs(form.Height() - outerHeight) > 15) {
    std::printf("%s: outer size %g x %g, given %g x %g\n", name, form.Width(), form.Height(), outerWidth,
                outerHeight);
    ++faults;
  }
  const std::vector<float> first = Places(form);
  const QSize inner = w->size();
  w->resize(inner.width(), inner.height() + 20);
  WaitFor([w, inner] { return w->height() != inner.height(); });
  ResizeInner(w, inner);
  if (Places(form) != first) {
    std::printf("%s: the controls moved after a resize back to the first size\n", name);
    ++faults;
  }
  return faults;
}

int Layouts(Program& program) {
  program.menu1().Create.Press();
  Create1& editor = program.create1();
  const int editorFaults = CheckLayout("create1", editor, 0.9f * ScreenWidth(), 0.9f * ScreenHeight());
  if (editorFaults == kNoFrame) return kNoFrame;
  editor.Develop.Press();
  const int layupFaults = CheckLayout("layup1", program.layup1(), 9000, 6900);
  if (layupFaults == kNoFrame) return kNoFrame;
  return editorFaults + layupFaults;
}

void ChooseLanguage(Program& program, int language) {
  program.menu1().Show();
  program.menu1().Option1(language).SetValue(true);
}

// 0 when the caption, in the program and on the window's title bar, is the
// one expected once the window manager's answers have settled.
int CheckCaption(const std::string& when, const Form& form, const std::string& expected) {
  const std::string title = Window(form)->windowTitle().toStdString();
  if (form.Caption() == expected && title == expected) return 0;
  std::printf("%s: caption \"%s\", title bar \"%s\", expected \"%s\"\n", when.c_str(), form.Caption().c_str(),
              title.c_str(), expected.c_str());
  return 1;
}

// The editor shown first in `first` (0 French, 1 English), then loaded again
// in the other language and in the first once more.
int Captions(Program& program, int first) {
  static constexpr const char* kLanguage[] = {"French", "English"};
  static constexpr const char* kNewSail[] = {"Vantrel6   Géométrie d'un nouveau spinnaker ",
                                             "Vantrel6   Geometry of a new spinnaker "};
  struct Step {
    const char* when;
    int language;
    bool reload;  // the editor closed first, so that Create loads it again
  };
  const Step steps[] = {
      {"first showing", first, false},
      {"loaded again", 1 - first, true},
      {"loaded again", first, true},
  };
  Create1& editor = program.create1();
  int faults = 0;
  for (const Step& s : steps) {
    if (s.reload) {
      Window(editor)->close();  // the close box: unloads it and shows the start window
      WaitFor([&editor] { return !editor.Loaded(); });
    }
    ChooseLanguage(program, s.language);
    program.menu1().Create.Press();
    if (!WaitForFrame("create1", editor)) return kNoFrame;
    faults += CheckCaption(std::string("create1, ") + kLanguage[s.language] + ", " + s.when, editor,
                           kNewSail[s.language]);
  }
  // A resize by the user sets the English resize caption.
  QMainWindow* w = Window(editor);
  ResizeInner(w, w->size() - QSize(40, 40));
  faults += CheckCaption("create1, resized by the user", editor, "Vantrel6   Creating a new sail");

  // The lay-up window and the cloth dialog, first shown in the first language.
  static constexpr const char* kLayup[] = {
      "Vantrel6  Développement et organisation des panneaux du spinnaker : NEW_SPI",
      "Vantrel6  Development and Panel layup of spinnaker : NEW_SPI"};
  static constexpr const char* kCloth[] = {"Paramètres du tissus", "Cloth parameters"};
  editor.Develop.Press();
  if (!WaitForFrame("layup1", program.layup1())) return kNoFrame;
  faults += CheckCaption("layup1, first showing", program.layup1(), kLayup[first]);
  program.layup1().Cancel().Press();
  editor.clothMenu.Trigger();
  if (!WaitForFrame("cloth1", program.cloth1())) return kNoFrame;
  faults += CheckCaption("cloth1, first showing", program.cloth1(), kCloth[first]);
  return faults;
}

// 0 when every control of the dialog lies whole inside its client area.
int CheckControlsWhole(const std::string& when, const Form& form) {
  const QMainWindow* w = Window(form);
  const QWidget* client = w->centralWidget();
  const QRect area = client->geometry().intersected(w->rect()).translated(-client->pos());
  int faults = 0;
  for (const Control* c : form.Controls()) {
    const QRect place = Widget(*c)->geometry();
    if (!area.contains(place)) {
      std::printf("%s: %s at %d,%d %dx%d outside the client area %dx%d\n", when.c_str(), c->ObjectName().c_str(),
                  place.x(), place.y(), place.width(), place.height(), area.width(), area.height());
      ++faults;
    }
  }
  return faults;
}

int Cloth(Program& program) {
  program.menu1().Create.Press();
  Create1& editor = program.create1();
  Cloth1& cloth = program.cloth1();
  int faults = 0;
  for (int language : {1, 0}) {
    ChooseLanguage(program, language);
    editor.Show();
    editor.clothMenu.Trigger();
    if (!WaitForFrame("cloth1", cloth)) return kNoFrame;
    const std::string when = std::string("cloth1, ") + (language == 1 ? "English" : "French");
    faults += CheckControlsWhole(when, cloth);
    // A window manager's or the user's resize cannot shrink it.
    QMainWindow* w = Window(cloth);
    const QSize inner = w->size();
    w->resize(10, 10);
    WaitFor([] { return true; });
    if (w->size() != inner) {
      std::printf("%s: resized to %dx%d from %dx%d\n", when.c_str(), w->width(), w->height(), inner.width(),
                  inner.height());
      ++faults;
    }
    faults += CheckControlsWhole(when + ", after a resize", cloth);
    // The next language is shown at the size this one was, shrunk or not.
    ResizeInner(w, inner);
    cloth.Done1.Press();
  }
  return faults;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  const std::string check = argc > 1 ? argv[1] : "layout";
  auto model = MakeSailModel();
  ScriptedServices services;
  Program program(*model, services);
  program.menu1().Load();
  const int faults = check == "captions"           ? Captions(program, 0)
                     : check == "english-captions" ? Captions(program, 1)
                     : check == "cloth"            ? Cloth(program)
                                                   : Layouts(program);
  if (faults == kNoFrame) return kNoFrame;
  if (faults == 0) std::printf("%s: kept\n", check.c_str());
  return faults == 0 ? 0 : 1;
}
