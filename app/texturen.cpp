/*
 * Works out display timing and card scale from the option levels, and loads the OpenGL textures
 * for the table: card faces, card backs, suit icons and the room. Card faces are cut from atlas
 * files into the in-memory grid `karten`, written as one JPEG per card to a temp cache marked by a
 * stamp file, then loaded as textures; a matching stamp skips the cutting. `loadenv` sets the
 * order: read the options, set the tempo, then `kbladen` (cut, or accept the cache), `lkb` (write
 * and load the faces, reset the backs), then the backs and the room. Module state records the
 * loaded picture, room, detail and folder, so only what changed is reloaded and the folders left
 * behind are unloaded.
 */
#include "app/texturen.h"

#include <array>
#include <cmath>
#include <exception>

#include "app/dialoge.h"
#include "app/glapp.h"
#include "app/pendrelshare.h"
#include "core/cg.h"
#include "core/gtool.h"
#include "core/panel.h"
#include "core/spiele.h"
#include "gui/gltex.h"
#include "platform/fileio.h"
#include "platform/image.h"
#include "platform/msgsink.h"
#include "platform/num.h"
#include "platform/text.h"
#include "table/overlays.h"
#include "table/render.h"
#include "table/tischbilder.h"

namespace fs = std::filesystem;

namespace texturen {

// Turns the animation and display levels into card speed and two waits. Levels outside 1..6 use
// row 0 of each table. Example: animation 5 without developer mode gives speed 30, and display 2
// gives waits of 900 and 2800.
Tempo tempo(int animationsStufe, int anzeigeStufe, bool entwickler) {
    static const int32_t speed[7] = {16, 4, 9, 16, 22, 30, 50};
    static const int32_t speedDev[7] = {16, 2, 9, 16, 22, 50, 10000000};
    static const int32_t delay[7][2] = {{420, 950}, {900, 2800}, {600, 1700}, {420, 950},
                                        {180, 620}, {90, 400},   {20, 50}};
    const int a = animationsStufe >= 1 && animationsStufe <= 6 ? animationsStufe : 0;
    const int z = anzeigeStufe >= 1 && anzeigeStufe <= 6 ? anzeigeStufe : 0;
    Tempo t;
    t.kartenSpeed = entwickler ? speedDev[a] : speed[a];
    t.kiVerzoegerung = delay[z][0];
    t.zweiteVerzoegerung = delay[z][1];
    // Only in developer mode at the fastest display level are both waits dropped to zero.
    if (entwickler && z == 6) t.kiVerzoegerung = t.zweiteVerzoegerung = 0;
    return t;
}

// Scales the waits in place for games that need more or less time, rounding after each factor. The
// card speed is never changed here.
void spielTempo(int spielId, int anzeigeStufe, Tempo& t) {
    auto mal = [](int32_t& v, double f) { v = static_cast<int32_t>(num::round(v * f)); };
    switch (spielId) {
        case spiele::kBlackJack:
        case spiele::kSiebzehnUndVier:
            mal(t.kiVerzoegerung, 1.5);
            mal(t.zweiteVerzoegerung, 1.5);
            break;
        case spiele::kPoker:
            // At display level 4 both factors apply one after the other: 420 becomes 693 and then
            // 1004.85, which rounds to 1005.
            if (anzeigeStufe == 4) {
                mal(t.kiVerzoegerung, 1.65);
                mal(t.zweiteVerzoegerung, 1.65);
            }
            mal(t.kiVerzoegerung, 1.45);
            mal(t.zweiteVerzoegerung, 1.45);
            break;
        case spiele::kSchwimmen:
            // Schwimmen only halves the second wait; the first stays as it is.
            mal(t.zweiteVerzoegerung, 0.5);
            break;
        case spiele::kJass:
            mal(t.kiVerzoegerung, 1.5);
            mal(t.zweiteVerzoegerung, 2.0);
            break;
        default:
            break;
    }
}

// Size 1 gives 0.7, size 2 gives 0.85 and any other value gives 1.0, then a factor for the game is
// applied. Example: size 2 with Canasta gives 0.85 × 0.7 = 0.595.
float kartenSkala(int groesse, int spielId) {
    float s = groesse == 1 ? 0.7f : groesse == 2 ? 0.85f : 1.0f;
    switch (spielId) {
        case spiele::kPoker:
            s *= 0.95f;
            break;
        case spiele::kCanasta:
            s *= 0.7f;
            break;
        case spiele::kRomme:
            s *= 0.8f;
            break;
        case spiele::kDoppelkopf:
            s *= 0.9f * 0.95f;
            break;
        case spiele::kSchafkopf:
        case spiele::kJass:
            s *= 0.92f * 0.95f;
            break;
        case spiele::kMauMau:
            s *= 0.98f * 0.95f;
            break;
        case spiele::kSkat:
            s *= 0.96f;
            break;
        case spiele::kSchwimmen:
            s *= 0.99f;
            break;
        case spiele::kSchnapsen:
        case spiele::kSechsundsechzig:
            s *= 1.05f;
            break;
        default:
            break;
    }
    return s;
}

// Reads the room's param.txt and parses it into p. A missing, oversized or unreadable file returns
// false with a message; the parser's own result and error are passed on unchanged otherwise.
bool LoadTableParams(const fs::path& ordner, TEnvParam& p, std::string& error) {
    const fs::path datei = ordner / "param.txt";
    std::string inhalt;
    std::error_code ec;
    // A design file is a few hundred bytes; anything large is not one.
    if (!fs::is_regular_file(datei, ec) || fs::file_size(datei, ec) > 65536 ||
        !fileio::readAll(datei, inhalt)) {
        error = "param.txt fehlt: " + datei.string();
        return false;
    }
    return tischbilder::readparams(inhalt, p, error);
}

// The suit is a single digit 1..4, so gluing it to the rank without a separator still gives
// distinct names. Example: suit 1, rank 14 gives "kb114.tmp".
fs::path kartenDatei(const fs::path& cache, int suit, int rank) {
    return cache / ("kb" + std::to_string(suit) + std::to_string(rank) + ".tmp");
}

// Any change in picture, detail, atlas size or atlas write time changes this line, and then the
// cache is rebuilt.
std::string stempelText(const fs::path& atlas, int picture, int detail) {
    std::error_code ec;
    const auto groesse = fs::file_size(atlas, ec);
    const auto zeit = fs::last_write_time(atlas, ec).time_since_epoch().count();
    // "p2": the faces are stored at their texture size; a cache of faces at the cell's size
    // is cut again.
    return "p2 " + std::to_string(picture) + " " + std::to_string(detail) + " " + std::to_string(groesse) +
           " " + std::to_string(zeit) + " " + atlas.string() + "\n";
}

// Box-scales the face to the sides that gltex::powerOfTwoSide gives. When those sides equal the
// face's own, it is returned without scaling.
image::Image texturGroesse(const image::Image& bild) {
    const int w = gltex::powerOfTwoSide(bild.width), h = gltex::powerOfTwoSide(bild.height);
    if (w == bild.width && h == bild.height) return bild;
    image::Image z;
    z.width = w;
    z.height = h;
    z.channels = bild.channels;
    z.pixels = gltex::scaleBox(bild.pixels.data(), bild.width, bild.height, bild.channels, w, h);
    return z;
}

// neu is passed through to the texture loader; lkb sets it for a cache file that was just
// rewritten.
uint32_t textur(const fs::path& datei, bool neu) {
    return static_cast<uint32_t>(gltex::programTexture(datei, neu));
}

// The cache counts as valid only when its stamp (at most 4096 bytes) equals the current one and
// all 53 card files exist: 13 ranks for each of the 4 suits, plus the joker of suit 1.
bool cacheGueltig(const fs::path& cache, const fs::path& atlas, int picture, int detail) {
    std::string stempel;
    std::error_code ec;
    if (fs::file_size(cache / "kb.stamp", ec) > 4096 || !fileio::readAll(cache / "kb.stamp", stempel))
        return false;
    if (stempel != stempelText(atlas, picture, detail)) return false;
    for (int s = 1; s <= 4; ++s)
        for (int r = 1; r <= 14; ++r)
            if ((s == 1 || r != 14) && !fs::is_regular_file(kartenDatei(cache, s, r), ec)) return false;
    return true;
}

}  // namespace texturen

