/*
 * Keeps the chip stacks of every seat (bank, pot, players and the seats from 9 up that take a
 * player's table position) and the money they show. Counting goes by entry state: resting entries
 * count as available, flying entries count at the seat they land on, and queued requests from
 * chipanim are added or subtracted. Setting up a series fills the bank with markers and a supply,
 * while saving and restoring go through a ChipSaveRecord of counts and marker codes. Change-making
 * only queues chip moves with chipanim. Any function that adds or moves entries sets g_abgang, so
 * the next abgangEntfernen pass compacts departed entries.
 */
#include "games/casino/pokerchips.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <string>

#include "core/cg.h"
#include "core/envparam.h"
#include "games/casino/chipanim.h"
#include "games/casino/chiplayout.h"
#include "platform/msgsink.h"
#include "platform/num.h"
#include "platform/rnd.h"
#include "platform/text.h"

namespace pokerchips {

// The one shared chip state; every function here reaches it through seat(s), with s running from 1
// to kSitze.
ChipSeat ChipStacks[kSitze];

namespace {
bool g_abgang = true;  // see abgangMelden
}  // namespace

// Lets other code ask for the next abgangEntfernen pass to scan the stacks, for instance after it
// has marked an entry kFort.
void abgangMelden() { g_abgang = true; }
ChipSaveRecord geladen{};
// One hook per base game id. imSpiel treats a seat as playing when the game has no base id or no
// hook.
bool (*sitzImSpiel[spiele::kAnzahl])(int s) = {};

bool imSpiel(int s) {
    const int id = spiele::basisId(cg.spielId);
    const auto f = id >= 0 ? sitzImSpiel[id] : nullptr;
    return f ? f(s) : true;
}
// When set, every new chip gets the shade 0.95 instead of a random shade between 0.8 and 1.0, so
// stacks look uniform.
bool gleicheChips = false;

namespace {

// Only types 0 to 4 carry money. The last two entries hold no value, and their codes 0 and 10 are
// what chipCodeToType turns back into kKeinTyp and kMarke.
constexpr int kWert[kTypen] = {1, 5, 10, 25, 100, 0, 0};
constexpr int kCode[kTypen] = {1, 2, 3, 4, 5, 0, 10};

// Player counts outside 1..6 are clamped, so loops over player seats never run past seat 6.
int spielerAnzahl() { return num::clamp<int>(cg.ablauf.anzSpieler, 1, 6); }

// Queued single-chip requests out of a seat for one chip value.
int angefragt(int s, int wert) {
    // Only single-chip requests (einzeln == 1) are counted, because only those are subtracted from
    // a seat's available chips.
    const auto& h = chipanim::AnimationHandler;
    int n = 0;
    for (int i = 0; i < h.anfragen(); ++i) {
        const auto& r = h.anfrage(i);
        if (r.von == s && r.einzeln == 1 && r.wert == wert) ++n;
    }
    return n;
}

// The chip seat an entry of seat `s` will rest at once its flight has landed; 0 for a departed
// entry and for a slot reserved for a chip still in the air, which its flight's own entry counts.
int ruhePlatz(int s, const ChipEntry& e) {
    // A resting entry rests where it lies. A flying entry rests at its flight's target, while a
    // departed or reserved entry, or one whose flight index is out of range, yields 0, which
    // matches no seat.
    if (e.zustand == kRuht) return s;
    const auto& h = chipanim::AnimationHandler;
    if (e.zustand != kFliegt || e.flug < 0 || e.flug >= h.fluege()) return 0;
    return h.flug(e.flug).nach;
}

// Reserved, flying and departed entries are left out, so the count can be lower than st.count.
int ruhend(const ChipStack& st) {
    int n = 0;
    for (int i = 0; i < st.count; ++i)
        if (st.entries[i].zustand == kRuht) ++n;
    return n;
}

}  // namespace

int chipValue(int type) { return type >= 0 && type < kTypen ? kWert[type] : 0; }
int chipTypeToCode(int type) { return type >= 0 && type < kTypen ? kCode[type] : 0; }
int chipCodeToType(int code) {
    if (code >= 1 && code <= 5) return code - 1;
    if (code == 10) return kMarke;
    return kKeinTyp;
}
// Inverse of kWert for the five money values, with kMarkenWert giving the marker type. Every other
// value gives kKeinTyp.
int chipValueToType(int value) {
    switch (value) {
        case 1:
            return 0;
        case 5:
            return 1;
        case 10:
            return 2;
        case 25:
            return 3;
        case 100:
            return 4;
        case kMarkenWert:
            return kMarke;
        default:
            return kKeinTyp;
    }
}

// Id 9 is Black Jack (see markenArten). Id 8 takes its currency from the pokerWaehrung hook.
bool IsChipGame() { return cg.spielId == 8 || cg.spielId == 9; }

bool ChipsAsEuroCents() {
    if (cg.spielId == 9) return cg.blackjack.waehrung == 1;
    // Without a registered hook, game 8 shows plain chips.
    if (cg.spielId == 8) return pokerWaehrung && pokerWaehrung() == 1;
    return false;
}

// Counts every entry of the money stacks, whatever its state, so chips in flight or already
// departed still add up. For example, three 5-chips and two 1-chips give 17.
int32_t seatChipTotal(int s) {
    if (!seatOk(s)) return 0;
    int32_t sum = 0;
    for (int t = 0; t <= 4; ++t) sum += seat(s).stacks[t].count * kWert[t];
    return sum;
}

// The seat's money once everything settles. It scans every seat for entries that rest, or will
// land, at s, then adds queued requests into s and subtracts those out of s. Markers are skipped
// in both parts.
int32_t seatChipTotalSettled(int s) {
    if (!seatOk(s)) return 0;
    int32_t sum = 0;
    for (int q = 1; q <= kSitze; ++q)
        for (int t = 0; t <= 4; ++t) {
            const ChipStack& st = seat(q).stacks[t];
            for (int i = 0; i < st.count; ++i)
                if (ruhePlatz(q, st.entries[i]) == s) sum += kWert[t];
        }
    const auto& h = chipanim::AnimationHandler;
    for (int i = 0; i < h.anfragen(); ++i) {
        const chipanim::ChipMoveRequest& r = h.anfrage(i);
        if (r.wert <= 0) continue;  // a marker
        if (r.nach == s) sum += r.wert;
        if (r.von == s) sum -= r.wert;
    }
    return sum;
}

// Resting chips minus queued single requests. For example, 10 resting 5-chips with 2 queued 5-chip
// requests give 8. kKeinTyp asks for the value over all five money types, which here is 40 for
// that stack alone.
int32_t chipsAvailable(int s, int type) {
    if (!seatOk(s)) return 0;
    if (type == kKeinTyp) {
        int32_t sum = 0;
        for (int t = 0; t <= 4; ++t) sum += (ruhend(seat(s).stacks[t]) - angefragt(s, kWert[t])) * kWert[t];
        return sum;
    }
    if (type < 0 || type >= kTypen) return 0;
    // A marker is matched against requests by kMarkenWert, since its kWert entry is 0.
    const int wert = type == kMarke ? kMarkenWert : kWert[type];
    return ruhend(seat(s).stacks[type]) - angefragt(s, wert);
}

int32_t seatMoneyShown(int s) { return chipsAvailable(s, kKeinTyp); }

bool higherChipsAvailable(int s, int type) {
    // Type 4 is the highest money type, so nothing can lie above it.
    if (type < 0 || type >= 4) return false;
    for (int t = type + 1; t <= 4; ++t)
        if (chipsAvailable(s, t) > 0) return true;
    return false;
}

// A negative index appends n chips at the top. Otherwise the n slots ending at index are filled,
// so index 9 with n 3 fills slots 7 to 9. A stack that was shorter, say count 5, gets reserved
// placeholders in slots 5 and 6, and its count becomes 10. If the stack already reaches past
// index, the slots are overwritten and the count stays as it was.
void AddChipsToStack(int s, int type, int n, int index) {
    // Set before the checks, so even a rejected call asks for a compaction pass.
    g_abgang = true;
    if (!seatOk(s) || type < 0 || type >= kTypen || type == kKeinTyp || n < 1) return;
    ChipStack& st = seat(s).stacks[type];
    int erster, letzter;
    if (index < 0) {
        erster = st.count;
        letzter = st.count + n - 1;
    } else {
        erster = index - n + 1;
        letzter = index;
    }
    if (erster < 0 || letzter >= kStapelMax) {
        // A full stack: the chips are not added. Every caller that moves money checks this
        // before the move, so only a damaged saved game ends up here.
        chipanim::log("AddChipsToStack: stack full, chips not added");
        return;
    }
    if (index >= 0 && st.count < index + 1) {
        for (int i = st.count; i < erster; ++i) {
            st.entries[i] = ChipEntry{};
            st.entries[i].typ = static_cast<uint8_t>(type);
            st.entries[i].typ2 = static_cast<uint8_t>(type);
            st.entries[i].slot = i;
            st.entries[i].sitz = s;
            st.entries[i].zustand = kReserviert;
        }
        st.count = index + 1;
    } else if (index < 0) {
        st.count += n;
    }
    const bool euro = ChipsAsEuroCents();
    for (int i = erster; i <= letzter; ++i) {
        ChipEntry& e = st.entries[i];
        e = ChipEntry{};
        e.typ = e.typ2 = static_cast<uint8_t>(type);
        e.slot = i;
        e.wert = static_cast<int16_t>(type == kMarke ? 0 : kWert[type]);
        e.sitz = s;
        e.zustand = kRuht;
        e.flug = -1;
        if (type == kMarke)
            e.shade = 1.0f;
        else
            e.shade = gleicheChips ? 0.95f : static_cast<float>(0.8 + 0.2 * rnd::optik::uniform());
        // Markers always lie in column 3 at the bank and column 4 elsewhere, and money chips take
        // the column their slot height gives.
        const int spalte = type == kMarke ? (s == kBank ? 3 : 4) : ChipStackColumn(s, type, i);
        e.pose = chiplayout::chipPose(2, i, s, spalte, false, type);
        // Euro coins differ in thickness, so the four lowest types get their height scaled.
        if (euro && type <= 3) e.pose.z *= chiplayout::euroHoehe(type);
    }
}

namespace {

// The bank's supply at the start of a series, by start cash x and player count n.
void bankVorrat(int n, int x) {
    int menge[5];
    if (x == 100) {
        const int k = x / 20;
        menge[0] = (3 * n + 4) * k + 7;
        menge[1] = (3 * n + 4) * k + 6;
        menge[2] = (n * k) / 2 + 14;
        menge[3] = (n * k) / 3 + 10;
        menge[4] = k / 2 + 3;
    } else if (x == 200) {
        const int k = x / 30;
        menge[0] = (2 * n + 6) * k + 4;
        menge[1] = (2 * n + 5) * k + 3;
        menge[2] = 2 * k * n + 15;
        menge[3] = (n * k) / 3 + 5;
        menge[4] = k / 2 + 3;
    } else {
        const int k = x / 50;
        const int r = static_cast<int>(num::round(1.4 * n));
        menge[0] = 2 * n * (k + 2) + 3;
        menge[1] = r * (k + 3) + 14;
        menge[2] = (k + 3) * n + 32;
        menge[3] = n * k + 14;
        menge[4] = k / 2 + 3;
    }
    // Capping each count at kStapelMax keeps AddChipsToStack from rejecting the supply.
    for (int t = 0; t <= 4; ++t) AddChipsToStack(kBank, t, std::min(menge[t], kStapelMax), -1);
}

// The markers a game lays, as the bank stacks them from the bottom: Poker's small blind (0), big
// blind (2) and dealer button (1), which leave it top first; Black Jack's dealer button alone.
std::span<const int16_t> markenArten() {
    // Every game other than id 9 gets the Poker markers.
    static constexpr int16_t kPoker[3] = {0, 2, 1};
    static constexpr int16_t kBlackJack[1] = {1};
    if (cg.spielId == 9) return kBlackJack;
    return kPoker;
}

}  // namespace

// Per-game hooks, filled in by the games and indexed by base id. A null entry means the defaults
// used below apply.
int32_t (*startGeld[spiele::kAnzahl])() = {};
int32_t (*pokerWaehrung)() = nullptr;
int (*markenSitz[spiele::kAnzahl])(int art) = {};

// Resets one seat's counts and layout. With keep false, the bank also gets its markers and start
// supply. Seats from 9 copy the table position of seat s - 8, so they must be set up after seats 1
// to 6, as the ascending loops in RestoreChipCounts and leeren do.
void initChipSeat(int s, bool keep) {
    g_abgang = true;
    if (!seatOk(s)) return;
    ChipSeat& cs = seat(s);
    cs.kind = s == kBank ? 0 : (s == kPot ? 2 : 1);
    cs.removal = 0;
    const bool bj = cg.spielId == 9;
    if (cs.kind == 1) {
        if (s <= 6) {
            cs.tischPos = chiplayout::tischPosition(s);
            if (bj) {
                // Black Jack spreads the same layout positions wider and deeper on its table.
                cs.tischPos.x = 1.6f * cs.tischPos.x - 315;
                cs.tischPos.z = 2.1f * cs.tischPos.z + 0.14f * cs.tischPos.x + 320;
            }
        } else if (s >= 9) {
            cs.tischPos = seat(s - 8).tischPos;
        }
    }
    cs.base = chiplayout::chipPose(0, 0, s, 0, true, 0);
    for (int t = 0; t < kTypen; ++t) {
        ChipStack& st = cs.stacks[t];
        // Only counts are cleared. Old entries stay in memory but lie beyond count.
        st.count = 0;
        st.incoming = 0;
        st.base = chiplayout::chipPose(1, 0, s, 0, false, t);
    }
    if (!keep && s == kBank) {
        const std::span<const int16_t> arten = markenArten();
        for (size_t i = 0; i < arten.size(); ++i) {
            AddChipsToStack(kBank, kMarke, 1, -1);
            // The bank's marker stack was emptied just above, so the i-th appended marker sits at
            // entry i and takes the i-th kind.
            cs.stacks[kMarke].entries[i].wert = arten[i];
        }
        const int id = spiele::basisId(cg.spielId);
        const auto geld = id >= 0 ? startGeld[id] : nullptr;
        // Without a start-cash hook the supply is sized for 100.
        bankVorrat(spielerAnzahl(), geld ? geld() : 100);
    }
}

// Rebuilds every seat from the record with keep true, so the bank gets no fresh supply or markers
// and holds only what the record lists. The marker kinds are then assigned in three rounds over
// all seats.
void RestoreChipCounts(const ChipSaveRecord& rec) {
    for (int s = 1; s <= kSitze; ++s) {
        initChipSeat(s, true);
        const ChipSaveSitz& r = rec.at(s);
        for (int t = 0; t < kTypen; ++t) {
            if (t == kKeinTyp) continue;
            const int n = r.anzahl[t];
            // A count that does not fit a stack comes from a damaged file: nothing is added.
            if (n > 0 && n <= kStapelMax) AddChipsToStack(s, t, n, -1);
        }
    }
    // The record keeps two marker codes a seat, but the bank holds Poker's three markers until the
    // first hand lays them out. Each kind lies once: a recorded code goes first to a marker that
    // lies where the game puts that kind, then to the first other marker with it (a load of an
    // earlier version could give two markers one kind). A marker left without a kind, or with one
    // its game does not lay (Black Jack's button once had the small blind's), gets the kind no
    // other marker shows, in the order the bank stacks them.
    const std::span<const int16_t> arten = markenArten();
    // Tells where the game puts each marker kind. Without it, round 0 assigns nothing and round 1
    // gives the recorded codes.
    const int id = spiele::basisId(cg.spielId);
    int (*const lage)(int) = id >= 0 ? markenSitz[id] : nullptr;
    bool vergeben[3] = {};
    // Example: the bank holds three markers recorded as 0 and 2. If the hook places kind 0 at the
    // bank, round 0 gives the first marker 0. Round 1 gives the second 2, and round 2 gives the
    // third the still unused kind 1.
    for (int runde = 0; runde < 3; ++runde)
        for (int s = 1; s <= kSitze; ++s) {
            const ChipSaveSitz& r = rec.at(s);
            ChipStack& m = seat(s).stacks[kMarke];
            for (int i = 0; i < m.count; ++i) {
                int16_t& wert = m.entries[i].wert;
                if (runde == 0) {
                    wert = -1;
                } else if (wert >= 0) {
                    continue;
                }
                if (runde < 2) {
                    const int code = i == 0 ? r.marke1 : (i == 1 ? r.marke2 : -1);
                    // The find check comes first, so vergeben is only indexed by a code that is in
                    // arten, never by -1.
                    if (std::find(arten.begin(), arten.end(), code) == arten.end() || vergeben[code])
                        continue;
                    if (runde == 0 && !(lage && lage(code) == s)) continue;
                    wert = static_cast<int16_t>(code);
                    vergeben[code] = true;
                    continue;
                }
                // more markers than kinds come only from a damaged file
                wert = arten[0];
                for (const int16_t a : arten)
                    if (!vergeben[a]) {
                        wert = a;
                        vergeben[a] = true;
                        break;
                    }
            }
        }
}

// Counts each entry at the seat it will rest at, so flights are saved at their destination and
// departed entries are dropped. marke1 and marke2 take the codes of the first two markers met for
// that seat in scan order.
void SaveChipCounts(ChipSaveRecord& rec) {
    std::memset(&rec, 0, sizeof(rec));
    for (int s = 1; s <= kSitze; ++s)
        for (int t = 0; t < kTypen; ++t) {
            const ChipStack& st = seat(s).stacks[t];
            for (int i = 0; i < st.count; ++i) {
                const ChipEntry& e = st.entries[i];
                const int ziel = ruhePlatz(s, e);
                if (ziel < 1 || ziel > kSitze) continue;
                // A marker's code goes with the marker: a departed entry still in the stack, or
                // one flying away, is not the seat's marker.
                ChipSaveSitz& r = rec.at(ziel);
                if (t == kMarke && r.anzahl[t] == 0) r.marke1 = static_cast<int8_t>(e.wert);
                if (t == kMarke && r.anzahl[t] == 1) r.marke2 = static_cast<int8_t>(e.wert);
                r.anzahl[t] += 1;
            }
        }
}

// Summed in 64 bits so that counts from a damaged record cannot overflow.
int64_t geld(const ChipSaveSitz& r) {
    int64_t summe = 0;
    for (int t = 0; t <= 4; ++t) summe += int64_t{r.anzahl[t]} * kWert[t];
    return summe;
}

// Checks a loaded record and stops at the first fault b reports. No stack may exceed kStapelMax
// and the no-type count must be 0. Present markers need codes 0..2, and seats beyond the player
// count, or mirrors of them, must hold no money. The total of markers must equal marken.
void pruefen(blockpruefung::Befund& b, const TCG& g, const ChipSaveRecord& r, int marken) {
    const int n = std::clamp<int>(g.ablauf.anzSpieler, 1, 6);
    int markenAnz = 0;
    for (int s = 1; s <= kSitze && b.ok(); ++s) {
        const ChipSaveSitz& z = r.at(s);
        const std::string platz = "Chips Platz " + text::fromInt(s);
        for (int t = 0; t < kTypen; ++t) {
            const std::string art = t == kMarke     ? std::string("Marken")
                                    : t == kKeinTyp ? "Typ " + text::fromInt(t)
                                                    : "Wert " + text::fromInt(kWert[t]);
            const std::string was = platz + " " + art;
            // A stack restored beyond its slots would drop its chips; the end mark never lies.
            b.zahl(z.anzahl[t], 0, t == kKeinTyp ? 0 : kStapelMax, was + ": Anzahl");
        }
        markenAnz += z.anzahl[kMarke];
        if (z.anzahl[kMarke] >= 1) b.zahl(z.marke1, 0, 2, platz + ": Marke");
        if (z.anzahl[kMarke] >= 2) b.zahl(z.marke2, 0, 2, platz + ": Marke");
        const bool fremd = (s > n && s <= 6) || (s >= 9 && s - 8 > n);
        if (fremd) b.zahl(geld(z), 0, 0, platz + ": Geld");
    }
    if (b.ok() && markenAnz != marken)
        b.fehler("Marken " + text::fromInt(markenAnz) + " statt " + text::fromInt(marken));
}

// Bank and pot columns hold 33 chips and the others hold 66. For example, a player's slot 70 lies
// in column 1, and every slot from 132 on lies in column 2.
int ChipStackColumn(int s, int type, int index) {
    if (!seatOk(s) || type < 0 || type >= kTypen) return 0;
    if (index == -1) index = seat(s).stacks[type].count - 1;
    const int hoehe = (s == kBank || s == kPot) ? 33 : 66;
    if (index < hoehe) return 0;
    if (index < 2 * hoehe) return 1;
    return 2;
}

// The third column has no upper limit, so its rows keep counting up. Bank slot 80 is row 14, and
// bank slot 40 is row 7.
int chipRowInColumn(int index, int s) {
    const int hoehe = (s == kBank || s == kPot) ? 33 : 66;
    if (index >= 2 * hoehe) return index - 2 * hoehe;
    return index % hoehe;
}

// Simulates paying each share greedily from the highest chip down on a copy of the pot's counts.
// Example: a share of 30 from a pot with one 25 and four 1-chips takes the 25 and then four
// 1-chips, leaving 1, so it answers false.
bool potCanPayShares() {
    if (!potAuszahlung) return true;
    int kopie[5];
    for (int t = 0; t <= 4; ++t) kopie[t] = seat(kPot).stacks[t].count;
    for (int s = 1; s <= spielerAnzahl(); ++s) {
        int rest = 0;
        if (!potAuszahlung(s, rest)) continue;
        int t = 4;
        while (t >= 0 && rest > 0) {
            if (kWert[t] <= rest && kopie[t] > 0) {
                kopie[t] -= 1;
                rest -= kWert[t];
            } else {
                --t;
            }
        }
        if (rest != 0) return false;
    }
    return true;
}
// Gives a seat's share in betrag and returns false for a seat that gets none.
bool (*potAuszahlung)(int s, int& betrag) = nullptr;

// Swaps the pot's highest chip above a 1-chip for smaller bank chips, cycling down through the
// lower types. A 25 comes back as 10, 5, 1, 5, 1, 1, 1, 1. The loop always ends, because 1-chips
// fit any rest.
void breakPotChip() {
    int gebrochen = kKeinTyp;
    for (int t = 4; t >= 1; --t)
        if (seat(kPot).stacks[t].count > 0) {
            gebrochen = t;
            break;
        }
    // Nothing above a 1-chip in the pot: nothing to break.
    if (gebrochen == kKeinTyp) return;
    int rest = kWert[gebrochen];
    int t = gebrochen - 1;
    while (rest > 0) {
        if (kWert[t] <= rest) {
            chipanim::queueChipMove(kBank, kPot, kWert[t], true, 0, 0);
            rest -= kWert[t];
        }
        t = t == 0 ? gebrochen - 1 : t - 1;
    }
    chipanim::queueChipMove(kPot, kBank, kWert[gebrochen], true, 0, 0);
}

namespace {

// The pot is checked against 84 chips a type and each playing seat against 28, with the pot always
// first.
template <class F>
void wechselSitze(F f) {
    f(kPot, 84);
    for (int s = 1; s <= spielerAnzahl(); ++s)
        if (imSpiel(s)) f(s, 28);
}

}  // namespace

// A seat needs change when a type holds more than its threshold and a higher type follows. A
// player also needs change when a type has at most 4 available chips, a higher type still has
// chips, and a later stack is not empty. For example, 30 one-chips at a player trigger it, but an
// overfull 100 stack does not.
bool needsChange() {
    bool antwort = false;
    wechselSitze([&](int s, int schwelle) {
        if (antwort) return;
        int zustand = 0;
        for (int t = 0; t <= 4; ++t) {
            const int a = chipsAvailable(s, t);
            if (zustand == 0 && a > schwelle) {
                zustand = 2;
                continue;
            }
            if (s != kPot && zustand == 0 && a <= 4 && higherChipsAvailable(s, t)) {
                zustand = 1;
                continue;
            }
            if (zustand == 2 || (zustand == 1 && seat(s).stacks[t].count >= 1)) {
                antwort = true;
                return;
            }
        }
    });
    return antwort;
}

// Plans, for each seat, how many chips of each type go to the bank (positive) or come from it
// (negative). It then balances each plan to zero value and queues the moves for only the first
// seat with a plan, so a repeated call handles one seat at a time.
void LowTerminateNew() {
    int d[9][kTypen] = {};
    wechselSitze([&](int s, int schwelle) {
        int zustand = 0;
        for (int t = 0; t <= 4; ++t) {
            // In step 4 of phase 4, bank stacks are cut to 120 entries by their count alone.
            if (cg.phase.nr == 4 && cg.phase.schritt > 0 && seat(kBank).stacks[t].count > 120)
                seat(kBank).stacks[t].count = 120;
            const int a = chipsAvailable(s, t);
            if (zustand == 0 && a > schwelle) {
                // An overfull type goes back down to five below the threshold. For example, 30
                // one-chips give 7.
                d[s][t] = a - schwelle + 5;
            } else if (s == kPot || zustand != 0 || a > 4 || !higherChipsAvailable(s, t)) {
                if (a == 0) {
                    zustand = 10;
                } else if (zustand == 10 && seat(s).stacks[t].count > 0) {
                    d[s][t] = a;
                    break;
                }
            } else {
                // A short small type is topped up to 10 chips from the bank.
                d[s][t] = a - 10;
            }
        }
    });
    // Example: 7 one-chips out gives a balance of 7. The seat then takes one 5-chip and sends two
    // fewer 1-chips, so 5 ones go out and one 5 comes in.
    for (int s = 1; s <= 8; ++s) {
        int b = 0;
        for (int t = 0; t <= 4; ++t) b += d[s][t] * kWert[t];
        int u = 4;
        while (b != 0) {
            bool fortschritt = false;
            // A seat can only send more of a type than it already plans to while its stack holds
            // that many.
            if (b < 0 && kWert[u] <= -b && seat(s).stacks[u].count > d[s][u]) {
                d[s][u] += 1;
                b += kWert[u];
                fortschritt = true;
            } else if (b > 0 && kWert[u] <= b) {
                d[s][u] -= 1;
                b -= kWert[u];
                fortschritt = true;
            }
            if (fortschritt) continue;
            // If no type can close the balance, a message is shown and nothing is queued for any
            // seat.
            if (u == 0) {
                msgsink::show(text::w("Fehler in LowTerminateNew Snr:") + text::fromInt(s) +
                              ", Saldo:" + text::fromInt(b));
                return;
            }
            --u;
        }
    }
    for (int s = 1; s <= 8; ++s) {
        bool etwas = false;
        for (int t = 0; t <= 4; ++t) etwas = etwas || d[s][t] != 0;
        if (!etwas) continue;
        for (int t = 0; t <= 4; ++t) {
            if (d[s][t] < 0) {
                const int fehlt = -d[s][t] - chipsAvailable(kBank, t);
                // The bank makes the missing chips itself, so a top-up never fails for lack of
                // supply.
                if (fehlt > 0) AddChipsToStack(kBank, t, fehlt, -1);
                for (int i = 0; i < -d[s][t]; ++i) chipanim::queueChipMove(kBank, s, kWert[t], true, 0, 0);
            } else {
                for (int i = 0; i < d[s][t]; ++i) chipanim::queueChipMove(s, kBank, kWert[t], true, 0, 0);
            }
        }
        return;
    }
}

// Does nothing unless g_abgang is set, and clears it. Departed entries are cut out, with later
// entries shifting down, their slot renumbered and flying sources moved in the animation handler.
// Each departed entry lowers removal, which never goes below 0.
void abgangEntfernen() {
    if (!g_abgang) return;
    g_abgang = false;
    for (int s = 1; s <= kSitze; ++s) {
        ChipSeat& cs = seat(s);
        for (int t = 0; t < kTypen; ++t) {
            ChipStack& st = cs.stacks[t];
            // i only advances past entries it keeps, because a removal shifts the next entry into
            // slot i.
            for (int i = 0; i < st.count;) {
                ChipEntry& e = st.entries[i];
                if (e.zustand != kFort) {
                    ++i;
                    continue;
                }
                cs.removal = std::max(0, cs.removal - 1);
                // A marker away from the bank keeps its slot reserved.
                if (t == kMarke && s != kBank) {
                    e.zustand = kReserviert;
                    ++i;
                    continue;
                }
                for (int j = i; j + 1 < st.count; ++j) {
                    st.entries[j] = st.entries[j + 1];
                    st.entries[j].slot = j;
                    if (st.entries[j].zustand == kFliegt && st.entries[j].flug >= 0)
                        chipanim::AnimationHandler.flugQuelleVerschieben(st.entries[j].flug, j);
                }
                st.count -= 1;
            }
            // reserved slots at the top of a stack hold nothing any more
            while (st.count > 0 && st.entries[st.count - 1].zustand == kReserviert && st.incoming == 0)
                st.count -= 1;
        }
    }
}

// Moves the topmost resting marker of von to the top of nach with its kind. If von has no resting
// marker, nothing happens.
void markeVersetzen(int von, int nach) {
    g_abgang = true;
    if (!seatOk(von) || !seatOk(nach)) return;
    ChipStack& q = seat(von).stacks[kMarke];
    int i = q.count - 1;
    while (i >= 0 && q.entries[i].zustand != kRuht) --i;
    if (i < 0) return;
    const int16_t code = q.entries[i].wert;
    for (int j = i; j + 1 < q.count; ++j) {
        q.entries[j] = q.entries[j + 1];
        q.entries[j].slot = j;
    }
    q.count -= 1;
    ChipStack& z = seat(nach).stacks[kMarke];
    AddChipsToStack(nach, kMarke, 1, -1);
    // After the append the new marker is the top entry, so the code is written there.
    if (z.count > 0) z.entries[z.count - 1].wert = code;
}

// Resets every seat with keep true, leaving all stacks empty with no supply or markers.
void leeren() {
    for (int s = 1; s <= kSitze; ++s) initChipSeat(s, true);
}

}  // namespace pokerchips
