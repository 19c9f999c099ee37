#include <QAccessible>
#include <QAccessibleEvent>
#include <QApplication>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest/QTest>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "grid_fixture.h"
#include "screenextents.h"
#include "tdrawgridaccessible.h"

namespace {

// The table as a reader asks it: the cells in reading order, one to a row.
QAccessibleTableInterface* Tabelle(QAccessibleInterface* tabelle) {
    return dynamic_cast<QAccessibleTableInterface*>(tabelle);
}

constexpr int Spalten = 4;
constexpr int Zeilen = 3;
const QRgb Rot = qRgb(255, 0, 0);

// What assistive technology is told, as (event, child) in order; -1 for the table itself.
std::vector<std::pair<QAccessible::Event, int>>& Gehoert() {
    static std::vector<std::pair<QAccessible::Event, int>> gehoert;
    return gehoert;
}

// The name of the object each focus event names, read when the event goes out, as a reader
// that is quick to ask would read it; and its news.
std::vector<QString>& FokusNamen() {
    static std::vector<QString> namen;
    return namen;
}
std::vector<QString>& FokusNeuigkeiten() {
    static std::vector<QString> neuigkeiten;
    return neuigkeiten;
}

void Merken(QAccessibleEvent* ereignis) {
    // The grid's word to its own accessible object that cells read anew or a row is replaced:
    // Qt passes a table's changed data and rows on to no reader (Qt 6.4's bridge drops them;
    // later ones send visible-data-changed, row-deleted and row-inserted, to none of which
    // Orca listens).
    if (const auto* tabelle = dynamic_cast<QAccessibleTableModelChangeEvent*>(ereignis);
        tabelle != nullptr &&
        tabelle->modelChangeType() != QAccessibleTableModelChangeEvent::ModelReset) {
        return;
    }
    QAccessibleInterface* teil = ereignis->accessibleInterface();
    if (QAccessibleTableCellInterface* zelle =
            teil == nullptr ? nullptr : teil->tableCellInterface()) {
        Gehoert().emplace_back(ereignis->type(), zelle->rowIndex());
        if (ereignis->type() == QAccessible::Focus) {
            FokusNamen().push_back(teil->text(QAccessible::Name));
            FokusNeuigkeiten().push_back(teil->text(QAccessible::Description));
        }
    } else if (qobject_cast<TDrawGrid*>(ereignis->object()) != nullptr) {
        Gehoert().emplace_back(ereignis->type(), ereignis->child());
    }
}

// A 4 x 3 grid, so that rows and columns cannot stand in for each other, shown as a window of
// its own. Each cell is named by its place and a word the test sets; the red cells are filled.
class Zugang : public ::testing::Test {
protected:
    void SetUp() override {
        WieDasBrett(gitter, Spalten, Zeilen);
        gitter.setFocusPolicy(Qt::StrongFocus);
        gitter.setOnCellName([this](int spalte, int zeile) {
            const QString was = spalte < Spalten && zeile < Zeilen ? wort[Index(spalte, zeile)]
                                                                   : QStringLiteral("neu");
            return QStringLiteral("%1,%2 %3").arg(spalte).arg(zeile).arg(was);
        });
        gitter.setOnDrawCell([this](Canvas& c, int spalte, int zeile, const QRect& r, CellState) {
            if (rot.count({spalte, zeile}) != 0) {
                c.setBrushColor(QColor(Rot));
                c.fillRect(r);
            }
        });
        gitter.setOnMouseDown([this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
            ++druecke;
            // The owner's move: the pressed cell reads differently from now on.
            const QPoint zelle = gitter.cellAt({x, y});
            if (zelle.x() < 0) {
                return;
            }
            wort[Index(zelle.x(), zelle.y())] = QStringLiteral("gedrückt");
            Zeigen({zelle});
        });
        gitter.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&gitter));
        gitter.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&gitter));
        Abarbeiten();
        tabelle = QAccessible::queryAccessibleInterface(&gitter);
        ASSERT_NE(tabelle, nullptr);
        ASSERT_NE(Tabelle(tabelle), nullptr);
    }
    void TearDown() override { QAccessible::installUpdateHandler(nullptr); }

    static int Index(int spalte, int zeile) { return zeile * Spalten + spalte; }
    QAccessibleInterface* Zelle(int spalte, int zeile) const {
        return Tabelle(tabelle)->cellAt(Index(spalte, zeile), 0);
    }
    // From here on, what the grid tells assistive technology is heard.
    static void Hoeren() {
        Gehoert().clear();
        FokusNamen().clear();
        FokusNeuigkeiten().clear();
        QAccessible::installUpdateHandler(&Merken);
    }
    // The grid shows the cells its owner says changed and tells assistive technology of them.
    void Zeigen(const QList<QPoint>& zellen) { gitter.cellsChanged(zellen); }
    // A cell's rectangle as painted, in device pixels of the window.
    QRect GemaltesRechteck(int spalte, int zeile) {
        rot = {{spalte, zeile}};
        Zeigen(AlleZellen(gitter));
        Abarbeiten();
        const QImage bild = GanzNeuGemalt(gitter);
        QRect flaeche;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                if (bild.pixel(x, y) == Rot) {
                    flaeche |= QRect(x, y, 1, 1);
                }
            }
        }
        return flaeche;
    }
    // The window's corner on the screen, in the screen's pixels.
    QPoint FensterEcke() const {
        return (QPointF(gitter.mapToGlobal(QPoint(0, 0))) *
                gitter.windowHandle()->devicePixelRatio())
            .toPoint();
    }
    void Taste(Qt::Key taste, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(&gitter, taste, mods);
    }

    TDrawGrid gitter;
    std::vector<QString> wort = std::vector<QString>(Spalten * Zeilen, QStringLiteral("zu"));
    std::set<std::pair<int, int>> rot;
    int druecke = 0;
    QAccessibleInterface* tabelle = nullptr;
};

