#pragma once
// For tests only (the platform's test library): the live Qt objects behind the
// program's windows, to click, type into and look at real widgets. Each
// handle loads its form first, as every other touch does.
#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QWidget>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

namespace vn6 {

struct QtHandles {
  static QWidget* Widget(const Control& control) { return control.Widget(); }
  static QMainWindow* Window(const Form& form) { return form.Window(); }
  static QAction* Action(const Menu& menu) { return menu.Action(); }
  static QMenu* Submenu(const Menu& menu) { return menu.Submenu(); }
  static const QImage& Image(const PictureBox& picture) { return picture.Image(); }
};

// The control's widget.
inline QWidget* Widget(const Control& control) { return QtHandles::Widget(control); }
// The form's top-level window.
inline QMainWindow* Window(const Form& form) { return QtHandles::Window(form); }
// The menu item's action.
inline QAction* Action(const Menu& menu) { return QtHandles::Action(menu); }
// The QMenu of a menu that opens (nullptr for a plain item).
inline QMenu* Submenu(const Menu& menu) { return QtHandles::Submenu(menu); }
// The picture's backing image.
inline const QImage& Image(const PictureBox& picture) { return QtHandles::Image(picture); }

}  // namespace vn6
