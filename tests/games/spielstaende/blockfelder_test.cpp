// The field tables of the games' blocks: each game declares every byte of its block, so a field
// added to a block later fails here until it has its entry (and the range it may hold).
#include <gtest/gtest.h>

#include <string>

#include "core/blockpruefung.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "games/spielstaende/alle_spiele.h"

namespace {

// A record to try the layout walk on: two fields with a gap the table does not close.
#pragma pack(push, 1)
struct Probe {
    int32_t a;
    uint8_t b;
    hand h;
    int16_t c[3];
    ShortString<4> t;
};
#pragma pack(pop)

using namespace blockpruefung;

}  // namespace

// Where each game's block lies in the central record and how long it is, from the record's
// layout; the table a game registers must cover exactly these bytes.
TEST(BlockFelder, EveryGamesTableCoversItsWholeBlock) {
    alle_spiele::anmelden();
    struct Fall {
        int spiel;
        size_t offset, groesse;
        const char* satz;
    };
    const Fall faelle[] = {
        {spiele::kMauMau, 0x10730, 68052 - 0x10730, "TMaumau"},
        {spiele::kSkat, 68052, 80172 - 68052, "TSkat"},
        {spiele::kSchwimmen, 80172, 364, "TSchwimmen"},
        {spiele::kRomme, 80536, 86936 - 80536, "TRomme"},
        {spiele::kCanasta, 86936, 104272 - 86936, "TCanasta"},
        {spiele::kDoppelkopf, 104272, 121068 - 104272, "TDoppelkopf"},
        {spiele::kSchafkopf, 121068, 138256 - 121068, "TSchafkopf"},
        {spiele::kPoker, 138256, 141660 - 138256, "TPoker"},
        {spiele::kSchnapsen, 141660, 141780 - 141660, "TSchnapsen"},
        {spiele::kBlackJack, 141780, 145224 - 141780, "TBlackjack"},
        {spiele::kJass, 145228, 155528 - 145228, "TJass"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.satz);
        const spiele::Eintrag* e = spiele::eintrag(f.spiel);
        ASSERT_NE(e, nullptr);
        ASSERT_NE(e->block, nullptr);
        EXPECT_EQ(e->block->offset, f.offset);
        EXPECT_EQ(e->block->tabelle->groesse, f.groesse);
        EXPECT_STREQ(e->block->tabelle->name, f.satz);
        EXPECT_EQ(layoutFehler(*e->block->tabelle), "");
        // The variants check through the table of the game they run as.
        if (f.spiel == spiele::kSchnapsen) {
            EXPECT_EQ(spiele::eintrag(spiele::kSechsundsechzig)->block, e->block);
        }
        if (f.spiel == spiele::kBlackJack) {
            EXPECT_EQ(spiele::eintrag(spiele::kSiebzehnUndVier)->block, e->block);
        }
    }
}

// The walk itself: a table that leaves bytes out, overlaps, or gives a field a rule its type
// cannot have is named with the field at fault.
TEST(BlockFelder, TheLayoutWalkNamesEveryFault) {
    struct Fall {
        const char* was;
        Tabelle t;
        const char* erwartet;  // empty: no fault
    };
    static constexpr Feld ganz[] = {
        BP_FELD(Probe, a, zahl(0, 9)), BP_FELD(Probe, b, schalter()), BP_FELD(Probe, h, karten(8)),
        BP_FELD(Probe, c, beliebig()), BP_FELD(Probe, t, kurztext()),
    };
    static constexpr Feld ohneB[] = {
        BP_FELD(Probe, a, zahl(0, 9)),
        BP_FELD(Probe, h, karten(8)),
        BP_FELD(Probe, c, beliebig()),
        BP_FELD(Probe, t, kurztext()),
    };
    static constexpr Feld ohneEnde[] = {
        BP_FELD(Probe, a, zahl(0, 9)),
        BP_FELD(Probe, b, schalter()),
        BP_FELD(Probe, h, karten(8)),
        BP_FELD(Probe, c, beliebig()),
    };
    static constexpr Feld doppelt[] = {
        BP_FELD(Probe, a, zahl(0, 9)), BP_FELD(Probe, a, zahl(0, 9)), BP_FELD(Probe, b, schalter()),
        BP_FELD(Probe, h, karten(8)),  BP_FELD(Probe, c, beliebig()), BP_FELD(Probe, t, kurztext()),
    };
    static constexpr Feld zahlAufHand[] = {
        BP_FELD(Probe, a, zahl(0, 9)), BP_FELD(Probe, b, schalter()), BP_FELD(Probe, h, zahl(0, 9)),
        BP_FELD(Probe, c, beliebig()), BP_FELD(Probe, t, kurztext()),
    };
    static constexpr Feld textAufZahl[] = {
        BP_FELD(Probe, a, kurztext()),     BP_FELD(Probe, b, schalter()), BP_FELD(Probe, h, karten(8)),
        BP_FELD(Probe, c, beliebig()), BP_FELD(Probe, t, kurztext()),
    };
    const Fall faelle[] = {
        {"whole", tabelle("Probe", sizeof(Probe), ganz), ""},
        {"a field left out", tabelle("Probe", sizeof(Probe), ohneB),
         "Probe: bytes 4..4 have no field before h"},
        {"the end left out", tabelle("Probe", sizeof(Probe), ohneEnde),
         "Probe: bytes 805..809 have no field"},
        {"a field twice", tabelle("Probe", sizeof(Probe), doppelt), "Probe::a overlaps the field before it"},
        {"a range on a hand", tabelle("Probe", sizeof(Probe), zahlAufHand),
         "Probe::h: a range needs an integer"},
        {"a text on a number", tabelle("Probe", sizeof(Probe), textAufZahl),
         "Probe::a: a text needs a short string"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const std::string fehler = layoutFehler(f.t);
        if (*f.erwartet == 0)
            EXPECT_EQ(fehler, "");
        else
            EXPECT_EQ(fehler.rfind(f.erwartet, 0), 0u) << fehler;
    }
}
