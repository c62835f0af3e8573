#pragma once
// Test doubles for the drawing and printing code (std-only, header-only):
// RecordingCanvas (a picture) and RecordingPrintSurface (a printer) record
// every call with its position, colour, line width, line style and text, so
// tests assert on strokes and texts instead of pixels. Text is measured with a
// fixed character width and line height, so positions are exact. The printer
// places the items of each PrintItems call by the printer's own rule
// (LayOutPrintItems).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/canvas.h"
#include "base/print_surface.h"

namespace vn6::testing {

struct CanvasCall {
  // Style: the print surface's SetDrawStyle.
  enum Kind { Cls, PSet, Line, Print, NewPage, EndDoc, Style };
  Kind kind = Kind::Cls;
  // PSet: (x1, y1). Line: from (x1, y1) to (x2, y2). Print on a picture: the
  // text's top left at (x1, y1), (x2, y2) = (x1 + its width, y1 + its
  // height). Print on the print surface: one call per Print or PrintItems,
  // (x1, y1) the print position it started at, (x2, y2) the end of its last
  // text and the foot of that text's line.
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Color color = kBlack;    // the colour drawn with
  bool ownColor = false;   // Line/PSet given a colour of its own
  int width = 1;           // DrawWidth
  LineStyle style = LineStyle::Solid;
  std::string text;        // Print: on the print surface, the call's texts joined
  std::vector<PrintItem> items;     // print surface: the items as given
  std::vector<float> itemX, itemY;  // print surface: where each text item went
  float fontSize = 0;      // print surface: FontSize at the call
  int page = 1;            // print surface: page of the document, from 1
  int document = 0;        // print surface: documents ended before this call
};

// Characters of a UTF-8 text (what the fixed-width measure counts).
inline std::size_t Utf8Length(std::string_view text) {
  std::size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Shared recording logic of both doubles.
class RecordingBase {
 public:
  virtual ~RecordingBase() = default;
  const std::vector<CanvasCall>& calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  std::vector<CanvasCall> CallsOf(CanvasCall::Kind kind) const {
    std::vector<CanvasCall> out;
    for (const auto& c : calls_)
      if (c.kind == kind) out.push_back(c);
    return out;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& c : calls_)
      if (c.kind == CanvasCall::Kind::Print) out.push_back(c.text);
    return out;
  }

 protected:
  CanvasCall Make(CanvasCall::Kind kind) const {
    CanvasCall c;
    c.kind = kind;
    c.color = fore_;
    c.width = drawWidth_;
    c.style = drawStyle_;
    return c;
  }
  // A call as recorded: Make's, with what the double adds of its own.
  virtual CanvasCall Stamp(CanvasCall::Kind kind) const { return Make(kind); }
  void Dot(float x, float y, Color color, bool own) {
    CanvasCall c = Stamp(CanvasCall::Kind::PSet);
    c.x1 = c.x2 = x;
    c.y1 = c.y2 = y;
    c.color = color;
    c.ownColor = own;
    calls_.push_back(c);
    cx_ = x;
    cy_ = y;
  }
  void Stroke(float x1, float y1, float x2, float y2, Color color, bool own) {
    CanvasCall c = Stamp(CanvasCall::Kind::Line);
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.color = color;
    c.ownColor = own;
    calls_.push_back(c);
    cx_ = x2;
    cy_ = y2;
  }
  std::vector<CanvasCall> calls_;
  float cx_ = 0, cy_ = 0;
  int drawWidth_ = 1;
  LineStyle drawStyle_ = LineStyle::Solid;
  Color fore_ = kBlack;
};

// The drawing calls and the drawing state both doubles share, on the surface
// interface each implements.
template <class Surface>
class Recorder : public Surface, public RecordingBase {
 public:
  void PSet(float x, float y) override { Dot(x, y, fore_, false); }
  void PSet(float x, float y, Color color) override { Dot(x, y, color, true); }
  void Line(float x1, float y1, float x2, float y2) override { Stroke(x1, y1, x2, y2, fore_, false); }
  void Line(float x1, float y1, float x2, float y2, Color color) override {
    Stroke(x1, y1, x2, y2, color, true);
  }
  void LineTo(float x2, float y2) override { Stroke(cx_, cy_, x2, y2, fore_, false); }
  void LineTo(float x2, float y2, Color color) override { Stroke(cx_, cy_, x2, y2, color, true); }
  float CurrentX() const override { return cx_; }
  float CurrentY() const override { return cy_; }
  void SetCurrentX(float x) override { cx_ = x; }
  void SetCurrentY(float y) override { cy_ = y; }
  void SetDrawWidth(int pixels) override { drawWidth_ = pixels; }
  int DrawWidth() const override { return drawWidth_; }
  void SetDrawStyle(LineStyle style) override { drawStyle_ = style; }
  LineStyle DrawStyle() const override { return drawStyle_; }
  void SetForeColor(Color color) override { fore_ = color; }
  Color ForeColor() const override { return fore_; }
};

// A picture of a given outer size in twips, in twips or a user scale, like the
// picture box: Print puts the text's top left at the current point, then
// CurrentX goes back to the scale's left edge and CurrentY one line down.
class RecordingCanvas : public Recorder<Canvas> {
 public:
  explicit RecordingCanvas(float widthTwips = 6000, float heightTwips = 4500,
                           float charWidthTwips = 90, float lineHeightTwips = 195)
      : width_(widthTwips), height_(heightTwips), charW_(charWidthTwips), lineH_(lineHeightTwips) {
    ScaleTwips();
  }
  // The picture box's Scale (x1, y1)-(x2, y2).
  void Scale(float x1, float y1, float x2, float y2) {
    left_ = x1;
    top_ = y1;
    scaleW_ = x2 - x1;
    scaleH_ = y2 - y1;
  }
  void ScaleTwips() { Scale(0, 0, width_, height_); }
  float ScaleLeft() const { return left_; }
  float ScaleTop() const { return top_; }
  float ScaleWidth() const { return scaleW_; }
  float ScaleHeight() const { return scaleH_; }

