#pragma once
// The application object the window benchmarks need, made once, offscreen
// unless a platform is set.
#include <QApplication>
#include <memory>

namespace vn6::bench {

inline void EnsureApplication() {
  static int argc = 1;
  static char name[] = "vantrel6_bench";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QApplication> app = [] {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(argc, argv);
  }();
}

}  // namespace vn6::bench
