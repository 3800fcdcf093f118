// The pick without the GL's selection mode. The pick pass walks the table as it always did and
// hands each primitive here instead of to the GL: every triangle is clipped on the CPU against
// the pick's one-pixel view volume, back faces are left out as the GL state in force says, and
// each run of one name that was hit becomes one record, laid out as the selection buffer lays
// it. Selection mode kept every primitive drawn in it in the driver and grew without bound;
// this draws nothing at all.
#pragma once
#include <cstdint>

namespace treffer {

// Starts a pick through the projection `p` (column-major, the pick matrix applied); the name
// is 0 until the first name().
void beginnen(const double p[16]);
// Whether a pick takes the primitives now.
bool aktiv();
// The name of the primitives that follow; outside a pick glLoadName.
void name(uint32_t n);
// The model-view matrix (column-major) of the primitives that follow.
void lage(const double mv[16]);
// One primitive: anfang with its GL kind (GL_POLYGON, GL_TRIANGLE_FAN, GL_TRIANGLES,
// GL_TRIANGLE_STRIP, GL_QUADS or GL_QUAD_STRIP), its points, ende. Outside a pick they are the
// GL's glBegin, glVertex3f and glEnd, so that one drawing routine serves both.
void anfang(unsigned kind);
void punkt(float x, float y, float z);
void ende();
// Ends the pick: the records (name count 1, two depth words, the name) in `buffer`; the number
// of records, or -1 when they did not fit (the records that fit are there).
int beenden(uint32_t* buffer, int words);

// Whether the triangle a, b, c (clip coordinates x, y, z, w) has a part inside the view volume
// -w <= x, y, z <= w.
bool imVolumen(const double a[4], const double b[4], const double c[4]);

}  // namespace treffer