  float Width() const override { return width_; }
  float Height() const override { return height_; }
  void Cls() override {
    calls_.push_back(Make(CanvasCall::Kind::Cls));
    cx_ = left_;
    cy_ = top_;
  }
  void Print(std::string_view text) override {
    CanvasCall c = Make(CanvasCall::Kind::Print);
    c.x1 = cx_;
    c.y1 = cy_;
    c.x2 = cx_ + TextWidth(text);
    c.y2 = cy_ + TextHeight(text);
    c.text = std::string(text);
    calls_.push_back(c);
    cx_ = left_;
    cy_ = c.y2;
  }
  float TextWidth(std::string_view text) const override {
    return static_cast<float>(Utf8Length(text)) * charW_ * scaleW_ / width_;
  }
  float TextHeight(std::string_view) const override { return lineH_ * scaleH_ / height_; }

 private:
  float width_, height_, charW_, lineH_;
  float left_ = 0, top_ = 0, scaleW_ = 1, scaleH_ = 1;
};

// A printer page in twips (default A4: 11906 x 16838). Text is measured with a
// character width and a line height given for FontSize 10 and scaled with the
// font size. Each call records the page and the document.
class RecordingPrintSurface : public Recorder<PrintSurface> {
 public:
  explicit RecordingPrintSurface(float pageWidth = 11906, float pageHeight = 16838,
                                 float charWidthAt10 = 100, float lineHeightAt10 = 240)
      : width_(pageWidth), height_(pageHeight), charW10_(charWidthAt10), lineH10_(lineHeightAt10) {}

  int DocumentsEnded() const { return documents_; }
  int Page() const { return page_; }
  // Pages begun over the whole recording: 1 and one for every NewPage.
  int Pages() const { return pages_; }
  float ColumnWidth() const { return charW10_ * fontSize_ / 10.0f; }
  float LineHeight() const { return lineH10_ * fontSize_ / 10.0f; }

  float Width() const override { return width_; }
  float Height() const override { return height_; }
  void Cls() override {
    cx_ = 0;
    cy_ = 0;
  }
  void SetDrawStyle(LineStyle style) override {
    drawStyle_ = style;
    calls_.push_back(Stamp(CanvasCall::Kind::Style));
  }
  void LineStep(float dx, float dy) override { Stroke(cx_, cy_, cx_ + dx, cy_ + dy, fore_, false); }
  void Print(std::string_view text) override { PrintItems({vn6::Text(std::string(text))}); }
  void PrintItems(const std::vector<PrintItem>& items) override {
    CanvasCall c = Stamp(CanvasCall::Kind::Print);
    c.x1 = c.x2 = cx_;
    c.y1 = cy_;
    c.items = items;
    const PrintLayout layout = LayOutPrintItems(
        items, cx_, ColumnWidth(), [this](std::string_view t) { return TextWidth(t); });
    float y = cy_;
    int at = 0;
    for (const PlacedText& placed : layout.texts) {
      for (; at < placed.line; ++at) y += LineHeight();
      const std::string& text = items[placed.item].text;
      c.text += text;
      c.itemX.push_back(placed.x);
      c.itemY.push_back(y);
      c.x2 = placed.x + TextWidth(text);
    }
    for (; at < layout.lines; ++at) y += LineHeight();
    c.y2 = y + LineHeight();
    calls_.push_back(c);
    cx_ = 0;
    cy_ = y + LineHeight();
  }
  void NewPage() override {
    calls_.push_back(Stamp(CanvasCall::Kind::NewPage));
    ++page_;
    ++pages_;
    cx_ = 0;
    cy_ = 0;
  }
  void EndDoc() override {
    calls_.push_back(Stamp(CanvasCall::Kind::EndDoc));
    ++documents_;
    page_ = 1;
    cx_ = 0;
    cy_ = 0;
  }
  float TextWidth(std::string_view text) const override {
    return static_cast<float>(Utf8Length(text)) * ColumnWidth();
  }
  float TextHeight(std::string_view) const override { return LineHeight(); }
  void SetFontSize(float points) override { fontSize_ = points; }
  float FontSize() const override { return fontSize_; }

 private:
  CanvasCall Stamp(CanvasCall::Kind kind) const override {
    CanvasCall c = Make(kind);
    c.fontSize = fontSize_;
    c.page = page_;
    c.document = documents_;
    return c;
  }
  float width_, height_, charW10_, lineH10_;
  float fontSize_ = 10;
  int page_ = 1;
  int pages_ = 1;
  int documents_ = 0;
};

}  // namespace vn6::testing
