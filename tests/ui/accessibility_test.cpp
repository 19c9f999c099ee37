#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QAccessibleEvent>
#include <QAccessibleInterface>
#include <QtTest/QTest>
#include <functional>
#include <set>
#include <utility>

#include "statusleiste.h"
#include "window_fixture.h"

namespace {

// The board's table as a reader asks it: the cells in reading order, one to a row.
QAccessibleTableInterface* Tabelle(QAccessibleInterface* tabelle) {
    return dynamic_cast<QAccessibleTableInterface*>(tabelle);
}

QAccessibleInterface* ZelleBei(QAccessibleTableInterface* tabelle, int spalte, int zeile) {
    return tabelle->cellAt(zeile * Seite + spalte, 0);
}

// What a screen reader reads: the board by its name, the counter, the clock and the status
// line by the very texts the player sees, with what each of them is as its description.
class Zugaenglichkeit : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        BrettSetzen(kSpielbrett);
    }

    static QString Lesen(QObject& objekt, QAccessible::Text was) {
        QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(&objekt);
        return schnittstelle == nullptr ? QStringLiteral("(keine)") : schnittstelle->text(was);
    }
};

TEST_F(Zugaenglichkeit, KomponentenHabenNamenUndBeschreibungen) {
    struct Fall {
        QObject& objekt;
        const char* name;
        const char* beschreibung;
    };
    const Fall faelle[] = {
        {feld, "Spielfeld", "16 × 16 Zellen"},
        {Label1, "Minen 40", "Minenzähler"},
        {Label2, "Zeit 0 s", "Uhr"},
        {LabelInfo, "Die Grundwacht beginnt!", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Lesen(f.objekt, QAccessible::Name), QString::fromUtf8(f.name));
        const QString beschreibung = QString::fromUtf8(f.beschreibung);
        EXPECT_EQ(Lesen(f.objekt, QAccessible::Description).left(beschreibung.size()),
                  beschreibung);
    }
    // A reader speaks a notification's description after its text, every time.
    EXPECT_EQ(Lesen(LabelInfo, QAccessible::Description), QString());
}

// The names follow the texts: a reader asking again hears the new count, time and state.
TEST_F(Zugaenglichkeit, NamenFolgenDenTexten) {
    Druecken(Qt::RightButton, 9, 5);
    Ticken();
    EXPECT_EQ(Lesen(Label1, QAccessible::Name), QStringLiteral("Minen 39"));
    EXPECT_EQ(Lesen(Label2, QAccessible::Name), QStringLiteral("Zeit 1 s"));

    Druecken(Qt::LeftButton, 7, 5);
    EXPECT_EQ(Lesen(LabelInfo, QAccessible::Name), QStringLiteral("Leider verloren!"));
}

