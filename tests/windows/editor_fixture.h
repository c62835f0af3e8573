#pragma once
// A whole program on the offscreen platform, started as a user starts it: the
// start window loads, which loads the lay-up window and the editor hidden.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "design/sail_model.h"
#include "design/windows/create1.h"
#include "design/windows/menu1.h"
#include "design/windows/program.h"
#include "development/windows/layup1.h"
#include "platform/qt_handles.h"
#include "platform/scripted_services.h"

namespace vn6::testing {

class ProgramFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    model_ = MakeSailModel();
    services_ = std::make_unique<ScriptedServices>();
    program_ = std::make_unique<Program>(*model_, *services_);
    program_->menu1().Load();
  }
  void TearDown() override {
    program_.reset();
    services_.reset();
    QApplication::processEvents();
  }

  SailModel& model() { return *model_; }
  ScriptedServices& services() { return *services_; }
  Program& program() { return *program_; }
  Menu1& menu1() { return program_->menu1(); }
  Create1& editor() { return program_->create1(); }

  // The start window's Create button: the editor's first showing.
  Create1& OpenEditor() {
    menu1().Create.Press();
    return editor();
  }

 private:
  std::unique_ptr<SailModel> model_;
  std::unique_ptr<ScriptedServices> services_;
  std::unique_ptr<Program> program_;
};

}  // namespace vn6::testing
