/*
 * Builds the four windows around one shared model and services, and passes a language change to
 * both.
 */
#include "design/windows/program.h"

#include "design/windows/cloth1.h"
#include "design/windows/create1.h"
#include "design/windows/menu1.h"
#include "development/windows/layup1.h"
#include "platform/services.h"

namespace vn6 {

Program::Program(SailModel& model, Services& services)
    : model_(model),
      services_(services),
      menu1_(std::make_unique<Menu1>(*this)),
      create1_(std::make_unique<Create1>(*this)),
      cloth1_(std::make_unique<Cloth1>(*this)),
      layup1_(std::make_unique<Layup1>(*this)) {}

// Defined here because the unique_ptr members need the complete window types to delete them.
Program::~Program() = default;

void Program::SetLanguage(Integer language) {
  model_.ui.Language = language;
  services_.SetLanguage(language);
}

}  // namespace vn6
