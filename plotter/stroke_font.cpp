/*
 * Draws text as DXF polylines from fixed glyph tables. For each character DXFStrokeText fetches
 * the points through GlyphOf, scales them to the text size, turns them about the glyph's own
 * origin and shifts them to a pen position that moves on by one pitch per character. Both
 * RotatePoint overloads share one template, so they differ only in the precision of the result.
 */
#include "plotter/stroke_font.h"

#include <cmath>

#include "base/errors.h"
#include "base/pi.h"
#include "plotter/dxf_records.h"

namespace vn6 {
namespace {

// One point list per glyph, in drawing order; a stroke that needs the pen
// lifted runs back over a line already drawn.
constexpr GlyphPoint kDigits[10][13] = {
    {{0, 2}, {8, 14}, {6, 16}, {2, 16}, {0, 14}, {0, 2}, {2, 0}, {6, 0}, {8, 2}, {8, 14}},
    {{1, 12}, {4, 16}, {4, 0}},
    {{0, 14}, {2, 16}, {6, 16}, {8, 14}, {8, 10}, {0, 1}, {0, 0}, {8, 0}},
    {{0, 14}, {2, 16}, {6, 16}, {8, 14}, {8, 11}, {6, 9}, {2, 9}, {6, 9}, {8, 7}, {8, 2}, {6, 0},
     {2, 0}, {0, 2}},
    {{8, 4}, {0, 4}, {6, 16}, {6, 0}},
    {{8, 16}, {2, 16}, {1, 10}, {6, 10}, {8, 8}, {8, 2}, {6, 0}, {2, 0}, {0, 2}},
    {{8, 16}, {4, 16}, {0, 12}, {0, 2}, {2, 0}, {6, 0}, {8, 2}, {8, 6}, {6, 8}, {0, 8}},
    {{0, 14}, {1, 16}, {8, 16}, {8, 14}, {2, 0}},
    {{0, 2}, {0, 6}, {8, 10}, {8, 14}, {6, 16}, {2, 16}, {0, 14}, {0, 10}, {8, 6}, {8, 2}, {6, 0},
     {2, 0}, {0, 2}},
    {{0, 0}, {4, 0}, {8, 4}, {8, 14}, {6, 16}, {2, 16}, {0, 14}, {0, 10}, {2, 8}, {8, 8}},
};
// Points used in each row of kDigits. Shorter rows are padded with {0, 0}, which is also a real
// point, so the end cannot be seen from the data: without the count the three-point 1 would gain a
// stroke to the origin. Change a row and its count together.
constexpr int kDigitCounts[10] = {10, 3, 8, 13, 4, 9, 10, 5, 13, 10};

// Small letters stand 8 units high, ascenders reach 16 and the tails of g, j, p, q and y drop to
// -2. The widest, m and w, reach x = 10, which leaves 6 units of the 16-unit pitch as a gap.
constexpr GlyphPoint kLetters[26][10] = {
    {{0, 8}, {7, 8}, {8, 7}, {8, 0}, {1, 0}, {0, 1}, {0, 3}, {1, 4}, {8, 4}},          // a
    {{0, 16}, {0, 0}, {7, 0}, {8, 1}, {8, 7}, {7, 8}, {1, 8}, {0, 7}},                 // b
    {{8, 7}, {7, 8}, {1, 8}, {0, 7}, {0, 1}, {1, 0}, {8, 0}},                          // c
    {{8, 16}, {8, 0}, {1, 0}, {0, 1}, {0, 7}, {1, 8}, {7, 8}, {8, 7}},                 // d
    {{0, 4}, {8, 4}, {8, 7}, {7, 8}, {1, 8}, {0, 7}, {0, 1}, {1, 0}, {8, 0}},          // e
    {{4, 16}, {1, 16}, {0, 15}, {0, 8}, {4, 8}, {0, 8}, {0, 0}},                       // f
    {{8, 2}, {1, 2}, {0, 3}, {0, 7}, {1, 8}, {8, 8}, {8, -2}, {0, -2}},                // g
    {{0, 16}, {0, 0}, {0, 8}, {7, 8}, {8, 7}, {8, 0}},                                 // h
    {{4, 8}, {4, 0}},                                                                  // i
    {{7, 8}, {8, 8}, {8, 0}, {6, -2}, {2, -2}, {1, -1}},                               // j
    {{0, 16}, {0, 0}, {0, 4}, {8, 8}, {4, 6}, {8, 0}},                                 // k
    {{3, 16}, {3, 1}, {4, 0}, {6, 0}},                                                 // l
    {{0, 0}, {0, 8}, {0, 6}, {5, 8}, {5, 0}, {5, 6}, {10, 8}, {10, 0}},                // m
    {{0, 0}, {0, 8}, {0, 6}, {8, 8}, {8, 0}},                                          // n
    {{0, 2}, {0, 6}, {2, 8}, {6, 8}, {8, 6}, {8, 2}, {6, 0}, {2, 0}, {0, 2}},          // o
    {{0, 2}, {7, 2}, {8, 3}, {8, 7}, {7, 8}, {0, 8}, {0, -2}},                         // p
    {{9, -2}, {8, -2}, {8, 6}, {6, 8}, {2, 8}, {0, 6}, {0, 2}, {2, 0}, {6, 0}, {8, 2}}, // q
    {{0, 0}, {0, 8}, {0, 6}, {6, 8}, {8, 6}},                                          // r
    {{8, 6}, {6, 8}, {2, 8}, {0, 6}, {7, 3}, {8, 2}, {6, 0}, {2, 0}, {0, 2}},          // s
    {{6, 0}, {2, 0}, {0, 2}, {0, 12}, {0, 8}, {4, 8}},                                 // t
    {{0, 8}, {0, 1}, {1, 0}, {7, 0}, {8, 1}, {8, 8}},                                  // u
    {{0, 8}, {4, 0}, {8, 8}},                                                          // v
    {{0, 8}, {3, 0}, {5, 6}, {7, 0}, {10, 8}},                                         // w
    {{0, 8}, {8, 0}, {4, 4}, {0, 0}, {8, 8}},                                          // x
    {{0, 8}, {6, 2}, {8, 8}, {6, 2}, {4, -2}, {2, -2}, {0, 0}},                        // y
    {{0, 8}, {8, 8}, {0, 0}, {8, 0}},                                                  // z
};
// Points used in each row of kLetters, in the same a to z order and needed for the same reason as
// kDigitCounts.
constexpr int kLetterCounts[26] = {9, 8, 7, 8, 9, 7, 8, 6, 2, 6, 6, 4, 8,
                                   5, 9, 7, 10, 5, 9, 6, 6, 3, 5, 5, 7, 4};

// These two arrays have no padding, so GlyphOf can turn them into spans whole, without a count.
constexpr GlyphPoint kHyphen[2] = {{0, 4}, {8, 4}};
constexpr GlyphPoint kFallback[5] = {{0, 4}, {8, 4}, {4, 8}, {4, 0}, {0, 4}};

// Handles ASCII capitals alone and does not depend on the locale; other bytes pass through
// unchanged.
char LowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The text is UTF-8: a character is its first byte with the continuation
// bytes after it, so an accented letter is one character, not two.
bool ContinuesCharacter(const std::string& text, std::size_t k) {
  // Continuation bytes have the top bits 10. In C3 A9 the first byte masks to C0 and starts a
  // character, the second masks to 80 and continues it. A stray continuation byte at position 0
  // still counts as a character.
  return k > 0 && (static_cast<unsigned char>(text[k]) & 0xC0) == 0x80;
}

// Goes through polar form: the offset from the centre becomes a radius and a direction, a is added
// to the direction, and the point is set out again. (3, 0) turned by a quarter circle about the
// origin gives (0, 3). The sums stay in Double and are narrowed to T at the end. Inputs are taken
// by value, so an output may be the same variable as an input.
template <class T>
void Rotate(Double x1, Double y1, Double x0, Double y0, Double a, T& outX, T& outY) {
  const Double dx = x1 - x0, dy = y1 - y0;
  const Double r = std::sqrt(dx * dx + dy * dy);
  Double t;
  if (dx == 0) {
    // Straight up or down (or the centre itself): no division.
    const Double sign = dy > 0 ? 1.0 : (dy < 0 ? -1.0 : 0.0);
    // At the centre itself r is 0, so the angle has no effect and the result is the centre.
    t = (kPi / 2) * sign;
  } else {
    t = std::atan(dy / dx);
    // atan covers the right half plane only. For (-1, -1) the quotient is 1 and atan gives an
    // eighth of a turn; the half turn added here brings it to the lower left.
    if (dx < 0) t = t + kPi;
  }
  outX = static_cast<T>(x0 + r * std::cos(t + a));
  outY = static_cast<T>(y0 + r * std::sin(t + a));
}

}  // namespace

// The spans point into static tables and stay valid for the whole run. Q, for example, becomes q,
// row 16 of kLetters, with 10 points.
std::span<const GlyphPoint> GlyphOf(char c) {
  c = LowerCase(c);
  if (c == ' ') return {};
  if (c >= '0' && c <= '9') return {kDigits[c - '0'], std::size_t(kDigitCounts[c - '0'])};
  if (c >= 'a' && c <= 'z') return {kLetters[c - 'a'], std::size_t(kLetterCounts[c - 'a'])};
  if (c == '-') return kHyphen;
  return kFallback;
}

void RotatePoint(Double x1, Double y1, Double x0, Double y0, Double a, Single& outX,
                 Single& outY) {
  Rotate(x1, y1, x0, y0, a, outX, outY);
}
void RotatePoint(Double x1, Double y1, Double x0, Double y0, Double a, Double& outX,
                 Double& outY) {
  Rotate(x1, y1, x0, y0, a, outX, outY);
}

void DXFStrokeText(LineOutput& out, const std::string& text, Double s, Single x, Single y,
                   Double angle, Integer layer, Integer colour) {
  std::size_t characters = 0;
  for (std::size_t k = 0; k < text.size(); ++k)
    if (!ContinuesCharacter(text, k)) ++characters;
  if (characters > 32767) Raise(kErrOverflow);
  // A non-finite size or angle would spread into the vertices, so it is refused before the first
  // record is written.
  if (!std::isfinite(s) || !std::isfinite(angle)) Raise(kErrOverflow);
  // The step from one character to the next, s long in the direction of the text. With s = 40 and
  // angle 0 it is (40, 0), so the third character starts 80 to the right of x.
  const Single cs = static_cast<Single>(s * std::cos(angle));
  const Single sn = static_cast<Single>(s * std::sin(angle));
  Single px = x, py = y;
  for (std::size_t k = 0; k < text.size(); ++k) {
    // Skips the pen step as well, so a multi-byte character takes up one cell.
    if (ContinuesCharacter(text, k)) continue;
    // A character beyond ASCII starts with a byte no glyph has: the fallback.
    std::span<const GlyphPoint> glyph = GlyphOf(text[k]);
    // A blank writes no polyline but still moves the pen below.
    if (!glyph.empty()) {
      DXFPolyline(out, layer, colour);
      for (const GlyphPoint& g : glyph) {
        // Multiplying by s first makes the whole expression Double, so no integer division occurs.
        // With s = 40 the point {8, 14} becomes (20, 35).
        const Double u = g.x * s / 16, v = g.y * s / 16;
        Single ru = 0, rv = 0;
        // The turn is about the glyph's origin, so it must come before the shift to the pen
        // position.
        RotatePoint(u, v, 0, 0, angle, ru, rv);
        const Single vx = ru + px, vy = rv + py;
        DXFVertex(out, layer, colour, vx, vy, 0);
      }
      // Closes the vertex list opened by DXFPolyline; the three kinds of record must stay in this
      // order.
      DXFSeqend(out);
    }
    px = px + cs;
    py = py + sn;
  }
}

}  // namespace vn6
