#pragma once
// The decimal symbol of the system locale (Qt's default locale), as the
// pattern conversion takes it.

namespace vn6 {

// A single printable ASCII character; any other symbol falls back to ".".
char LocaleDecimalSymbol();

}  // namespace vn6
