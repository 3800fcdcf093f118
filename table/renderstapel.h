// The cards of every stack for one scene pass: the order of stacks and cards, which side of
// each card is drawn with which picture, what the cheaper passes and low detail levels leave
// out, the highlight and the selection name. Collected as data first, then drawn.
#pragma once
#include <cstdint>

namespace glu {

// One card side to draw.
struct DrawReq {
    int16_t stack = 0, slot = 0;
    uint32_t texture = 0;
    bool backSide = false;
    bool highlight = false;
    int32_t pickName = 0;
    bool roundX = false;    // a back side at its whole x position (not for an open card)
    bool meldCell = false;  // stack 12 in the meld grid: placed in its cell before drawing
};

// The draw requests of one pass, in order (fixed storage: every slot of every stack twice).
struct DrawList {
    static constexpr int kMax = 20 * 166 * 2;
    DrawReq r[kMax];
    int n = 0;
    void add(const DrawReq& q) {
        if (n < kMax) r[n++] = q;
    }
};

// The first byte of a seat's poker record (2: the seat's cards are highlighted); installed
// by the chip games.
extern uint8_t (*pokerSeatState)(int seat);

// Schnapsen's answers, installed by the game: its talon is closed or exhausted; a card of the
// pair a computer seat announced lies open on its hand.
extern bool (*schnapsenTalonZu)();
extern bool (*schnapsenPaarKarteOffen)(int stack, int slot);

// The requests for the current renderPass, pickingFlag, coarse and detail settings.
void collectstacks(DrawList& out);
// The entries of the meld grid in the order it is walked for the current pass (normal pass
// only while playable cards are highlighted; mirror pass), each as pile x 1000 + slot of
// stack 12. None outside the meld mode.
int meldwalk(int out[], int capacity);
// What drawcard is given for one request (a meld cell placed in its cell beforehand).
struct CardArgs;
CardArgs cardargs(const DrawReq& q);
// Draws them (`glu.drawstacks`; the argument is not read).
void drawstacks(uint8_t flag);
// The talon's cards lie flat, each above the one before: in the normal pass, while none of them
// is highlighted (and so none is blended), they are drawn from the top card down, and the depth
// test spares each the parts the cards above it cover. The picture is the one drawn from the
// bottom up. Off (for comparing pictures) they are drawn from the bottom up.
extern bool talonTopFirst;
// Lays the depth of the cards the normal pass will draw, before the room and the table are
// drawn: these then skip the pixels the cards cover, and where no mirror clears the depth in
// between, the cards' own pass, its depth test passing just where the laid depth equals theirs,
// textures only what is seen of each card. The picture is the one drawn without it. Needs the
// depth test at GL_LEQUAL; false, and nothing laid, while a card is highlighted (it is blended
// over what lies below it), in the chip games (their few cards hardly overlap and the extra
// pass costs more than it saves) and in the games that write labels on cards (a label is
// blended over its card), or with the switch off.
bool laycarddepth();
extern bool cardDepthFirst;

// Selection name of a card: seat cards stack x 100 + slot, table stacks stack x 200 + slot
// (slot 1 for slots of 200 and more).
int32_t picknamefor(int stack, int slot);

}  // namespace glu
