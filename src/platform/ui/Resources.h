#pragma once

#include <string_view>

class QIcon;
class QWidget;

// The forms and bitmaps that modules have brought along, by id.

namespace ravo {

using FormBuilder = void (*)(QWidget& root);

void registerForm(int formId, FormBuilder build);
/// Throws std::logic_error for an unknown id.
void buildForm(int formId, QWidget& root);

/// A bitmap is a row of square pictures. It is drawn as SVG, so that it is sharp on every screen.
void registerBitmap(int bitmapId, std::string_view svg);
/// A null icon when there is no such bitmap or picture.
QIcon bitmapIcon(int bitmapId, int index = 0);

}  // namespace ravo
