/*
 * Draws points, lines and text into an off-screen image that the widget copies to the screen when
 * it paints. Each drawing call first matches the image to the widget's size, turns picture units
 * into pixels, draws through one painter kept open between calls, moves the current point and asks
 * for a repaint. Lines are only queued, so whatever draws something else, reads the image or
 * replaces it must go through P() or End() first to keep the drawing order. The drawing state is
 * created with the widget at each load and dropped when the widget is detached.
 */
#include "platform/picture_box.h"

#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/colors.h"
#include "platform/form.h"
#include "platform/qt_support.h"
#include "platform/services.h"
#include "platform/twips.h"

namespace vn6 {

// The drawing state kept between calls. The painter stays open, and lines
// drawn with one pen are handed to it in batches, until something else is
// drawn, the pen changes or the picture is painted or read.
struct PictureBox::Impl {
  QImage image;
  // Declared after image so that it is destroyed first; a painter must not outlive the image it
  // paints on.
  std::optional<QPainter> painter;
  bool updateQueued = false;  // one repaint request per batch of drawing

  // The pen last given to the painter.
  struct PenKey {
    Color rgb;
    int width;
    LineStyle style;
    bool flatCap;  // lines end flat; points and text use the default cap
    bool operator==(const PenKey&) const = default;
  };
  std::optional<PenKey> pen;
  std::vector<QLineF> lines;  // drawn with pen, not yet given to the painter

  // Pixels per picture unit, and what they were computed from. Reused only
  // while the painter is open, so the screen's resolution is read again for
  // every batch of drawing.
  struct Mapping {
    float width, height, scaleWidth, scaleHeight;
    bool user;
    bool operator==(const Mapping&) const = default;
  };
  std::optional<Mapping> mappedFrom;
  double kx = 1, ky = 1;

  // Further drawing asks for nothing more until paintEvent clears updateQueued.
  void Changed(QWidget* w) {
    if (w && !updateQueued) {
      updateQueued = true;
      w->update();
    }
  }
  // Lines wait here only while the painter is open: Line calls UsePen, which opens it, before
  // queueing, and End flushes before closing.
  void FlushLines() {
    if (lines.empty()) return;
    painter->drawLines(lines.data(), static_cast<int>(lines.size()));
    lines.clear();
  }
  void End() {
    if (painter) FlushLines();
    painter.reset();
    // A new painter starts with Qt's default pen. If the old key were kept, UsePen would take the
    // pen as already set and skip it.
    pen.reset();
  }
  // The open painter, with every batched line drawn.
  QPainter& P() {
    if (!painter) {
      painter.emplace(&image);
      painter->setRenderHint(QPainter::Antialiasing, false);
    }
    FlushLines();
    return *painter;
  }
  // P() draws the queued lines while their own pen is still set; only then is the pen replaced.
  void UsePen(const PenKey& key) {
    if (pen == key) return;
    QPainter& p = P();
    QPen qpen(ToQColor(key.rgb), key.width);
    if (key.style == LineStyle::Dotted) qpen.setStyle(Qt::DotLine);
    if (key.flatCap) qpen.setCapStyle(Qt::FlatCap);
    p.setPen(qpen);
    pen = key;
  }
};

class PictureWidget : public QWidget {
 public:
  PictureWidget(PictureBox* owner, QWidget* parent) : QWidget(parent), owner_(owner) {
    // The image covers the whole widget, so Qt need not erase the background before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
  }
  PictureBox* owner_;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (!owner_ || !owner_->impl_) return;
    // Queued lines must reach the image before it is copied to the screen.
    owner_->impl_->End();
    owner_->impl_->updateQueued = false;
    p.drawImage(0, 0, owner_->impl_->image);
  }
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    if (owner_) owner_->Resized();
  }
  void mousePressEvent(QMouseEvent* e) override {
    QWidget::mousePressEvent(e);
    pressed_ = e->button() == Qt::LeftButton;
  }
  // A click is a left press followed by a left release inside the widget. Pressing another button
  // in between overwrites pressed_ and cancels it. pressed_ is cleared before the handler runs, so
  // nothing of the widget is touched after Dispatch.
  void mouseReleaseEvent(QMouseEvent* e) override {
    QWidget::mouseReleaseEvent(e);
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (click && owner_ && owner_->onClick) {
      PictureBox* o = owner_;
      o->form().services().Dispatch([o] {
        if (o->onClick) o->onClick();
      });
    }
  }

 private:
  bool pressed_ = false;
};

PictureBox::PictureBox(Form& form, std::string name, int index) : Control(form, std::move(name), index) {}

PictureBox::~PictureBox() {
  // The Qt widget may be deleted later than this object; with owner_ null its remaining events do
  // nothing here.
  if (widget_) static_cast<PictureWidget*>(widget_)->owner_ = nullptr;
  delete impl_;
}

