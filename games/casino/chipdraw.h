// Drawing the chips, markers and money labels of the chip games in the table's scene passes.
// Every walk first takes departed chips out of their stacks, so the upkeep happens in frames that
// draw nothing too.
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace chipdraw {

// The chip textures the shell loads (GL names; 0: the pieces are drawn in plain colours).
struct Texturen {
    unsigned flaeche = 0, rand = 0;            // chips.jpg / chipk.jpg (or the euro pair)
    unsigned markeFlaeche = 0, markeRand = 0;  // chips2.jpg / chipk2.jpg
    bool euro = false;                         // flaeche and rand hold the euro pair
};
extern Texturen texturen;
// Loads the chip textures of a picture folder (data/bilder/<detail>): chips.jpg and chipk.jpg,
// or _echips.jpg and _echipk.jpg for euro chips, and the markers' chips2.jpg and chipk2.jpg.
// False when a file is missing; what loaded stays in use.
bool texturenLaden(const std::filesystem::path& ordner, bool euro, int detail);

// The GUI library's quality setting 1..5 (segments of a piece); other values give 48.
extern int qualitaet;

// The fade of a seat's money panel in the poker table dialog (0 when hidden) and of the score
// sheet, from the shell; empty: 0 (no opponent labels).
extern float (*panelBlende)(int seat);
extern float (*listeBlende)();

// A resting stack's faces in the normal pass are drawn from the top piece down (each lies above
// the last, so the depth test spares what the upper ones cover; the picture is the one drawn
// from the bottom up). Off (for comparing pictures) from the bottom up.
extern bool flaechenVonOben;
// A resting piece's underside is not drawn in the normal pass: it faces away from the viewer
// and the piece's own top face and rim cover it. On (for comparing pictures) it is drawn.
extern bool unterseiten;

// In a rectangle of a frame drawn in part a pass leaves out the stacks whose box misses it, and
// each piece in flight whose own box does; a box holds the pieces, their mirror images and their
// shadow volume, and so does each piece's measured for the kept scene. Off (for tests showing the
// box must hold them) it holds only the pieces as they lie.
extern bool kastenVoll;

// Pass 0 normal, 1 picking, 2 shadow, 3 mirror, 6 upkeep only. The table engine calls it
// through its chip hook; the shell calls it with 6 in frames that do not draw the table. While
// the kept scene is measured (szenenbild::messen) a pass measures instead of drawing: each
// stack's resting pieces as one piece, each piece in flight and each seat's label as one.
void DrawChips(uint8_t pass);

// What the chips of the kept scene picture are drawn from that their pieces hold (the stacks,
// the labels' texts and fades), added to `k`; false while any chip is in flight or the table's
// chip hook is not DrawChips.
bool stand(std::vector<uint8_t>& k);
// What they are drawn from that their pieces do not hold (the textures, the ways they are
// drawn); false where the table's chip hook is not DrawChips.
bool rest(std::vector<uint8_t>& k);

// Segments of a piece's circle by detail (0..3) and quality.
int segmente(int detail, int quality);

}  // namespace chipdraw
