/*
 * Prints the developed points as three jobs, each starting with the same pen and font and ended by
 * its own EndDoc. The middle and bottom sections share one routine, told by a small record which
 * layers to read and which seams to draw; the head section loops over its panels by itself.
 * Positions follow from the printer's current point, so leaders, labels and tables depend on what
 * was printed just before them. The model is only read, and its development must have been
 * finished first, junctions included.
 */
#include "development/printed_development.h"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vn6 {
namespace {

// Positions kept as whole twips: 32 bits, so tall pages cannot overflow them.
using Twips = std::int32_t;

Twips Whole(Double twips) { return ToLong(twips); }

// The font size has to be set before any text is measured, since labels and page breaks are placed
// by TextWidth and TextHeight.
void StartJob(PrintSurface& p) {
  p.SetDrawStyle(LineStyle::Solid);
  p.SetFontSize(10);
  p.SetForeColor(kBlack);
}

void PrintLine(PrintSurface& p, std::vector<PrintItem> items) { p.PrintItems(items); }

struct Pt {
  Single x, y;
};

// What tells the middle and the bottom band's jobs apart.
struct BandJob {
  std::string_view title;
  // high is the band's upper seam and low its lower edge. junction is the layer of the seam
  // junctions: 2 in the middle band, -1 in the bottom band.
  int high, low, junction;  // layers
  std::string_view rightLow, leftLow;
  bool bottom;
};

// Prints one band in a fixed order: extents, axes, outline, point numbers, dotted seams, table. X
// and Y must belong to the same band and hold millimetres for points -n..n. It is a template so
// that the two bands' arrays need not share a type.
template <class Arr>
void PrintBand(const SailModel& model, PrintSurface& p, const Arr& X, const Arr& Y,
               const BandJob& job) {
  const Single s = static_cast<Single>(PrinterScale(model, p));
  StartJob(p);
  const int n = model.layout.HeadPanels;
  const int hi = job.high, lo = job.low, jn = job.junction;

  PrintLine(p, {Tab(4), Text(model.sail.SailFileName)});

  // The width is taken from the high layer alone and the lowest point from the low layer. Starting
  // at 0 keeps the band's origin inside the extents.
  Single xmax = 0, xmin = 0, ymax = 0, ymin = 0;
  for (int i = -n; i <= n; ++i) {
    if (X(i, hi) > xmax) xmax = X(i, hi);
    if (X(i, hi) < xmin) xmin = X(i, hi);
    if (Y(i, lo) > ymax) ymax = Y(i, lo);
    if (Y(i, hi) < ymin) ymin = Y(i, hi);
  }

  PrintLine(p, {});
  PrintLine(p, {Tab(4), Text(std::string(job.title))});
  const Twips top = Whole(static_cast<Double>(p.CurrentY()) + 200);

  // Axes: X to the right, Y down the page.
  p.Line(1000, top, 1600, top);
  // The three steps are relative and add up to zero, so the arrow head ends on its tip again and
  // the axis letter is printed from there.
  p.LineStep(-100, -50);
  p.LineStep(0, 100);
  p.LineStep(100, -50);
  PrintLine(p, {Text("X")});
  const Twips yTip = top + 600;
  p.Line(1000, top, 1000, yTip);
  p.LineStep(-50, -100);
  p.LineStep(100, 0);
  p.LineStep(-50, 100);
  p.SetCurrentX(p.CurrentX() + 50);
  p.SetCurrentY(p.CurrentY() - 100);
  PrintLine(p, {Text("Y")});

  // The band centred across the page, its top 400 below the axes.
  const Twips width = Whole(p.Width());
  // x0 is the place of the band's origin, not of its left end. On a page 11000 wide at scale 1,
  // xmin = -1800 and xmax = 2200 give 3500 + 1800 = 5300, so the band runs from 3500 to 7500.
  const Twips x0 = Whole((width - static_cast<Double>(xmax - xmin) * s) / 2 -
                         static_cast<Double>(xmin) * s);
  // ymin is zero or negative, so taking it away moves the origin down until the highest point
  // clears the axes.
  const Twips y0 = Whole(static_cast<Double>(p.CurrentY()) - static_cast<Double>(ymin) * s + 400);
  auto at = [&](int i, int layer) { return Pt{x0 + s * X(i, layer), y0 + s * Y(i, layer)}; };
  auto lineTo = [&](Pt q) { p.LineTo(q.x, q.y); };
  auto pset = [&](Pt q) { p.PSet(q.x, q.y); };
  auto line = [&](Pt a, Pt b) { p.Line(a.x, a.y, b.x, b.y); };

  // Origin mark.
  p.PSet(x0, y0);
  p.LineTo(x0 - 50, y0 + 100);
  p.LineTo(x0 + 50, y0 + 100);
  // The mark ends on the origin, and the right half's outline goes on from there without a move of
  // its own.
  p.LineTo(x0, y0);

  // Right half and its end labels.
  for (int i = 0; i <= n; ++i) lineTo(at(i, hi));
  p.SetCurrentY(p.CurrentY() - 150);
  PrintLine(p, {Text(NumberText(n) + " high")});
  // Printing the label has moved the current point, so it is set back on the corner before the end
  // edge is drawn.
  pset(at(n, hi));
  lineTo(at(n, lo));
  PrintLine(p, {Text(NumberText(n) + std::string(job.rightLow))});
  pset(at(n, lo));
  for (int i = n; i >= 0; --i) lineTo(at(i, lo));

  // Left half, its labels ending 100 left of the band's end.
  p.PSet(x0, y0);
  for (int i = 0; i <= n; ++i) lineTo(at(-i, hi));
  std::string t = NumberText(-n) + " high";
  p.SetCurrentX(p.CurrentX() - p.TextWidth(t) - 100);
  p.SetCurrentY(p.CurrentY() - 150);
  PrintLine(p, {Text(t)});
  pset(at(-n, hi));
  lineTo(at(-n, lo));
  t = NumberText(-n) + std::string(job.leftLow);
  p.SetCurrentX(p.CurrentX() - p.TextWidth(t) - 100);
  PrintLine(p, {Text(t)});
  pset(at(-n, lo));
  for (int i = n; i >= 0; --i) lineTo(at(-i, lo));

  // Point numbers with their ticks on both edges.
  for (int f = 1 - n; f <= n - 1; ++f) {
    // The end points -n and n are left out of this loop because they already carry their labels.
    // High numbers go above their ticks and low ones below, both outside the band.
    const Pt a = at(f, hi), c = at(f, lo);
    p.Line(a.x, a.y + 50, a.x, a.y - 100);
    p.SetCurrentY(p.CurrentY() - p.TextHeight("0"));
    // A one-digit number item is three characters wide with its blanks, so going back one and a
    // half centres it on the tick.
    p.SetCurrentX(p.CurrentX() - 1.5f * p.TextWidth("0"));
    PrintLine(p, {Text(NumberItem(f))});
    p.Line(c.x, c.y - 50, c.x, c.y + 100);
    p.SetCurrentX(p.CurrentX() - 1.5f * p.TextWidth("0"));
    PrintLine(p, {Text(NumberItem(f))});
  }

  // Seams, dotted.
  p.SetDrawStyle(LineStyle::Dotted);
  if (!job.bottom) {
    if (model.layout.CentralOffset == 2) {
      const Pt a = at(0, hi), b = at(0, lo);
      p.Line(a.x, a.y, b.x, b.y, Rgb(0, 200, 0));
    }
    line(at(0, hi), at(1, jn));
    // With n = 8 this joins points 2, 4 and 6 to junctions 3, 5 and 7, as in the drawing on the
    // screen.
    for (int j = 2; j <= n - 1; j += 2) line(at(j, hi), at(j + 1, jn));
    line(at(0, hi), at(-1, jn));
    for (int j = 2; j <= n - 1; j += 2) line(at(-j, hi), at(-(j + 1), jn));
  } else {
    const Development& d = model.dev;
    auto foot = [&](int u) { return Pt{x0 + s * d.bpx(u, 0), y0 + s * d.bpy(u, 0)}; };
    const int panels = model.layout.BottomPanels;
    line(at(0, hi), at(0, lo));
    for (int u = 0; u <= panels; ++u) line(foot(u), at(n, lo));
    for (int u = 0; u <= panels; ++u) line(foot(u), at(-n, lo));
    if (model.layout.CentralOffset != 0) {
      // With an offset the corner fans start at the odd junctions; without one they start at the
      // even points of the high seam.
      for (int j = 1; j <= n; j += 2) line(at(j, jn), at(n, lo));
      for (int j = 1; j <= n; j += 2) line(at(-j, jn), at(-n, lo));
    } else {
      for (int j = 0; j <= n; j += 2) line(at(j, hi), at(n, lo));
      for (int j = 0; j >= -n; j -= 2) line(at(j, hi), at(-n, lo));
    }
  }
  p.SetDrawStyle(LineStyle::Solid);

  // The table, 600 below the drawing's lowest point.
  p.SetCurrentX(0);
  p.SetCurrentY(s * ymax + y0 + 600);
  PrintLine(p, {Tab(4), Text("pt"), Zone(), Text("x high"), Zone(), Text("y high"), Zone(),
                Text("x low"), Zone(), Text("y low")});
  PrintLine(p, {});
  // A long table goes on over as many pages as it needs.
  const Single pageEnd = static_cast<Single>(0.95 * Whole(p.Height()));
  // The test comes before the row is printed: on a page 16000 high the limit is 15200, so with
  // text 200 high a row at 15000 still fits and one at 15001 goes to the next page. The column
  // heads are printed once, before the loop.
  for (int i = -n; i <= n; ++i) {
    if (p.CurrentY() + p.TextHeight("0") > pageEnd) p.NewPage();
    PrintLine(p, {Tab(4), Text(NumberItem(i)), Zone(), Text(CoordinateItem(X(i, hi))), Zone(),
                  Text(CoordinateItem(Y(i, hi))), Zone(), Text(CoordinateItem(X(i, lo))), Zone(),
                  Text(CoordinateItem(Y(i, lo)))});
  }
  p.EndDoc();
}

}  // namespace

