// On a real X display with a window manager that draws frames: the editor's
// and the lay-up window's first layout, made before the frame is known, is
// the one a later resize to the same outer size gives. Exit 0 when it is, 1
// when not, 77 when no frame came (no window manager).
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <cstdio>
#include <functional>
#include <vector>

#include "design/sail_model.h"
#include "design/windows/create1.h"
#include "design/windows/menu1.h"
#include "design/windows/program.h"
#include "development/windows/layup1.h"
#include "platform/qt_handles.h"
#include "platform/scripted_services.h"

namespace {

using namespace vn6;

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

std::vector<float> Places(const Form& form) {
  std::vector<float> places;
  for (const Control* c : form.Controls())
    for (float v : {c->Left(), c->Top(), c->Width(), c->Height()}) places.push_back(v);
  return places;
}

// 0 when the layout seen first is the one the same outer size gives again
// after the user has resized the window.
int Check(const char* name, Form& form, float outerWidth, float outerHeight) {
  QMainWindow* w = Window(form);
  if (!WaitFor([w] { return HasFrame(w); })) {
    std::printf("%s: no window manager frame came\n", name);
    return 77;
  }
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
  w->resize(inner);
  WaitFor([w, inner] { return w->size() == inner; });
  if (Places(form) != first) {
    std::printf("%s: the controls moved after a resize back to the first size\n", name);
    ++faults;
  }
  return faults > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  auto model = MakeSailModel();
  ScriptedServices services;
  Program program(*model, services);
  program.menu1().Load();
  program.menu1().Create.Press();
  Create1& editor = program.create1();
  const int editorResult = Check("create1", editor, 0.9f * ScreenWidth(), 0.9f * ScreenHeight());
  if (editorResult == 77) return 77;
  editor.Develop.Press();
  const int layupResult = Check("layup1", program.layup1(), 9000, 6900);
  if (editorResult == 0 && layupResult == 0) std::printf("first layouts kept\n");
  return editorResult == 0 && layupResult == 0 ? 0 : 1;
}