// Every load starts from these defaults, before any designed values are applied. The new image is
// null until the first Resized().
QWidget* PictureBox::Create(QWidget* parent) {
  delete impl_;
  impl_ = new Impl;
  userScale_ = false;
  currentX_ = currentY_ = 0;
  drawWidth_ = 1;
  drawStyle_ = LineStyle::Solid;
  fore_ = kWindowText;
  back_ = kWindowBackground;
  auto* w = new PictureWidget(this, parent);
  widget_ = w;
  return w;
}

void PictureBox::Detach() {
  if (widget_) static_cast<PictureWidget*>(widget_)->owner_ = nullptr;
  delete impl_;
  impl_ = nullptr;
}

PictureBox::Impl& PictureBox::impl() const {
  EnsureLoaded();
  return *impl_;
}

// The backing image follows the picture's size and keeps what was drawn.
void PictureBox::Resized() {
  if (!impl_ || !widget_) return;
  const QSize size(std::max(1, widget_->width()), std::max(1, widget_->height()));
  if (impl_->image.size() == size) return;
  // Draws the queued lines into the old image, so they are copied along, and closes the painter
  // before its image is replaced.
  impl_->End();
  QImage next(size, QImage::Format_RGB32);
  // Gives the image the screen's resolution so fonts sized in points come out right: 15 twips per
  // pixel is 96 dots per inch, or 3780 per metre.
  const int dpm = static_cast<int>(std::lround(1440.0 / TwipsPerPixelX() / 0.0254));
  next.setDotsPerMeterX(dpm);
  next.setDotsPerMeterY(dpm);
  next.fill(ToQColor(back_));
  if (!impl_->image.isNull()) {
    QPainter p(&next);
    p.drawImage(0, 0, impl_->image);
  }
  impl_->image = std::move(next);
}

float PictureBox::Width() const { return Control::Width(); }
float PictureBox::Height() const { return Control::Height(); }

// The corners may run backwards, which flips an axis. After Scale(0, 100, 200, 0) on a picture 300
// pixels high, scaleHeight_ is -100 and ky is -3, so y = 100 lands on pixel 0 and y = 0 on 300,
// the bottom edge.
void PictureBox::Scale(float x1, float y1, float x2, float y2) {
  EnsureLoaded();
  userScale_ = true;
  scaleLeft_ = x1;
  scaleTop_ = y1;
  scaleWidth_ = x2 - x1;
  scaleHeight_ = y2 - y1;
  currentX_ = x1;
  currentY_ = y1;
}

void PictureBox::ScaleTwips() {
  EnsureLoaded();
  userScale_ = false;
  currentX_ = currentY_ = 0;
}

float PictureBox::ScaleLeft() const {
  EnsureLoaded();
  return userScale_ ? scaleLeft_ : 0.0f;
}
float PictureBox::ScaleTop() const {
  EnsureLoaded();
  return userScale_ ? scaleTop_ : 0.0f;
}
float PictureBox::ScaleWidth() const {
  EnsureLoaded();
  return userScale_ ? scaleWidth_ : Width();
}
float PictureBox::ScaleHeight() const {
  EnsureLoaded();
  return userScale_ ? scaleHeight_ : Height();
}

Color PictureBox::BackColor() const {
  EnsureLoaded();
  return back_;
}

void PictureBox::SetBackColor(Color color) {
  EnsureLoaded();
  back_ = color;
  // Changing the background erases the drawing and resets the current point.
  Cls();
}

// Pixels per picture unit, across the picture's size in pixels; kept while
// the painter stays open and the size and the scale stay the same.
void PictureBox::PixelsPerUnit(double& kx, double& ky) const {
  Impl& im = impl();
  const Impl::Mapping from{Width(), Height(), scaleWidth_, scaleHeight_, userScale_};
  if (im.mappedFrom != from || !im.painter) {
    if (userScale_) {
      // A picture 300 pixels wide with a scale 200 units wide gives 1.5 pixels per unit.
      im.kx = std::max(1, TwipsToPixelsX(from.width)) / static_cast<double>(scaleWidth_);
      im.ky = std::max(1, TwipsToPixelsY(from.height)) / static_cast<double>(scaleHeight_);
    } else {
      im.kx = 1.0 / TwipsPerPixelX();
      im.ky = 1.0 / TwipsPerPixelY();
    }
    im.mappedFrom = from;
  }
  kx = im.kx;
  ky = im.ky;
}

void PictureBox::Cls() {
  Impl& im = impl();
  Resized();
  // Closed before the fill, so lines still queued are wiped with the rest instead of appearing on
  // the cleared picture.
  im.End();
  im.image.fill(ToQColor(back_));
  currentX_ = ScaleLeft();
  currentY_ = ScaleTop();
  im.Changed(widget_);
}

void PictureBox::PSet(float x, float y) { PSet(x, y, fore_); }

