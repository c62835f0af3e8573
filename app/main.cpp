// Vantrel6: one sail model, the platform's services, the four windows; the
// program starts in its start window and ends only from there.
#include <QApplication>

#include "design/sail_model.h"
#include "design/windows/menu1.h"
#include "design/windows/program.h"
#include "platform/services.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vantrel6"));
  // Closing a window never ends the program by itself: the start window does.
  QApplication::setQuitOnLastWindowClosed(false);

  auto model = vn6::MakeSailModel();
  vn6::QtServices services;
  vn6::Program program(*model, services);
  bool started = false;
  services.Dispatch([&] {
    program.menu1().Show();
    started = true;
  });
  if (services.Ending()) return 0;  // ended during start-up
  // A start-up that failed (its message box shown) leaves no window that could
  // end the program: end it rather than wait unseen.
  if (!started || !program.menu1().Loaded() || !program.menu1().Visible()) return 1;
  return QApplication::exec();
}
