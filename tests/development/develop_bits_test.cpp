// The whole development of one curved surface, pinned to the bit: a changed
// rounding step (a Single kept as a Double, a sum taken in another order)
// shows here even where the length checks cannot see it.
#include <gtest/gtest.h>

#include "development/development.h"
#include "develop_test_support.h"

namespace vn6 {
namespace {

TEST(DevelopmentBits, CurvedSailToTheBit) {
  auto model = MakeSailModel();
  testing::FillMesh(*model, 6, testing::CurvedSail);
  model->layout.Mitre1 = 16;
  model->layout.Mitre2 = 28;
  model->layout.BottomPanels = 3;
  model->layout.CentralOffset = 1;
  DevelopHeadSection(*model);
  ASSERT_EQ(DevelopMiddleSection(*model), BandOutcome::Developed);
  ASSERT_EQ(DevelopBottomSection(*model), BandOutcome::Developed);
  ApplyCentralOffset(*model);
  const Development& d = model->dev;
  struct Pinned {
    const char* what;
    Single value, expected;
  };
  const Pinned pinned[] = {
      {"hdx(6, 16, 0)", d.hdx(6, 16, 0), 0x1.3fc088p+11f},
      {"hdx(3, 16, 1)", d.hdx(3, 16, 1), 0x1.3f3daep+11f},
      {"hdy(3, 16, 1)", d.hdy(3, 16, 1), 0x1.10e6b8p+7f},
      {"hdx(-5, 9, -1)", d.hdx(-5, 9, -1), 0x1.60c0b2p+10f},
      {"hdy(-5, 9, -1)", d.hdy(-5, 9, -1), -0x1.1656aep+6f},
      {"h1x(6, 0)", d.h1x(6, 0), 0x1.926a7p+9f},
      {"h1y(6, 0)", d.h1y(6, 0), -0x1.06fb56p+7f},
      {"h1x(-4, 1)", d.h1x(-4, 1), -0x1.143a54p+10f},
      {"h1y(-4, 1)", d.h1y(-4, 1), 0x1.e251bap+10f},
      {"h1x(4, 2)", d.h1x(4, 2), 0x1.e44b88p+9f},
      {"h1y(-4, 2)", d.h1y(-4, 2), 0x1.e9ace8p+10f},
      {"h2x(5, 1)", d.h2x(5, 1), 0x1.198c92p+11f},
      {"h2y(5, 1)", d.h2y(5, 1), 0x1.cd8648p+10f},
      {"h2x(-6, 0)", d.h2x(-6, 0), -0x1.99696p+10f},
      {"h2y(-6, 0)", d.h2y(-6, 0), -0x1.2aebfcp+8f},
      {"h2x(-3, -1)", d.h2x(-3, -1), -0x1.7236cap+9f},
      {"h2y(3, -1)", d.h2y(3, -1), -0x1.eb3f6ap+5f},
      {"bpy(0, 0)", d.bpy(0, 0), 0x1.73175ep+8f},
      {"bpy(2, 0)", d.bpy(2, 0), 0x1.9203fap+10f},
  };
  for (const Pinned& p : pinned) EXPECT_EQ(p.value, p.expected) << p.what;
}

}  // namespace
}  // namespace vn6