void PictureBox::PSet(float x, float y, Color color) {
  Impl& im = impl();
  Resized();
  double kx, ky;
  PixelsPerUnit(kx, ky);
  const double px = (x - ScaleLeft()) * kx, py = (y - ScaleTop()) * ky;
  if (drawWidth_ <= 1) {
    im.UsePen({ResolveColor(color), 1, LineStyle::Solid, false});
    im.P().drawPoint(QPointF(px, py));
  } else {
    const double h = drawWidth_ / 2.0;
    // A thick point is a filled square centred on the position: width 4 at pixel 10 covers 8 to
    // 12. fillRect leaves the painter's pen alone, so the remembered key stays true.
    im.P().fillRect(QRectF(px - h, py - h, drawWidth_, drawWidth_), ToQColor(color));
  }
  currentX_ = x;
  currentY_ = y;
  im.Changed(widget_);
}

void PictureBox::Line(float x1, float y1, float x2, float y2) { Line(x1, y1, x2, y2, fore_); }

void PictureBox::Line(float x1, float y1, float x2, float y2, Color color) {
  Impl& im = impl();
  Resized();
  double kx, ky;
  PixelsPerUnit(kx, ky);
  const double l = ScaleLeft(), t = ScaleTop();
  // Must come before the line is queued: a different pen first draws the lines waiting under the
  // old one.
  im.UsePen({ResolveColor(color), std::max(1, drawWidth_), drawStyle_, true});
  im.lines.emplace_back(QPointF((x1 - l) * kx, (y1 - t) * ky), QPointF((x2 - l) * kx, (y2 - t) * ky));
  currentX_ = x2;
  currentY_ = y2;
  im.Changed(widget_);
}

void PictureBox::LineTo(float x2, float y2) { Line(currentX_, currentY_, x2, y2, fore_); }
void PictureBox::LineTo(float x2, float y2, Color color) { Line(currentX_, currentY_, x2, y2, color); }

// The current point is the top left of the text. Afterwards it moves to the left edge, one text
// height down: 13 pixels at 15 twips each add 195. On a flipped y axis the height is negative,
// which still moves down the screen.
void PictureBox::Print(std::string_view text) {
  Impl& im = impl();
  Resized();
  double kx, ky;
  PixelsPerUnit(kx, ky);
  const QFont font = widget_->font();
  QFontMetricsF fm(font, &im.image);
  im.UsePen({ResolveColor(fore_), 1, LineStyle::Solid, false});
  QPainter& p = im.P();
  // Set on every call, because a reopened painter has lost the font.
  p.setFont(font);
  const double px = (currentX_ - ScaleLeft()) * kx, py = (currentY_ - ScaleTop()) * ky;
  // drawText places the baseline, so the ascent is added to the top position.
  p.drawText(QPointF(px, py + fm.ascent()), ToQString(text));
  const float height = TextHeight(text);
  currentX_ = ScaleLeft();
  currentY_ = currentY_ + height;
  im.Changed(widget_);
}

float PictureBox::TextWidth(std::string_view text) const {
  Impl& im = impl();
  // Measured against the image, not the screen, so the result matches what Print draws.
  QFontMetricsF fm(widget_->font(), &im.image);
  double kx, ky;
  PixelsPerUnit(kx, ky);
  return static_cast<float>(fm.horizontalAdvance(ToQString(text)) / kx);
}

float PictureBox::TextHeight(std::string_view) const {
  Impl& im = impl();
  QFontMetricsF fm(widget_->font(), &im.image);
  double kx, ky;
  PixelsPerUnit(kx, ky);
  return static_cast<float>(fm.height() / ky);
}

float PictureBox::CurrentX() const {
  EnsureLoaded();
  return currentX_;
}
float PictureBox::CurrentY() const {
  EnsureLoaded();
  return currentY_;
}
void PictureBox::SetCurrentX(float x) {
  EnsureLoaded();
  currentX_ = x;
}
void PictureBox::SetCurrentY(float y) {
  EnsureLoaded();
  currentY_ = y;
}
// Applies to later drawing only; lines already queued keep the pen they were queued with.
void PictureBox::SetDrawWidth(int pixels) {
  EnsureLoaded();
  drawWidth_ = std::max(1, pixels);
}
int PictureBox::DrawWidth() const {
  EnsureLoaded();
  return drawWidth_;
}
void PictureBox::SetDrawStyle(LineStyle style) {
  EnsureLoaded();
  drawStyle_ = style;
}
LineStyle PictureBox::DrawStyle() const {
  EnsureLoaded();
  return drawStyle_;
}
void PictureBox::SetForeColor(Color color) {
  EnsureLoaded();
  fore_ = color;
}
Color PictureBox::ForeColor() const {
  EnsureLoaded();
  return fore_;
}

void PictureBox::Refresh() {
  EnsureLoaded();
  if (widget_ && widget_->isVisible()) widget_->update();  // see Form::Refresh
}

// The reference points at the live backing image, so later drawing and resizing show through it,
// and it ends when the form unloads. Queued lines are drawn first.
const QImage& PictureBox::Image() const {
  Impl& im = impl();
  const_cast<PictureBox*>(this)->Resized();
  im.End();
  return im.image;
}

}  // namespace vn6