// The tree a screen reader walks: under the window the board and one status bar, each part
// knowing its parent, and nothing else: no picture holder, no panel.
TEST_F(Zugaenglichkeit, BaumHatTabelleUndStatusleiste) {
    QAccessibleInterface* fenster = QAccessible::queryAccessibleInterface(&w);
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->role(), QAccessible::Window);

    std::vector<QAccessibleInterface*> alle;
    const std::function<void(QAccessibleInterface*)> sammeln = [&](QAccessibleInterface* teil) {
        alle.push_back(teil);
        if (teil->role() == QAccessible::Table) {
            return;
        }
        for (int i = 0; i < teil->childCount(); ++i) {
            QAccessibleInterface* kind = teil->child(i);
            ASSERT_NE(kind, nullptr) << "Kind " << i << " fehlt";
            EXPECT_EQ(kind->parent(), teil) << kind->text(QAccessible::Name).toStdString();
            EXPECT_EQ(teil->indexOfChild(kind), i) << kind->text(QAccessible::Name).toStdString();
            sammeln(kind);
        }
    };
    sammeln(fenster);

    std::multiset<QAccessible::Role> rollen;
    for (QAccessibleInterface* teil : alle) {
        rollen.insert(teil->role());
        EXPECT_NE(teil->role(), QAccessible::Graphic) << "ein Bild ist sichtbar";
        EXPECT_NE(teil->role(), QAccessible::Border) << "ein Rahmen wirkt wie ein Fenster";
    }
    EXPECT_EQ(rollen.count(QAccessible::Table), 1U);
    EXPECT_EQ(rollen.count(QAccessible::StatusBar), 1U);

    QAccessibleInterface* tabelle = QAccessible::queryAccessibleInterface(&feld);
    ASSERT_NE(Tabelle(tabelle), nullptr);
    EXPECT_EQ(Tabelle(tabelle)->rowCount(), Seite * Seite);
    EXPECT_EQ(Tabelle(tabelle)->columnCount(), 1);
    EXPECT_EQ(tabelle->childCount(), Seite * Seite);
    EXPECT_EQ(tabelle->child(Seite + 2)->text(QAccessible::Name),
              QStringLiteral("Zeile 2, Spalte 3: verdeckt"));

    QAccessibleInterface* leiste = QAccessible::queryAccessibleInterface(&Label1)->parent();
    ASSERT_EQ(leiste->role(), QAccessible::StatusBar);
    EXPECT_FALSE(leiste->text(QAccessible::Name).isEmpty());
    QStringList teile;
    for (int i = 0; i < leiste->childCount(); ++i) {
        teile << leiste->child(i)->text(QAccessible::Name);
    }
    EXPECT_EQ(teile, QStringList({QStringLiteral("Minen 40"), QStringLiteral("Zeit 0 s"),
                                  QStringLiteral("Die Grundwacht beginnt!")}));
    // Its extent holds its parts, however far apart they stand on the screen.
    for (int i = 0; i < leiste->childCount(); ++i) {
        EXPECT_TRUE(leiste->rect().contains(leiste->child(i)->rect()));
    }
}

