/*
 * Turns drawing calls into a flat list of Op records, kept in the order they came. Position, fore
 * colour, line style and width live on between calls: a call without a colour takes the fore
 * colour, and LineTo and Print start where the last call left the position. Setting the position,
 * width or fore colour adds no record; position and colour show up in later records, the width in
 * none. Of and Texts copy matching records out of the list.
 */
#pragma once
// A small recording picture for the lay-up drawing: every call is kept with
// its positions. Text measures are fixed (a character
// is 100 twips wide, a line 240 high) so positions can be worked out exactly.
#include <string>
#include <string_view>
#include <vector>

#include "base/canvas.h"

namespace vn6::testing {

struct Op {
  enum Kind { Cls, PSet, Line, Print, Style };
  Kind kind;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Color color = kBlack;
  // Set only by Line and LineTo calls that name a colour; PSet leaves it false even when it is
  // given one.
  bool ownColor = false;
  LineStyle style = LineStyle::Solid;
  std::string text{};  // Print
};

template <class Base>
class RecordingBase : public Base {
 public:
  float charWidth = 100, lineHeight = 240;
  float width = 6700, height = 5900;
  std::vector<Op> ops;

  float Width() const override { return width; }
  float Height() const override { return height; }
  void Cls() override {
    ops.push_back({Op::Cls});
    // The record is not emptied, so calls made before a clear can still be checked; style, colour
    // and width also stay as they were.
    x_ = y_ = 0;
  }
  void PSet(float x, float y) override { PSet(x, y, fore_); }
  void PSet(float x, float y, Color c) override {
    Op op{Op::PSet, x, y, x, y, c};
    op.style = style_;
    ops.push_back(op);
    x_ = x, y_ = y;
  }
  void Line(float x1, float y1, float x2, float y2) override { Add(x1, y1, x2, y2, fore_, false); }
  void Line(float x1, float y1, float x2, float y2, Color c) override { Add(x1, y1, x2, y2, c, true); }
  void LineTo(float x2, float y2) override { Add(x_, y_, x2, y2, fore_, false); }
  void LineTo(float x2, float y2, Color c) override { Add(x_, y_, x2, y2, c, true); }
  void Print(std::string_view text) override {
    Op op{Op::Print, x_, y_};
    op.text = std::string(text);
    op.color = fore_;
    ops.push_back(op);
    // Like a line feed: a print at (500, 480) leaves the position at (0, 720).
    x_ = 0;
    y_ += lineHeight;
  }
  // Counts bytes, not letters: a two-byte UTF-8 letter measures 200.
  float TextWidth(std::string_view t) const override { return charWidth * t.size(); }
  float TextHeight(std::string_view) const override { return lineHeight; }
  float CurrentX() const override { return x_; }
  float CurrentY() const override { return y_; }
  void SetCurrentX(float x) override { x_ = x; }
  void SetCurrentY(float y) override { y_ = y; }
  void SetDrawWidth(int w) override { width_ = w; }
  int DrawWidth() const override { return width_; }
  void SetDrawStyle(LineStyle s) override {
    style_ = s;
    Op op{Op::Style};
    op.style = s;
    ops.push_back(op);
  }
  LineStyle DrawStyle() const override { return style_; }
  void SetForeColor(Color c) override { fore_ = c; }
  Color ForeColor() const override { return fore_; }

  std::vector<Op> Of(Op::Kind kind) const {
    std::vector<Op> out;
    for (const Op& op : ops)
      if (op.kind == kind) out.push_back(op);
    return out;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const Op& op : ops)
      if (op.kind == Op::Print) out.push_back(op.text);
    return out;
  }

 protected:
  void Add(float x1, float y1, float x2, float y2, Color c, bool own) {
    Op op{Op::Line, x1, y1, x2, y2, c, own};
    op.style = style_;
    ops.push_back(op);
    x_ = x2, y_ = y2;
  }
  float x_ = 0, y_ = 0;
  int width_ = 1;
  LineStyle style_ = LineStyle::Solid;
  Color fore_ = kBlack;
};

using RecordingCanvas = RecordingBase<vn6::Canvas>;

}  // namespace vn6::testing
