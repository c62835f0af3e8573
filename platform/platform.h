#pragma once
// Everything a window class needs of the platform layer.
#include "platform/colors.h"
#include "platform/controls.h"
#include "platform/file_dialog.h"
#include "platform/form.h"
#include "platform/locale_symbol.h"
#include "platform/picture_box.h"
#include "platform/pointers_and_keys.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "platform/twips.h"