// Every cell is found by its place in reading order, as its row, and by its index among the
// table's children, and tells them back; its name gives its place on the grid. A reader finds a
// cell's row by asking the table for the row of the cell's index in its parent.
TEST_F(Zugang, IndexZeileUndSpalteInBeideRichtungen) {
    QAccessibleTableInterface& t = *Tabelle(tabelle);
    ASSERT_EQ(t.rowCount(), Spalten * Zeilen);
    ASSERT_EQ(t.columnCount(), 1);
    ASSERT_EQ(tabelle->childCount(), Spalten * Zeilen);
    for (int zeile = 0; zeile < Zeilen; ++zeile) {
        for (int spalte = 0; spalte < Spalten; ++spalte) {
            SCOPED_TRACE(testing::Message() << "Spalte " << spalte << ", Zeile " << zeile);
            const int index = Index(spalte, zeile);
            QAccessibleInterface* zelle = t.cellAt(index, 0);
            ASSERT_NE(zelle, nullptr);
            EXPECT_EQ(zelle->tableCellInterface()->rowIndex(), index);
            EXPECT_EQ(zelle->tableCellInterface()->columnIndex(), 0);
            EXPECT_EQ(zelle->tableCellInterface()->table(), tabelle);
            EXPECT_EQ(zelle->text(QAccessible::Name),
                      QStringLiteral("%1,%2 zu").arg(spalte).arg(zeile));
            EXPECT_EQ(zelle->parent(), tabelle);
            EXPECT_EQ(tabelle->indexOfChild(zelle), index);
            EXPECT_EQ(tabelle->child(index), zelle);
        }
    }
}

