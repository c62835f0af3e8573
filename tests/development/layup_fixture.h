#pragma once
// A hand-made development whose points are easy to place: straight meridians
// 100 mm apart on seam H1, head panels whose leech-side widths grow with the
// panel number, two bands of plain rectangles-ish shapes; and the lay-up
// window's picture to draw it on.
#include <cstdlib>
#include <memory>

#include "design/sail_model.h"
#include "tests/support/recording_canvas.h"

namespace vn6::testing {

inline std::unique_ptr<SailModel> MakeLayupModel(int n, int m1 = 16, int bottom = 6,
                                                 int offset = 1) {
  auto model = MakeSailModel();
  SailModel& m = *model;
  m.sail.SailFileName = "TESTSPI";
  m.layout.HeadPanels = static_cast<Integer>(n);
  m.layout.Mitre1 = static_cast<Integer>(m1);
  m.layout.Mitre2 = static_cast<Integer>(m1 + 8);
  m.layout.BottomPanels = static_cast<Integer>(bottom);
  m.layout.CentralOffset = static_cast<Integer>(offset);
  m.measures.LuffLength = 6000;
  // The girths and foot of a real sail, so that fitting the picture to it
  // divides by a width.
  m.measures.FootRadius = 2000;
  m.measures.FootLength = 3000;
  m.measures.MiddleGirth = 3500;
  m.frame = {3350, 100, 0.5f};
  for (int k = -n; k <= n; ++k)
    for (int j = 0; j <= 40; ++j) {
      m.mesh.MeshX(k, j) = 100.0f * k;
      m.mesh.MeshY(k, j) = 100.0f * j;
    }
  Development& d = m.dev;
  for (int k = -n; k <= n; ++k)
    for (int j = 0; j <= m1; ++j) d.hdx(k, j, 0) = 100.0f * j;
  for (int l = 1 - n; l <= n - 1; l += 2)
    for (int j = 0; j <= m1; ++j) {
      d.hdx(l, j, 1) = d.hdx(l, j, -1) = 100.0f * j;
      // Luff-side panels much wider than their leech-side twins.
      d.hdy(l, j, 1) = l > 0 ? 3.0f * j + (j ? l : 0) : 60.0f * j;
      d.hdy(l, j, -1) = -2.0f * j;
    }
  for (int i = -n; i <= n; ++i) {
    d.h1x(i, 0) = 120.0f * i;
    d.h1y(i, 0) = 10.0f * std::abs(i);
    d.h1x(i, 1) = 130.0f * i;
    d.h1y(i, 1) = 800.0f + 5.0f * std::abs(i);
    d.h2x(i, 0) = 130.0f * i;
    d.h2y(i, 0) = 0;
    d.h2x(i, 1) = 150.0f * i;
    d.h2y(i, 1) = 900;
  }
  for (int k = 1; k <= n + 1; ++k) {
    d.h1x(k, 2) = 130.0f * k + 3, d.h1y(k, 2) = 800;
    d.h1x(-k, 2) = -130.0f * k - 3, d.h1y(-k, 2) = 800;
    d.h2x(k, -1) = 131.0f * k, d.h2y(k, -1) = 1;
    d.h2x(-k, -1) = -131.0f * k, d.h2y(-k, -1) = 1;
  }
  for (int u = 0; u <= bottom; ++u) d.bpx(u, 0) = 0, d.bpy(u, 0) = 100.0f * u + 50;
  return model;
}

// The lay-up picture: 6700 x 5900 twips, a character 100 twips wide and a line
// 240 high.
inline RecordingCanvas LayupPicture(float width = 6700) {
  return RecordingCanvas(width, 5900, 100, 240);
}

}  // namespace vn6::testing