// A cell reads as its place and what it shows, and its extent is where it is painted: a
// press at the extent's centre is a press on that cell.
TEST_F(Zugaenglichkeit, ZellenHeissenWieSieAussehen) {
    QAccessibleTableInterface* tabelle = Tabelle(QAccessible::queryAccessibleInterface(&feld));
    const auto zelle = [&](int spalte, int zeile) {
        return ZelleBei(tabelle, spalte, zeile)->text(QAccessible::Name);
    };
    EXPECT_EQ(zelle(4, 2), QStringLiteral("Zeile 3, Spalte 5: verdeckt"));

    struct Fall {
        const char* zug;
        std::function<void()> spielen;
        std::vector<std::pair<QPoint, const char*>> namen;
    };
    const Fall faelle[] = {
        {"Fahne",
         [this] { Druecken(Qt::RightButton, 12, 0); },
         {{{12, 0}, "Zeile 1, Spalte 13: Fahne"}}},
        {"Zahl", [this] { Druecken(Qt::LeftButton, 8, 0); }, {{{8, 0}, "Zeile 1, Spalte 9: 2"}}},
        {"Kaskade",
         [this] { Druecken(Qt::LeftButton, 0, 0); },
         {{{0, 0}, "Zeile 1, Spalte 1: leer"},
          {{3, 15}, "Zeile 16, Spalte 4: leer"},
          {{6, 5}, "Zeile 6, Spalte 7: 3"},
          {{7, 5}, "Zeile 6, Spalte 8: verdeckt"}}},
        {"Verlust",
         [this] { Druecken(Qt::LeftButton, 7, 5); },
         {{{7, 5}, "Zeile 6, Spalte 8: explodierte Mine"},
          {{7, 0}, "Zeile 1, Spalte 8: Mine"},
          {{12, 0}, "Zeile 1, Spalte 13: falsche Fahne"}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zug);
        f.spielen();
        for (const auto& [wo, name] : f.namen) {
            EXPECT_EQ(zelle(wo.x(), wo.y()), QString::fromUtf8(name));
        }
    }

    Neuanfang(kSpielbrett);
    QAccessibleInterface* ziel = ZelleBei(tabelle, 3, 9);
    const QPoint mitte = feld.mapFromGlobal(ziel->rect().center());
    DrueckenBei(Qt::RightButton, mitte);
    EXPECT_EQ(zelle(3, 9), QStringLiteral("Zeile 10, Spalte 4: Fahne"));
}

// Tab reaches the board and the keys walk the reader's cell, but no key changes the game or a
// pixel of the board: opening and flagging stay with the mouse.
TEST_F(Zugaenglichkeit, TastenAendernNichtsAmSpiel) {
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    feld.clearFocus();
    QTest::keyClick(&w, Qt::Key_Tab);
    ASSERT_TRUE(feld.hasFocus());

    Druecken(Qt::RightButton, 3, 4);
    const FensterStand stand = Stand();
    const QImage bild = Gemalt();
    const Qt::Key tasten[] = {Qt::Key_Right,    Qt::Key_Down,   Qt::Key_Space, Qt::Key_Return,
                              Qt::Key_Enter,    Qt::Key_Delete, Qt::Key_F,     Qt::Key_End,
                              Qt::Key_PageDown, Qt::Key_Minus};
    for (const Qt::Key taste : tasten) {
        QTest::keyClick(&feld, taste);
        EXPECT_EQ(Stand(), stand) << QKeySequence(taste).toString().toStdString();
    }
    EXPECT_EQ(feld.currentCell(), QPoint(Seite - 1, Seite - 1));
    EXPECT_EQ(Gemalt(), bild);
}

// Without a screen reader the board tells nobody of its cells, so a move costs what it cost
// before: it makes no cell object for a report. Qt passes no event on while no reader listens,
// so the work shows in the objects only: one made during a move reads as its cell read then,
// where one made when a reader first asks reads the cell as it is. (What a listening reader
// hears is checked over the AT-SPI bus: Qt's offscreen platform has no accessibility to make
// active.)
class Meldungen : public Zugaenglichkeit {};

TEST_F(Meldungen, OhneBildschirmleserBleibtEsStill) {
    QAccessibleTableInterface* tabelle = Tabelle(QAccessible::queryAccessibleInterface(&feld));
    ASSERT_FALSE(QAccessible::isActive());
    // A flag, a number and a cascade.
    const std::pair<Qt::MouseButton, QPoint> druecke[] = {
        {Qt::RightButton, {12, 0}}, {Qt::LeftButton, {8, 0}}, {Qt::LeftButton, {0, 0}}};
    for (const auto& [taste, zelle] : druecke) {
        Druecken(taste, zelle.x(), zelle.y());
    }
    ASSERT_TRUE(feld.hasFocus()) << "mit einem Leser wäre kein Druck gemeldet worden";
    // Behind the board's back, the pressed cells are covered again.
    for (const auto& [taste, zelle] : druecke) {
        TZelle& z = w.SpielUngezeigt().Zelle(zelle.x(), zelle.y());
        z.Offen = false;
        z.Markiert = false;
    }
    for (const auto& [taste, zelle] : druecke) {
        EXPECT_EQ(
            ZelleBei(tabelle, zelle.x(), zelle.y())->text(QAccessible::Name),
            QStringLiteral("Zeile %1, Spalte %2: verdeckt").arg(zelle.y() + 1).arg(zelle.x() + 1));
    }
}

// What a screen reader's user hears beyond the cells' names: the news that go with the reader's
// cell, the reading keys, and the board on which a game starts and ends.
class Lesehilfen : public Zugaenglichkeit {
protected:
    void SetUp() override {
        Zugaenglichkeit::SetUp();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        feld.setFocus();
        EreignisseAbarbeiten();
    }
    QString Ansage() { return w.findChild<TStatusleiste*>()->Ansage(); }
    QString Neuigkeit() { return feld.cellNews(feld.currentCell().x(), feld.currentCell().y()); }
    void Taste(Qt::Key taste, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(&feld, taste, mods);
    }
};

TEST_F(Lesehilfen, TastenLesenDasBrettUndAendernNichts) {
    Druecken(Qt::LeftButton, 0, 0);
    EXPECT_EQ(Neuigkeit(), QStringLiteral("112 Zellen aufgedeckt"));
    const FensterStand stand = Stand();

    Taste(Qt::Key_N);
    EXPECT_EQ(Ansage(), QStringLiteral("Nachbarn: oben Rand, Rand, Rand; links Rand; "
                                       "rechts leer; unten Rand, leer, leer"));
    Taste(Qt::Key_Left);
    EXPECT_EQ(Ansage(), QStringLiteral("Rand"));
    // W's cell comes with its own neighbours, not the ones of the cell it left, and the
    // cascade's count stays behind.
    Taste(Qt::Key_W);
    EXPECT_EQ(feld.currentCell(), QPoint(7, 0));
    EXPECT_EQ(Neuigkeit(), QStringLiteral("Nachbarn: oben Rand, Rand, Rand; links 2; "
                                          "rechts verdeckt; unten 3, verdeckt, verdeckt"));
    Taste(Qt::Key_W, Qt::ShiftModifier);
    EXPECT_EQ(feld.currentCell(), QPoint(7, 15));
    EXPECT_EQ(Neuigkeit(), QStringLiteral("Nachbarn: oben 3, verdeckt, verdeckt; links 2; "
                                          "rechts verdeckt; unten Rand, Rand, Rand"));
    // Any step onto the edge reads the same, from either side; a step into the open area
    // names the cell alone.
    Taste(Qt::Key_Up);
    EXPECT_EQ(Neuigkeit(), QStringLiteral("Nachbarn: oben 3, verdeckt, verdeckt; links 3; "
                                          "rechts verdeckt; unten 2, verdeckt, verdeckt"));
    Taste(Qt::Key_Left);
    EXPECT_EQ(Neuigkeit(), QStringLiteral("Nachbarn: oben leer, 3, verdeckt; links leer; "
                                          "rechts verdeckt; unten leer, 2, verdeckt"));
    Taste(Qt::Key_7);
    EXPECT_EQ(feld.currentCell(), QPoint(5, 13));
    EXPECT_EQ(Neuigkeit(), QString());
    EXPECT_EQ(Stand(), stand);

    // A flag is news enough by its name; a number opened on the edge comes with its neighbours,
    // as it does when a key reaches it.
    Druecken(Qt::RightButton, 7, 3);
    EXPECT_EQ(Neuigkeit(), QString());
    Druecken(Qt::LeftButton, 8, 3);
    EXPECT_EQ(Neuigkeit(), QStringLiteral("Nachbarn: oben verdeckt, verdeckt, verdeckt; "
                                          "links Fahne; rechts verdeckt; "
                                          "unten verdeckt, verdeckt, verdeckt"));
}

TEST_F(Lesehilfen, DasEndeKommtMitDerZelleUndDasBrettBleibtBegehbar) {
    struct Fall {
        const char* name;
        std::function<void()> beenden;
        QPoint zelle;
        const char* ende;
    };
    const Fall faelle[] = {
        {"verloren", [this] { Druecken(Qt::LeftButton, 7, 5); }, {7, 5}, "Leider verloren!"},
        {"gewonnen",
         [this] {
             for (const QPoint& m : Minen()) {
                 Druecken(Qt::RightButton, m.x(), m.y());
             }
         },
         {15, 15},
         "Gewonnen! Alle Minen gefunden."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Neuanfang(kSpielbrett);
        f.beenden();
        EXPECT_EQ(feld.currentCell(), f.zelle);
        EXPECT_EQ(Neuigkeit(), QString::fromUtf8(f.ende));
        EXPECT_FALSE(NimmtDrueckeAn());
        ASSERT_TRUE(feld.hasFocus());
        const FensterStand stand = Stand();
        const QImage bild = Gemalt();
        Taste(Qt::Key_Home);
        EXPECT_EQ(feld.currentCell(), QPoint(0, f.zelle.y()));
        // A press is answered on the cell pressed, and changes nothing.
        for (const Qt::MouseButton taste : {Qt::LeftButton, Qt::RightButton}) {
            Druecken(taste, 3, 3);
            EXPECT_EQ(feld.currentCell(), QPoint(3, 3));
            EXPECT_EQ(Neuigkeit(), QStringLiteral("Das Spiel ist aus. Alt+N beginnt ein neues."));
        }
        EXPECT_EQ(Stand(), stand);
        EXPECT_EQ(Gemalt(), bild);
    }
}

// N reads the reader's own cell, not the one with its column and row swapped; W finds the next
// cell on the edge wherever it lies, in the first column too; and while the keyboard is
// elsewhere in the window, N and W are no reading keys and say nothing.
TEST_F(Lesehilfen, NUndWGehenVomLeserAus) {
    Druecken(Qt::LeftButton, 0, 0);
    feld.setCurrentCell({7, 0});
    Taste(Qt::Key_N);
    EXPECT_EQ(Ansage(), QStringLiteral("Nachbarn: oben Rand, Rand, Rand; links 2; "
                                       "rechts verdeckt; unten 3, verdeckt, verdeckt"));

    Taste(Qt::Key_Up);
    ASSERT_EQ(Ansage(), QStringLiteral("Rand"));
    feld.clearFocus();
    for (const Qt::Key taste : {Qt::Key_N, Qt::Key_W}) {
        SCOPED_TRACE(QKeySequence(taste).toString().toStdString());
        QTest::keyClick(&w, taste);
        EXPECT_EQ(Ansage(), QStringLiteral("Rand"));
        EXPECT_EQ(feld.currentCell(), QPoint(7, 0));
    }

    // The top row open, so that the whole second row is the edge.
    std::string bild = LauterZellen('.');
    for (int spalte = 0; spalte < Seite; ++spalte) {
        AnsichtBei(bild, spalte, 0) = 'o';
    }
    AnsichtBei(bild, 8, 8) = '*';
    BrettSetzen(bild.c_str());
    feld.setFocus();
    EreignisseAbarbeiten();
    struct Fall {
        QPoint von;
        Qt::KeyboardModifiers mods;
    };
    for (const Fall& f : {Fall{{Seite - 1, 0}, {}}, Fall{{1, 1}, Qt::ShiftModifier}}) {
        SCOPED_TRACE(QKeySequence(Qt::Key_W | f.mods).toString().toStdString());
        feld.setCurrentCell(f.von);
        Taste(Qt::Key_W, f.mods);
        EXPECT_EQ(feld.currentCell(), QPoint(0, 1));
        EXPECT_EQ(Neuigkeit(), QStringLiteral("Nachbarn: oben Rand, leer, leer; links Rand; "
                                              "rechts verdeckt; unten Rand, verdeckt, verdeckt"));
    }
}

// From any state and whatever had the keyboard, a new game puts the reader on the board, on
// the cell it was on, and says how to play, once.
TEST_F(Lesehilfen, NeuesSpielBringtDenLeserMitDerHilfeAufsBrett) {
    struct Fall {
        const char* name;
        std::function<void()> vorher;
        QPoint zelle;
    };
    const Fall faelle[] = {
        {"nach dem Ende, ohne Fokus",
         [this] {
             Druecken(Qt::LeftButton, 7, 5);
             feld.clearFocus();
         },
         {7, 5}},
        {"mitten im Spiel auf einer verdeckten Zelle",
         [this] {
             Druecken(Qt::RightButton, 12, 0);
             Taste(Qt::Key_Down);
         },
         {12, 1}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        f.vorher();
        NeuesSpiel();
        EreignisseAbarbeiten();
        EXPECT_TRUE(feld.hasFocus());
        EXPECT_EQ(feld.currentCell(), f.zelle);
        EXPECT_TRUE(Neuigkeit().startsWith(QStringLiteral("16 × 16 Zellen, 40 Minen.")));
        for (const char* wort : {"Schrägstrich", "Stern", "Linksklick", "Rechtsklick", "W", "G",
                                 "N", "7, 9, 1 und 3"}) {
            EXPECT_TRUE(Neuigkeit().contains(QString::fromUtf8(wort))) << wort;
        }
        Taste(Qt::Key_Right);
        EXPECT_EQ(Neuigkeit(), QString()) << "einmal je Spiel";
        BrettSetzen(kSpielbrett);
    }
}

// What a listening reader is told of a new game: the reader's cell once, with the help, whether
// the board had the keyboard or the focus comes to it with the game. Qt passes events on only
// while accessibility is active, which the test switches on as Qt's own tests do.
class Spielbeginn : public Lesehilfen {
protected:
    void SetUp() override {
        Lesehilfen::SetUp();
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        Gemeldet().clear();
        QAccessible::installUpdateHandler(&Merken);
    }
    void TearDown() override {
        QAccessible::installUpdateHandler(nullptr);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        Lesehilfen::TearDown();
    }
    // The descriptions of the board's cells reported as the focus, in order.
    static QStringList& Gemeldet() {
        static QStringList gemeldet;
        return gemeldet;
    }
    static void Merken(QAccessibleEvent* ereignis) {
        if (ereignis->type() == QAccessible::Focus && ereignis->child() >= 0 &&
            qobject_cast<TDrawGrid*>(ereignis->object()) != nullptr) {
            Gemeldet().append(ereignis->accessibleInterface()->text(QAccessible::Description));
        }
    }
};

TEST_F(Spielbeginn, MeldetDieZelleEinmalMitDerHilfe) {
    for (const bool mitFokus : {true, false}) {
        SCOPED_TRACE(mitFokus ? "das Brett hat die Tastatur" : "die Tastatur ist anderswo");
        if (!mitFokus) {
            feld.clearFocus();
            EreignisseAbarbeiten();
        }
        Gemeldet().clear();
        NeuesSpiel();
        EreignisseAbarbeiten();
        ASSERT_EQ(Gemeldet().size(), 1) << Gemeldet().join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(Gemeldet().front().startsWith(QStringLiteral("16 × 16 Zellen, 40 Minen.")));
    }
}

// A jump that is already where it leads says the cell, as its arrival would; only a step that
// would leave the board is the edge.
TEST_F(Lesehilfen, SprungAmZielSagtDieZelle) {
    Druecken(Qt::LeftButton, 0, 0);
    Taste(Qt::Key_W);
    const QString nachbarn = Neuigkeit();
    ASSERT_TRUE(nachbarn.startsWith(QStringLiteral("Nachbarn:")));
    Taste(Qt::Key_N);
    Taste(Qt::Key_PageUp);
    EXPECT_EQ(feld.currentCell(), QPoint(7, 0));
    EXPECT_EQ(Neuigkeit(), nachbarn);
    EXPECT_EQ(Ansage(), nachbarn) << "kein Rand";
    Taste(Qt::Key_Up);
    EXPECT_EQ(Ansage(), QStringLiteral("Rand"));
}

// G goes round the board as W does, but only to the covered cells on the edge whose neighbours
// read otherwise than when the reader last heard them with a key or a click, in this game.
TEST_F(Lesehilfen, GFuehrtZuGeaendertenNachbarn) {
    const auto g = [this](Qt::KeyboardModifiers mods = {}) {
        Taste(Qt::Key_G, mods);
        return feld.currentCell();
    };
    Druecken(Qt::LeftButton, 0, 0);
    // Nothing heard yet: where W goes, with the neighbours as W's cell.
    EXPECT_EQ(g(), QPoint(7, 0));
    EXPECT_EQ(Neuigkeit(), QStringLiteral("Nachbarn: oben Rand, Rand, Rand; links 2; "
                                          "rechts verdeckt; unten 3, verdeckt, verdeckt"));
    EXPECT_EQ(g(), QPoint(7, 1));
    EXPECT_EQ(g(Qt::ShiftModifier), QPoint(7, 15)) << "(7, 0) gehört";
    // Walking the edge hears the rest; then there is nothing for G, and the reader stays.
    for (int zeile = 14; zeile >= 2; --zeile) {
        Taste(Qt::Key_Up);
    }
    EXPECT_EQ(g(), QPoint(7, 2));
    EXPECT_EQ(Ansage(), QStringLiteral("Keine geänderte Zelle am Rand"));
    EXPECT_EQ(g(Qt::ShiftModifier), QPoint(7, 2));

    // A flag changes the lines of the cells beside it.
    Druecken(Qt::RightButton, 7, 5);
    EXPECT_EQ(g(), QPoint(7, 6));
    EXPECT_EQ(g(), QPoint(7, 4));
    EXPECT_EQ(g(), QPoint(7, 4));
    // A number opened on the edge comes with its neighbours, and its covered neighbours read
    // differently now.
    Druecken(Qt::LeftButton, 8, 0);
    EXPECT_EQ(Neuigkeit(), QStringLiteral("Nachbarn: oben Rand, Rand, Rand; links verdeckt; "
                                          "rechts verdeckt; unten verdeckt, verdeckt, verdeckt"));
    EXPECT_EQ(g(), QPoint(9, 0));
    EXPECT_EQ(g(), QPoint(7, 1));
    EXPECT_EQ(g(), QPoint(8, 1));
    EXPECT_EQ(g(), QPoint(9, 1));
    EXPECT_EQ(g(), QPoint(7, 0));
    EXPECT_EQ(g(), QPoint(7, 0));

    // A new game forgets what was heard.
    Neuanfang(kSpielbrett);
    Druecken(Qt::LeftButton, 0, 0);
    EXPECT_EQ(g(), QPoint(7, 0));
}

}  // namespace
