#pragma once
#include <string>

// Point tests of the simple figures the pictures are drawn from, in units of the picture's
// half size around its centre (x to the right, y upwards, -1..1 across the shorter side).
namespace picturemaker {

struct Point {
    float x = 0;
    float y = 0;
};

bool InCircle(Point p, Point centre, float radius);
bool InRing(Point p, Point centre, float inner, float outer);
// A rectangle of half sizes (hw, hh) around the centre with corners rounded by radius.
bool InRoundedBox(Point p, Point centre, float hw, float hh, float radius);
// Inside the polygon (even-odd rule) of `count` corners.
bool InPolygon(Point p, const Point* corners, int count);

// The icons' glyphs: back, pause, home, play, star, coin, lock, microphone, speaker, the
// pointing finger, the arrows left, right, up, down, the home's buttons: menu, chat, mail,
// book, camera, grid, board, screen and help, wait (three dots in a row), again (a circling
// arrow) and close (a cross). Whether p lies on the named glyph; false for an unknown name.
bool OnGlyph(const std::string& glyph, Point p);
bool IsGlyph(const std::string& glyph);

// The five-pointed star of the word pictures and the star glyph, one point straight up.
bool InStar(Point p, float outer, float inner);

} // namespace picturemaker