// Outside the table there is no cell: not the next cell for a column past the first.
TEST_F(Zugang, AusserhalbKeineZelle) {
    struct Fall {
        int zeile, spalte;
    };
    const Fall faelle[] = {{-1, 0}, {0, -1}, {Spalten * Zeilen, 0}, {0, 1}, {Spalten, 1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Zeile " << f.zeile << ", Spalte " << f.spalte);
        EXPECT_EQ(Tabelle(tabelle)->cellAt(f.zeile, f.spalte), nullptr);
    }
    for (const int index : {-1, Spalten * Zeilen}) {
        EXPECT_EQ(tabelle->child(index), nullptr) << "Index " << index;
    }
    EXPECT_EQ(tabelle->indexOfChild(nullptr), -1);
    EXPECT_EQ(tabelle->indexOfChild(tabelle), -1);
}

// A cell's extent is where it is painted, position and size, in the screen's pixels: a reader
// clicks at its centre. Rounding to whole pixels may shift an edge by one.
TEST_F(Zugang, AusdehnungWieGemalt) {
    for (const auto& [spalte, zeile] : {std::pair{0, 0}, {3, 0}, {1, 1}, {3, 2}}) {
        SCOPED_TRACE(testing::Message() << "Spalte " << spalte << ", Zeile " << zeile);
        const QRect gemalt = GemaltesRechteck(spalte, zeile).translated(FensterEcke());
        ASSERT_FALSE(gemalt.isEmpty());
        const QRect ausdehnung = Zelle(spalte, zeile)->rect();
        EXPECT_LE(std::abs(ausdehnung.left() - gemalt.left()), 1)
            << ausdehnung.left() << " " << gemalt.left();
        EXPECT_LE(std::abs(ausdehnung.top() - gemalt.top()), 1)
            << ausdehnung.top() << " " << gemalt.top();
        EXPECT_LE(std::abs(ausdehnung.right() - gemalt.right()), 1)
            << ausdehnung.right() << " " << gemalt.right();
        EXPECT_LE(std::abs(ausdehnung.bottom() - gemalt.bottom()), 1)
            << ausdehnung.bottom() << " " << gemalt.bottom();
    }
}

// The hit test answers as a press would: a cell's painted pixels are that cell, a grid line
// the cell left of it or above it, the frame no cell. Under fractional scaling a press in the
// outermost painted pixel may already count as the line, as it does for the mouse.
TEST_F(Zugang, TrefferAnKantenUndLinien) {
    const QPoint ecke = FensterEcke();
    const auto getroffen = [&](QPoint geraetepunkt) -> QPoint {
        const QPoint punkt = geraetepunkt + ecke;
        QAccessibleInterface* zelle = tabelle->childAt(punkt.x(), punkt.y());
        if (zelle == nullptr) {
            return {-1, -1};
        }
        const int index = zelle->tableCellInterface()->rowIndex();
        return {index % Spalten, index / Spalten};
    };
    for (const auto& [spalte, zeile] : {std::pair{0, 0}, {1, 1}, {3, 2}}) {
        SCOPED_TRACE(testing::Message() << "Spalte " << spalte << ", Zeile " << zeile);
        const QRect gemalt = GemaltesRechteck(spalte, zeile);
        const QPoint selbst(spalte, zeile);
        EXPECT_EQ(getroffen(gemalt.topLeft() + QPoint(1, 1)), selbst);
        EXPECT_EQ(getroffen(gemalt.bottomRight() - QPoint(1, 1)), selbst);
        EXPECT_EQ(getroffen(gemalt.center()), selbst);
        if (spalte + 1 < Spalten) {
            EXPECT_EQ(getroffen({gemalt.right() + 1, gemalt.center().y()}), selbst)
                << "Linie rechts";
        }
        if (zeile + 1 < Zeilen) {
            EXPECT_EQ(getroffen({gemalt.center().x(), gemalt.bottom() + 1}), selbst)
                << "Linie unten";
        }
        if (spalte > 0) {
            EXPECT_EQ(getroffen({gemalt.left() - 1, gemalt.center().y()}),
                      QPoint(spalte - 1, zeile))
                << "Linie links";
        }
    }
    const QRect erste = GemaltesRechteck(0, 0);
    EXPECT_EQ(getroffen(erste.topLeft() - QPoint(1, 1)), QPoint(-1, -1)) << "Rahmen";
}

// The table's hit test finds each cell at its centre, and only it: a reader asks the table for
// the cell under the pointer.
TEST_F(Zugang, TrefferFindetJedeZelle) {
    for (int zeile = 0; zeile < Zeilen; ++zeile) {
        for (int spalte = 0; spalte < Spalten; ++spalte) {
            SCOPED_TRACE(testing::Message() << "Spalte " << spalte << ", Zeile " << zeile);
            const QPoint mitte = Zelle(spalte, zeile)->rect().center();
            EXPECT_EQ(tabelle->childAt(mitte.x(), mitte.y()), Zelle(spalte, zeile));
        }
    }
}

// The cells the owner names get new objects that read as the cells read now; nothing goes out,
// since a reader ignores a cell's name change. The old object reads as it did, so a reader
// that holds it takes the new one for another, but stands where its cell stands: a reader that
// clicks at it before it has met the new one clicks the right cell.
TEST_F(Zugang, GeaenderteZellenBekommenNeueObjekte) {
    QAccessibleInterface* vorher = Zelle(2, 2);
    const QAccessible::Id vorherId = QAccessible::uniqueId(vorher);
    QAccessibleInterface* bleibt = Zelle(0, 0);
    Hoeren();
    wort[Index(1, 0)] = QStringLiteral("auf");
    wort[Index(2, 2)] = QStringLiteral("Fahne");
    Zeigen({QPoint(1, 0), QPoint(2, 2)});
    EXPECT_TRUE(Gehoert().empty()) << Gehoert().size() << " Ereignisse";
    ASSERT_EQ(QAccessible::accessibleInterface(vorherId), vorher) << "das alte Objekt ist fort";
    ASSERT_NE(Zelle(2, 2), vorher);
    EXPECT_EQ(Zelle(2, 2)->text(QAccessible::Name), QStringLiteral("2,2 Fahne"));
    EXPECT_EQ(vorher->text(QAccessible::Name), QStringLiteral("2,2 zu"));
    EXPECT_EQ(vorher->rect(), Zelle(2, 2)->rect());
    EXPECT_FALSE(vorher->rect().isEmpty());
    EXPECT_EQ(vorher->state().invisible, Zelle(2, 2)->state().invisible);
    EXPECT_EQ(vorher->parent()->indexOfChild(vorher), Index(2, 2));
    EXPECT_EQ(Zelle(0, 0), bleibt);

    // A reader some moves behind still holds working objects, however many cells the moves
    // changed (a cascade changes a hundred at once): the old objects of four boards' worth of
    // changes stay, each where its cell stands, and beyond that the oldest go.
    constexpr std::size_t BehalteneBretter = 4;
    const QList<QPoint> alle = AlleZellen(gitter);
    std::vector<std::vector<QAccessible::Id>> bretter;
    for (std::size_t zug = 1; zug <= BehalteneBretter + 1; ++zug) {
        std::vector<QAccessible::Id>& objekte = bretter.emplace_back();
        for (const QPoint& zelle : alle) {
            objekte.push_back(QAccessible::uniqueId(Zelle(zelle.x(), zelle.y())));
        }
        Zeigen(alle);
        for (std::size_t brett = 0; brett < zug; ++brett) {
            SCOPED_TRACE(testing::Message() << "Zug " << zug << ", Objekte von Zug " << brett + 1);
            int stehen = 0;
            for (qsizetype i = 0; i < alle.size(); ++i) {
                const QAccessibleInterface* alt =
                    QAccessible::accessibleInterface(bretter[brett][static_cast<std::size_t>(i)]);
                stehen += alt != nullptr && alt->isValid() &&
                                  alt->rect() == Zelle(alle[i].x(), alle[i].y())->rect()
                              ? 1
                              : 0;
            }
            EXPECT_EQ(stehen, zug - brett <= BehalteneBretter ? alle.size() : 0);
        }
    }
}

// A table made before the grid took its size, while nobody read a cell, treats the first change
// like any other: no reset, which a reader that never saw the old size ignores.
TEST_F(Zugang, ErsterZugNachDemStartWirdGemeldet) {
    TDrawGrid frisch;
    QAccessibleInterface* frueh = QAccessible::queryAccessibleInterface(&frisch);
    ASSERT_NE(frueh, nullptr);
    std::vector<QString> namen(Spalten * Zeilen, QStringLiteral("zu"));
    frisch.setOnCellName([&](int spalte, int zeile) { return namen[Index(spalte, zeile)]; });
    WieDasBrett(frisch, Spalten, Zeilen);
    Hoeren();
    frisch.cellsChanged(AlleZellen(frisch));
    EXPECT_TRUE(Gehoert().empty()) << "vor dem ersten Lesen";
    ASSERT_EQ(frueh->childCount(), Spalten * Zeilen);
    QAccessibleInterface* erste = Tabelle(frueh)->cellAt(Index(3, 1), 0);
    Hoeren();
    namen[Index(3, 1)] = QStringLiteral("auf");
    frisch.cellsChanged({QPoint(3, 1)});
    EXPECT_TRUE(Gehoert().empty());
    EXPECT_NE(Tabelle(frueh)->cellAt(Index(3, 1), 0), erste);
    EXPECT_EQ(Tabelle(frueh)->cellAt(Index(3, 1), 0)->text(QAccessible::Name),
              QStringLiteral("auf"));
}

// A new size makes new cell objects, each at its own place, and the reader learns the table
// anew: an object kept from the old size would stand at another index now.
TEST_F(Zugang, NeueGroesseNeueZellen) {
    std::set<QAccessible::Id> alt;
    for (int zeile = 0; zeile < Zeilen; ++zeile) {
        for (int spalte = 0; spalte < Spalten; ++spalte) {
            alt.insert(QAccessible::uniqueId(Zelle(spalte, zeile)));
        }
    }
    Hoeren();
    gitter.setColCount(Spalten + 1);
    Zeigen(AlleZellen(gitter));
    ASSERT_FALSE(Gehoert().empty());
    EXPECT_EQ(Gehoert().back().first, QAccessible::TableModelChanged);
    ASSERT_EQ(tabelle->childCount(), (Spalten + 1) * Zeilen);
    ASSERT_EQ(Tabelle(tabelle)->rowCount(), (Spalten + 1) * Zeilen);
    for (int zeile = 0; zeile < Zeilen; ++zeile) {
        for (int spalte = 0; spalte <= Spalten; ++spalte) {
            SCOPED_TRACE(testing::Message() << "Spalte " << spalte << ", Zeile " << zeile);
            const int index = zeile * (Spalten + 1) + spalte;
            QAccessibleInterface* zelle = Tabelle(tabelle)->cellAt(index, 0);
            ASSERT_NE(zelle, nullptr);
            EXPECT_EQ(alt.count(QAccessible::uniqueId(zelle)), 0U) << "altes Objekt";
            EXPECT_EQ(zelle->text(QAccessible::Name).left(3),
                      QStringLiteral("%1,%2").arg(spalte).arg(zeile));
            EXPECT_EQ(zelle->tableCellInterface()->rowIndex(), index);
            EXPECT_EQ(zelle->parent()->indexOfChild(zelle), index);
        }
    }
}

// An object a reader kept of a cell the board no longer has, its column or its row gone, is no
// longer valid and stands nowhere; the board's other cells stay valid.
TEST_F(Zugang, AlteObjekteWeggefallenerZellenGeltenNicht) {
    struct Fall {
        const char* was;
        std::function<void()> verkleinern;
        QPoint weg;
    };
    const Fall faelle[] = {
        {"Spalte", [this] { gitter.setColCount(Spalten - 1); }, {Spalten - 1, 1}},
        {"Zeile", [this] { gitter.setRowCount(Zeilen - 1); }, {1, Zeilen - 1}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        gitter.setColCount(Spalten);
        gitter.setRowCount(Zeilen);
        const QAccessible::Id weg = QAccessible::uniqueId(Zelle(f.weg.x(), f.weg.y()));
        const QAccessible::Id rest = QAccessible::uniqueId(Zelle(0, 0));
        f.verkleinern();
        // The new size drops the table's objects; one that outlives that, as a reader may hold
        // it, must not read as a cell of the smaller board.
        const QAccessible::Id gehalten = QAccessible::registerAccessibleInterface(
            new TDrawGridCellAccessible(&gitter, f.weg.x(), f.weg.y()));
        EXPECT_FALSE(QAccessible::accessibleInterface(gehalten)->isValid());
        EXPECT_TRUE(QAccessible::accessibleInterface(gehalten)->rect().isEmpty());
        QAccessible::deleteAccessibleInterface(gehalten);
        if (const QAccessibleInterface* alt = QAccessible::accessibleInterface(weg)) {
            EXPECT_FALSE(alt->isValid());
            EXPECT_TRUE(alt->rect().isEmpty());
        }
        if (const QAccessibleInterface* alt = QAccessible::accessibleInterface(rest)) {
            EXPECT_TRUE(alt->isValid());
        }
        EXPECT_TRUE(Zelle(0, 0)->isValid());
    }
}

// A press makes the pressed cell the reader's focus, with any button, after the press's own
// work; keys walk it. Nothing shows: no selection from a key, no press, and no cell reports
// itself focused, or a reader would take the cell under the pointer for its own.
TEST_F(Zugang, FokusFolgtDruckUndTasten) {
    const auto mitte = [&](int spalte, int zeile) {
        return gitter.cellRect(spalte, zeile).center() + gitter.contentsRect().topLeft();
    };
    QSignalSpy rand(&gitter, &TDrawGrid::edgeReached);
    Hoeren();
    QTest::mouseClick(&gitter, Qt::RightButton, {}, mitte(2, 1));
    EXPECT_EQ(gitter.currentCell(), QPoint(2, 1));
    ASSERT_FALSE(Gehoert().empty());
    EXPECT_EQ(Gehoert().back(), std::pair(QAccessible::Focus, Index(2, 1)));
    // After the owner's move, or the reader hears the cell as it was.
    EXPECT_EQ(FokusNamen(), std::vector<QString>{QStringLiteral("2,1 gedrückt")});
    EXPECT_EQ(druecke, 1);
    EXPECT_FALSE(Zelle(2, 1)->state().focused);
    EXPECT_TRUE(Zelle(2, 1)->state().focusable);

    struct Fall {
        Qt::Key taste;
        Qt::KeyboardModifiers mods;
        QPoint nach;
    };
    const Fall faelle[] = {
        {Qt::Key_Left, {}, {1, 1}},
        {Qt::Key_Right, {}, {2, 1}},
        {Qt::Key_Up, {}, {2, 0}},
        {Qt::Key_Down, {}, {2, 1}},
        {Qt::Key_End, {}, {3, 1}},
        {Qt::Key_Home, {}, {0, 1}},
        {Qt::Key_PageDown, {}, {0, 2}},
        {Qt::Key_PageUp, {}, {0, 0}},
        {Qt::Key_End, Qt::ControlModifier, {3, 2}},
        {Qt::Key_Home, Qt::ControlModifier, {0, 0}},
        // The digits as on a keypad, from the keypad with Num Lock on too.
        {Qt::Key_3, {}, {1, 1}},
        {Qt::Key_9, Qt::KeypadModifier, {2, 0}},
        {Qt::Key_1, {}, {1, 1}},
        {Qt::Key_7, {}, {0, 0}},
        {Qt::Key_6, {}, {1, 0}},
        {Qt::Key_2, {}, {1, 1}},
        {Qt::Key_4, Qt::KeypadModifier, {0, 1}},
        {Qt::Key_8, {}, {0, 0}},
        // Page Up and Page Down keep the column, wherever it is.
        {Qt::Key_End, Qt::ControlModifier, {3, 2}},
        {Qt::Key_PageUp, {}, {3, 0}},
        {Qt::Key_Left, {}, {2, 0}},
        {Qt::Key_PageDown, {}, {2, 2}},
        {Qt::Key_Home, Qt::ControlModifier, {0, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(QKeySequence(f.taste | f.mods).toString().toStdString());
        Gehoert().clear();
        Taste(f.taste, f.mods);
        EXPECT_EQ(gitter.currentCell(), f.nach);
        const std::vector<std::pair<QAccessible::Event, int>> erwartet = {
            {QAccessible::Focus, Index(f.nach.x(), f.nach.y())}};
        EXPECT_EQ(Gehoert(), erwartet);
    }
    EXPECT_EQ(rand.count(), 0);
    // At the edge the grid says so and no more; a key that walks nowhere does nothing.
    struct AmRand {
        Qt::Key taste;
        int raender;
    };
    for (const AmRand& f :
         {AmRand{Qt::Key_Left, 1}, AmRand{Qt::Key_Up, 2}, AmRand{Qt::Key_Space, 2},
          AmRand{Qt::Key_Return, 2}, AmRand{Qt::Key_5, 2}, AmRand{Qt::Key_7, 3}}) {
        SCOPED_TRACE(QKeySequence(f.taste).toString().toStdString());
        Gehoert().clear();
        Taste(f.taste);
        EXPECT_EQ(gitter.currentCell(), QPoint(0, 0));
        EXPECT_TRUE(Gehoert().empty());
        EXPECT_EQ(rand.count(), f.raender);
    }
    // A diagonal step blocked in one of its directions goes nowhere, rather than straight on.
    for (const auto& [start, taste] :
         {std::pair(QPoint(3, 1), Qt::Key_Right), std::pair(QPoint(1, 2), Qt::Key_Down),
          std::pair(QPoint(3, 1), Qt::Key_3), std::pair(QPoint(1, 2), Qt::Key_3),
          std::pair(QPoint(0, 1), Qt::Key_1), std::pair(QPoint(2, 0), Qt::Key_9)}) {
        SCOPED_TRACE(QKeySequence(taste).toString().toStdString());
        gitter.setCurrentCell(start);
        const int vorher = static_cast<int>(rand.count());
        Taste(taste);
        EXPECT_EQ(gitter.currentCell(), start);
        EXPECT_EQ(rand.count(), vorher + 1);
    }
    EXPECT_EQ(druecke, 1);
    EXPECT_EQ(gitter.selection(), GridRect{});
}

// Where the reader's cell left the board with its column or row, a key starts again from the
// first cell, as on a board the reader has not walked: it reaches a cell, and no edge.
TEST_F(Zugang, NachVergessenerZelleBeginntEineTasteBeiDerErsten) {
    gitter.setFocus();
    Abarbeiten();
    QSignalSpy rand(&gitter, &TDrawGrid::edgeReached);
    struct Fall {
        const char* was;
        std::function<void()> verkleinern;
        Qt::Key taste;
        QPoint nach;
    };
    const Fall faelle[] = {
        {"Spalte", [this] { gitter.setColCount(Spalten - 1); }, Qt::Key_Right, {1, 0}},
        {"Zeile", [this] { gitter.setRowCount(Zeilen - 1); }, Qt::Key_Down, {0, 1}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        gitter.setColCount(Spalten);
        gitter.setRowCount(Zeilen);
        gitter.setCurrentCell({Spalten - 1, Zeilen - 1});
        f.verkleinern();
        ASSERT_TRUE(gitter.hasFocus());
        Hoeren();
        Taste(f.taste);
        EXPECT_EQ(gitter.currentCell(), f.nach);
        EXPECT_EQ(Gehoert(),
                  (std::vector{std::pair(QAccessible::Focus, Index(f.nach.x(), f.nach.y()))}));
    }
    EXPECT_EQ(rand.count(), 0);
}

// News go with the reader's cell: its object reads them after its name until the reader moves
// on, and every change of news comes with a new object, or a reader that spoke the cell would
// not speak it again.
TEST_F(Zugang, NeuigkeitenGehenMitDerZelle) {
    gitter.setFocus();
    Abarbeiten();
    gitter.setCurrentCell({1, 1});
    QAccessibleInterface* ohne = Zelle(1, 1);
    EXPECT_EQ(ohne->text(QAccessible::Description), QString());
    Hoeren();
    gitter.setCellNews(QStringLiteral("5 Zellen aufgedeckt"));
    gitter.reportCurrentCell();
    QAccessibleInterface* mit = Zelle(1, 1);
    EXPECT_NE(mit, ohne);
    EXPECT_EQ(mit->text(QAccessible::Description), QStringLiteral("5 Zellen aufgedeckt"));
    EXPECT_EQ(Gehoert(), (std::vector{std::pair(QAccessible::Focus, Index(1, 1))}));

    Taste(Qt::Key_Right);
    Taste(Qt::Key_Left);
    EXPECT_NE(Zelle(1, 1), mit);
    EXPECT_EQ(Zelle(1, 1)->text(QAccessible::Description), QString());
    EXPECT_EQ(mit->text(QAccessible::Description), QStringLiteral("5 Zellen aufgedeckt"));

    // A move with news is one report, and the object it names reads them already: a reader
    // speaks a focus once, so news that came after it would go unheard.
    Hoeren();
    gitter.setCurrentCell({3, 2}, QStringLiteral("Nachbarn"));
    EXPECT_EQ(Gehoert(), (std::vector{std::pair(QAccessible::Focus, Index(3, 2))}));
    EXPECT_EQ(FokusNeuigkeiten(), std::vector<QString>{QStringLiteral("Nachbarn")});
    Taste(Qt::Key_Left);
    EXPECT_EQ(FokusNeuigkeiten().back(), QString());

    // The owner's news for a cell a key reaches come in the same report; a press brings none.
    gitter.setOnArrivalNews([](int spalte, int zeile) {
        return spalte == 1 ? QStringLiteral("um %1,%2").arg(spalte).arg(zeile) : QString();
    });
    gitter.setCurrentCell({2, 1});
    Hoeren();
    Taste(Qt::Key_1);
    Taste(Qt::Key_9);
    EXPECT_EQ(Gehoert(), (std::vector{std::pair(QAccessible::Focus, Index(1, 2)),
                                      std::pair(QAccessible::Focus, Index(2, 1))}));
    EXPECT_EQ(FokusNeuigkeiten(), (std::vector<QString>{QStringLiteral("um 1,2"), QString()}));
    QTest::mouseClick(&gitter, Qt::LeftButton, {},
                      gitter.cellRect(1, 0).center() + gitter.contentsRect().topLeft());
    EXPECT_EQ(FokusNeuigkeiten().back(), QString());
}

// A move without news leaves the objects of the cell the reader leaves and of the one it
// reaches as they were: a cell is met anew only when it reads differently, and every needless
// new object pushes one out that a reader behind may still hold.
TEST_F(Zugang, ZugOhneNeuigkeitenBehaeltDieObjekte) {
    gitter.setFocus();
    Abarbeiten();
    gitter.setCurrentCell({1, 1});
    const auto objekt = [this](int spalte, int zeile) {
        return QAccessible::uniqueId(Zelle(spalte, zeile));
    };
    const QAccessible::Id verlassen = objekt(1, 1);
    const QAccessible::Id erreicht = objekt(2, 1);
    Taste(Qt::Key_Right);
    ASSERT_EQ(gitter.currentCell(), QPoint(2, 1));
    EXPECT_EQ(objekt(1, 1), verlassen);
    EXPECT_EQ(objekt(2, 1), erreicht);
    gitter.setCurrentCell({1, 1});
    EXPECT_EQ(objekt(1, 1), verlassen);
    EXPECT_EQ(objekt(2, 1), erreicht);
}

// A finished board is walked but not played: keys move the reader, presses do nothing but
// tell the reader so, on the cell pressed, with any button and again on the same cell.
TEST_F(Zugang, NurLesendNimmtTastenAberKeineDruecke) {
    gitter.setReadOnly(true);
    gitter.setRefusedPressNews(QStringLiteral("aus"));
    gitter.setFocus();
    Abarbeiten();
    Hoeren();
    const QImage bild = GanzNeuGemalt(gitter);
    for (const Qt::MouseButton taste : {Qt::LeftButton, Qt::RightButton, Qt::LeftButton}) {
        QTest::mouseClick(&gitter, taste, {},
                          gitter.cellRect(2, 1).center() + gitter.contentsRect().topLeft());
    }
    EXPECT_EQ(druecke, 0);
    EXPECT_EQ(gitter.selection(), GridRect{});
    EXPECT_EQ(gitter.currentCell(), QPoint(2, 1));
    EXPECT_EQ(Gehoert(), (std::vector(3, std::pair(QAccessible::Focus, Index(2, 1)))));
    EXPECT_EQ(FokusNeuigkeiten(), std::vector<QString>(3, QStringLiteral("aus")));
    EXPECT_EQ(GanzNeuGemalt(gitter), bild);
    Taste(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(gitter.currentCell(), QPoint(Spalten - 1, Zeilen - 1));
}

// On Tab the reader hears the table first, as Qt reports it, then the cell it was on, or the
// first cell where it was on none yet.
TEST_F(Zugang, TabMeldetDieZelleNachDerTabelle) {
    const auto fokusNachTab = [this] {
        gitter.clearFocus();
        Abarbeiten();
        Hoeren();
        gitter.setFocus(Qt::TabFocusReason);
        Abarbeiten();
        std::vector<std::pair<QAccessible::Event, int>> fokus;
        for (const auto& e : Gehoert()) {
            if (e.first == QAccessible::Focus) {
                fokus.push_back(e);
            }
        }
        return fokus;
    };
    using Folge = std::vector<std::pair<QAccessible::Event, int>>;
    EXPECT_EQ(fokusNachTab(), (Folge{{QAccessible::Focus, -1}, {QAccessible::Focus, 0}}))
        << "erster Tab";
    QTest::mouseClick(&gitter, Qt::LeftButton, {},
                      gitter.cellRect(1, 2).center() + gitter.contentsRect().topLeft());
    EXPECT_EQ(fokusNachTab(), (Folge{{QAccessible::Focus, -1}, {QAccessible::Focus, Index(1, 2)}}))
        << "Tab nach einem Druck";
}

// A press that brings the focus reports its cell once, after its work: a reader speaks every
// report, so the cell Qt's focus-in would report again after it is not reported twice.
TEST_F(Zugang, DruckOhneFokusMeldetEinmal) {
    gitter.clearFocus();
    Abarbeiten();
    Hoeren();
    QTest::mouseClick(&gitter, Qt::LeftButton, {},
                      gitter.cellRect(3, 1).center() + gitter.contentsRect().topLeft());
    Abarbeiten();
    std::vector<std::pair<QAccessible::Event, int>> zellen;
    for (const auto& e : Gehoert()) {
        if (e.first == QAccessible::Focus && e.second >= 0) {
            zellen.push_back(e);
        }
    }
    EXPECT_EQ(zellen, (std::vector{std::pair(QAccessible::Focus, Index(3, 1))}));
    EXPECT_EQ(FokusNamen(), std::vector<QString>{QStringLiteral("3,1 gedrückt")});
}

// A jump that is already where it leads reports its cell as any arrival does, with the owner's
// news; only a step that would leave the grid is the edge.
TEST_F(Zugang, SprungAmZielMeldetDieZelle) {
    gitter.setFocus();
    Abarbeiten();
    gitter.setOnArrivalNews(
        [](int spalte, int zeile) { return QStringLiteral("bei %1,%2").arg(spalte).arg(zeile); });
    QSignalSpy rand(&gitter, &TDrawGrid::edgeReached);
    struct Fall {
        QPoint bei;
        Qt::Key taste;
        Qt::KeyboardModifiers mods;
    };
    const Fall faelle[] = {
        {{0, 1}, Qt::Key_Home, {}},
        {{Spalten - 1, 1}, Qt::Key_End, {}},
        {{2, 0}, Qt::Key_PageUp, {}},
        {{2, Zeilen - 1}, Qt::Key_PageDown, {}},
        {{0, 0}, Qt::Key_Home, Qt::ControlModifier},
        {{Spalten - 1, Zeilen - 1}, Qt::Key_End, Qt::ControlModifier},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(QKeySequence(f.taste | f.mods).toString().toStdString());
        gitter.setCurrentCell(f.bei);
        Hoeren();
        Taste(f.taste, f.mods);
        EXPECT_EQ(gitter.currentCell(), f.bei);
        EXPECT_EQ(Gehoert(),
                  (std::vector{std::pair(QAccessible::Focus, Index(f.bei.x(), f.bei.y()))}));
        EXPECT_EQ(FokusNeuigkeiten(),
                  std::vector<QString>{QStringLiteral("bei %1,%2").arg(f.bei.x()).arg(f.bei.y())});
    }
    EXPECT_EQ(rand.count(), 0);
}

// Orca takes a focus on an object that reads as the one it holds, by role, name and extents,
// for that object and says nothing. A report that reads the same as the last one goes to a new
// object, and the last one is gone, so a reader asking it learns that it no longer stands. A
// report of a cell that reads differently keeps the object the reader held, which still stands
// where its cell does for a late click.
TEST_F(Zugang, GleichlautendeMeldungKommtAusNeuemObjekt) {
    gitter.setFocus();
    Abarbeiten();
    gitter.setCurrentCell({1, 1});
    const auto gemeldet = [this] {
        Hoeren();
        gitter.reportCurrentCell();
        EXPECT_EQ(Gehoert(), (std::vector{std::pair(QAccessible::Focus, Index(1, 1))}));
        return QAccessible::uniqueId(Zelle(1, 1));
    };
    const QAccessible::Id erste = gemeldet();
    const QAccessible::Id zweite = gemeldet();
    EXPECT_NE(zweite, erste);
    EXPECT_EQ(QAccessible::accessibleInterface(erste), nullptr) << "das gehaltene Objekt bleibt";

    // New news, the same name: the object with the old news goes as well.
    gitter.setCellNews(QStringLiteral("neu"));
    const QAccessible::Id dritte = gemeldet();
    EXPECT_NE(dritte, zweite);
    EXPECT_EQ(QAccessible::accessibleInterface(zweite), nullptr);
    EXPECT_EQ(FokusNeuigkeiten(), std::vector<QString>{QStringLiteral("neu")});

    // Another name: the old object stays, for a reader that clicks at it before the news.
    wort[Index(1, 1)] = QStringLiteral("auf");
    Zeigen({QPoint(1, 1)});
    const QAccessible::Id vierte = gemeldet();
    ASSERT_NE(QAccessible::accessibleInterface(dritte), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(dritte)->rect(), Zelle(1, 1)->rect());
    EXPECT_EQ(FokusNamen(), std::vector<QString>{QStringLiteral("1,1 auf")});

    // Another cell, and back: nothing the reader no longer holds goes.
    Taste(Qt::Key_Right);
    Taste(Qt::Key_Left);
    EXPECT_NE(QAccessible::accessibleInterface(vierte), nullptr);
}

}  // namespace
