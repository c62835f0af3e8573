#pragma once
// A picture box: a control that keeps its drawing in a backing image (drawable
// while the form is hidden, kept between repaints; Cls clears it), drawn in
// twips or in a user scale. It is the window side of vn6::Canvas.
#include <functional>
#include <string>
#include <string_view>

#include "base/canvas.h"
#include "platform/controls.h"

class QImage;

namespace vn6 {

class PictureBox : public Control, public Canvas {
 public:
  PictureBox(Form& form, std::string name, int index = -1);
  ~PictureBox() override;

  // Outer size in twips (Canvas and control alike).
  float Width() const override;
  float Height() const override;

  // User scale: (x1, y1) is the top-left corner of the picture and (x2, y2)
  // its bottom-right corner. Until it is called (and after ScaleTwips) the
  // picture's units are twips with (0, 0) at the top left.
  void Scale(float x1, float y1, float x2, float y2);
  void ScaleTwips();
  float ScaleLeft() const;
  float ScaleTop() const;
  float ScaleWidth() const;
  float ScaleHeight() const;

  Color BackColor() const;
  void SetBackColor(Color color);  // also clears the picture, as Cls does

  // Canvas (in the picture's units).
  void Cls() override;  // fills with BackColor; current point to ScaleLeft, ScaleTop
  void PSet(float x, float y) override;
  void PSet(float x, float y, Color color) override;
  void Line(float x1, float y1, float x2, float y2) override;
  void Line(float x1, float y1, float x2, float y2, Color color) override;
  void LineTo(float x2, float y2) override;
  void LineTo(float x2, float y2, Color color) override;
  // Text with its top-left corner at the current point; then CurrentX goes
  // back to ScaleLeft and CurrentY one text line down.
  void Print(std::string_view text) override;
  float TextWidth(std::string_view text) const override;
  float TextHeight(std::string_view text) const override;
  float CurrentX() const override;
  float CurrentY() const override;
  void SetCurrentX(float x) override;
  void SetCurrentY(float y) override;
  void SetDrawWidth(int pixels) override;
  int DrawWidth() const override;
  void SetDrawStyle(LineStyle style) override;
  LineStyle DrawStyle() const override;
  void SetForeColor(Color color) override;
  Color ForeColor() const override;

  // Repaints the picture on screen (queued for the next turn of the event loop).
  void Refresh();

  std::function<void()> onClick;

 protected:
  QWidget* Create(QWidget* parent) override;
  void Detach() override;

 private:
  friend class PictureWidget;
  friend struct QtHandles;  // the tests' handles (platform/qt_handles.h)
  // The backing image (loads the form).
  const QImage& Image() const;
  struct Impl;
  Impl& impl() const;
  void Resized();
  void PixelsPerUnit(double& kx, double& ky) const;
  Impl* impl_ = nullptr;
  // Drawing state, reset at each load.
  bool userScale_ = false;
  float scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 0, scaleHeight_ = 0;
  float currentX_ = 0, currentY_ = 0;
  int drawWidth_ = 1;
  LineStyle drawStyle_ = LineStyle::Solid;
  Color fore_ = kWindowText;
  Color back_ = kWindowBackground;
};

}  // namespace vn6
