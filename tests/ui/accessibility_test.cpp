#include <QAccessible>
#include <QAccessibleInterface>

#include "fenster_test.h"

namespace {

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
        {LabelInfo, "Die Grundwacht beginnt!", "Spielstand"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Lesen(f.objekt, QAccessible::Name), QString::fromUtf8(f.name));
        EXPECT_TRUE(Lesen(f.objekt, QAccessible::Description)
                        .startsWith(QString::fromUtf8(f.beschreibung)));
    }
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

}  // namespace