namespace glapp {

namespace {

using texturen::kartenDatei;

// The faces cut from the atlases, [suit][rank] with suit 1..4 and rank 1..14 (the joker of
// suit 1 only), until they are written to the cache.
std::array<std::array<image::Image, 15>, 5> karten;
// -1 means nothing is loaded yet. loadenv and detailNachladen compare against these to decide what
// to reload.
int geladenesBild = -1, geladeneUmgebung = -1, geladenesDetail = -1;
fs::path geladenerOrdner;  // the environment's folder whose pictures are loaded
// Textures of the card backs, indexed 1..9 by back number; 0 means not read yet. lkb clears them,
// because they belong to one detail folder.
uint32_t rueckseiten[10] = {}, rueckseitenAlt[10] = {};

// The library's texture detail as a folder of data/bilder (1..3 are drawn).
int detailOrdner(const Tglapp& a) { return num::clamp<int>(a.Options.TextureDetail, 1, 3); }

// Relative to the working directory, so the program must be started from its own folder.
fs::path bilderOrdner() { return fs::current_path() / "data" / "bilder"; }

using texturen::textur;

// Gives 0 for a missing file, and callers treat 0 as "no picture".
uint32_t texturWennDa(const fs::path& datei) {
    std::error_code ec;
    return fs::is_regular_file(datei, ec) ? textur(datei, false) : 0;
}

// Example: detail 2, picture 3 gives data/bilder/2/kb3.dat.
fs::path atlasDatei(int detail, int bild) {
    return bilderOrdner() / std::to_string(detail) / ("kb" + std::to_string(bild) + ".dat");
}

// Copies the dialog's chosen indices into envParam. Elements the dialog lacks leave their value
// untouched. Kartenstil is captured before it is read, so a changed card picture rebuilds the
// picture list; a choice of 0 becomes picture 1.
void lesenOptionen(Tglapp& a) {
    const dialoge::Ids& d = dialoge::ids();
    auto wahl = [&](int e, int32_t& ziel) {
        if (!a.validElement(d.anzeige, e)) return;
        int v = 0;
        a.ReadTopIndex(d.anzeige, e, v);
        ziel = v;
    };
    const int32_t bildVorher = envParam.Kartenstil;
    wahl(d.umgebung, envParam.umgebung);
    wahl(d.rueckseite, envParam.rueckseite);
    wahl(d.kartenbild, envParam.Kartenstil);
    if (envParam.Kartenstil == 0) envParam.Kartenstil = 1;
    if (envParam.Kartenstil != bildVorher) dialoge::bildrebuild(a);
    wahl(d.ausblenden, envParam.ausblenden);
    wahl(d.animationen, envParam.animationsStufe);
    wahl(d.anzeigedauer, envParam.anzeigeStufe);
    wahl(d.austeilen, envParam.austeilen);
    wahl(d.richtung, envParam.spielrichtung);
    wahl(d.haeufigkeit, envParam.kommentare);
    if (a.validElement(d.anzeige, d.hinweise))
        envParam.hinweiseAn = a.isChecked(d.anzeige, d.hinweise) ? 1 : 0;
}

// The chosen card back (both its variants) of the loaded detail, read the first time it is
// chosen: the start reads one design instead of all of them. Gives the back's number 1..9.
int rueckseiteHolen(const Tglapp& a) {
    const int rs = num::clamp<int>(envParam.rueckseite, 1, 9);
    // Without GL, or once this back is loaded, only the number is returned.
    if (!mitGL() || rueckseiten[rs] != 0) return rs;
    const fs::path bilder = bilderOrdner() / std::to_string(detailOrdner(a));
    // File names count from 0: back 1 is h0.jpg, and its variant is hr0.jpg.
    rueckseiten[rs] = texturWennDa(bilder / ("h" + std::to_string(rs - 1) + ".jpg"));
    rueckseitenAlt[rs] = texturWennDa(bilder / ("hr" + std::to_string(rs - 1) + ".jpg"));
    return rs;
}

// Loads the design values and the textures of room env at the current detail level, showing
// progress from 70 to 100.
void umgebungLaden(Tglapp& a, int env, bool first) {
    const int detail = detailOrdner(a);
    const fs::path ordner = bilderOrdner() / std::to_string(detail) / ("env" + std::to_string(env));
    ladeAnzeige("", 70);
    // Example: detail 2, room 3 gives "\2\env3".
    envParam.umgebungsOrdner = "\\" + std::to_string(detail) + "\\env" + std::to_string(env);
    std::string fehler;
    // Parsing goes into a copy, so a failed parse cannot leave envParam half written.
    TEnvParam p = envParam;
    if (texturen::LoadTableParams(ordner, p, fehler)) {
        envParam = p;
    } else {
        // The design values stay as they were; the table is still drawn.
        a.wrp2("Loadenv: " + fehler);
    }
    envParam.spiegelErlaubt = tischbilder::spiegelerlaubt(env) ? 1 : 0;
    if (!mitGL()) return;
    glu::clearcolor(envParam.gray);
    ladeAnzeige("Umgebungstexturen laden..", 75);
    // Every required picture must decode before any is used: a damaged one keeps the old room.
    // The room loaded already (the start after the first-start graphics test) is in use.
    const char* noetig[] = {"wandlm.jpg", "bodenlm.jpg", "wand.jpg", "boden.jpg", "tisch.jpg", "tischlm.jpg"};
    for (const char* n : noetig) {
        image::Image probe;
        // The test is skipped for the folder already loaded, since its pictures are in use.
        if (ordner != geladenerOrdner && (!image::readImage(ordner / n, probe) || probe.empty())) {
            a.wrp2(text::w("Loadenv: Bild fehlt oder ist beschädigt: ") + (ordner / n).string());
            return;
        }
    }
    glu::TableTextures& t = glu::tex;
    t.wandlm = textur(ordner / "wandlm.jpg", false);
    t.bodenlm = textur(ordner / "bodenlm.jpg", false);
    ladeAnzeige("", 80);
    t.wand = textur(ordner / "wand.jpg", false);
    // Optional pictures give 0 when missing; tischk2 falls back to tischk below.
    t.out = texturWennDa(ordner / "out.jpg");
    ladeAnzeige("", 85);
    t.boden = textur(ordner / "boden.jpg", false);
    ladeAnzeige("", 90);
    t.tisch = textur(ordner / "tisch.jpg", false);
    t.tisch2 = texturWennDa(ordner / "tisch2.jpg");
    t.tisch3 = texturWennDa(ordner / "tisch3.jpg");
    ladeAnzeige("", 95);
    t.tischk = texturWennDa(ordner / "tischk.jpg");
    t.tischk2 = texturWennDa(ordner / "tischk2.jpg");
    if (t.tischk2 == 0) t.tischk2 = t.tischk;
    ladeAnzeige("", 100);
    t.tischlm = textur(ordner / "tischlm.jpg", false);
    // The backdrop is read only on the first load.
    if (first) t.backdrop = texturWennDa(bilderOrdner() / "back.bmp");
    // The room left is not drawn again until it is chosen again; a new context need not
    // bring it back either.
    if (!geladenerOrdner.empty() && geladenerOrdner != ordner) gltex::unloadFolder(geladenerOrdner);
    geladenerOrdner = ordner;
    geladeneUmgebung = env;
}

}  // namespace

// Reads the size choice, if the element exists, and works out the card scale for the current game.
// The label scale lies halfway between the card scale and 1: 0.595 gives 0.7975.
void Tglapp::setksize() {
    const dialoge::Ids& d = dialoge::ids();
    if (validElement(d.anzeige, d.kartengroesse)) {
        int v = 0;
        ReadTopIndex(d.anzeige, d.kartengroesse, v);
        envParam.kartenGroesse = v;
    }
    cg.kartenSkala = texturen::kartenSkala(envParam.kartenGroesse, cg.spielId);
    cg.ablauf.kartenSkala = cg.kartenSkala;
    envParam.labelSkala = cg.kartenSkala * 0.5f + 0.5f;
}

// Must follow any change of level or game, because spielTempo starts again from the table values.
void Tglapp::tempoSetzen() {
    texturen::Tempo t = texturen::tempo(envParam.animationsStufe, envParam.anzeigeStufe, DevMode != 0);
    texturen::spielTempo(cg.spielId, envParam.anzeigeStufe, t);
    envParam.kartenSpeed = t.kartenSpeed;
    envParam.kiVerzoegerung = t.kiVerzoegerung;
    envParam.zweiteVerzoegerung = t.zweiteVerzoegerung;
    // A speech bubble stays for the longer of the two waits.
    gtool::umgebung.blasenZeit = envParam.zweiteVerzoegerung;
}

// Applies the dialog's options and reloads only what changed: the cards when the picture or detail
// changes, the room when the room or detail changes, and everything when first is set.
void Tglapp::loadenv(bool first) {
    for (int s = 1; s <= 6; ++s) {
        // Each of the six seats' names is cut to 100 characters.
        envParam.namen[s] = cg.spieler.at(s).name.str().substr(0, 100);
        envParam.stimmen[s] = cg.spieler.at(s).stimme;
    }
    // Captured before lesenOptionen and kbladen overwrite the current choices, so the tests below
    // see the change.
    const int umgebungVorher = geladeneUmgebung;
    const int bildVorher = geladenesBild;
    setksize();
    lesenOptionen(*this);
    tempoSetzen();
    // Room numbers outside 1..5 fall back to room 1.
    if (envParam.umgebung < 1 || envParam.umgebung > 5) envParam.umgebung = 1;
    const int detail = detailOrdner(*this);
    const bool detailNeu = detail != geladenesDetail;
    if (envParam.Kartenstil != bildVorher || first || detailNeu) {
        // kbladen has to run before lkb, because lkb writes and loads the faces that kbladen cut
        // or confirmed.
        kbladen();
        lkb(false);
        qjladen();
    }
    const int rs = rueckseiteHolen(*this);
    // A back that could not be read keeps the texture already set.
    if (rueckseiten[rs]) glu::tex.back = rueckseiten[rs];
    if (rueckseitenAlt[rs]) glu::tex.backAlt = rueckseitenAlt[rs];
    if (envParam.umgebung != umgebungVorher || first || detailNeu)
        umgebungLaden(*this, envParam.umgebung, first);
    // The pictures of the detail level left (backs, chips, rooms) are not drawn any more.
    if (detailNeu && geladenesDetail != -1)
        gltex::unloadFolder(bilderOrdner() / std::to_string(geladenesDetail));
    // Updated only after the unload above, which needs the old level's folder.
    geladenesDetail = detail;
    dialoge::mauMauListen(*this);
}

// A new "Texturdetail" in the graphics dialog: the cards, the table design and the chips come
// from the other picture folder. Before the first load there is nothing to replace.
void Tglapp::detailNachladen() {
    // Nothing is done before the first load or when the level is unchanged.
    if (geladenesDetail == -1 || detailOrdner(*this) == geladenesDetail) return;
    loadenv(false);
    pk_loadchips2();
}

// The last atlas found missing or damaged; empty means the card pictures are whole. kbladen clears
// it at each run.
fs::path kaputtesKartenbild;

std::string kartenbildMeldung() {
    if (kaputtesKartenbild.empty()) return "";
    // Shown relative to the working directory when possible, otherwise as the full path.
    fs::path gezeigt = kaputtesKartenbild.lexically_relative(fs::current_path());
    if (gezeigt.empty()) gezeigt = kaputtesKartenbild;
    return text::w("Das Kartenbild ") + text::fromUtf8(gezeigt.generic_string()) +
           text::w(
               " fehlt oder ist beschädigt, die Karten hätten keine Bilder. ./run.sh im Programmordner "
               "erstellt die Daten neu.");
}

// Returns true when the pictures are whole; otherwise it shows the notice in a message box and
// returns false.
bool kartenbilderDa(Tglapp& a) {
    if (kaputtesKartenbild.empty()) return true;
    a.msgbox(kartenbildMeldung(), "Kartenbild", 0, "", 0, false);
    return false;
}

// Sets the suit icons, then either accepts the cache or cuts the faces of the chosen picture from
// its atlases into karten.
void Tglapp::kbladen() {
    if (!mitGL()) return;
    kaputtesKartenbild.clear();
    // Told at once (at the start with the start's other notices); every game the player then
    // tries to start is refused by kartenbilderDa until the pictures are whole again.
    auto kaputt = [this](const fs::path& f) {
        wrp2(text::w("Kartenbild fehlt oder ist beschädigt: ") + f.string());
        kaputtesKartenbild = f;
        msgsink::show(kartenbildMeldung());
    };
    const int bild = envParam.Kartenstil >= 1 ? envParam.Kartenstil : 1;
    envParam.Kartenstil = bild;
    const dialoge::Ids& d = dialoge::ids();
    for (int s = 1; s <= 4; ++s) {
        // Picture 3 uses the suit icons of picture 1.
        const int quelle = bild == 3 ? 1 : bild;
        const fs::path f = bilderOrdner() / ("f" + std::to_string(quelle) + std::to_string(s) + ".jpg");
        const uint32_t id = texturWennDa(f);
        if (id && validElement(d.ipanel, d.ipanelFarbe[s]))
            SetTi(d.ipanel, d.ipanelFarbe[s], static_cast<int>(id));
        // the same suit icon stands beside the seats: a Rufspiel's called Ass, a Solo's trump
        if (id) {
            panel::bilder.ansage[s] = static_cast<int32_t>(id);
            glu::markerIcons.suit[s] = static_cast<int32_t>(id);
            dialoge::ids().tex.farbe[s] = static_cast<int32_t>(id);
        }
    }
    const int detail = detailOrdner(*this);
    const fs::path cache = pendrelshare::TempDir();
    if (texturen::cacheGueltig(cache, atlasDatei(detail, bild), bild, detail)) {
        // Emptying the grid tells lkb to load the cached files instead of writing them.
        for (auto& reihe : karten)
            for (auto& k : reihe) k = image::Image{};
        return;  // lkb reads the cached faces
    }
    ladeAnzeige("Kartentexturen vorbereiten..", 30);
    image::Image erster, zweiter;
    if (!tischbilder::readAtlas(atlasDatei(detail, bild), erster)) {
        kaputt(atlasDatei(detail, bild));
        return;
    }
    for (int s = 1; s <= 4; ++s)
        for (int r = 1; r <= 8; ++r) karten[s][r] = tischbilder::cell(erster, s - 1, r - 1);
    ladeAnzeige("", 40);
    const fs::path bilder = bilderOrdner() / std::to_string(detail);
    if (tischbilder::readAtlas(bilder / ("kbp" + std::to_string(bild) + ".dat"), zweiter) ||
        tischbilder::readAtlas(bilder / "kbp.dat", zweiter)) {
        for (int s = 1; s <= 4; ++s)
            for (int r = 9; r <= 13; ++r) karten[s][r] = tischbilder::cell(zweiter, s - 1, r - 9);
        karten[1][14] = tischbilder::cell(zweiter, 0, 5);
    } else {
        // The picture's own atlas of the ranks 2..6 when it has one, else the shared one.
        const fs::path eigenes = bilder / ("kbp" + std::to_string(bild) + ".dat");
        std::error_code ec;
        kaputt(fs::exists(eigenes, ec) ? eigenes : bilder / "kbp.dat");
    }
}

// With nurNeuLaden only ranks 4 and 5 are handled, and the backs are kept. Otherwise every face is
// loaded and the back textures are read again.
void Tglapp::lkb(bool nurNeuLaden) {
    if (!mitGL()) return;
    const fs::path cache = pendrelshare::TempDir();
    std::error_code ec;
    fs::create_directories(cache, ec);
    if (!nurNeuLaden) ladeAnzeige("Kartentexturen laden..", 50);
    // Faces cut by kbladen fill the grid; an empty first cell means the cache is used as it
    // stands.
    const bool geschnitten = !karten[1][1].empty();
    bool alleDa = true;
    for (int s = 1; s <= 4; ++s) {
        for (int r = 1; r <= 14; ++r) {
            if (nurNeuLaden && r != 4 && r != 5) continue;
            if (r == 14 && s > 1) {
                // Suits 2..4 share the one joker texture of suit 1.
                glu::tex.face[s][14] = glu::tex.face[1][14];
                continue;
            }
            const fs::path f = kartenDatei(cache, s, r);
            bool neu = false;
            if (geschnitten && !karten[s][r].empty()) {
                // Each face is written at its texture size, at JPEG quality 90.
                if (!image::writeJpeg(f, texturen::texturGroesse(karten[s][r]), 90)) {
                    wrp2("Kartentextur kann nicht geschrieben werden: " + f.string());
                    alleDa = false;
                    continue;
                }
                neu = true;
            }
            if (fs::is_regular_file(f, ec))
                glu::tex.face[s][r] = textur(f, neu);
            else
                alleDa = false;
            // Example of the full load's progress: suit 4, rank 13 gives 50 + 20 + 4 = 74.
            ladeAnzeige("", nurNeuLaden ? 20 * s : 50 + 5 * s + static_cast<int>(num::round(r / 3.0)));
        }
    }
    // The stamp is written only when every face was freshly cut and found, so a partial cache
    // fails cacheGueltig next time.
    if (geschnitten && alleDa) {
        const int detail = detailOrdner(*this);
        fileio::writeAll(cache / "kb.stamp", texturen::stempelText(atlasDatei(detail, envParam.Kartenstil),
                                                                   envParam.Kartenstil, detail));
    }
    // The cut faces are no longer needed once they are on disk.
    for (auto& reihe : karten)
        for (auto& k : reihe) k = image::Image{};
    geladenesBild = envParam.Kartenstil;
    if (nurNeuLaden) return;
    glu::tex.s0 = texturWennDa(bilderOrdner() / std::to_string(detailOrdner(*this)) / "s0.jpg");
    // Backs read for the previous detail level are dropped and read again on demand; with no back
    // texture, s0 stands in.
    for (int i = 0; i < 10; ++i) rueckseiten[i] = rueckseitenAlt[i] = 0;
    const int rs = rueckseiteHolen(*this);
    glu::tex.back = rueckseiten[rs] ? rueckseiten[rs] : glu::tex.s0;
    glu::tex.backAlt = rueckseitenAlt[rs];
}

}  // namespace glapp
