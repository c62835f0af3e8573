#pragma once
// The running program: the one sail model, the platform's services (message
// boxes, the common file dialog CMDialog1, the printer) and the four windows.
// One Program per run (or per test); windows reach each other through it.
#include <memory>

#include "design/sail_model.h"

namespace vn6 {

class Services;  // platform/services.h
class Menu1;     // design/windows/menu1.h
class Create1;   // design/windows/create1.h
class Cloth1;    // design/windows/cloth1.h
class Layup1;    // development/windows/layup1.h

class Program {
 public:
  Program(SailModel& model, Services& services);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  SailModel& model() { return model_; }
  Services& services() { return services_; }
  // The user's language (0 French, 1 English): the model's, which the
  // captions follow, and the platform's, which the program's own texts and
  // the toolkit's dialogs follow.
  void SetLanguage(Integer language);

  // The window objects always exist; each loads its Qt window on first touch.
  Menu1& menu1() { return *menu1_; }
  Create1& create1() { return *create1_; }
  Cloth1& cloth1() { return *cloth1_; }
  Layup1& layup1() { return *layup1_; }

 private:
  SailModel& model_;
  Services& services_;
  std::unique_ptr<Menu1> menu1_;
  std::unique_ptr<Create1> create1_;
  std::unique_ptr<Cloth1> cloth1_;
  std::unique_ptr<Layup1> layup1_;
};

}  // namespace vn6