std::string NumberItem(int value) { return NumberText(value) + " "; }

// The floor goes down for negative values too: 12.9 is printed as 12, but -12.1 as -13.
std::string CoordinateItem(Single millimetres) {
  return NumberText(static_cast<Single>(std::floor(millimetres))) + " ";
}

// A page 11000 twips wide and a luff of 5200 mm give 10400 / 5200 = 2 twips per millimetre. The
// luff length must not be zero.
Double PrinterScale(const SailModel& model, const PrintSurface& printer) {
  const Double width = Whole(printer.Width());
  return (width - 600) / static_cast<Double>(model.measures.LuffLength);
}

// Prints the panels lying on their side, one block below another, from the luff to the leech.
// blockTop carries the start of the next block from one pass of the loop to the next.
void PrintHeadSection(const SailModel& model, PrintSurface& p) {
  const Single s = static_cast<Single>(PrinterScale(model, p));
  StartJob(p);
  const Development& d = model.dev;
  const int m1 = model.layout.Mitre1;

  PrintLine(p, {Tab(4), Text(model.sail.SailFileName)});
  PrintLine(p, {});
  PrintLine(p, {Tab(4), Text("Head section")});

  // Axes: Y up, X to the right.
  p.Line(4000, 1000, 4000, 400);
  p.LineStep(-50, 100);
  p.LineStep(100, 0);
  p.LineStep(-50, -100);
  p.SetCurrentX(p.CurrentX() + 100);
  PrintLine(p, {Text("Y")});
  p.Line(4000, 1000, 4600, 1000);
  p.LineStep(-100, -50);
  p.LineStep(0, 100);
  p.LineStep(100, -50);
  p.SetCurrentX(p.CurrentX() - 100);
  p.SetCurrentY(p.CurrentY() - p.TextHeight("Y") - 100);
  PrintLine(p, {Text("X")});
  Twips blockTop = Whole(static_cast<Double>(p.CurrentY()) + 200);

  // The labelled points: row and layer; the leader (dx, dy, dy less a text
  // height); the text column, in characters left of the leader's end; the
  // top of the " x=" line from the leader's end (or a text height above it).
  struct Label {
    int row, layer;
    Single dx, dy;
    bool dyLessT;
    int columnChars;
    Single top;
    bool topLessT;
  };
  // Rows a quarter and half of the way down the panel: m1 = 12 gives rows 3 and 6, and the foot is
  // row 12.
  const int q = ToLong(m1 / 4.0), h = ToLong(m1 / 2.0);
  const Label labels[7] = {
      {q, +1, -100, -200, true, 8, -250, false},  {q, -1, -100, 200, false, 8, -50, false},
      {h, +1, 100, -200, true, 0, -250, false},   {h, -1, 100, 250, false, 4, 0, false},
      {m1, +1, 100, -200, true, 0, -250, false},  {m1, -1, 100, 200, false, 0, -50, false},
      {m1, 0, 200, -100, false, 0, 0, true},
  };

  // The extents only grow within a job.
  Single xmax = 0, ymax = 0, ymin = 0;
  const int n = model.layout.HeadPanels;
  // Steps over the odd meridians when n is even: n = 8 gives -7, -5 and so on up to 7.
  for (int panel = 1 - n; panel <= n - 1; panel += 2) {
    for (int j = 1; j <= m1; ++j) {
      // Because these are not reset, a narrow panel that follows a wider one keeps the wider one's
      // room on the page.
      if (d.hdx(panel, j, 0) > xmax) xmax = d.hdx(panel, j, 0);
      if (d.hdy(panel, j, +1) > ymax) ymax = d.hdy(panel, j, +1);
      if (d.hdy(panel, j, -1) < ymin) ymin = d.hdy(panel, j, -1);
    }
    p.SetCurrentY(static_cast<float>(blockTop));

    const Double t = p.TextHeight("0");
    // Room is asked for four text lines and twice the panel's depth plus 600. With text 200 high,
    // blockTop 3000 and a depth of 1000 mm at scale 2, that is 800 + 3000 + 5200 = 9000.
    const Single need = static_cast<Single>(
        4 * t + blockTop + 2 * (static_cast<Double>(ymax - ymin) * s + 600));
    const Single room = static_cast<Single>(0.95 * Whole(p.Height()));
    if (room < need) p.NewPage();

    PrintLine(p, {});
    PrintLine(p, {Tab(4), Text(panel < 0 ? "Luff   p=" : "Leech  p="), Text(NumberItem(panel))});

    // A third of the spare width goes to the left and two thirds to the right, where the foot's
    // labels stand.
    const Twips x0 = Whole((Whole(p.Width()) - static_cast<Double>(xmax) * s) / 3);
    // Taken from the current line and not from blockTop, so that it also holds after a page break.
    const Twips y0 = Whole(static_cast<Double>(p.CurrentY()) + static_cast<Double>(s) * ymax + 600);
    // The panel's y points up the page while the printer's runs down, hence the minus.
    auto at = [&](int j, int k) { return Pt{x0 + s * d.hdx(panel, j, k), y0 - s * d.hdy(panel, j, k)}; };
    auto lineTo = [&](Pt to) { p.LineTo(to.x, to.y); };

    // Outline: edge -1, the foot in two halves, the centre line, edge +1.
    p.PSet(x0, y0);
    for (int j = 0; j <= m1; ++j) lineTo(at(j, -1));
    lineTo(at(m1, 0));
    // The first step of this loop goes from the foot back to row 0, and that stroke is the centre
    // line.
    for (int j = 0; j <= m1; ++j) lineTo(at(j, +1));
    lineTo(at(m1, 0));

    // Origin mark and its label, ending one blank left of the origin.
    p.Line(x0, y0 - 50, x0, y0 + 50);
    p.LineStep(-100, 50);
    p.SetCurrentX(x0 - p.TextWidth("x=0, y=0 "));
    p.SetCurrentY(y0);
    PrintLine(p, {Text("x=0, y=0")});

    // Seven labelled points, each with a leader to its two coordinate lines.
    for (int k = 0; k < 7; ++k) {
      const Label& lb = labels[k];
      const Pt pt = at(lb.row, lb.layer);
      p.PSet(pt.x, pt.y);
      p.LineStep(lb.dx, lb.dyLessT ? lb.dy - p.TextHeight("0") : lb.dy);
      // The leader's end is kept because printing moves the current point, and both coordinate
      // lines are placed from it.
      const Single ex = p.CurrentX(), ey = p.CurrentY();
      const Twips xl = Whole(static_cast<Double>(ex) -
                             lb.columnChars * static_cast<Double>(p.TextWidth("0")));
      p.SetCurrentY(lb.topLessT ? ey - p.TextHeight("0") : ey + lb.top);
      p.SetCurrentX(static_cast<float>(xl));
      PrintLine(p, {Text(" x="), Text(CoordinateItem(d.hdx(panel, lb.row, lb.layer)))});
      p.SetCurrentX(static_cast<float>(xl));
      PrintLine(p, {Text(" y="), Text(CoordinateItem(d.hdy(panel, lb.row, lb.layer)))});
      // Entry 5 is the foot corner of edge -1, whose text hangs below the panel, so the next block
      // starts under it. Reordering the table would break this.
      if (k == 5) blockTop = Whole(static_cast<Double>(p.CurrentY()) + 200);
    }
  }
  p.EndDoc();
}

void PrintMiddleSection(const SailModel& model, PrintSurface& p) {
  const BandJob job{"Middle section", 0, 1, 2, " low", " low", false};
  PrintBand(model, p, model.dev.h1x, model.dev.h1y, job);
}

void PrintBottomSection(const SailModel& model, PrintSurface& p) {
  // The right end of the low edge is the clew and the left end the tack, and the end labels say
  // so.
  const BandJob job{"Bottom section", 0, 1, -1, " low = Clew", " low = Tack", true};
  PrintBand(model, p, model.dev.h2x, model.dev.h2y, job);
}

}  // namespace vn6
